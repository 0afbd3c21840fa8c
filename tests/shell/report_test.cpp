// The battle report: its button and what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

void put(MapArray& m, int x, int y, int code, int str) {
  m[x][y][L_CHIT] = code;
  m[x][y][L_STR] = str;
}

// The report over a small before/after pair: an infantry chit hit for 2, a
// cavalry chit killed, a skirmisher moved to a hex that was empty before
// the turn, an enemy infantry chit struck.
void report_fixture(GameState& g) {
  put(g.bigrestore, 1, 1, 10, 5);
  put(g.bigrestore, 2, 2, 25, 5);
  put(g.bigrestore, 3, 3, 3, 3);
  put(g.bigrestore, 5, 5, 80, 15);
  put(g.restore2, 1, 1, 10, 3);
  put(g.restore2, 4, 4, 3, 3);
  put(g.restore2, 5, 5, 80, 10);
  g.restore2[5][5][L_MARK] = 1;
  g.restore2[1][1][L_TARGET] = 1;
  put(g.bigstore, 40, 30, 12, 2);  // outside the window: the live map counts
  g.bigstore[40][30][L_TRENCH] = 1;
  g.bigstore[45][20][L_GROUND] = 12;
  g.bigstore[44][2][L_GROUND] = 5;
}

std::string one(const std::vector<std::string>& v) { return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + ">"; }

}  // namespace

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

TEST(Report, StandardEditionShowsThePostureOfHex00AndMarkersHigher) {
  Shell t(Edition::Standard);
  report_fixture(t.s);
  t.s.itsreported = 1;
  t.idle();
  EXPECT_EQ(one(t.texts_at(488, 244)), "Agressive Play Enabled");
  EXPECT_TRUE(t.texts_at(488, 256).empty());
  EXPECT_EQ(one(t.texts_at(488, 316)), "Markers: Cavalry 1-5 control points = 1");
  EXPECT_TRUE(t.texts_at(488, 544).empty());
  EXPECT_TRUE(t.of(&Pictures::thexbase).empty());  // no small map
}
