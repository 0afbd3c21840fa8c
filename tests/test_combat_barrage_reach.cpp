// Every scan order of the barrage reaches every hex of the window, the four
// corners included (row 10's hidden slots too), and nothing beyond it: the
// map's own column 50, never in the window, stays out of the fire even when
// a loaded map put friendly chits there.
#include "test_combat_fixture.h"

using namespace sk;
using namespace combat_test;

TEST(BarrageReach, EveryScanOrderFiresAtEachCornerOfTheWindowAndNothingElse) {
  const struct { int s, r; } corners[] = {{0, 0}, {15, 0}, {0, 10}, {15, 10}, {7, 10}, {8, 0}};
  for (int hv = 1; hv <= 8; ++hv)
    for (const auto& c : corners) {
      SCOPED_TRACE(::testing::Message() << "scan order " << hv << ", slot " << c.s << " row " << c.r);
      Fixture f;
      for (int y = 0; y < MAPH; ++y) {
        f.g->bigstore[50][y][L_CHIT] = 10;
        f.g->bigstore[50][y][L_STR] = 5;
      }
      f.put(c.s, c.r, 10, 5);
      f.g->cbt = 3;
      f.script({hv, 1});  // the scan order, then a hit on the one target
      battleit(*f.g);
      EXPECT_TRUE(f.script_used_up());
      EXPECT_EQ(f.draws(), 2u);
      EXPECT_EQ(f.hex(c.s, c.r)[L_STR], 4);
      EXPECT_EQ(f.hex(c.s, c.r)[L_MARK], 1);
      // order 1 spends nothing, the others one shot per hex fired at
      EXPECT_EQ(f.g->cbt, hv == 1 ? 3 : 2);
      for (int y = 0; y < MAPH; ++y) {
        EXPECT_EQ(f.g->bigstore[50][y][L_STR], 5) << "column 50 row " << y;
        EXPECT_EQ(f.g->bigstore[50][y][L_MARK], 0) << "column 50 row " << y;
      }
    }
}
