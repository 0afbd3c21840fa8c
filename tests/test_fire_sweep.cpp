// The computer's fire sweep: who fires at what, across which reach, and
// how often a hex is hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/combat.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/test_read_source.h"

using namespace sk;
using sk_test::NeverSaved;

namespace {

// A window for one sweep: the fire switch on, scan order 1, the sweep's
// flag up, only the hunters allowed to fire, every hex at 60 x 50 spacing,
// and save numbers that never save a hex that reads one.
struct Window {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  Window() {
    p.set_random(std::make_unique<NeverSaved>());
    g = make_state(Edition::Advanced, &p);
    g->deq2 = 2, g->hv = 1, g->ohunt = 1, g->ocav = g->oinf = g->osk = 0, g->ff = 1;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) g->store[c][r][L_X] = 60 * c, g->store[c][r][L_Y] = 50 * r;
  }
};

// Two hunters in reach of one entrenched chit: the first volley hits it,
// and the hit chit is not the second volley's to hit again.
TEST(FireSweep, ASweepHitsAChitOnceHoweverManyShootersReachIt) {
  Window w;
  auto& g = w.g;
  i32* target = g->store[5][5];
  target[L_CHIT] = 10, target[L_STR] = 5, target[L_TRENCH] = 1;
  for (i32* s : {g->store[5][6], g->store[6][5]}) s[L_CHIT] = 56, s[L_STR] = 5;
  fire_sweep(*g, &GameState::ff);
  EXPECT_EQ(target[L_STR], 4);
  EXPECT_EQ(target[L_ACTED], 2);
  EXPECT_EQ(g->tarnumb, 3);  // both hunters fired
}

// A hunter in the window's first or last hex, next to an entrenched chit,
// fires at it like one anywhere else.
TEST(FireSweep, ShootersInTheWindowsCornerHexesFire) {
  const struct {
    int sc, sr, tc, tr;
  } cases[] = {{0, 0, 0, 1}, {0, 0, 1, 0}, {15, 10, 15, 9}, {15, 10, 14, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sc) + "," + std::to_string(c.sr));
    Window w;
    auto& g = w.g;
    i32* target = g->store[c.tc][c.tr];
    target[L_CHIT] = 10, target[L_STR] = 5, target[L_TRENCH] = 1;
    i32* shooter = g->store[c.sc][c.sr];
    shooter[L_CHIT] = 56, shooter[L_STR] = 5;
    fire_sweep(*g, &GameState::ff);
    EXPECT_EQ(target[L_STR], 4);
    EXPECT_EQ(target[L_TARGET], 56);
    EXPECT_EQ(shooter[L_SHOOTER], 1);
  }
}

// A hunter that its own side's volley kills (a loaded map may mark it as a
// target) does not fire when its turn comes.
TEST(FireSweep, AShooterKilledEarlierInTheSweepDoesNotFire) {
  Window w;
  auto& g = w.g;
  i32* first = g->store[2][2];
  i32* target = g->store[2][3];
  i32* marked = g->store[2][4];
  first[L_CHIT] = 56, first[L_STR] = 5;
  target[L_CHIT] = 10, target[L_STR] = 5;
  marked[L_CHIT] = 57, marked[L_STR] = 0, marked[L_TARGET] = 5;
  fire_sweep(*g, &GameState::ff);
  EXPECT_EQ(target[L_STR], 4);
  EXPECT_EQ(marked[L_CHIT], 0);
  EXPECT_EQ(marked[L_MARK], 2);
  EXPECT_EQ(g->tarnumb, 2);  // one volley: the first hunter's
}

// Each class fires across less than its reach, on both axes and both
// sides: hunters 100, cavalry 200, infantry 150, skirmishers 75.
TEST(FireSweep, EachClassReachesLessThanItsReachOnBothAxes) {
  struct Class {
    i32 code;
    int reach;
    i32 GameState::*permit;
  };
  const Class classes[] = {{56, 100, &GameState::ohunt},
                           {66, 200, &GameState::ocav},
                           {81, 150, &GameState::oinf},
                           {96, 75, &GameState::osk}};
  const struct {
    int ax, ay;  // the shooter's offset from the target, in reaches
    int less;    // 1: one short of the reach, 0: at it
  } offsets[] = {{1, 0, 1}, {1, 0, 0}, {-1, 0, 1}, {-1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {0, -1, 1}, {0, -1, 0}};
  for (const Class& k : classes)
    for (const auto& o : offsets) {
      const int d = k.reach - o.less;
      SCOPED_TRACE(std::to_string(k.code) + " at " + std::to_string(o.ax * d) + "," + std::to_string(o.ay * d));
      Window w;
      auto& g = w.g;
      g->ohunt = 0;
      (*g).*k.permit = 1;
      i32* target = g->store[5][5];
      i32* shooter = g->store[9][8];
      target[L_CHIT] = 10, target[L_STR] = 5, target[L_X] = 500, target[L_Y] = 350;
      shooter[L_CHIT] = k.code, shooter[L_STR] = 5;
      shooter[L_X] = 500 + o.ax * d, shooter[L_Y] = 350 + o.ay * d;
      fire_sweep(*g, &GameState::ff);
      EXPECT_EQ(target[L_TARGET], o.less ? k.code : 0);
      EXPECT_EQ(target[L_STR], o.less ? 4 : 5);
    }
}

// Each of the three scan orders reaches a target in every corner of the
// window; any other order (0, or 4 to 8) runs no block, so nothing fires.
TEST(FireSweep, EveryScanOrderReachesTheCornersAndNoOtherOrderFires) {
  const struct {
    int tc, tr, sc, sr;
  } corners[] = {{0, 0, 1, 0}, {15, 10, 14, 10}, {0, 10, 0, 9}, {15, 0, 15, 1}};
  for (int hv = 0; hv <= 8; ++hv)
    for (const auto& k : corners) {
      const bool runs = hv >= 1 && hv <= 3;
      SCOPED_TRACE("order " + std::to_string(hv) + " target " + std::to_string(k.tc) + "," + std::to_string(k.tr));
      Window w;
      auto& g = w.g;
      g->hv = hv;
      i32* target = g->store[k.tc][k.tr];
      target[L_CHIT] = 10, target[L_STR] = 5;
      g->store[k.sc][k.sr][L_CHIT] = 56, g->store[k.sc][k.sr][L_STR] = 5;
      fire_sweep(*g, &GameState::ff);
      EXPECT_EQ(target[L_STR], runs ? 4 : 5);
      EXPECT_EQ(g->tarnumb, runs ? 2 : 1);
    }
}

// One hunter in reach of three chits: once it has fired it marks no more
// targets, so only the chit its scan order reaches first is hit. Order 1
// goes slot by slot, order 2 row by row, order 3 slot by slot from the last.
TEST(FireSweep, TheScanOrderSaysWhichTargetIsReachedFirst) {
  const struct {
    int hv, hit_c, hit_r;
  } orders[] = {{1, 0, 1}, {2, 1, 0}, {3, 1, 1}};
  const int targets[3][2] = {{0, 1}, {1, 0}, {1, 1}};
  for (const auto& o : orders) {
    SCOPED_TRACE("order " + std::to_string(o.hv));
    Window w;
    auto& g = w.g;
    g->hv = o.hv;
    g->store[0][0][L_CHIT] = 56, g->store[0][0][L_STR] = 5;
    for (const auto& t : targets) g->store[t[0]][t[1]][L_CHIT] = 10, g->store[t[0]][t[1]][L_STR] = 5;
    fire_sweep(*g, &GameState::ff);
    for (const auto& t : targets) {
      const bool first = t[0] == o.hit_c && t[1] == o.hit_r;
      EXPECT_EQ(g->store[t[0]][t[1]][L_STR], first ? 4 : 5) << t[0] << "," << t[1];
    }
  }
}

}  // namespace
