// The posture dial with the view window scrolled away from the map's corner:
// every posture hex that is out of view then gets the new marker, the
// corner hex (0, 0) included; and the open report, which reads the map in
// the click's own frame.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/test_shell_fixture.h"
#include "tests/test_posture_spots.h"

using namespace shelltest;

namespace {

// A ground for every hex: plain grounds 1..9 with both markers strewn about.
i32 pattern(int x, int y) {
  const int v = (5 * x + 2 * y) % 13;
  return v == 0 ? 10 : v == 7 ? 11 : v > 9 ? v - 9 : v;
}

}  // namespace

TEST(MutDials, PostureHexesOutOfAScrolledWindowAllTakeTheMarker) {
  // Window origins (column, row); the window shows 16 columns by 11 rows.
  const std::pair<int, int> origins[] = {{16, 11}, {32, 22}, {2, 4}, {34, 25}};
  for (const auto& [left, top] : origins)
    for (int clicks : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "origin " << left << "," << top << ", clicks " << clicks);
      Shell t;
      for (int x = 0; x < MAPW; ++x)
        for (int y = 0; y < MAPH; ++y) t.s.bigstore[x][y][L_GROUND] = pattern(x, y);
      t.s.mapleft = left, t.s.maptop = top;
      refresh(t.s);
      t.idle();
      ASSERT_EQ(t.s.mapleft, left);
      ASSERT_EQ(t.s.maptop, top);
      for (int k = 0; k < clicks; ++k) t.click(486, 740);
      const i32 mark = clicks == 1 ? 11 : 10, old = clicks == 1 ? 10 : 11;
      t.idle();  // the window goes back into the map
      for (int x = 0; x < MAPW; ++x)
        for (int y = 0; y < MAPH; ++y) {
          const i32 before = pattern(x, y);
          const bool in_view = x >= left && x < left + 16 && y >= top && y < top + 11;
          i32 want = before;
          if (in_view) {
            if (before == old) want = mark;
          } else if (posturetest::is_posture_spot(x, y)) {
            want = mark;
          }
          EXPECT_EQ(t.s.bigstore[x][y][L_GROUND], want) << x << "," << y;
        }
    }
}
