// The report's tallies: casualties, strengths and counts over the map.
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

TEST(ReportTallies, CasualtiesFollowTheAfterTurnCodesAndShrinkingCounts) {
  Shell t;
  report_fixture(t.s);
  t.s.itsreported = 1;
  t.idle();
  // Strength part over the after-turn codes (a moved chit counts against
  // its new hex's empty past), plus the drop in the number of chits.
  struct Line {
    int x, y;
    const char* text;
  };
  const Line lines[] = {
      {28, 88, " Casualties ThisTurn = 0"},
      {28, 100, " Artilary Casualties ThisTurn = 0"},
      {28, 112, " Skirmisher Casualties ThisTurn = -3"},
      {28, 124, " Infantry Casualties ThisTurn = 2"},
      {28, 136, " Cavalry Casualties ThisTurn = 1"},
      {28, 148, " Special Casualties ThisTurn = 0"},
      {28, 168, " Overall Strength = 6"},
      {28, 194, " Skirmisher Overall Strength = 3"},
      {428, 88, " Overall Strength = 10"},
      {428, 148, " Infantry Overall Strength = 10"},
      {428, 172, " Successfull Artilary strikes = 1"},
      {28, 250, " Ranged Fire Shots Recived On Target = 1"},
      {28, 276, " Friendly Entrenched Forces = 1"},
      {428, 184, " Enemy Entrenched Forces = 0"},
      {488, 544, "Markers: Agressive control points = 21"},
      {488, 616, "Markers: Cavalry 1-5 control points = 1"},
      {28, 376, " Friendly Victory Flags = 1"},
      {28, 455, " Score Friendly = 31 Enemy = 10 Turn = 0"},
  };
  for (const Line& l : lines) EXPECT_EQ(one(t.texts_at(l.x, l.y)), l.text) << l.x << "," << l.y;
  EXPECT_EQ(t.s.ttot, 0);
  EXPECT_EQ(t.of(&Pictures::reports).size(), 1u);
}
