// The computer's fire sweep: each class's reach, which codes shoot and
// which are targets, the permission flags, the scan orders, the marks and
// shot numbers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/board.h"
#include "computer/computer.h"
#include "tests/support/window_fixture.h"

using namespace sk;

namespace {

// An empty window armed to fire whose resolutions all miss, so every mark
// stays as the sweep set it; hexes by window column.
struct Sweep : support::BareWindow {
  Sweep() { arm_sweep(); }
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
// Rows for the hunters' volley window (hexes 60 x 50 apart, saves read from
// the 1..20 draws, checking which target loses strength) join this table
// with that window's fixture.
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
// The corner rows of the hunters' volley window join this test with that
// window's fixture.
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
}
