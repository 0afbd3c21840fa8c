// The computer's whole-map pass: the window walks every origin of the map,
// holds back above fifteen, takes the posture at each origin and commits
// each origin's battle.
#include <gtest/gtest.h>

#include "board/board.h"
#include "computer/computer.h"
#include "tests/support/random_sources.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using support::BareWindow;
using support::RangeRandom;

TEST(WholeMapPass, StopsAtTheFirstHoldBack) {
  BareWindow f;
  RangeRandom& rr = f.ranged();
  GameState& g = *f.g;
  g.da = 1;
  g.ff = 1;
  g.target = 1;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) g.bigstore[x][y][26] = 100 * x + y;
  g.bigstore[0][5][L_GROUND] = 11;
  // 23 origins of column 0 complete, then (1,0) holds back.
  rr.q[{1, 20}].assign(2 * 23, 1);
  rr.q[{1, 20}].push_back(16);
  computenaff(g);
  EXPECT_EQ(g.mapleft, 1);
  EXPECT_EQ(g.maptop, 0);
  EXPECT_EQ(g.store[0][0][26], 100);   // map column 1 in window column 0
  EXPECT_EQ(g.store[8][0][26], 200);
  EXPECT_EQ(g.store[0][3][L_ACTED], 1);
  EXPECT_EQ(g.store[1][3][L_ACTED], 0);
  EXPECT_EQ(g.bigstore[1][3][L_ACTED], 0);  // the stop commits nothing
  EXPECT_EQ(g.da, 1);
  EXPECT_EQ(g.defence2, 2);
  EXPECT_EQ(g.ff, 0);   // the sweep ran at (0,0)
  EXPECT_EQ(g.target, 0);
  EXPECT_EQ(rr.count(1, 10), 23);
  EXPECT_EQ(rr.count(1, 3), 23);

  // A walk through every origin ends at (0,0) with the turn given back.
  rr.log.clear();
  g.defence2 = 1;
  computenaff(g);
  EXPECT_EQ(rr.count(1, 20), 759 * 2);
  EXPECT_EQ(rr.count(1, 10), 759);
  EXPECT_EQ(g.mapleft, 0);
  EXPECT_EQ(g.maptop, 0);
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.defence2, 2);  // the last marker met along the walk
  EXPECT_EQ(f.at_col(5, 4)[26], 504);
}

// A hold-back draw of 15 still plays the origin, 16 ends the call there.
TEST(WholeMapPass, HoldsBackAboveFifteen) {
  struct Case {
    int draw;
    int da, holdback_draws, left, top;
  } cases[] = {
      {15, 2, 759, 0, 0},  // every origin plays: the turn goes to the player
      {16, 1, 1, 0, 0},    // stops at the first origin
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.draw);
    BareWindow s;
    s.arm_sweep();
    GameState& g = *s.g;
    g.da = 1;
    g.fir = 7;
    s.range->fixed[{1, 20}] = c.draw;
    computenaff(g);
    EXPECT_EQ(g.da, c.da);
    EXPECT_EQ(g.fir, 0);
    EXPECT_EQ(g.mapleft, c.left);
    EXPECT_EQ(g.maptop, c.top);
    // Each origin that plays adds its fire-skip draw to the hold-back draw.
    EXPECT_EQ(s.range->count(1, 20), c.draw == 15 ? 2 * 759 : 1);
    EXPECT_EQ(s.range->count(1, 10), c.draw == 15 ? 759 : 0);
  }
}

// The posture comes from each origin's own hex: a defensive marker at map
// hex (3,5) turns the walk defensive from origin (3,5) on, not before.
TEST(WholeMapPass, TakesThePostureAtTheOriginHex) {
  struct Case {
    int stop_top;  // the walk holds back at origin (3, stop_top)
    int defence2;
  } cases[] = {{5, 1}, {6, 2}};
  for (auto c : cases) {
    SCOPED_TRACE(c.stop_top);
    BareWindow s;
    s.arm_sweep();
    GameState& g = *s.g;
    g.defence2 = 1;
    g.bigstore[3][5][L_GROUND] = 11;
    const int played = 3 * 23 + c.stop_top;
    s.range->q[{1, 20}].assign(2 * played, 1);
    s.range->q[{1, 20}].push_back(16);
    computenaff(g);
    EXPECT_EQ(g.mapleft, 3);
    EXPECT_EQ(g.maptop, c.stop_top);
    EXPECT_EQ(g.defence2, c.defence2);
    EXPECT_EQ(s.range->count(1, 10), played);
  }
}

// What origin (0,0) fights is in the map when origin (0,1) holds back.
TEST(WholeMapPass, CommitsEachOriginsBattle) {
  BareWindow s;
  s.arm_sweep();
  GameState& g = *s.g;
  s.range->fixed[{1, 10}] = 5;  // no random mover; both chits strike
  s.range->q[{1, 20}] = {1, 1, 16};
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
  EXPECT_EQ(s.range->count(1, 8), 1);   // the barrage's scan order, at (0,0) alone
  EXPECT_EQ(s.range->count(1, 10), 2);  // the movement list, then the one blow
  EXPECT_EQ(f[L_STR], 2);
  EXPECT_EQ(e[L_STR], 2);
  EXPECT_EQ(f[L_STRUCK], 1);
  EXPECT_EQ(e[L_STRUCK], 1);
}
