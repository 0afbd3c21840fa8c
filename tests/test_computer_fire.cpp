// The computer's fire sweep and the whole-map pass.
#include <gtest/gtest.h>

#include <cstring>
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

TEST(ComputerFire, ReachOfEachClassAwayFromTheEdges) {
  struct Case { int shooter, hexes; } cases[] = {{57, 10}, {70, 44}, {85, 22}, {96, 6}};
  for (auto [shooter, hexes] : cases) {
    SCOPED_TRACE(shooter);
    Sweep s;
    for (int j = 0; j < VIEWCOLS; ++j)
      for (int r = 0; r < VIEWROWS; ++r) s.put(j, r, 10);
    s.put(7, 5, shooter);
    EXPECT_EQ(s.run(1), hexes);
    EXPECT_EQ(s.rr->count(1, 30), hexes);  // one resolution per pair
    // One target marked, the first in reach in scan order 1 (lowest slot,
    // then lowest row), and the shooter carries the first pair's number.
    EXPECT_EQ(s.marked(), 1);
    EXPECT_EQ(s.hex(7, 5)[L_SHOOTER], 1);
    int first_c = -1, first_r = -1;
    for (int c = 0; c < VIEWCOLS && first_c < 0; ++c)
      for (int r = 0; r < VIEWROWS; ++r) {
        const int dx = s.g->store[c][r][L_X] - s.hex(7, 5)[L_X];
        const int dy = s.g->store[c][r][L_Y] - s.hex(7, 5)[L_Y];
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
    s.put(4, 5, 10);
    s.put(6, 5, shooter);
    EXPECT_EQ(s.run(2), pairs) << shooter;
  }
}

TEST(ComputerFire, WhichCodesShootAndWhichAreTargets) {
  struct Case { int target, shooter, pairs; } cases[] = {
      {1, 57, 0},  {2, 57, 1},  {45, 57, 1}, {46, 57, 0}, {49, 57, 0}, {60, 57, 0},
      {10, 50, 0}, {10, 54, 0}, {10, 55, 1}, {10, 64, 1}, {10, 65, 1}, {10, 79, 1},
      {10, 80, 1}, {10, 94, 1}, {10, 95, 1}, {10, 98, 1}, {10, 99, 0}, {10, 20, 0},
  };
  for (auto c : cases) {
    Sweep s;
    s.put(6, 4, c.target);
    s.put(6, 5, c.shooter);  // the hex below: in every class's reach
    EXPECT_EQ(s.run(1), c.pairs) << c.target << " <- " << c.shooter;
    EXPECT_EQ(s.hex(6, 4)[L_TARGET], c.pairs ? c.shooter : 0);
  }
}

TEST(ComputerFire, GatesAndClassToggles) {
  // Each permission flag leaves out its own class alone.
  i32 GameState::*flags[4] = {&GameState::ohunt, &GameState::ocav, &GameState::oinf,
                              &GameState::osk};
  for (int k = 0; k < 4; ++k) {
    Sweep s;
    const int shooters[4] = {57, 70, 85, 96};
    for (int n = 0; n < 4; ++n) {
      s.put(2 + 4 * n, 2, 10);
      s.put(2 + 4 * n, 3, shooters[n]);
    }
    (*s.g).*flags[k] = 0;
    EXPECT_EQ(s.run(1), 3) << k;
    EXPECT_EQ(s.hex(2 + 4 * k, 2)[L_TARGET], 0);
    EXPECT_EQ(s.hex(2 + 4 * k, 3)[L_SHOOTER], 0);
    EXPECT_EQ(s.marked(), 3);
  }
  // Ranged fire off: no pair, no mark, but the flag and `target` are cleared.
  {
    Sweep s;
    s.put(6, 4, 10);
    s.put(6, 5, 57);
    s.g->deq2 = 1;
    EXPECT_EQ(s.run(1), 0);
    EXPECT_EQ(s.marked(), 0);
    EXPECT_EQ(s.hex(6, 5)[L_SHOOTER], 0);
    EXPECT_EQ(s.g->ff, 0);
    EXPECT_EQ(s.g->target, 0);
    EXPECT_EQ(s.rr->log.size(), 0u);
  }
  // Fire flag 0: nothing at all, `target` untouched.
  {
    Sweep s;
    s.put(6, 4, 10);
    s.put(6, 5, 57);
    s.g->ff = 0;
    EXPECT_EQ(s.run(1), 0);
    EXPECT_EQ(s.g->target, 1);
  }
  // No fire flag at all (AI window 15): the same.
  {
    Sweep s;
    s.put(6, 4, 10);
    s.put(6, 5, 57);
    fire_sweep(*s.g, nullptr);
    EXPECT_EQ(s.g->tarnumb, 1);
    EXPECT_EQ(s.g->target, 1);
  }
}

TEST(ComputerFire, ScanOrderDecidesTheMarkedTarget) {
  struct Case {
    int shooter_c, shooter_r;
    int a_c, a_r, b_c, b_r;  // two targets in reach
    int hv, marked_c, marked_r;
  } cases[] = {
      // Hunter at window column 3, row 5; infantry at columns 2 and 4.
      {3, 5, 2, 5, 4, 5, 1, 2, 5},
      {3, 5, 2, 5, 4, 5, 3, 4, 5},
      // Hunter at slot 8 (column 1) row 2; targets at slot 1 row 2, slot 0 row 3.
      {1, 2, 2, 2, 0, 3, 2, 2, 2},
      {1, 2, 2, 2, 0, 3, 1, 0, 3},
      // The undrawn hex of an odd column's row 10 is visited first by order 3.
      {15, 9, 15, 10, 15, 8, 3, 15, 10},
      {15, 9, 15, 10, 15, 8, 1, 15, 8},
  };
  for (auto c : cases) {
    Sweep s;
    s.put(c.a_c, c.a_r, 12);
    s.put(c.b_c, c.b_r, 12);
    s.put(c.shooter_c, c.shooter_r, 57);
    EXPECT_EQ(s.run(c.hv), 2);
    EXPECT_EQ(s.marked(), 1);
    EXPECT_EQ(s.hex(c.marked_c, c.marked_r)[L_TARGET], 57) << c.hv;
  }
}

TEST(ComputerFire, MarksAndShotNumbers) {
  // Three hunters around one target: the first in slot-then-row order marks
  // it; each takes the number of its own pair.
  {
    Sweep s;
    s.g->tarnumb = 7;
    s.put(6, 5, 10);
    s.put(6, 4, 58);  // slot 3 row 4
    s.put(6, 6, 59);  // slot 3 row 6
    s.put(5, 5, 57);  // slot 10 row 5
    EXPECT_EQ(s.run(1), 3);
    EXPECT_EQ(s.hex(6, 5)[L_TARGET], 58);
    EXPECT_EQ(s.hex(6, 4)[L_SHOOTER], 7);
    EXPECT_EQ(s.hex(6, 6)[L_SHOOTER], 8);
    EXPECT_EQ(s.hex(5, 5)[L_SHOOTER], 9);
    EXPECT_EQ(s.g->tarnumb, 10);
  }
  // The hunters' sub-pass comes first: a skirmisher earlier in shooter order
  // does not get the mark.
  {
    Sweep s;
    s.put(6, 5, 10);
    s.put(6, 4, 96);
    s.put(6, 6, 57);
    EXPECT_EQ(s.run(1), 2);
    EXPECT_EQ(s.hex(6, 5)[L_TARGET], 57);
    EXPECT_EQ(s.hex(6, 6)[L_SHOOTER], 1);
    EXPECT_EQ(s.hex(6, 4)[L_SHOOTER], 2);
  }
  // A shooter marked by an earlier sweep marks nothing but still fires.
  {
    Sweep s;
    s.put(6, 5, 10);
    s.put(6, 6, 57);
    s.hex(6, 6)[L_SHOOTER] = 3;
    EXPECT_EQ(s.run(1), 1);
    EXPECT_EQ(s.marked(), 0);
    EXPECT_EQ(s.hex(6, 6)[L_SHOOTER], 3);
  }
  // One shooter, three targets: three pairs, one mark.
  {
    Sweep s;
    s.put(6, 5, 70);
    s.put(4, 5, 10);
    s.put(8, 5, 11);
    s.put(6, 2, 12);
    EXPECT_EQ(s.run(3), 3);
    EXPECT_EQ(s.marked(), 1);
    EXPECT_EQ(s.hex(8, 5)[L_TARGET], 70);  // order 3: highest slot first
  }
}

TEST(ComputerFire, TargetKilledDuringItsOwnVisitIsMarkedAgain) {
  Sweep s;
  s.put(6, 5, 10);
  s.hex(6, 5)[L_STR] = 1;
  s.put(6, 4, 58);
  s.put(6, 6, 59);
  s.rr->q[{1, 30}] = {1};  // the first resolution fires a volley
  EXPECT_EQ(s.run(1), 2);
  EXPECT_EQ(s.hex(6, 5)[L_CHIT], 0);
  EXPECT_EQ(s.hex(6, 5)[L_MARK], 2);
  EXPECT_EQ(s.hex(6, 5)[L_TARGET], 59);  // the next free shooter marks the empty hex
  EXPECT_EQ(s.hex(6, 4)[L_SHOOTER], 1);
  EXPECT_EQ(s.hex(6, 6)[L_SHOOTER], 2);
}

TEST(ComputerWholeMap, StopsAtTheFirstHoldBack) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  initit(*g);
  auto r = std::make_unique<RangeRandom>();
  RangeRandom& rr = *r;
  p.set_random(std::move(r));
  g->da = 1;
  g->ff = 1;
  g->target = 1;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) g->bigstore[x][y][26] = 100 * x + y;
  g->bigstore[0][5][L_GROUND] = 11;
  // 23 origins of column 0 complete, then (1,0) holds back.
  rr.q[{1, 20}].assign(2 * 23, 1);
  rr.q[{1, 20}].push_back(16);
  computenaff(*g);
  EXPECT_EQ(g->mapleft, 1);
  EXPECT_EQ(g->maptop, 0);
  EXPECT_EQ(g->store[0][0][26], 100);   // map column 1 in window column 0
  EXPECT_EQ(g->store[8][0][26], 200);
  EXPECT_EQ(g->store[0][3][L_ACTED], 1);
  EXPECT_EQ(g->store[1][3][L_ACTED], 0);
  EXPECT_EQ(g->bigstore[1][3][L_ACTED], 0);  // the stop commits nothing
  EXPECT_EQ(g->da, 1);
  EXPECT_EQ(g->defence2, 2);
  EXPECT_EQ(g->ff, 0);   // the sweep ran at (0,0)
  EXPECT_EQ(g->target, 0);
  EXPECT_EQ(rr.count(1, 10), 23);
  EXPECT_EQ(rr.count(1, 3), 23);

  // A walk through every origin ends at (0,0) with the turn given back.
  rr.log.clear();
  g->defence2 = 1;
  computenaff(*g);
  EXPECT_EQ(rr.count(1, 20), 759 * 2);
  EXPECT_EQ(rr.count(1, 10), 759);
  EXPECT_EQ(g->mapleft, 0);
  EXPECT_EQ(g->maptop, 0);
  EXPECT_EQ(g->da, 2);
  EXPECT_EQ(g->defence2, 2);  // the last marker met along the walk
  EXPECT_EQ(g->store[slot(5)][4][26], 504);
}
