// The computer's window passes: the table of its 21 AI windows, hold-back
// and hesitation, the posture and the random mover, the sector windows'
// barrage, the extras of the first and last window and the draw order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "computer/computer.h"
#include "tests/support/game_fixture.h"
#include "tests/support/random_sources.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using support::BareWindow;
using support::kSectorCount;
using support::RangeRandom;

namespace {

i32 GameState::*const kFlags[20] = {
    &GameState::ff,   &GameState::ff11, &GameState::ff22, &GameState::ff2,  &GameState::ff33,
    &GameState::ff44, &GameState::ff3,  &GameState::ff55, &GameState::ff4,  &GameState::ff66,
    &GameState::ff77, &GameState::ff5,  &GameState::ff88, &GameState::ff99, &GameState::ff6,
    &GameState::ff7,  &GameState::ffq,  &GameState::ff8,  &GameState::ffz,  &GameState::ff9};

struct Row {
  const char* name;
  int left, top;  // the window's origin on the map
  bool sector;    // a sector window: its battle opens with the barrage
  int count;      // 1..9: cbt1..cbt9 charged
  int flag;       // index into kFlags, -1: none
  int next;
  int plays;      // highest hesitation draw that does not hold back
};
// The 21 AI windows in the order the game plays them.
const Row kWindows[21] = {
    {"compute", 0, 0, true, 1, 0, 1, 18},         {"computesi", 8, 0, false, 1, 1, 2, 15},
    {"computem", 0, 6, false, 1, 2, 3, 15},       {"compute2", 0, 11, true, 2, 3, 4, 15},
    {"compute2si", 8, 11, false, 2, 4, 5, 15},    {"compute2m", 0, 16, false, 2, 5, 6, 15},
    {"compute3", 0, 22, true, 3, 6, 7, 15},       {"compute3si", 8, 22, false, 3, 7, 8, 15},
    {"compute4", 16, 0, true, 4, 8, 9, 15},       {"compute4si", 24, 0, false, 4, 9, 10, 15},
    {"compute4m", 16, 6, false, 4, 10, 11, 15},   {"compute5", 16, 11, true, 5, 11, 12, 15},
    {"compute5si", 24, 11, false, 5, 12, 13, 15}, {"compute6m", 16, 16, false, 5, 13, 14, 15},
    {"compute6", 16, 22, true, 6, 14, 15, 15},    {"compute6si", 24, 22, false, 6, -1, 16, 15},
    {"compute7", 32, 0, true, 7, 15, 17, 15},     {"compute7m", 32, 6, false, 7, 16, 18, 15},
    {"compute8", 32, 11, true, 8, 17, 19, 15},    {"compute8m", 32, 16, false, 8, 18, 20, 15},
    {"compute9", 32, 22, true, 9, 19, 21, 15},
};

// The window column of a slot: slots 0..7 are the even columns, 8..15 the
// odd ones.
int column_of(int slot) { return slot < 8 ? 2 * slot : 2 * (slot - 8) + 1; }

// The window columns the hold-back marks (column slots 0, 2, ..., 14).
bool held_column(int j) { return j % 4 < 2; }

void arm(GameState& g) {
  for (int k = 0; k < 9; ++k) g.*kSectorCount[k] = 10 * (k + 1);
  for (auto f : kFlags) g.*f = 1;
  g.target = 1;
  g.viv = 5;
  g.switch_ = 1;
  g.cbt = -99;
  g.fir = 7;
}

// Arms window `i` of the table to run, its top-left hex a defensive posture.
void arm_window(GameState& g, int i) {
  arm(g);
  g.alloy = i;
  g.bigstore[kWindows[i].left][kWindows[i].top][L_GROUND] = 11;
}

}  // namespace

TEST(WindowPass, EveryWindowCompletesAsItsRowSays) {
  for (int i = 0; i < kAiWindows; ++i) {
    SCOPED_TRACE(kWindows[i].name);
    const Row& w = kWindows[i];
    BareWindow f;
    GameState& g = *f.g;
    arm_window(g, i);
    RangeRandom& rr = f.ranged();
    rr.q[{1, 20}] = {w.plays, 17};  // highest non-hesitating draw; fire kept
    rr.q[{1, 3}] = {2};

    window_pass(g, i);

    EXPECT_STREQ(window_name(i), w.name);
    EXPECT_EQ(g.alloy, w.next);
    EXPECT_EQ(g.defence2, 2);
    EXPECT_EQ(g.fir, 0);
    EXPECT_EQ(g.hv, 2);
    if (i == 20) {
      EXPECT_EQ(g.mapleft, 0);
      EXPECT_EQ(g.maptop, 0);
      EXPECT_EQ(g.viv, 5);
    } else {
      EXPECT_EQ(g.mapleft, w.left);
      EXPECT_EQ(g.maptop, w.top);
      EXPECT_EQ(g.viv, i == 0 ? 1 : 6);
    }
    EXPECT_EQ(g.switch_, i == 0 ? 2 : 1);
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(g.*kSectorCount[k], 10 * (k + 1) - (k + 1 == w.count ? 2 : 0)) << "cbt" << k + 1;
    EXPECT_EQ(g.cbt, w.sector ? 10 * w.count : 0);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(g.*kFlags[k], k == w.flag ? 0 : 1) << "flag " << k;
    EXPECT_EQ(g.target, w.flag < 0 ? 1 : 0);  // window 15 never sweeps
    EXPECT_EQ(rr.count(1, 20), 2);
    EXPECT_EQ(rr.count(1, 10), 1);
    EXPECT_EQ(rr.count(1, 3), 1);
  }
}

TEST(WindowPass, HesitationAboveTheThreshold) {
  for (int i = 0; i < kAiWindows; ++i) {
    SCOPED_TRACE(kWindows[i].name);
    const Row& w = kWindows[i];
    BareWindow f;
    GameState& g = *f.g;
    arm_window(g, i);
    g.bigstore[w.left + 3][w.top][L_ACTED] = 2;  // window column 3: not held
    g.bigstore[w.left + 4][w.top][L_ACTED] = 2;  // window column 4: held
    RangeRandom& rr = f.ranged();
    rr.q[{1, 20}] = {w.plays + 1};
    window_pass(g, i);

    // The eight even slots of every row carry acted flag 1, the rest keep theirs.
    if (i != 0) {
      for (int c = 0; c < VIEWCOLS; ++c)
        for (int r = 0; r < VIEWROWS; ++r) {
          const int col = column_of(c);
          const i32 want = (c % 2 == 0) ? 1 : g.bigstore[w.left + col][w.top + r][L_ACTED];
          ASSERT_EQ(g.store[c][r][L_ACTED], want) << c << "," << r;
        }
      EXPECT_EQ(f.at_col(3, 0)[L_ACTED], 2);
      EXPECT_EQ(f.at_col(4, 0)[L_ACTED], 1);
      // Nothing else of the pass ran.
      EXPECT_EQ(rr.log.size(), 1u);
      EXPECT_EQ(g.alloy, i);
      EXPECT_EQ(g.mapleft, w.left);
      EXPECT_EQ(g.maptop, w.top);
      EXPECT_EQ(g.fir, 0);
      EXPECT_EQ(g.viv, 5);
      EXPECT_EQ(g.defence2, 1);
      EXPECT_EQ(g.cbt, -99);
      EXPECT_EQ(g.*kSectorCount[w.count - 1], 10 * w.count);
      if (w.flag >= 0) {
        EXPECT_EQ(g.*kFlags[w.flag], 1);
      }
      EXPECT_EQ(g.target, 1);
      EXPECT_EQ(g.bigstore[w.left][w.top][L_ACTED], 0);  // map not written
    } else {
      // The first window holds back and goes on; its commit carries the flags.
      EXPECT_EQ(g.alloy, 1);
      EXPECT_EQ(g.defence2, 2);
      for (int j = 0; j < VIEWCOLS; ++j)
        for (int r = 0; r < VIEWROWS; ++r) {
          const bool held = (j % 4) < 2;
          const i32 want = held ? 1 : (j == 3 && r == 0 ? 2 : 0);
          ASSERT_EQ(g.bigstore[j][r][L_ACTED], want) << j << "," << r;
        }
    }
  }
}

// The highest draw that plays a window on marks no hex of it as acted.
TEST(WindowPass, HighestPlayingDrawHoldsNothingBack) {
  for (int i = 0; i < kAiWindows; ++i) {
    const Row& w = kWindows[i];
    SCOPED_TRACE(w.name);
    BareWindow f;
    RangeRandom& r = f.ranged();
    r.q[{1, 20}] = {w.plays, 17};  // plays the window; its fire flag kept
    f.g->alloy = i;
    window_pass(*f.g, i);
    EXPECT_EQ(r.count(1, 20), 2);
    // The committed window of the empty map carries no acted flag at all.
    for (int c = 0; c < 16; ++c)
      for (int row = 0; row < 11; ++row)
        ASSERT_EQ(f.g->bigstore[w.left + c][w.top + row][L_ACTED], 0) << c << "," << row;
  }
}

// The first window marks its held columns on a draw of 19 or 20 and goes
// on; every other window on 16..20 and stops. Draws on both sides of each
// threshold.
TEST(WindowPass, HoldBackThresholdsOnBothSides) {
  struct Case {
    int window, draw;
    bool marks, stops;
  } const cases[] = {
      {0, 1, false, false},  {0, 15, false, false}, {0, 16, false, false}, {0, 17, false, false},
      {0, 18, false, false}, {0, 19, true, false},  {0, 20, true, false},  {1, 15, false, false},
      {1, 16, true, true},   {9, 15, false, false}, {9, 16, true, true},   {20, 15, false, false},
      {20, 16, true, true},  {20, 20, true, true},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    for (const Case& c : cases) {
      if (ed == Edition::Standard && c.window != 0) continue;
      SCOPED_TRACE(::testing::Message() << (ed == Edition::Advanced ? "advanced" : "standard")
                                        << " window " << c.window << " draw " << c.draw);
      BareWindow f(ed);
      RangeRandom& rr = f.ranged();
      GameState& g = *f.g;
      const Row& w = kWindows[c.window];
      g.deq2 = 1;
      g.alloy = c.window;
      rr.q[{1, 20}] = {c.draw, 1};
      window_pass(g, c.window);
      const int next = c.window == 0 ? (ed == Edition::Advanced ? 1 : 21) : c.window + 1;
      EXPECT_EQ(g.alloy, c.stops ? c.window : next);
      // A stop leaves the marks in the window for the next commit; a pass
      // that goes on has committed them.
      if (c.stops) commit(g);
      for (int j = 0; j < 16; ++j)
        for (int r = 0; r < 11; ++r)
          ASSERT_EQ(g.bigstore[w.left + j][w.top + r][L_ACTED], c.marks && held_column(j) ? 1 : 0)
              << "window column " << j << " row " << r;
    }
  }
}

TEST(WindowPass, PostureFromTheOriginHexAndTheRandomMoverRoll) {
  // ground of the window's origin hex, posture before, posture after
  struct Posture { int ground, before, after; };
  const Posture kPostures[] = {
      {10, 1, 1}, {10, 2, 1}, {11, 1, 2}, {11, 2, 2},
      {0, 1, 1},  {0, 2, 2},  {9, 1, 1},  {9, 2, 2},  {12, 1, 1}, {12, 2, 2},
  };
  // the 1..10 roll, and whether the random mover runs first
  struct Roll { int roll; bool random_mover; };
  const Roll kRolls[] = {{1, false}, {8, false}, {9, true}, {10, true}};

  for (const Posture& p : kPostures)
    for (const Roll& r : kRolls) {
      SCOPED_TRACE(testing::Message() << "ground " << p.ground << ", posture " << p.before
                                      << ", roll " << r.roll);
      BareWindow f;
      GameState& g = *f.g;
      RangeRandom& rr = f.ranged();
      rr.q[{1, 10}] = {r.roll};
      g.defence2 = p.before;
      g.alloy = 1;                         // computesi, origin (8,0)
      g.bigstore[8][0][L_GROUND] = p.ground;
      g.bigstore[10][3][L_CHIT] = 60;      // one computer chit for the random mover
      window_pass(g, 1);

      EXPECT_EQ(g.defence2, p.after);
      EXPECT_EQ(rr.count(1, 10), 1);
      EXPECT_EQ(rr.count(55, 99) > 0, r.random_mover);
      EXPECT_EQ(g.alloy, 2);
    }
}

// The random mover runs before the nine class passes, on a roll of 9 or 10
// only. Enemy infantry 85 has its own goal to the left (friendly 13, or
// marker 3) and the random mover's goal to the right (friendly 40, or the
// aggressive marker 10): whichever pass moves it first claims it for the
// pass.
TEST(WindowPass, RandomMoverRunsBeforeTheClassPasses) {
  struct Case {
    int posture;  // ground of the window's origin hex: 10 aggressive, 11 defensive
    int roll;     // the 1..10 draw
    int ends_at;  // window column of 85 afterwards
  } const cases[] = {
      {10, 9, 9}, {10, 10, 9}, {10, 8, 7}, {10, 1, 7},
      {11, 9, 9}, {11, 10, 9}, {11, 8, 7}, {11, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "posture " << c.posture << " roll " << c.roll);
    BareWindow f;
    RangeRandom& rr = f.ranged();
    GameState& g = *f.g;
    const int L = 8, T = 0;  // window 1
    g.deq2 = 1;
    g.bigstore[L][T][L_GROUND] = c.posture;
    support::put_chit(g, L + 8, T + 5, 85);
    if (c.posture == 10) {
      support::put_chit(g, L + 2, T + 5, 13);
      support::put_chit(g, L + 14, T + 5, 40);
    } else {
      g.bigstore[L + 2][T + 5][L_GROUND] = 3;
      g.bigstore[L + 14][T + 5][L_GROUND] = 10;
    }
    rr.q[{1, 20}] = {1, 1};
    rr.q[{1, 10}] = {c.roll};
    rr.fixed[{55, 99}] = 99;
    window_pass(g, 1);
    ASSERT_EQ(g.alloy, 2);
    EXPECT_EQ(g.bigstore[L + c.ends_at][T + 5][L_CHIT], 85);
    EXPECT_EQ(g.bigstore[L + 8][T + 5][L_CHIT], 0);
    EXPECT_EQ(rr.count(55, 99) > 0, c.roll > 8);
  }
}

// Each marker seeker steps toward its ground marker in the defensive posture
// only; in the aggressive posture the same chits chase friendly chits, and
// there are none.
TEST(WindowPass, TheDefensivePostureRunsTheMarkerSeekers) {
  struct Seeker { int code, marker; };
  const Seeker kSeekers[] = {{96, 1}, {92, 2}, {87, 3}, {82, 4}, {77, 5},
                             {72, 6}, {67, 7}, {62, 8}, {57, 9}};
  for (const Seeker& s : kSeekers)
    for (int ground : {10, 11}) {
      SCOPED_TRACE(testing::Message() << "code " << s.code << ", origin ground " << ground);
      BareWindow f;
      GameState& g = *f.g;
      f.ranged();                          // plays, no random mover
      g.alloy = 1;                         // computesi, origin (8,0)
      g.bigstore[8][0][L_GROUND] = ground;
      g.bigstore[16][5][L_CHIT] = s.code;  // window column 8, row 5
      g.bigstore[16][5][L_STR] = 3;
      g.bigstore[22][5][L_GROUND] = s.marker;  // window column 14, row 5
      window_pass(g, 1);

      const bool moves = ground == 11;
      EXPECT_EQ(g.bigstore[16][5][L_CHIT], moves ? 0 : s.code);
      EXPECT_EQ(g.bigstore[17][5][L_CHIT], moves ? s.code : 0);
    }
}

// The nine sector windows run the barrage before the melee; the twelve
// shifted windows the melee alone. A friendly chit alone in the window
// shows it: one hit of the barrage lowers its strength and marks it.
TEST(WindowPass, SectorWindowsFireTheBarrage) {
  for (int i = 0; i < 21; ++i) {
    const Row& w = kWindows[i];
    SCOPED_TRACE(::testing::Message() << "window " << i << " at " << w.left << "," << w.top);
    BareWindow f;
    RangeRandom& rr = f.ranged();
    GameState& g = *f.g;
    g.deq2 = 1;
    g.oart = 1;
    for (auto c : kSectorCount) g.*c = 5;
    support::put_chit(g, w.left + 4, w.top + 4, 8);  // friendly infantry: no computer pass moves it
    g.bigstore[w.left + 4][w.top + 4][L_STR] = 3;
    rr.q[{1, 20}] = {1, 1};
    rr.fixed[{1, 8}] = 1;  // scan order 1
    rr.fixed[{1, 3}] = 1;  // every shell hits
    window_pass(g, i);
    const i32* h = g.bigstore[w.left + 4][w.top + 4];
    EXPECT_EQ(h[L_CHIT], 8);
    EXPECT_EQ(h[L_STR], w.sector ? 2 : 3);
    EXPECT_EQ(h[L_MARK], w.sector ? 1 : 0);
    EXPECT_EQ(rr.count(1, 8), w.sector ? 1 : 0);
  }
}

// Every window pass fights its battle: a friendly chit with an enemy chit
// right below it trade blows, and the committed map shows it. Only the
// sector windows draw the barrage's scan order.
TEST(WindowPass, EveryWindowPassFightsItsBattle) {
  for (int i = 0; i < kAiWindows; ++i) {
    const Row& o = kWindows[i];
    SCOPED_TRACE(window_name(i));
    BareWindow s;
    s.arm_sweep();
    GameState& g = *s.g;
    s.range->fixed[{1, 10}] = 5;  // no random mover; both chits strike
    g.deq2 = 1;                   // no ranged fire
    i32* f = g.bigstore[o.left + 4][o.top + 4];
    i32* e = g.bigstore[o.left + 4][o.top + 5];
    f[L_CHIT] = 10;
    f[L_STR] = 3;
    e[L_CHIT] = 85;
    e[L_STR] = 3;
    e[L_ACTED] = 1;  // moved already: it stays put
    g.alloy = i;
    window_pass(g, i);
    EXPECT_EQ(s.range->count(1, 8), o.sector ? 1 : 0);
    EXPECT_EQ(s.range->count(1, 10), 2);  // the movement list, then the one blow
    EXPECT_EQ(f[L_STR], 2);
    EXPECT_EQ(e[L_STR], 2);
    EXPECT_EQ(f[L_STRUCK], 1);
    EXPECT_EQ(e[L_STRUCK], 1);
  }
}

// Only indexes 0..20 name a window pass; any other runs nothing and draws
// nothing.
TEST(WindowPass, NoWindowPassOutsideTheTwentyOneWindows) {
  BareWindow s;
  s.arm_sweep();
  GameState& g = *s.g;
  g.mapleft = 6;
  g.maptop = 4;
  g.alloy = 21;
  g.viv = 3;
  for (int index : {-1, 21, 22}) {
    window_pass(g, index);
    EXPECT_STREQ(window_name(index), "") << index;
  }
  EXPECT_EQ(s.range->log.size(), 0u);
  EXPECT_EQ(g.mapleft, 6);
  EXPECT_EQ(g.maptop, 4);
  EXPECT_EQ(g.alloy, 21);
  EXPECT_EQ(g.viv, 3);
  EXPECT_EQ(g.ff, 1);
  EXPECT_STREQ(window_name(0), "compute");
  EXPECT_STREQ(window_name(20), "compute9");
}

TEST(WindowPass, DrawOrderOfAShiftedWindow) {
  // Completed: hesitation, random-mover roll, fire skip, scan order.
  {
    BareWindow f;
    auto& s = f.script({15, 8, 18, 3});
    f.g->ff11 = 1;
    f.g->target = 1;
    f.g->alloy = 1;
    window_pass(*f.g, 1);
    ASSERT_EQ(s.log().size(), 4u);
    const int want[4][2] = {{1, 20}, {1, 10}, {1, 20}, {1, 3}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.log()[k].a, want[k][0]);
      EXPECT_EQ(s.log()[k].b, want[k][1]);
    }
    EXPECT_EQ(f.g->ff11, 0);   // skipped by the draw of 18
    EXPECT_EQ(f.g->target, 1); // the sweep never ran
    EXPECT_EQ(f.g->hv, 3);
    EXPECT_EQ(f.g->alloy, 2);
  }
  // Defensive posture: still exactly one 1..10 draw.
  {
    BareWindow f;
    auto& s = f.script({1, 10, 1, 1});
    f.g->defence2 = 2;
    window_pass(*f.g, 1);
    ASSERT_EQ(s.log().size(), 4u);
    EXPECT_EQ(s.log()[1].b, 10);
  }
  // A roll of 9 or 10 runs the random mover first: its draws come right
  // after the roll, before the fire-skip draw.
  for (int roll : {8, 9}) {
    BareWindow f;
    RangeRandom& rr = f.ranged();
    rr.q[{1, 10}] = {roll};
    f.g->bigstore[10][3][L_CHIT] = 60;
    window_pass(*f.g, 1);
    const int movers = rr.count(55, 99);
    EXPECT_EQ(movers > 0, roll == 9) << roll;
    ASSERT_EQ(rr.log.size(), 4u + movers);
    EXPECT_EQ(rr.log[1].b, 10);
    EXPECT_EQ(rr.log[2 + movers].b, 20);
  }
  // Hesitating: the one draw alone.
  {
    BareWindow f;
    auto& s = f.script({16});
    window_pass(*f.g, 1);
    EXPECT_EQ(s.log().size(), 1u);
  }
  // The first window's hold-back draw goes on to the rest.
  {
    BareWindow f;
    auto& s = f.script({19, 1});
    window_pass(*f.g, 0);
    ASSERT_GE(s.log().size(), 4u);
    EXPECT_EQ(s.log()[0].b, 20);
    EXPECT_EQ(s.log()[1].b, 10);
    EXPECT_EQ(s.log()[s.log().size() - 2].b, 20);
    EXPECT_EQ(s.log().back().b, 3);
  }
}

TEST(WindowPass, HesitationInAMiddleWindowIsRetriedNextFrame) {
  BareWindow f;
  GameState& g = *f.g;
  arm(g);
  g.alloy = 9;  // compute4si at (24,0)
  g.bigstore[24][0][L_CHIT] = 80;
  g.bigstore[29][3][L_ACTED] = 2;  // window column 5: held, overwritten
  RangeRandom& rr = f.ranged();
  rr.q[{1, 20}] = {20, 1, 1};
  window_pass(g, g.alloy);
  EXPECT_EQ(g.alloy, 9);
  EXPECT_EQ(g.store[0][0][L_CHIT], 80);
  EXPECT_EQ(f.at_col(5, 3)[L_ACTED], 1);
  EXPECT_EQ(g.bigstore[29][3][L_ACTED], 2);
  // The next frame's top commit carries the flags into the map.
  commit(g);
  const int held[8] = {24, 25, 28, 29, 32, 33, 36, 37};
  for (int x : held)
    for (int y = 0; y <= 10; ++y) ASSERT_EQ(g.bigstore[x][y][L_ACTED], 1) << x << "," << y;
  EXPECT_EQ(g.bigstore[26][0][L_ACTED], 0);
  // The retry loads afresh, keeps the flags and completes.
  window_pass(g, g.alloy);
  EXPECT_EQ(g.alloy, 10);
  EXPECT_EQ(g.viv, 6);
  EXPECT_EQ(g.cbt4, 38);
  EXPECT_EQ(g.bigstore[29][3][L_ACTED], 1);
}

TEST(WindowPass, FirstWindowOpensAndLastWindowClosesThePass) {
  // compute: viv starts again, switch_ counts the pass; standard edition ends it.
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    BareWindow f(ed);
    f.ranged();
    f.g->viv = 12;
    f.g->switch_ = 3;
    f.g->cbt1 = 5;
    window_pass(*f.g, 0);
    EXPECT_EQ(f.g->viv, 1);
    EXPECT_EQ(f.g->switch_, 4);
    EXPECT_EQ(f.g->alloy, ed == Edition::Advanced ? 1 : 21);
    EXPECT_EQ(f.g->cbt, 5);
    EXPECT_EQ(f.g->cbt1, 3);
  }
  // compute9: commits at (32,22), then shows (0,0) again; viv untouched.
  BareWindow f;
  GameState& g = *f.g;
  f.ranged();
  g.viv = 19;
  g.alloy = 20;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) g.bigstore[x][y][26] = 100 * x + y;
  g.store[3][4][26] = -1;
  window_pass(g, 20);
  EXPECT_EQ(g.alloy, 21);
  EXPECT_EQ(g.viv, 19);
  EXPECT_EQ(g.mapleft, 0);
  EXPECT_EQ(g.maptop, 0);
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r) {
      ASSERT_EQ(f.at_col(j, r)[26], 100 * j + r);
      ASSERT_EQ(f.at_col(j, r)[L_Y], (j % 2 ? 54 : 23) + 62 * r);
    }
  EXPECT_EQ(g.bigstore[47][32][26], 4732);
}
