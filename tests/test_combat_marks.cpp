// Drawing of the battle marks (burn).
#include "test_combat_fixture.h"

using namespace sk;
using namespace combat_test;

// Marks 1, 2 and 3 pick burny, bones and coff; other values, the hidden odd-column row 10 and
// cells outside the window draw nothing.
TEST(Burn, DrawsEachMarkAtItsOffsetInScanOrder) {
  Fixture f;
  f.g->pic.burny = 7, f.g->pic.bones = 8, f.g->pic.coff = 9;
  f.hex(9, 0)[L_MARK] = 1;   // slot 9 comes after slot 2
  f.hex(2, 5)[L_MARK] = 2;
  f.hex(2, 6)[L_MARK] = 3;
  f.hex(4, 4)[L_MARK] = 4;   // no picture
  f.hex(4, 5)[L_MARK] = -1;  // no picture
  f.hex(8, 10)[L_MARK] = 1;  // hidden cell
  f.hex(7, 10)[L_MARK] = 3;  // shown: an even column
  f.hex(16, 0)[L_MARK] = 1;  // unused slot
  f.hex(0, 11)[L_MARK] = 1;  // unused row
  const Window before = f.snap();
  f.p.clear_log();
  burn(*f.g);
  const auto& d = f.p.current_draws();
  struct Want {
    int handle, x, y;
  };
  // Slot 2 is window column 4: x = 34 + 60 * 4 + 14 and y = 23 + 62 * 5 + 10 for row 5. Slot 9 is
  // odd column 3, so it gets 31 extra in y.
  const std::vector<Want> want = {
      {8, 34 + 240 + 14, 23 + 310 + 10},
      {9, 34 + 240 + 14, 23 + 372 + 10},
      {9, 34 + 840 + 14, 23 + 620 + 10},
      {7, 94 + 120 + 10, 54 + 10},
  };
  ASSERT_EQ(d.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(d[i].kind, plat::DrawCall::Picture);
    EXPECT_EQ(d[i].handle, want[i].handle) << i;
    EXPECT_EQ(d[i].x, want[i].x) << i;
    EXPECT_EQ(d[i].y, want[i].y) << i;
    EXPECT_EQ(d[i].frame, 0);
  }
  // burn only reads the window and draws no random numbers.
  EXPECT_TRUE(diff(before, f.snap()).empty());
  EXPECT_EQ(f.draws(), 0u);
}

// Any nonzero chitit or chitit2 stops all mark drawing.
TEST(Burn, NothingWhileAPaletteIsOpen) {
  for (auto [a, b] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 0}}) {
    Fixture f;
    f.hex(0, 0)[L_MARK] = 1;
    f.g->chitit = a, f.g->chitit2 = b;
    f.p.clear_log();
    burn(*f.g);
    EXPECT_TRUE(f.p.current_draws().empty());
  }
}
