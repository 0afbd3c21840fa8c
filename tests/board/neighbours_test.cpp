// The six neighbours of each window hex.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/neighbours.h"
#include "platform/null.h"
#include "state/state.h"

using namespace sk;

TEST(Neighbours, MatchScreenGeometryOfTheWindow) {
  // Each direction is a fixed pixel offset; the neighbour exists exactly
  // when a window hex stands there.
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  initit(*g);
  // Direction d is the same pixel offset from every cell of one parity; the even and odd tables
  // swap the sign of y on the four diagonals, so direction 0 is (60, 31) from an even column and
  // (60, -31) from an odd one.
  const int even[6][2] = {{60, 31}, {60, -31}, {-60, 31}, {-60, -31}, {0, -62}, {0, 62}};
  const int odd[6][2] = {{60, -31}, {60, 31}, {-60, -31}, {-60, 31}, {0, -62}, {0, 62}};
  int full = 0;
  for (int s = 0; s < VIEWCOLS; ++s) {
    for (int r = 0; r < VIEWROWS; ++r) {
      int found = 0;
      for (int d = 0; d < kHexDirs; ++d) {
        // Column slots below 8 take the even table and the rest the odd one.
        const int* off = s < 8 ? even[d] : odd[d];
        const int x = g->store[s][r][L_X] + off[0], y = g->store[s][r][L_Y] + off[1];
        HexCell want;
        // want is set only when some window cell stands exactly at (x, y); otherwise it keeps its
        // default.
        for (int s2 = 0; s2 < VIEWCOLS; ++s2)
          for (int r2 = 0; r2 < VIEWROWS; ++r2)
            if (g->store[s2][r2][L_X] == x && g->store[s2][r2][L_Y] == y) want = {s2, r2, true};
        const HexCell got = neighbour(s, r, d);
        EXPECT_EQ(got.ok, want.ok) << s << "," << r << " dir " << d;
        if (got.ok && want.ok) {
          EXPECT_EQ(got.s, want.s) << s << "," << r << " dir " << d;
          EXPECT_EQ(got.r, want.r) << s << "," << r << " dir " << d;
        }
        found += got.ok;
      }
      // A cell counts as full only when all six directions found a neighbour.
      full += found == 6;
    }
  }
  EXPECT_EQ(full, 126);
  // Nothing outside the window has neighbours.
  for (int d = 0; d < kHexDirs; ++d) {
    // Column 16, row 11 and negative coordinates all lie outside the window.
    EXPECT_FALSE(neighbour(16, 0, d).ok);
    EXPECT_FALSE(neighbour(0, 11, d).ok);
    EXPECT_FALSE(neighbour(-10, -10, d).ok);
  }
}
