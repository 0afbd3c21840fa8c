// The computer's window passes: the table of AI windows, hesitation, the
// extras of the first and last window, the draw order and the dispatch.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/headless.h"
#include "platform/null.h"
#include "shell/steps.h"
#include "tests/computer_random.h"

using namespace sk;

namespace {

struct Fixture {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  explicit Fixture(Edition ed = Edition::Advanced) : g(make_state(ed, &p)) { initit(*g); }
  RangeRandom& ranged() {
    auto r = std::make_unique<RangeRandom>();
    RangeRandom& ref = *r;
    p.set_random(std::move(r));
    return ref;
  }
  plat::ScriptedRandom& scripted(std::vector<int> v) {
    auto r = std::make_unique<plat::ScriptedRandom>(std::move(v));
    plat::ScriptedRandom& ref = *r;
    p.set_random(std::move(r));
    return ref;
  }
};

i32 GameState::*const kCounts[9] = {&GameState::cbt1, &GameState::cbt2, &GameState::cbt3,
                                    &GameState::cbt4, &GameState::cbt5, &GameState::cbt6,
                                    &GameState::cbt7, &GameState::cbt8, &GameState::cbt9};
i32 GameState::*const kFlags[20] = {
    &GameState::ff,   &GameState::ff11, &GameState::ff22, &GameState::ff2,  &GameState::ff33,
    &GameState::ff44, &GameState::ff3,  &GameState::ff55, &GameState::ff4,  &GameState::ff66,
    &GameState::ff77, &GameState::ff5,  &GameState::ff88, &GameState::ff99, &GameState::ff6,
    &GameState::ff7,  &GameState::ffq,  &GameState::ff8,  &GameState::ffz,  &GameState::ff9};

struct Row {
  const char* name;
  int left, top;
  bool sector;
  int count;  // 1..9: cbt1..cbt9 charged
  int flag;   // index into kFlags, -1: none
  int next;
};
// The AI windows as the game plays them.
const Row kRows[21] = {
    {"compute", 0, 0, true, 1, 0, 1},        {"computesi", 8, 0, false, 1, 1, 2},
    {"computem", 0, 6, false, 1, 2, 3},      {"compute2", 0, 11, true, 2, 3, 4},
    {"compute2si", 8, 11, false, 2, 4, 5},   {"compute2m", 0, 16, false, 2, 5, 6},
    {"compute3", 0, 22, true, 3, 6, 7},      {"compute3si", 8, 22, false, 3, 7, 8},
    {"compute4", 16, 0, true, 4, 8, 9},      {"compute4si", 24, 0, false, 4, 9, 10},
    {"compute4m", 16, 6, false, 4, 10, 11},  {"compute5", 16, 11, true, 5, 11, 12},
    {"compute5si", 24, 11, false, 5, 12, 13}, {"compute6m", 16, 16, false, 5, 13, 14},
    {"compute6", 16, 22, true, 6, 14, 15},   {"compute6si", 24, 22, false, 6, -1, 16},
    {"compute7", 32, 0, true, 7, 15, 17},    {"compute7m", 32, 6, false, 7, 16, 18},
    {"compute8", 32, 11, true, 8, 17, 19},   {"compute8m", 32, 16, false, 8, 18, 20},
    {"compute9", 32, 22, true, 9, 19, 21},
};

void arm(GameState& g) {
  for (int k = 0; k < 9; ++k) g.*kCounts[k] = 10 * (k + 1);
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
  g.bigstore[kRows[i].left][kRows[i].top][L_GROUND] = 11;
}

}  // namespace

TEST(ComputerTable, EveryWindowCompletesAsItsRowSays) {
  for (int i = 0; i < kAiWindows; ++i) {
    SCOPED_TRACE(kRows[i].name);
    const Row& w = kRows[i];
    Fixture f;
    GameState& g = *f.g;
    arm_window(g, i);
    RangeRandom& rr = f.ranged();
    rr.q[{1, 20}] = {i == 0 ? 18 : 15, 17};   // highest non-hesitating draw; fire kept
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
      EXPECT_EQ(g.*kCounts[k], 10 * (k + 1) - (k + 1 == w.count ? 2 : 0)) << "cbt" << k + 1;
    EXPECT_EQ(g.cbt, w.sector ? 10 * w.count : 0);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(g.*kFlags[k], k == w.flag ? 0 : 1) << "flag " << k;
    EXPECT_EQ(g.target, w.flag < 0 ? 1 : 0);  // window 15 never sweeps
    EXPECT_EQ(rr.count(1, 20), 2);
    EXPECT_EQ(rr.count(1, 10), 1);
    EXPECT_EQ(rr.count(1, 3), 1);
  }
}

TEST(ComputerTable, HesitationAboveTheThreshold) {
  for (int i = 0; i < kAiWindows; ++i) {
    SCOPED_TRACE(kRows[i].name);
    const Row& w = kRows[i];
    Fixture f;
    GameState& g = *f.g;
    arm_window(g, i);
    g.bigstore[w.left + 3][w.top][L_ACTED] = 2;  // window column 3: not held
    g.bigstore[w.left + 4][w.top][L_ACTED] = 2;  // window column 4: held
    RangeRandom& rr = f.ranged();
    rr.q[{1, 20}] = {i == 0 ? 19 : 16};
    window_pass(g, i);

    // The eight even slots of every row carry acted flag 1, the rest keep theirs.
    if (i != 0) {
      for (int c = 0; c < VIEWCOLS; ++c)
        for (int r = 0; r < VIEWROWS; ++r) {
          const int col = slot_col(c);
          const i32 want = (c % 2 == 0) ? 1 : g.bigstore[w.left + col][w.top + r][L_ACTED];
          ASSERT_EQ(g.store[c][r][L_ACTED], want) << c << "," << r;
        }
      EXPECT_EQ(g.store[slot(3)][0][L_ACTED], 2);
      EXPECT_EQ(g.store[slot(4)][0][L_ACTED], 1);
      // Nothing else of the pass ran.
      EXPECT_EQ(rr.log.size(), 1u);
      EXPECT_EQ(g.alloy, i);
      EXPECT_EQ(g.mapleft, w.left);
      EXPECT_EQ(g.maptop, w.top);
      EXPECT_EQ(g.fir, 0);
      EXPECT_EQ(g.viv, 5);
      EXPECT_EQ(g.defence2, 1);
      EXPECT_EQ(g.cbt, -99);
      EXPECT_EQ(g.*kCounts[w.count - 1], 10 * w.count);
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

TEST(ComputerPass, DrawOrderOfAShiftedWindow) {
  // Completed: hesitation, random-mover roll, fire skip, scan order.
  {
    Fixture f;
    auto& s = f.scripted({15, 8, 18, 3});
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
    Fixture f;
    auto& s = f.scripted({1, 10, 1, 1});
    f.g->defence2 = 2;
    window_pass(*f.g, 1);
    ASSERT_EQ(s.log().size(), 4u);
    EXPECT_EQ(s.log()[1].b, 10);
  }
  // A roll of 9 or 10 runs the random mover first: its draws come right
  // after the roll, before the fire-skip draw.
  for (int roll : {8, 9}) {
    Fixture f;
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
    Fixture f;
    auto& s = f.scripted({16});
    window_pass(*f.g, 1);
    EXPECT_EQ(s.log().size(), 1u);
  }
  // The first window's hold-back draw goes on to the rest.
  {
    Fixture f;
    auto& s = f.scripted({19, 1});
    window_pass(*f.g, 0);
    ASSERT_GE(s.log().size(), 4u);
    EXPECT_EQ(s.log()[0].b, 20);
    EXPECT_EQ(s.log()[1].b, 10);
    EXPECT_EQ(s.log()[s.log().size() - 2].b, 20);
    EXPECT_EQ(s.log().back().b, 3);
  }
}

TEST(ComputerPass, HesitationInAMiddleWindowIsRetriedNextFrame) {
  Fixture f;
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
  EXPECT_EQ(g.store[slot(5)][3][L_ACTED], 1);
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

TEST(ComputerPass, FirstWindowOpensAndLastWindowClosesThePass) {
  // compute: viv starts again, switch_ counts the pass; standard edition ends it.
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Fixture f(ed);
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
  Fixture f;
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
      ASSERT_EQ(g.store[slot(j)][r][26], 100 * j + r);
      ASSERT_EQ(g.store[slot(j)][r][L_Y], (j % 2 ? 54 : 23) + 62 * r);
    }
  EXPECT_EQ(g.bigstore[47][32][26], 4732);
}
