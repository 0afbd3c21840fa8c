// The palettes' drawing and the hex-tile painter.
#include "tests/test_panel_fixture.h"

using namespace sk;
using sktest::Drawn;
using sktest::Game;
using sktest::drawn;

TEST(Palette, DrawsBackdropAndHundredCells) {
  Game t;
  t.g.pic.drop = 3, t.g.pic.chits = 4, t.g.pic.ground = 5;
  for (auto [fn, strip] : {std::pair{&dispchits, 4}, std::pair{&dispchits2, 5}}) {
    t.p.clear_log();
    fn(t.g);
    const auto& d = t.p.current_draws();
    ASSERT_EQ(d.size(), 101u);
    EXPECT_EQ(drawn(d[0]), (Drawn{3, 0, 0, 0}));
    // Cell 10r + c at (55c, 55r), every one of them.
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) EXPECT_EQ(drawn(d[1 + 10 * r + c]), (Drawn{strip, 10 * r + c, 55 * c, 55 * r}));
  }
}

namespace {

// The painter as the frame loop runs it while it is on.
struct Painter : Game {
  Painter() { g.vdrop = 1; }
  void call(int x, int y, bool left, bool right = false) {
    p.mx = x, p.my = y, p.left = left, p.right = right;
    getile(g);
  }
};

}  // namespace

TEST(Palette, TilePickTakesTheCellAtTheRelease) {
  struct Case {
    int x, y, rx, ry;
    i32 bgotit, bframe;
  } cases[] = {
      {100, 100, -1, -1, 1, 13},   // column 1, row 1
      {80, 100, -1, -1, 1, 12},    // on a column edge: column 0
      {100, 64, -1, -1, 1, 1},     // on a row edge: row 0
      {30, 30, -1, -1, 1, 0},
      {950, 500, -1, -1, 1, 11 + 12 * 7},
      {300, 300, 1000, 300, 1, 48},  // let go beyond the palette: column 0
      {960, 100, -1, -1, 0, 0},      // outside: nothing
      {100, 512, -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Painter t;
    t.g.bframe = 0;
    t.p.rel_x = c.rx, t.p.rel_y = c.ry;
    t.call(c.x, c.y, true);
    EXPECT_EQ(t.g.bgotit, c.bgotit);
    EXPECT_EQ(t.g.bframe, c.bframe);
  }
}

TEST(Palette, TilePaintLeftAndRight) {
  Painter t;
  t.g.bgotit = 1, t.g.bframe = 40, t.g.flag = 7;
  // A left click between hexes keeps the painter on and leaves flag 0.
  auto [x, y] = t.at(3, 3);
  t.call(x, y + 29, true);  // y - 31 = 62r + 62: the seam of an even column
  EXPECT_EQ(t.g.bgotit, 1);
  EXPECT_EQ(t.g.flag, 0);
  // Right button held: every hex under the mouse, painter stays on.
  t.g.flag = 7;
  for (int c : {1, 9, 2}) {
    auto [cx, cy] = t.at(c, 5);
    t.call(cx, cy, false, true);
    EXPECT_EQ(t.cell(c, 5)[L_TILE], 40);
  }
  EXPECT_EQ(t.g.flag, 7);
  EXPECT_EQ(t.g.vdrop, 1);
  // Hidden cells take tiles too.
  auto [hx, hy] = t.at(15, 10);
  t.call(hx, hy, false, true);
  EXPECT_EQ(t.cell(15, 10)[L_TILE], 40);
  // A left paint on a hex paints it and closes the painter.
  t.g.bframe = 0;
  t.call(x, y, true);
  EXPECT_EQ(t.cell(3, 3)[L_TILE], 0);
  t.cell(3, 3)[L_TILE] = 5;
  t.g.bgotit = 1;
  t.g.bframe = 6;
  t.call(x, y, true);
  EXPECT_EQ(t.cell(3, 3)[L_TILE], 6);
  EXPECT_EQ(t.g.bgotit, 0);
  EXPECT_EQ(t.g.vdrop, 0);
  EXPECT_EQ(t.g.flag, 7);
  // No paint from the panel strip.
  t.g.bgotit = 1;
  t.call(x, 700, true);
  EXPECT_EQ(t.g.bgotit, 1);
}

TEST(Palette, TilePainterThroughTheFrame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Game t(ed);
    t.left_click(10, 720);  // painter on: the tile palette shows
    ASSERT_EQ(t.g.vdrop, 1);
    t.left_click(100, 100);  // tile 13
    ASSERT_EQ(t.g.bgotit, 1);
    ASSERT_EQ(t.g.bframe, 13);
    // Right button held over two hexes: both painted, the painter stays on.
    t.right_on(9, 1, true);
    t.right_on(1, 1, true);
    t.p.right = false;
    EXPECT_EQ(t.cell(9, 1)[L_TILE], 13);
    EXPECT_EQ(t.cell(1, 1)[L_TILE], 13);
    EXPECT_EQ(t.g.vdrop, 1);
    // A left click paints one more and closes the painter.
    t.left_on(6, 2);
    EXPECT_EQ(t.cell(6, 2)[L_TILE], 13);
    EXPECT_EQ(t.g.vdrop, 0);
    EXPECT_EQ(t.g.bgotit, 0);
    t.idle();
    EXPECT_EQ(t.map_of(6, 2)[L_TILE], 13);
    EXPECT_EQ(t.map_of(9, 1)[L_TILE], 13);
  }
}

TEST(Palette, TilePainterIdleWhileTheComputerMoves) {
  Painter t;
  t.g.da = 1;
  t.call(100, 100, true);
  EXPECT_EQ(t.g.bgotit, 0);
  EXPECT_TRUE(t.p.left);
  t.g.bgotit = 1;
  auto [x, y] = t.at(3, 3);
  t.call(x, y, true, true);
  EXPECT_EQ(t.cell(3, 3)[L_TILE], 0);
  EXPECT_TRUE(t.p.left);
}
