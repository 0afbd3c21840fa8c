// The computer's fire sweep: each class's reach, which codes shoot and
// which are targets, the permission flags, the scan orders, the marks and
// shot numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "combat/combat.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/support/random_sources.h"
#include "tests/support/window_fixture.h"

using namespace sk;

namespace {

// An empty window armed to fire whose resolutions all miss, so every mark
// stays as the sweep set it; hexes by window column.
struct Sweep : support::BareWindow {
  Sweep() { arm_sweep(); }
};

using support::NeverSaved;

// A window for one sweep: the fire switch on, scan order 1, the sweep's
// flag up, only the hunters allowed to fire, every hex at 60 x 50 spacing,
// and save numbers that never save a hex that reads one.
struct VolleyWindow {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  VolleyWindow() {
    p.set_random(std::make_unique<NeverSaved>());
    g = make_state(Edition::Advanced, &p);
    g->deq2 = 2, g->hv = 1, g->ohunt = 1, g->ocav = g->oinf = g->osk = 0, g->ff = 1;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) g->store[c][r][L_X] = 60 * c, g->store[c][r][L_Y] = 50 * r;
  }
};


}  // namespace

TEST(FireSweep, ReachOfEachClassAwayFromTheEdges) {
  struct Case { int shooter, hexes; } cases[] = {{57, 10}, {70, 44}, {85, 22}, {96, 6}};
  for (auto [shooter, hexes] : cases) {
    SCOPED_TRACE(shooter);
    Sweep s;
    for (int j = 0; j < VIEWCOLS; ++j)
      for (int r = 0; r < VIEWROWS; ++r) s.put_col(j, r, 10);
    s.put_col(7, 5, shooter);
    EXPECT_EQ(s.sweep(1), hexes);
    EXPECT_EQ(s.range->count(1, 30), hexes);  // one resolution per pair
    // One target marked, the first in reach in scan order 1 (lowest slot,
    // then lowest row), and the shooter carries the first pair's number.
    EXPECT_EQ(s.marked(), 1);
    EXPECT_EQ(s.at_col(7, 5)[L_SHOOTER], 1);
    int first_c = -1, first_r = -1;
    for (int c = 0; c < VIEWCOLS && first_c < 0; ++c)
      for (int r = 0; r < VIEWROWS; ++r) {
        const int dx = s.g->store[c][r][L_X] - s.at_col(7, 5)[L_X];
        const int dy = s.g->store[c][r][L_Y] - s.at_col(7, 5)[L_Y];
        const int reach = shooter < 65 ? 100 : shooter < 80 ? 200 : shooter < 95 ? 150 : 75;
        if ((dx || dy) && dx < reach && dx > -reach && dy < reach && dy > -reach) {
          first_c = c, first_r = r;
          break;
        }
      }
    EXPECT_EQ(s.g->store[first_c][first_r][L_TARGET], shooter);
    EXPECT_EQ(s.g->ff, 0);
    EXPECT_EQ(s.g->target, 0);
  }
  // Two columns away in the same row: infantry and cavalry reach, hunters not.
  for (auto [shooter, pairs] : {std::pair{57, 0}, {85, 1}, {70, 1}, {96, 0}}) {
    Sweep s;
    s.put_col(4, 5, 10);
    s.put_col(6, 5, shooter);
    EXPECT_EQ(s.sweep(2), pairs) << shooter;
  }
}

TEST(FireSweep, WhichCodesShootAndWhichAreTargets) {
  struct Case { int target, shooter, pairs; } cases[] = {
      {1, 57, 0},  {2, 57, 1},  {45, 57, 1}, {46, 57, 0}, {49, 57, 0}, {60, 57, 0},
      {10, 50, 0}, {10, 54, 0}, {10, 55, 1}, {10, 64, 1}, {10, 65, 1}, {10, 79, 1},
      {10, 80, 1}, {10, 94, 1}, {10, 95, 1}, {10, 98, 1}, {10, 99, 0}, {10, 20, 0},
  };
  for (auto c : cases) {
    Sweep s;
    s.put_col(6, 4, c.target);
    s.put_col(6, 5, c.shooter);  // the hex below: in every class's reach
    EXPECT_EQ(s.sweep(1), c.pairs) << c.target << " <- " << c.shooter;
    EXPECT_EQ(s.at_col(6, 4)[L_TARGET], c.pairs ? c.shooter : 0);
  }
}

TEST(FireSweep, GatesAndClassToggles) {
  // Each permission flag leaves out its own class alone.
  i32 GameState::*flags[4] = {&GameState::ohunt, &GameState::ocav, &GameState::oinf,
                              &GameState::osk};
  for (int k = 0; k < 4; ++k) {
    Sweep s;
    const int shooters[4] = {57, 70, 85, 96};
    for (int n = 0; n < 4; ++n) {
      s.put_col(2 + 4 * n, 2, 10);
      s.put_col(2 + 4 * n, 3, shooters[n]);
    }
    (*s.g).*flags[k] = 0;
    EXPECT_EQ(s.sweep(1), 3) << k;
    EXPECT_EQ(s.at_col(2 + 4 * k, 2)[L_TARGET], 0);
    EXPECT_EQ(s.at_col(2 + 4 * k, 3)[L_SHOOTER], 0);
    EXPECT_EQ(s.marked(), 3);
  }
  // Ranged fire off: no pair, no mark, but the flag and `target` are cleared.
  {
    Sweep s;
    s.put_col(6, 4, 10);
    s.put_col(6, 5, 57);
    s.g->deq2 = 1;
    EXPECT_EQ(s.sweep(1), 0);
    EXPECT_EQ(s.marked(), 0);
    EXPECT_EQ(s.at_col(6, 5)[L_SHOOTER], 0);
    EXPECT_EQ(s.g->ff, 0);
    EXPECT_EQ(s.g->target, 0);
    EXPECT_EQ(s.range->log.size(), 0u);
  }
  // Fire flag 0: nothing at all, `target` untouched.
  {
    Sweep s;
    s.put_col(6, 4, 10);
    s.put_col(6, 5, 57);
    s.g->ff = 0;
    EXPECT_EQ(s.sweep(1), 0);
    EXPECT_EQ(s.g->target, 1);
  }
  // No fire flag at all (AI window 15): the same.
  {
    Sweep s;
    s.put_col(6, 4, 10);
    s.put_col(6, 5, 57);
    fire_sweep(*s.g, nullptr);
    EXPECT_EQ(s.g->tarnumb, 1);
    EXPECT_EQ(s.g->target, 1);
  }
}

// Each scan order reaches a different target first, and a shooter marks
// only the first target it reaches: order 1 goes slot by slot, order 2 row
// by row, order 3 slot by slot from the last. One table for a hunter with
// two targets (the undrawn row 10 of an odd column included) and a cavalry
// chit with three; every target in reach is a pair of its own.
// Rows for the hunters' volley window (hexes 60 x 50 apart, saves never
// made) check which target loses strength.
TEST(FireSweep, TheScanOrderPicksTheFirstTarget) {
  struct Chit {
    int code, col, row;  // by window column
  };
  struct Case {
    const char* what;
    Chit shooter;
    std::vector<Chit> targets;
    int hv;
    int marked_col, marked_row;  // the one target marked
  };
  const Case cases[] = {
      // Hunter at window column 3, row 5; infantry at columns 2 and 4.
      {"hunter, same row", {57, 3, 5}, {{12, 2, 5}, {12, 4, 5}}, 1, 2, 5},
      {"hunter, same row", {57, 3, 5}, {{12, 2, 5}, {12, 4, 5}}, 3, 4, 5},
      // Hunter at slot 8 (column 1) row 2; targets at slot 1 row 2, slot 0 row 3.
      {"hunter, two rows", {57, 1, 2}, {{12, 2, 2}, {12, 0, 3}}, 2, 2, 2},
      {"hunter, two rows", {57, 1, 2}, {{12, 2, 2}, {12, 0, 3}}, 1, 0, 3},
      // The undrawn hex of an odd column's row 10 is visited first by order 3.
      {"hunter, row 10", {57, 15, 9}, {{12, 15, 10}, {12, 15, 8}}, 3, 15, 10},
      {"hunter, row 10", {57, 15, 9}, {{12, 15, 10}, {12, 15, 8}}, 1, 15, 8},
      // Cavalry at window column 2 (slot 1), row 3; targets at column 2 row 5
      // (slot 1), column 1 row 1 (slot 8) and column 3 row 4 (slot 9).
      {"cavalry", {70, 2, 3}, {{10, 2, 5}, {11, 1, 1}, {12, 3, 4}}, 1, 2, 5},
      {"cavalry", {70, 2, 3}, {{10, 2, 5}, {11, 1, 1}, {12, 3, 4}}, 2, 1, 1},
      {"cavalry", {70, 2, 3}, {{10, 2, 5}, {11, 1, 1}, {12, 3, 4}}, 3, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.what << ", order " << c.hv);
    Sweep s;
    for (const Chit& t : c.targets) s.put_col(t.col, t.row, t.code);
    s.put_col(c.shooter.col, c.shooter.row, c.shooter.code);
    EXPECT_EQ(s.sweep(c.hv), static_cast<int>(c.targets.size()));
    EXPECT_EQ(s.marked(), 1);
    EXPECT_EQ(s.at_col(c.marked_col, c.marked_row)[L_TARGET], c.shooter.code);
    EXPECT_EQ(s.at_col(c.shooter.col, c.shooter.row)[L_SHOOTER], 1);  // its first pair's number
  }
  // The hunters' volley window: one hunter at slot 0 row 0 in reach of three
  // chits; once it has fired it marks no more targets, so only the chit its
  // scan order reaches first loses strength.
  const struct {
    int hv, hit_c, hit_r;
  } orders[] = {{1, 0, 1}, {2, 1, 0}, {3, 1, 1}};
  const int targets[3][2] = {{0, 1}, {1, 0}, {1, 1}};
  for (const auto& o : orders) {
    SCOPED_TRACE("order " + std::to_string(o.hv));
    VolleyWindow w;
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

TEST(FireSweep, MarksAndShotNumbers) {
  // Three hunters around one target: the first in slot-then-row order marks
  // it; each takes the number of its own pair.
  {
    Sweep s;
    s.g->tarnumb = 7;
    s.put_col(6, 5, 10);
    s.put_col(6, 4, 58);  // slot 3 row 4
    s.put_col(6, 6, 59);  // slot 3 row 6
    s.put_col(5, 5, 57);  // slot 10 row 5
    EXPECT_EQ(s.sweep(1), 3);
    EXPECT_EQ(s.at_col(6, 5)[L_TARGET], 58);
    EXPECT_EQ(s.at_col(6, 4)[L_SHOOTER], 7);
    EXPECT_EQ(s.at_col(6, 6)[L_SHOOTER], 8);
    EXPECT_EQ(s.at_col(5, 5)[L_SHOOTER], 9);
    EXPECT_EQ(s.g->tarnumb, 10);
  }
  // The hunters' sub-pass comes first: a skirmisher earlier in shooter order
  // does not get the mark.
  {
    Sweep s;
    s.put_col(6, 5, 10);
    s.put_col(6, 4, 96);
    s.put_col(6, 6, 57);
    EXPECT_EQ(s.sweep(1), 2);
    EXPECT_EQ(s.at_col(6, 5)[L_TARGET], 57);
    EXPECT_EQ(s.at_col(6, 6)[L_SHOOTER], 1);
    EXPECT_EQ(s.at_col(6, 4)[L_SHOOTER], 2);
  }
  // A shooter marked by an earlier sweep marks nothing but still fires.
  {
    Sweep s;
    s.put_col(6, 5, 10);
    s.put_col(6, 6, 57);
    s.at_col(6, 6)[L_SHOOTER] = 3;
    EXPECT_EQ(s.sweep(1), 1);
    EXPECT_EQ(s.marked(), 0);
    EXPECT_EQ(s.at_col(6, 6)[L_SHOOTER], 3);
  }
  // One shooter, three targets: three pairs, one mark.
  {
    Sweep s;
    s.put_col(6, 5, 70);
    s.put_col(4, 5, 10);
    s.put_col(8, 5, 11);
    s.put_col(6, 2, 12);
    EXPECT_EQ(s.sweep(3), 3);
    EXPECT_EQ(s.marked(), 1);
    EXPECT_EQ(s.at_col(8, 5)[L_TARGET], 70);  // order 3: highest slot first
  }
}

TEST(FireSweep, TargetKilledDuringItsOwnVisitIsMarkedAgain) {
  Sweep s;
  s.put_col(6, 5, 10);
  s.at_col(6, 5)[L_STR] = 1;
  s.put_col(6, 4, 58);
  s.put_col(6, 6, 59);
  s.range->q[{1, 30}] = {1};  // the first resolution fires a volley
  EXPECT_EQ(s.sweep(1), 2);
  EXPECT_EQ(s.at_col(6, 5)[L_CHIT], 0);
  EXPECT_EQ(s.at_col(6, 5)[L_MARK], 2);
  EXPECT_EQ(s.at_col(6, 5)[L_TARGET], 59);  // the next free shooter marks the empty hex
  EXPECT_EQ(s.at_col(6, 4)[L_SHOOTER], 1);
  EXPECT_EQ(s.at_col(6, 6)[L_SHOOTER], 2);
}

// Every hex of the window, the top row, the bottom row, the first and last
// column slots and the undrawn row 10 of the odd columns included, is a
// target in each of the three scan orders; any other order (0, or 4 to 8)
// runs no block, so nothing fires.
TEST(FireSweep, EveryHexIsReachedInOrders1To3AndNoOtherOrderFires) {
  Sweep s;
  for (int hv = 0; hv <= 8; ++hv) {
    const bool runs = hv >= 1 && hv <= 3;
    for (int col = 0; col < VIEWCOLS; ++col)
      for (int row = 0; row < VIEWROWS; ++row) {
        s.empty_window();
        s.put_col(col, row, 10);
        s.put_col(col, row < 10 ? row + 1 : row - 1, 96);  // the hex below or above
        ASSERT_EQ(s.sweep(hv), runs ? 1 : 0) << "hv " << hv << " column " << col << " row " << row;
        ASSERT_EQ(s.at_col(col, row)[L_TARGET], runs ? 96 : 0)
            << "hv " << hv << " column " << col << " row " << row;
      }
  }
  // In the hunters' volley window a target in each corner loses strength in
  // orders 1 to 3 and in no other.
  const struct {
    int tc, tr, sc, sr;
  } corners[] = {{0, 0, 1, 0}, {15, 10, 14, 10}, {0, 10, 0, 9}, {15, 0, 15, 1}};
  for (int hv = 0; hv <= 8; ++hv)
    for (const auto& k : corners) {
      const bool runs = hv >= 1 && hv <= 3;
      SCOPED_TRACE("order " + std::to_string(hv) + " target " + std::to_string(k.tc) + "," + std::to_string(k.tr));
      VolleyWindow w;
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

namespace {

// Two hunters in reach of one entrenched chit: the first volley hits it,
// and the hit chit is not the second volley's to hit again.
TEST(FireSweep, ASweepHitsAChitOnceHoweverManyShootersReachIt) {
  VolleyWindow w;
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
    VolleyWindow w;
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
  VolleyWindow w;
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
      VolleyWindow w;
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


}  // namespace
