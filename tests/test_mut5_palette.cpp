// The tile painter's palette at the far edges of its cells: every border
// pixel, the right and lower ones included, counts as column 0 or row 0.
#include "tests/test_panel_fixture.h"

using namespace sk;
using sktest::Game;

// Pressed on tile 13 (100, 100), let go at (rx, ry): the tile taken.
TEST(Mut5Palette, TileBordersAtTheReleaseCountAsColumnOrRowZero) {
  const struct {
    int rx, ry;
    i32 bframe;
  } cases[] = {
      {160, 100, 12},      // right edge of column 1
      {100, 128, 1},       // lower edge of row 1
      {160, 128, 0},       // both
      {880, 100, 12},      // between columns 10 and 11
      {960, 100, 12},      // right edge of column 11, the palette's own
      {100, 448, 1},       // between rows 6 and 7
      {100, 512, 1},       // lower edge of row 7, the palette's own
      {959, 511, 95},      // the last pixel of the last tile
      {161, 129, 2 + 12 * 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rx << "," << c.ry);
    Game t;
    t.g.vdrop = 1, t.g.bgotit = 0, t.g.bframe = 7;
    t.p.rel_x = c.rx, t.p.rel_y = c.ry;
    t.p.mx = 100, t.p.my = 100, t.p.left = true;
    getile(t.g);
    EXPECT_EQ(t.g.bgotit, 1);
    EXPECT_EQ(t.g.bframe, c.bframe);
  }
}

// A paint press answers down to y 699, left or right, also over the lowest
// row of the window (a visible cell and a hidden one); from y 700 on, the
// panel strip, it paints nothing, keeps flag and leaves the button down.
TEST(Mut5Palette, PaintPressStopsAtThePanelStrip) {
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
    t.p.mx = t.at(c.c, 10).first, t.p.my = c.y, t.p.left = c.left, t.p.right = !c.left;
    getile(t.g);
    EXPECT_EQ(t.cell(c.c, 10)[L_TILE], c.painted ? 33 : 0);
    EXPECT_EQ(t.g.flag, 4);
    EXPECT_EQ(t.g.bgotit, c.painted && c.left ? 0 : 1);
    EXPECT_EQ(t.g.vdrop, c.painted && c.left ? 0 : 1);
    EXPECT_EQ(t.p.left, c.left && !c.painted);  // only a left paint waits
  }
}
