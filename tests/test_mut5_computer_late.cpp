// The computer's fire sweep at the window's edges and in each scan order,
// the window passes outside their table, and the whole-map pass.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "tests/computer_random.h"

using namespace sk;

namespace {

// A fresh advanced-edition state whose resolutions all miss, so every mark
// stays as the sweep set it.
struct Sweep {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
  RangeRandom* rr;
  Sweep() {
    initit(*g);
    auto r = std::make_unique<RangeRandom>();
    r->fixed[{1, 30}] = 30;
    rr = r.get();
    p.set_random(std::move(r));
    clear();
  }
  // An empty window, armed to fire, for the next case.
  void clear() {
    for (int c = 0; c < VIEWCOLS; ++c)
      for (int r = 0; r < VIEWROWS; ++r)
        for (int k = L_CHIT; k < LAYERS; ++k) g->store[c][r][k] = 0;
    g->ff = 1;
    g->target = 1;
    g->tarnumb = 1;
  }
  i32* hex(int col, int row) { return g->store[slot(col)][row]; }
  void put(int col, int row, int code) { hex(col, row)[L_CHIT] = code; }
  int run(int hv) {
    g->hv = hv;
    const int before = g->tarnumb;
    fire_sweep(*g, &GameState::ff);
    return g->tarnumb - before;
  }
};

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

// Only indexes 0..20 name a window pass; any other runs nothing and draws
// nothing.
TEST(Mut5ComputerLate, NoWindowPassOutsideTheTwentyOneWindows) {
  Sweep s;
  GameState& g = *s.g;
  g.mapleft = 6;
  g.maptop = 4;
  g.alloy = 21;
  g.viv = 3;
  for (int index : {-1, 21, 22}) {
    window_pass(g, index);
    EXPECT_STREQ(window_name(index), "") << index;
  }
  EXPECT_EQ(s.rr->log.size(), 0u);
  EXPECT_EQ(g.mapleft, 6);
  EXPECT_EQ(g.maptop, 4);
  EXPECT_EQ(g.alloy, 21);
  EXPECT_EQ(g.viv, 3);
  EXPECT_EQ(g.ff, 1);
  EXPECT_STREQ(window_name(0), "compute");
  EXPECT_STREQ(window_name(20), "compute9");
}
