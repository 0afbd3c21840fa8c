// Ranged-fire clicks whose traces outlive the click: the marks a shot
// leaves in the window and the map, also for a target in the last cell of
// the window, where nothing after the shot clears them again.
#include <algorithm>
#include <utility>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// Every shooter and target mark of the window and of the map.
int marks_in_window(Shell& t) {
  int n = 0;
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) n += t.cell(c, r)[L_SHOOTER] != 0 || t.cell(c, r)[L_TARGET] != 0;
  return n;
}
int marks_in_map(Shell& t) {
  int n = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) n += t.s.bigstore[x][y][L_SHOOTER] != 0 || t.s.bigstore[x][y][L_TARGET] != 0;
  return n;
}

}  // namespace

TEST(MutTargeting, AShotLeavesNoMarkWhereverItsTargetStands) {
  // Skirmishers next to their targets; (15, 10) is the last cell the scan
  // visits, (0, 0) the first.
  struct Case {
    int shooter_slot, shooter_row, target_slot, target_row;
    int volley;  // 20 or more misses
  };
  const Case cases[] = {
      {7, 10, 15, 10, 25}, {7, 10, 15, 10, 5}, {8, 0, 0, 0, 25}, {2, 3, 10, 3, 25}, {2, 3, 10, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target_slot << "," << c.target_row << " volley "
                                    << c.volley);
    Shell t;
    skirmisher_aims(t, c.shooter_slot, c.shooter_row, c.target_slot, c.target_row);
    ASSERT_EQ(t.s.target, 1);
    ASSERT_EQ(t.cell(c.shooter_slot, c.shooter_row)[L_SHOOTER], 1);
    // The last cell's hex reaches below the board's y 700: pressed above it.
    auto at = t.on(c.target_slot, c.target_row);
    at.second = std::min(at.second, 690);
    auto& r = t.script({std::min(at.first, at.second), c.volley});
    r.strict = false;
    t.click(at);
    EXPECT_EQ(t.s.target, 0);
    EXPECT_EQ(t.cell(c.target_slot, c.target_row)[L_STR], c.volley < 20 ? 3 : 4);
    EXPECT_EQ(marks_in_window(t), 0);
    t.idle();  // the window goes into the map
    EXPECT_EQ(marks_in_window(t), 0);
    EXPECT_EQ(marks_in_map(t), 0);
  }
}
