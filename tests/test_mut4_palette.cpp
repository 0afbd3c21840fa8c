// The palettes' cell rule, what each palette routine writes, and the tile
// painter's screen, checked against the numbers the screen layout gives.
#include "tests/test_panel_fixture.h"

using namespace sk;
using sktest::Drawn;
using sktest::Game;
using sktest::drawn;

namespace {

// A chit pick released at (x, y): the code in hand afterwards, or -1 when it
// kept the 77 that was in hand.
int chit_pick_at(Game& t, int x, int y) {
  t.g.aframe = 77;
  t.p.mx = x, t.p.my = y, t.p.left = true;
  selchit(t.g);
  return t.g.aframe == 77 ? -1 : t.g.aframe;
}

}  // namespace

// Cells are 55 x 55 from the top-left corner; a border pixel is no cell,
// except that row 0 reaches up to the screen's top edge.
TEST(Mut4Palette, ChitCellUnderTheRelease) {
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
TEST(Mut4Palette, WhatEachPickWrites) {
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
TEST(Mut4Palette, OpeningAPalette) {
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

// The painter's own screen: the backdrop scaled to 1024 x 703 and the 96
// tiles in 8 rows of 12 at (80c, 64r); once a tile is picked only that tile,
// centred on the mouse.
TEST(Mut4Palette, TilePainterScreen) {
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

// The tile pick's press area (y < 512, x < 960) and its cell at the release.
TEST(Mut4Palette, TilePickEdges) {
  const struct {
    int x, y, rx, ry;
    i32 bgotit, bframe;
  } cases[] = {
      {959, 511, -1, -1, 1, 11 + 12 * 7},
      {959, 512, -1, -1, 0, 0},
      {960, 511, -1, -1, 0, 0},
      {100, 100, 300, 600, 1, 3},   // let go below the palette: row 0
      {100, 100, 300, 520, 1, 3},
      {100, 100, 79, 63, 1, 0},
      {100, 100, 81, 65, 1, 13},
      {100, 100, 959, 511, 1, 95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " -> " << c.rx << "," << c.ry);
    Game t;
    t.g.vdrop = 1, t.g.bgotit = 0, t.g.bframe = 0;
    t.p.rel_x = c.rx, t.p.rel_y = c.ry;
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    getile(t.g);
    EXPECT_EQ(t.g.bgotit, c.bgotit);
    EXPECT_EQ(t.g.bframe, c.bframe);
    EXPECT_EQ(t.p.left, c.bgotit == 0);  // only a pick waits for the release
  }
}

// A paint press reaches down to y 699; a right press that misses every hex
// leaves flag 0 and the painter on; a left paint waits for the release.
TEST(Mut4Palette, TilePaintEdges) {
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
  auto [x, y] = t.at(3, 3);
  press(x, y + 29, false, true);  // the seam between two hexes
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
