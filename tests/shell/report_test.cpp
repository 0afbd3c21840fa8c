// The battle report: its button and what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(Report, TheOpenReportShowsTheNewPostureInTheClicksOwnFrame) {
  // The report is drawn later in the frame than the dial and reads the
  // posture hexes from the map, so the map write shows at once.
  {
    Shell t(Edition::Standard);
    t.s.itsreported = 1;
    t.idle();
    ASSERT_EQ(t.texts_at(488, 244), (std::vector<std::string>{"Agressive Play Enabled"}));
    t.click(486, 740);
    EXPECT_TRUE(t.texts_at(488, 244).empty());
    EXPECT_EQ(t.texts_at(488, 256), (std::vector<std::string>{"Defensive Play Enabled"}));
    t.click(486, 740);
    EXPECT_EQ(t.texts_at(488, 244), (std::vector<std::string>{"Agressive Play Enabled"}));
    EXPECT_TRUE(t.texts_at(488, 256).empty());
  }
  {
    Shell t;
    t.s.itsreported = 1;
    t.click(486, 740);
    EXPECT_EQ(t.texts_at(488, 544), (std::vector<std::string>{"Markers: Agressive control points = 0"}));
    EXPECT_EQ(t.texts_at(488, 556), (std::vector<std::string>{"Markers: Defensive control points = 21"}));
  }
}
