// Picking: the pointer snapped to a window cell by the column and row bands,
// for the click, the ground pick and the hover pick.
#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"

using namespace sk;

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
// Each pick sets its own result flag and leaves the other one as it was.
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
    {Pick::Sq, 100, 690, 94, 674, 1},
    // getsq2: the same snap, its outcome in flag2
    {Pick::Sq2, 35, 33, 34, 23, 1},     {Pick::Sq2, 91, 91, 34, 23, 1},
    {Pick::Sq2, 34, 60, 34, 29, 0},     {Pick::Sq2, 92, 60, 92, 29, 0},
    {Pick::Sq2, 94, 60, 94, 29, 0},     {Pick::Sq2, 60, 92, 34, 61, 0},
    {Pick::Sq2, 60, 93, 34, 62, 0},     {Pick::Sq2, 60, 94, 34, 85, 1},
    {Pick::Sq2, 60, 54, 34, 23, 0},     {Pick::Sq2, 120, 100, 94, 54, 1},
    {Pick::Sq2, 120, 122, 94, 54, 1},   {Pick::Sq2, 120, 123, 94, 116, 1},
    {Pick::Sq2, 120, 85, 94, 54, 0},    {Pick::Sq2, 120, 681, 94, 674, 1},
    {Pick::Sq2, 120, 742, 94, 674, 1},  {Pick::Sq2, 120, 743, 94, 712, 0},
    {Pick::Sq2, 100, 690, 94, 674, 1},
    // getsqk: y taken 21 higher
    {Pick::Sqk, 60, 23, 34, 23, 1},     {Pick::Sqk, 60, 22, 34, 1, 0},
    {Pick::Sqk, 60, 44, 34, 23, 0},     {Pick::Sqk, 120, 75, 94, 54, 0},
    {Pick::Sqk, 120, 112, 94, 54, 1},   {Pick::Sqk, 120, 113, 94, 116, 1},
    {Pick::Sqk, 40, 50, 34, 23, 1},
};

// The pick's result flag; `other` is the flag it must leave alone.
int run_pick(GameState& g, Pick fn, int* other) {
  g.flag = g.flag2 = -5;
  switch (fn) {
    case Pick::Sq: getsq(g); *other = g.flag2; return g.flag;
    case Pick::Sq2: getsq2(g); *other = g.flag; return g.flag2;
    case Pick::Sqk: getsqk(g); *other = g.flag2; return g.flag;
  }
  return -1;
}

}  // namespace

TEST(Picking, TableOfPositions) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  for (const PickCase& c : kPickCases) {
    p.mx = c.x, p.my = c.y;
    int other = 0;
    const int flag = run_pick(*g, c.fn, &other);
    SCOPED_TRACE(testing::Message() << "fn " << int(c.fn) << " mouse (" << c.x << ", " << c.y << ")");
    EXPECT_EQ(g->mhexx, c.hx);
    EXPECT_EQ(g->mhexy, c.hy);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(other, -5);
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

namespace {

struct Band {
  int lo, hi;  // inclusive
  int snap;
};

// Pointer x bands of the window columns (snapped x): the even column slots
// 0..7, then the odd ones 8..15; x outside them matches no column.
const Band kColumnBands[16] = {
    {35, 91, 34},    {155, 211, 154}, {275, 331, 274}, {395, 451, 394},
    {515, 571, 514}, {635, 691, 634}, {755, 811, 754}, {875, 931, 874},
    {95, 151, 94},   {215, 271, 214}, {335, 391, 334}, {455, 511, 454},
    {575, 631, 574}, {695, 751, 694}, {815, 871, 814}, {935, 991, 934},
};

// Picked y (pointer y less the pick's offset) bands of the rows 0..10: an
// even column leaves two values between its rows; an odd column's rows meet.
const Band kEvenRowBands[11] = {
    {2, 60, 23},    {63, 122, 85},  {125, 184, 147}, {187, 246, 209}, {249, 308, 271}, {311, 370, 333},
    {373, 432, 395}, {435, 494, 457}, {497, 556, 519}, {559, 618, 581}, {621, 680, 643},
};
const Band kOddRowBands[11] = {
    {2, 91, 54},     {92, 153, 116},  {154, 215, 178}, {216, 277, 240}, {278, 339, 302}, {340, 401, 364},
    {402, 463, 426}, {464, 525, 488}, {526, 587, 550}, {588, 649, 612}, {650, 711, 674},
};

const Band* band_of(const Band* bands, int n, int v) {
  for (int i = 0; i < n; ++i)
    if (bands[i].lo <= v && v <= bands[i].hi) return &bands[i];
  return nullptr;
}

}  // namespace

// Every pointer position on the screen against the band tables: the snapped
// x and y, and the result flag (0 off every hex, and 0 too on the one pixel
// row where the picked y is the snapped row's own value).
TEST(Picking, EveryPointerPositionSnapsByTheBandTables) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  int bad = 0;
  for (int x = 0; x < 1024; ++x) {
    const Band* col = band_of(kColumnBands, 16, x);
    const bool odd = col != nullptr && col >= kColumnBands + 8;
    for (int y = 0; y < 768; ++y) {
      p.mx = x, p.my = y;
      g->flag = -5;
      getsq(*g);
      const int my = y - 31;
      const Band* row = col == nullptr ? nullptr : band_of(odd ? kOddRowBands : kEvenRowBands, 11, my);
      const int want_x = col ? col->snap : x;
      const int want_y = row ? row->snap : my;
      const int want_flag = row != nullptr && row->snap != my ? 1 : 0;
      if (g->mhexx != want_x || g->mhexy != want_y || g->flag != want_flag || g->mx != x || g->my != my) {
        if (++bad <= 5)
          ADD_FAILURE() << "mouse (" << x << ", " << y << "): got (" << g->mhexx << ", " << g->mhexy << ") flag "
                        << g->flag << ", want (" << want_x << ", " << want_y << ") flag " << want_flag;
      }
    }
  }
  EXPECT_EQ(bad, 0);
}

// The hover pick (offset 21) and the ground pick (its flag in flag2) on the
// same bands, down every column's first and last pixel column.
TEST(Picking, HoverAndGroundPicksDownEveryColumnEdge) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  int bad = 0;
  for (int c = 0; c < 16; ++c) {
    const Band& col = kColumnBands[c];
    for (int x : {col.lo, col.hi})
      for (int y = 0; y < 768; ++y)
        for (int offset : {21, 31}) {
          p.mx = x, p.my = y;
          g->flag = g->flag2 = -5;
          if (offset == 21) getsqk(*g); else getsq2(*g);
          const int my = y - offset;
          const Band* row = band_of(c >= 8 ? kOddRowBands : kEvenRowBands, 11, my);
          const int want_y = row ? row->snap : my;
          const int want_flag = row != nullptr && row->snap != my ? 1 : 0;
          const int flag = offset == 21 ? g->flag : g->flag2;
          const int other = offset == 21 ? g->flag2 : g->flag;
          if (g->mhexx != col.snap || g->mhexy != want_y || flag != want_flag || other != -5 || g->my != my) {
            if (++bad <= 5)
              ADD_FAILURE() << "offset " << offset << " mouse (" << x << ", " << y << "): got (" << g->mhexx << ", "
                            << g->mhexy << ") flag " << flag << ", want (" << col.snap << ", " << want_y << ") flag "
                            << want_flag;
          }
        }
  }
  EXPECT_EQ(bad, 0);
}
