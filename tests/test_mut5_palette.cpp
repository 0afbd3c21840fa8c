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
