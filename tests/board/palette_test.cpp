// The palettes: their drawing, the cell under the release, what each pick
// writes; and the hex-tile painter: its screen, the tile pick and the paint.
#include <gtest/gtest.h>

#include "board/board.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using support::Drawn;
using support::drawn;
using Game = support::NullGame;

namespace {

// A chit pick released at (x, y): the code in hand afterwards, or -1 when it
// kept the 77 that was in hand.
int chit_pick_at(Game& t, int x, int y) {
  t.g.aframe = 77;
  t.p.mx = x, t.p.my = y, t.p.left = true;
  selchit(t.g);
  return t.g.aframe == 77 ? -1 : t.g.aframe;
}

// The painter as the frame loop runs it while it is on.
struct Painter : Game {
  Painter() { g.vdrop = 1; }
  void call(int x, int y, bool left, bool right = false) {
    p.mx = x, p.my = y, p.left = left, p.right = right;
    getile(g);
  }
};

}  // namespace

// ---------------------------------------------------------------- palettes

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

// Cells are 55 x 55 from the top-left corner; a border pixel is no cell,
// except that row 0 reaches up to the screen's top edge.
TEST(Palette, ChitCellUnderTheRelease) {
  const struct {
    int x, y, want;
  } cases[] = {
      {1, 1, 0},     {54, 54, 0},  {0, 30, -1},   {55, 30, -1},  {56, 30, 1},
      {30, 0, 0},    {30, 55, -1}, {30, 56, 10},  {30, 109, 10}, {30, 110, -1},
      {109, 111, 21}, {549, 549, 99}, {550, 549, -1}, {549, 550, -1}, {496, 496, 99},
      {495, 500, -1}, {500, 495, -1}, {30, 580, -1}, {30, 700, -1}, {600, 30, -1},
      {280, 390, 75},
  };
  Game t;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(chit_pick_at(t, c.x, c.y), c.want);
  }
}

// The chit pick ends the fire mode and the move mode; the ground pick leaves
// both and the chit in hand alone.
TEST(Palette, WhatEachPickWrites) {
  struct Pick {
    const char* what;
    void (*fn)(GameState&);
    int y, cell;  // pressed at x 130 in row y, over this cell
    i32 GameState::*frame, GameState::*got, GameState::*open, GameState::*flag, GameState::*other;
    i32 fir, mverd;  // after the pick, from 2 and 1
  };
  const Pick picks[] = {
      {"chit", &selchit, 20, 2, &GameState::aframe, &GameState::gotit, &GameState::chitit, &GameState::zflag,
       &GameState::aframe2, 0, 0},
      {"ground", &selchit2, 75, 12, &GameState::aframe2, &GameState::gotit2, &GameState::chitit2,
       &GameState::zflag2, &GameState::aframe, 2, 1},
  };
  for (const Pick& k : picks) {
    SCOPED_TRACE(k.what);
    Game t;
    t.g.fir = 2, t.g.mverd = 1, t.g.*k.open = 1, t.g.*k.got = 0, t.g.*k.flag = 0, t.g.*k.other = 5;
    t.p.mx = 130, t.p.my = k.y, t.p.left = true;
    k.fn(t.g);
    EXPECT_FALSE(t.p.left);  // it waited for the release
    EXPECT_EQ(t.g.*k.frame, k.cell);
    EXPECT_EQ(t.g.*k.got, 1);
    EXPECT_EQ(t.g.*k.open, 0);
    EXPECT_EQ(t.g.*k.flag, 1);
    EXPECT_EQ(t.g.fir, k.fir);
    EXPECT_EQ(t.g.mverd, k.mverd);
    EXPECT_EQ(t.g.*k.other, 5);
  }
}

// Opening a palette ends the fire mode and waits for the left release.
TEST(Palette, OpeningAPalette) {
  for (bool ground : {false, true}) {
    Game t;
    t.g.fir = 3, t.g.chitit = 0, t.g.chitit2 = 0;
    t.p.left = true;
    (ground ? getchit2 : getchit)(t.g);
    EXPECT_EQ(t.g.fir, 0);
    EXPECT_EQ(t.g.chitit, ground ? 0 : 1);
    EXPECT_EQ(t.g.chitit2, ground ? 1 : 0);
    EXPECT_FALSE(t.p.left);
  }
}

// ---------------------------------------------------------------- the tile painter

// The painter's own screen: the backdrop scaled to 1024 x 703 and the 96
// tiles in 8 rows of 12 at (80c, 64r); once a tile is picked only that tile,
// centred on the mouse.
TEST(TilePainter, Screen) {
  Game t;
  t.g.vdrop = 1, t.g.bgotit = 0;
  t.g.pic.bdrop = 6, t.g.pic.thehextiles = 7;
  t.p.mx = 990, t.p.my = 600;
  t.p.clear_log();
  getile(t.g);
  const auto& d = t.p.current_draws();
  ASSERT_EQ(d.size(), 97u);
  EXPECT_EQ(d[0].kind, plat::DrawCall::Scaled);
  EXPECT_EQ(drawn(d[0]), (Drawn{6, 0, 0, 0}));
  EXPECT_EQ(d[0].w, 1024);
  EXPECT_EQ(d[0].h, 703);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c) EXPECT_EQ(drawn(d[1 + 12 * r + c]), (Drawn{7, 12 * r + c, 80 * c, 64 * r}));
  t.g.bgotit = 1, t.g.bframe = 50;
  t.p.clear_log();
  getile(t.g);
  ASSERT_EQ(t.p.current_draws().size(), 1u);
  EXPECT_EQ(drawn(t.p.current_draws()[0]), (Drawn{7, 50, 950, 568}));
}

// The tile pick: pressed at (x, y), let go at (rx, ry) (-1: where it was
// pressed). Only a press on the palette (x < 960, y < 512) picks, and only a
// pick waits for the release; the cell is the one under the release, and
// every border pixel, the right and lower ones included, counts as column 0
// or row 0, as does a release beyond the palette.
TEST(TilePainter, TilePickTakesTheCellAtTheRelease) {
  struct Case {
    int x, y, rx, ry;
    i32 bframe_before;  // the tile in hand before the press
    i32 bgotit, bframe;
  } cases[] = {
      {100, 100, -1, -1, 0, 1, 13},   // column 1, row 1
      {80, 100, -1, -1, 0, 1, 12},    // on a column edge: column 0
      {100, 64, -1, -1, 0, 1, 1},     // on a row edge: row 0
      {30, 30, -1, -1, 0, 1, 0},
      {950, 500, -1, -1, 0, 1, 11 + 12 * 7},
      {300, 300, 1000, 300, 0, 1, 48},  // let go beyond the palette: column 0
      {960, 100, -1, -1, 0, 0, 0},      // outside: nothing
      {100, 512, -1, -1, 0, 0, 0},
      // the press area's last pixels
      {959, 511, -1, -1, 0, 1, 11 + 12 * 7},
      {959, 512, -1, -1, 0, 0, 0},
      {960, 511, -1, -1, 0, 0, 0},
      {100, 100, 300, 600, 0, 1, 3},   // let go below the palette: row 0
      {100, 100, 300, 520, 0, 1, 3},
      {100, 100, 79, 63, 0, 1, 0},
      {100, 100, 81, 65, 0, 1, 13},
      {100, 100, 959, 511, 0, 1, 95},
      // pressed on tile 13, let go on a border
      {100, 100, 160, 100, 7, 1, 12},      // right edge of column 1
      {100, 100, 100, 128, 7, 1, 1},       // lower edge of row 1
      {100, 100, 160, 128, 7, 1, 0},       // both
      {100, 100, 880, 100, 7, 1, 12},      // between columns 10 and 11
      {100, 100, 960, 100, 7, 1, 12},      // right edge of column 11, the palette's own
      {100, 100, 100, 448, 7, 1, 1},       // between rows 6 and 7
      {100, 100, 100, 512, 7, 1, 1},       // lower edge of row 7, the palette's own
      {100, 100, 959, 511, 7, 1, 95},      // the last pixel of the last tile
      {100, 100, 161, 129, 7, 1, 2 + 12 * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " -> " << c.rx << "," << c.ry);
    Game t;
    t.g.vdrop = 1, t.g.bgotit = 0, t.g.bframe = c.bframe_before;
    if (c.rx >= 0) t.p.path = {{c.rx, c.ry}};  // where the pointer is let go
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    getile(t.g);
    EXPECT_EQ(t.g.bgotit, c.bgotit);
    EXPECT_EQ(t.g.bframe, c.bframe);
    EXPECT_EQ(t.p.left, c.bgotit == 0);  // only a pick waits for the release
  }
}

TEST(TilePainter, TilePaintLeftAndRight) {
  Painter t;
  t.g.bgotit = 1, t.g.bframe = 40, t.g.flag = 7;
  // A left click between hexes keeps the painter on and leaves flag 0.
  auto [x, y] = t.on(3, 3);
  t.call(x, y + 34, true);  // y - 31 = 62r + 62: the seam of an even column
  EXPECT_EQ(t.g.bgotit, 1);
  EXPECT_EQ(t.g.flag, 0);
  // Right button held: every hex under the mouse, painter stays on.
  t.g.flag = 7;
  for (int c : {1, 9, 2}) {
    auto [cx, cy] = t.on(c, 5);
    t.call(cx, cy, false, true);
    EXPECT_EQ(t.cell(c, 5)[L_TILE], 40);
  }
  EXPECT_EQ(t.g.flag, 7);
  EXPECT_EQ(t.g.vdrop, 1);
  // Hidden cells take tiles too.
  auto [hx, hy] = t.on(15, 10);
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

// A paint press reaches down to y 699; a right press that misses every hex
// leaves flag 0 and the painter on; a left paint waits for the release.
TEST(TilePainter, TilePaintEdges) {
  Game t;
  t.g.vdrop = 1;
  auto press = [&](int x, int y, bool left, bool right) {
    t.p.mx = x, t.p.my = y, t.p.left = left, t.p.right = right;
    getile(t.g);
  };
  // The hidden cells sit just above the strip: the lowest hex pixel in reach.
  const int hx = t.cell(15, 10)[L_X] + 20, hy = t.cell(15, 10)[L_Y] + 11;
  ASSERT_LT(hy, 700);
  t.g.bgotit = 1, t.g.bframe = 30, t.g.flag = 4;
  press(hx, hy, false, true);
  EXPECT_EQ(t.cell(15, 10)[L_TILE], 30);
  EXPECT_EQ(t.g.flag, 4);
  press(hx, 700, false, true);  // the strip: nothing
  EXPECT_EQ(t.g.flag, 4);
  auto [x, y] = t.on(3, 3);
  press(x, y + 34, false, true);  // the seam between two hexes
  EXPECT_EQ(t.g.flag, 0);
  EXPECT_EQ(t.g.bgotit, 1);
  EXPECT_EQ(t.g.vdrop, 1);
  t.g.flag = 4, t.g.bframe = 31;
  press(hx, hy, true, false);
  EXPECT_FALSE(t.p.left);
  EXPECT_EQ(t.cell(15, 10)[L_TILE], 31);
  EXPECT_EQ(t.g.bgotit, 0);
  EXPECT_EQ(t.g.vdrop, 0);
  EXPECT_EQ(t.g.flag, 4);
}

// A paint press answers down to y 699, left or right, also over the lowest
// row of the window (a visible cell and a hidden one); from y 700 on, the
// panel strip, it paints nothing, keeps flag and leaves the button down.
TEST(TilePainter, PaintPressStopsAtThePanelStrip) {
  const struct {
    int c;  // window column slot, row 10
    bool left;
    int y;
    bool painted;
  } cases[] = {
      {3, true, 699, true},  {3, true, 700, false},  {3, false, 699, true},  {3, false, 700, false},
      {12, true, 699, true}, {12, true, 700, false}, {12, false, 699, true}, {12, false, 700, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.c << (c.left ? " left" : " right") << " y " << c.y);
    Game t;
    t.g.vdrop = 1, t.g.bgotit = 1, t.g.bframe = 33, t.g.flag = 4;
    t.cell(c.c, 10)[L_TILE] = 0;
    t.p.mx = t.on(c.c, 10).first, t.p.my = c.y, t.p.left = c.left, t.p.right = !c.left;
    getile(t.g);
    EXPECT_EQ(t.cell(c.c, 10)[L_TILE], c.painted ? 33 : 0);
    EXPECT_EQ(t.g.flag, 4);
    EXPECT_EQ(t.g.bgotit, c.painted && c.left ? 0 : 1);
    EXPECT_EQ(t.g.vdrop, c.painted && c.left ? 0 : 1);
    EXPECT_EQ(t.p.left, c.left && !c.painted);  // only a left paint waits
  }
}

TEST(TilePainter, ThroughTheFrame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Game t(ed);
    t.click(10, 720);  // painter on: the tile palette shows
    ASSERT_EQ(t.g.vdrop, 1);
    t.click(100, 100);  // tile 13
    ASSERT_EQ(t.g.bgotit, 1);
    ASSERT_EQ(t.g.bframe, 13);
    // Right button held over two hexes: both painted, the painter stays on.
    t.press(t.on(9, 1).first, t.on(9, 1).second, false, true, true);
    t.press(t.on(1, 1).first, t.on(1, 1).second, false, true, true);
    t.p.right = false;
    EXPECT_EQ(t.cell(9, 1)[L_TILE], 13);
    EXPECT_EQ(t.cell(1, 1)[L_TILE], 13);
    EXPECT_EQ(t.g.vdrop, 1);
    // A left click paints one more and closes the painter.
    t.click(t.on(6, 2));
    EXPECT_EQ(t.cell(6, 2)[L_TILE], 13);
    EXPECT_EQ(t.g.vdrop, 0);
    EXPECT_EQ(t.g.bgotit, 0);
    t.idle(600, 600);
    EXPECT_EQ(t.map_hex(6, 2)[L_TILE], 13);
    EXPECT_EQ(t.map_hex(9, 1)[L_TILE], 13);
  }
}

TEST(TilePainter, IdleWhileTheComputerMoves) {
  Painter t;
  t.g.da = 1;
  t.call(100, 100, true);
  EXPECT_EQ(t.g.bgotit, 0);
  EXPECT_TRUE(t.p.left);
  t.g.bgotit = 1;
  auto [x, y] = t.on(3, 3);
  t.call(x, y, true, true);
  EXPECT_EQ(t.cell(3, 3)[L_TILE], 0);
  EXPECT_TRUE(t.p.left);
}
