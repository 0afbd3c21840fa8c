#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"

using namespace sk;

TEST(Picking, GetsqBands) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  // Even column 0, my = 29 -> row 0.
  p.mx = 40, p.my = 60;
  getsq(*g);
  EXPECT_EQ(g->mhexx, 34);
  EXPECT_EQ(g->mhexy, 23);
  EXPECT_EQ(g->flag, 1);
  // The gap between even rows: my = 61 matches no band.
  p.my = 61 + 31;
  getsq(*g);
  EXPECT_EQ(g->mhexx, 34);
  EXPECT_EQ(g->mhexy, 61);
  EXPECT_EQ(g->flag, 0);
  // Exactly on the snapped row value: flag 0 (the dead pixel row).
  p.my = 23 + 31;
  getsq(*g);
  EXPECT_EQ(g->flag, 0);
  // Odd column 1 (slot 8), row 10 reaches the hidden cells.
  p.mx = 100, p.my = 690;
  getsq(*g);
  EXPECT_EQ(g->mhexx, 94);
  EXPECT_EQ(g->mhexy, 54 + 620);
  EXPECT_EQ(g->flag, 1);
  // getsq2 leaves flag alone; getsqk takes y - 21.
  g->flag = 7;
  getsq2(*g);
  EXPECT_EQ(g->flag, 7);
  EXPECT_EQ(g->flag2, 1);
  p.mx = 40, p.my = 50;  // my = 29 for getsqk
  getsqk(*g);
  EXPECT_EQ(g->my, 29);
  EXPECT_EQ(g->mhexy, 23);
  EXPECT_EQ(g->flag, 1);
}

namespace {

enum class Pick { Sq, Sq2, Sqk };

struct PickCase {
  Pick fn;
  int x, y;
  int hx, hy, flag;
};

// Mouse positions against (mhexx, mhexy, flag): both parities, first and last
// rows, the odd columns' row 10 (the hidden cells), the gaps between even
// rows and between columns, the dead pixel row and the screen's far edges.
const PickCase kPickCases[] = {
    {Pick::Sq, 40, 60, 34, 23, 1},      {Pick::Sq, 100, 111, 94, 54, 1},
    {Pick::Sq, 100, 122, 94, 54, 1},    {Pick::Sq, 100, 123, 94, 116, 1},
    {Pick::Sq, 40, 92, 34, 61, 0},      {Pick::Sq, 40, 93, 34, 62, 0},
    {Pick::Sq, 40, 94, 34, 85, 1},      {Pick::Sq, 40, 54, 34, 23, 0},
    {Pick::Sq, 100, 85, 94, 54, 0},     {Pick::Sq, 34, 54, 34, 23, 0},
    {Pick::Sq, 93, 60, 93, 29, 0},      {Pick::Sq, 150, 60, 94, 54, 1},
    {Pick::Sq, 151, 60, 94, 54, 1},     {Pick::Sq, 152, 60, 152, 29, 0},
    {Pick::Sq, 155, 60, 154, 23, 1},    {Pick::Sq, 40, 32, 34, 1, 0},
    {Pick::Sq, 40, 33, 34, 23, 1},      {Pick::Sq, 40, 711, 34, 643, 1},
    {Pick::Sq, 40, 712, 34, 681, 0},    {Pick::Sq, 991, 300, 934, 240, 1},
    {Pick::Sq, 992, 300, 992, 269, 0},  {Pick::Sq, 935, 742, 934, 674, 1},
    {Pick::Sq, 935, 743, 934, 712, 0},  {Pick::Sq, 1023, 767, 1023, 736, 0},
    {Pick::Sq, 0, 0, 0, -31, 0},        {Pick::Sq, 875, 711, 874, 643, 1},
    // getsq2: the same snap, its outcome in flag2
    {Pick::Sq2, 35, 33, 34, 23, 1},     {Pick::Sq2, 91, 91, 34, 23, 1},
    {Pick::Sq2, 34, 60, 34, 29, 0},     {Pick::Sq2, 92, 60, 92, 29, 0},
    {Pick::Sq2, 94, 60, 94, 29, 0},     {Pick::Sq2, 60, 92, 34, 61, 0},
    {Pick::Sq2, 60, 93, 34, 62, 0},     {Pick::Sq2, 60, 94, 34, 85, 1},
    {Pick::Sq2, 60, 54, 34, 23, 0},     {Pick::Sq2, 120, 100, 94, 54, 1},
    {Pick::Sq2, 120, 122, 94, 54, 1},   {Pick::Sq2, 120, 123, 94, 116, 1},
    {Pick::Sq2, 120, 85, 94, 54, 0},    {Pick::Sq2, 120, 681, 94, 674, 1},
    {Pick::Sq2, 120, 742, 94, 674, 1},  {Pick::Sq2, 120, 743, 94, 712, 0},
    // getsqk: y taken 21 higher
    {Pick::Sqk, 60, 23, 34, 23, 1},     {Pick::Sqk, 60, 22, 34, 1, 0},
    {Pick::Sqk, 60, 44, 34, 23, 0},     {Pick::Sqk, 120, 75, 94, 54, 0},
    {Pick::Sqk, 120, 112, 94, 54, 1},   {Pick::Sqk, 120, 113, 94, 116, 1},
};

int run_pick(GameState& g, Pick fn) {
  switch (fn) {
    case Pick::Sq: g.flag = -5; getsq(g); return g.flag;
    case Pick::Sq2: g.flag2 = -5; getsq2(g); return g.flag2;
    case Pick::Sqk: g.flag = -5; getsqk(g); return g.flag;
  }
  return -1;
}

}  // namespace

TEST(Picking, TableOfPositions) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  for (const PickCase& c : kPickCases) {
    p.mx = c.x, p.my = c.y;
    const int flag = run_pick(*g, c.fn);
    SCOPED_TRACE(testing::Message() << "fn " << int(c.fn) << " mouse (" << c.x << ", " << c.y << ")");
    EXPECT_EQ(g->mhexx, c.hx);
    EXPECT_EQ(g->mhexy, c.hy);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(g->mx, c.x);
    EXPECT_EQ(g->my, c.y - (c.fn == Pick::Sqk ? 21 : 31));
  }
}

TEST(Picking, ResultFlagsLeaveTheOtherFlagAlone) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  p.mx = 40, p.my = 60;
  g->flag2 = 9;
  getsq(*g);
  getsqk(*g);
  EXPECT_EQ(g->flag2, 9);
  g->flag = 9;
  getsq2(*g);
  EXPECT_EQ(g->flag, 9);
}

// Over the whole screen, a hit always names exactly one window cell, and
// every one of the 176 cells (the never-drawn row 10 of the odd columns too)
// can be picked; the geometry is the same in both editions.
TEST(Picking, EveryHitIsExactlyOneCell) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::NullPlatform p;
    auto g = make_state(ed, &p);
    initit(*g);
    EXPECT_EQ(g->store[0][0][L_X], 34);
    EXPECT_EQ(g->store[0][0][L_Y], 23);
    EXPECT_EQ(g->store[8][0][L_X], 94);
    EXPECT_EQ(g->store[8][0][L_Y], 54);
    EXPECT_EQ(g->store[7][10][L_X], 874);
    EXPECT_EQ(g->store[7][10][L_Y], 643);
    EXPECT_EQ(g->store[15][10][L_X], 934);
    EXPECT_EQ(g->store[15][10][L_Y], 674);
    for (int r = 0; r < WINH; ++r) EXPECT_EQ(g->store[16][r][L_X] | g->store[16][r][L_Y], 0);
    for (int c = 0; c < WINW; ++c) EXPECT_EQ(g->store[c][11][L_X] | g->store[c][11][L_Y], 0);
    for (int c = 0; c < WINW; ++c)
      for (int r = 0; r < WINH; ++r)
        for (int k = 2; k < LAYERS; ++k) ASSERT_EQ(g->store[c][r][k], 0);

    bool reached[16][11] = {};
    int bad = 0;
    for (int x = 0; x < 1024; ++x)
      for (int y = 0; y < 768; ++y) {
        p.mx = x, p.my = y;
        getsq(*g);
        if (g->flag != 1) continue;
        int matches = 0;
        for (int c = 0; c < 16; ++c)
          for (int r = 0; r < 11; ++r)
            if (g->store[c][r][L_X] == g->mhexx && g->store[c][r][L_Y] == g->mhexy) {
              ++matches;
              reached[c][r] = true;
            }
        if (matches != 1) ++bad;
      }
    EXPECT_EQ(bad, 0);
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) EXPECT_TRUE(reached[c][r]) << c << "," << r;
  }
}
