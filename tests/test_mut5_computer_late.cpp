// The computer's fire sweep at the window's edges and in each scan order,
// the window passes outside their table, and the whole-map pass.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "tests/computer_random.h"
#include "tests/test_sweep_fixture.h"

using namespace sk;

namespace {

using Sweep = SweepFixture;

}  // namespace

// Every hex of the window, the top row, the bottom row, the first and last
// column slots and the undrawn row 10 of the odd columns included, is a
// target in each of the three scan orders.
TEST(Mut5ComputerLate, EveryWindowHexIsVisitedAsATargetInEachScanOrder) {
  Sweep s;
  for (int hv = 1; hv <= 3; ++hv)
    for (int col = 0; col < VIEWCOLS; ++col)
      for (int row = 0; row < VIEWROWS; ++row) {
        s.clear();
        s.put(col, row, 10);
        s.put(col, row < 10 ? row + 1 : row - 1, 96);  // the hex below or above
        ASSERT_EQ(s.run(hv), 1) << "hv " << hv << " column " << col << " row " << row;
        ASSERT_EQ(s.hex(col, row)[L_TARGET], 96) << "hv " << hv << " column " << col << " row " << row;
      }
}

// Three targets in one cavalry chit's reach: each scan order reaches a
// different one first, and only that one is marked.
TEST(Mut5ComputerLate, EachScanOrderMarksItsOwnFirstTarget) {
  // Cavalry at window column 2 (slot 1), row 3; targets at column 2 row 5
  // (slot 1), column 1 row 1 (slot 8) and column 3 row 4 (slot 9).
  struct Case { int hv, col, row; } cases[] = {{1, 2, 5}, {2, 1, 1}, {3, 3, 4}};
  for (auto c : cases) {
    Sweep s;
    s.put(2, 3, 70);
    s.put(2, 5, 10);
    s.put(1, 1, 11);
    s.put(3, 4, 12);
    EXPECT_EQ(s.run(c.hv), 3) << c.hv;
    int marked = 0;
    for (int col = 0; col < VIEWCOLS; ++col)
      for (int row = 0; row < VIEWROWS; ++row) marked += s.hex(col, row)[L_TARGET] != 0;
    EXPECT_EQ(marked, 1) << c.hv;
    EXPECT_EQ(s.hex(c.col, c.row)[L_TARGET], 70) << c.hv;
    EXPECT_EQ(s.hex(2, 3)[L_SHOOTER], 1) << c.hv;
  }
}

// The whole-map pass: a hold-back draw of 15 still plays the origin, 16
// ends the call there.
TEST(Mut5ComputerLate, WholeMapPassHoldsBackAboveFifteen) {
  struct Case {
    int draw;
    int da, holdback_draws, left, top;
  } cases[] = {
      {15, 2, 759, 0, 0},  // every origin plays: the turn goes to the player
      {16, 1, 1, 0, 0},    // stops at the first origin
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.draw);
    Sweep s;
    GameState& g = *s.g;
    g.da = 1;
    g.fir = 7;
    s.rr->fixed[{1, 20}] = c.draw;
    computenaff(g);
    EXPECT_EQ(g.da, c.da);
    EXPECT_EQ(g.fir, 0);
    EXPECT_EQ(g.mapleft, c.left);
    EXPECT_EQ(g.maptop, c.top);
    // Each origin that plays adds its fire-skip draw to the hold-back draw.
    EXPECT_EQ(s.rr->count(1, 20), c.draw == 15 ? 2 * 759 : 1);
    EXPECT_EQ(s.rr->count(1, 10), c.draw == 15 ? 759 : 0);
  }
}

// The posture comes from each origin's own hex: a defensive marker at map
// hex (3,5) turns the walk defensive from origin (3,5) on, not before.
TEST(Mut5ComputerLate, WholeMapPassTakesThePostureAtTheOriginHex) {
  struct Case {
    int stop_top;  // the walk holds back at origin (3, stop_top)
    int defence2;
  } cases[] = {{5, 1}, {6, 2}};
  for (auto c : cases) {
    SCOPED_TRACE(c.stop_top);
    Sweep s;
    GameState& g = *s.g;
    g.defence2 = 1;
    g.bigstore[3][5][L_GROUND] = 11;
    const int played = 3 * 23 + c.stop_top;
    s.rr->q[{1, 20}].assign(2 * played, 1);
    s.rr->q[{1, 20}].push_back(16);
    computenaff(g);
    EXPECT_EQ(g.mapleft, 3);
    EXPECT_EQ(g.maptop, c.stop_top);
    EXPECT_EQ(g.defence2, c.defence2);
    EXPECT_EQ(s.rr->count(1, 10), played);
  }
}

// What origin (0,0) fights is in the map when origin (0,1) holds back.
TEST(Mut5ComputerLate, WholeMapPassCommitsEachOriginsBattle) {
  Sweep s;
  GameState& g = *s.g;
  s.rr->fixed[{1, 10}] = 5;  // no random mover; both chits strike
  s.rr->q[{1, 20}] = {1, 1, 16};
  g.deq2 = 1;
  g.cbt = 0;
  i32* f = g.bigstore[4][4];
  i32* e = g.bigstore[4][5];
  f[L_CHIT] = 10;
  f[L_STR] = 3;
  e[L_CHIT] = 85;
  e[L_STR] = 3;
  e[L_ACTED] = 1;
  computenaff(g);
  EXPECT_EQ(g.maptop, 1);
  EXPECT_EQ(s.rr->count(1, 8), 1);   // the barrage's scan order, at (0,0) alone
  EXPECT_EQ(s.rr->count(1, 10), 2);  // the movement list, then the one blow
  EXPECT_EQ(f[L_STR], 2);
  EXPECT_EQ(e[L_STR], 2);
  EXPECT_EQ(f[L_STRUCK], 1);
  EXPECT_EQ(e[L_STRUCK], 1);
}
