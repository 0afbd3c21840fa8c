// The window's scroll routines against their timers, one tick before the
// no-target and hit tags run out.
#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"

using namespace sk;

// A tag timer of exactly 1 still holds the window; 0 lets it move again.
TEST(MutBoardScroll, ATagTimerAtOneStillHoldsTheWindow) {
  struct Case {
    void (*fn)(GameState&);
    int htim, gxytim;
    int want_left, want_top;
  };
  const Case cases[] = {
      {dodown, 0, 1, 4, 5},  {doup, 0, 1, 4, 5},  {doright, 0, 1, 4, 5}, {doleft, 0, 1, 4, 5},
      {dodown, 1, 0, 4, 5},  {doup, 1, 0, 4, 5},  {doright, 1, 0, 4, 5}, {doleft, 1, 0, 4, 5},
      {dodown, 0, 0, 4, 6},  {doup, 0, 0, 4, 4},  {doright, 0, 0, 6, 5}, {doleft, 0, 0, 2, 5},
      {dodown, 0, 2, 4, 5},  {doright, 2, 0, 4, 5},
  };
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  for (const Case& c : cases) {
    g->mapleft = 4, g->maptop = 5;
    g->htim = c.htim, g->gxytim = c.gxytim;
    c.fn(*g);
    SCOPED_TRACE(testing::Message() << "htim " << c.htim << " gxytim " << c.gxytim);
    EXPECT_EQ(g->mapleft, c.want_left);
    EXPECT_EQ(g->maptop, c.want_top);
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
TEST(MutBoardPick, EveryPointerPositionSnapsByTheBandTables) {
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
TEST(MutBoardPick, HoverAndGroundPicksDownEveryColumnEdge) {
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
