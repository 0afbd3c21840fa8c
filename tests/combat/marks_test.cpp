// Drawing of the battle marks (burn).
#include <set>
#include <utility>

#include "combat/combat.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using namespace support;

namespace {

using Window = BareWindow::Window;

}  // namespace

TEST(Burn, DrawsEachMarkAtItsOffsetInScanOrder) {
  BareWindow f;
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
  const std::vector<Want> want = {
      {8, 34 + 240 + 14, 23 + 310 + 10},
      {9, 34 + 240 + 14, 23 + 372 + 10},
      {9, 34 + 840 + 14, 23 + 620 + 10},
      {7, 94 + 120 + 10, 54 + 10},
  };
  ASSERT_EQ(d.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(d[i].kind, plat::DrawCall::Blit);
    EXPECT_EQ(d[i].handle, want[i].handle) << i;
    EXPECT_EQ(d[i].x, want[i].x) << i;
    EXPECT_EQ(d[i].y, want[i].y) << i;
    EXPECT_EQ(d[i].frame, 0);
  }
  EXPECT_TRUE(diff(before, f.snap()).empty());
  EXPECT_EQ(f.draws(), 0u);
}

TEST(Burn, NothingWhileAPaletteIsOpen) {
  for (auto [a, b] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 0}}) {
    BareWindow f;
    f.hex(0, 0)[L_MARK] = 1;
    f.g->chitit = a, f.g->chitit2 = b;
    f.p.clear_log();
    burn(*f.g);
    EXPECT_TRUE(f.p.current_draws().empty());
  }
}

// Every shown hex of the window draws its mark, the window's edge columns
// and rows included: 1 the fire at (x + 10, y + 10), 2 the crossbones and
// 3 the stone at (x + 14, y + 10); the hidden row-10 hexes of the odd
// columns draw nothing.
TEST(Burn, EveryShownHexDrawsItsMark) {
  BareWindow f;
  f.g->pic.burny = 7, f.g->pic.bones = 8, f.g->pic.coff = 9;
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) f.g->store[slot(j)][r][L_MARK] = 1 + (j + r) % 3;
  f.p.clear_log();
  burn(*f.g);
  std::set<std::pair<int, int>> seen;
  for (const plat::DrawCall& d : f.p.current_draws()) {
    ASSERT_EQ(d.kind, plat::DrawCall::Blit);
    seen.insert({d.x, d.y});
  }
  EXPECT_EQ(seen.size(), 16u * 11 - 8);
  EXPECT_EQ(f.p.current_draws().size(), 16u * 11 - 8);
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) {
      const int x = 34 + 60 * j, y = 23 + 62 * r + (j % 2 ? 31 : 0);
      const int mark = 1 + (j + r) % 3;
      const int dx = mark == 1 ? 10 : 14;
      const bool shown = !(j % 2 == 1 && r == 10);
      bool found = false;
      for (const plat::DrawCall& d : f.p.current_draws())
        if (d.x == x + dx && d.y == y + 10) {
          found = true;
          EXPECT_EQ(d.handle, 6 + mark) << j << "," << r;
        }
      EXPECT_EQ(found, shown) << "window column " << j << " row " << r;
    }
}
