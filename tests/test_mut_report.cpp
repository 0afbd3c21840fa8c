// The battle report: what the live map's trenches and flags add up to when
// the near values (no trench, a negative trench, the ground codes beside the
// flags) stand all over it, and the report's fixed lines drawn whole.
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

std::string one(const std::vector<std::string>& v) {
  return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + " texts>";
}

// No chit and no ground anywhere, in the map or in the window.
void empty_map(Shell& t) {
  for (MapArray* m : {&t.s.bigstore, &t.s.bigrestore, &t.s.restore2})
    for (auto& col : *m)
      for (auto& hex : col) hex[L_CHIT] = hex[L_GROUND] = hex[L_STR] = hex[L_TRENCH] = 0;
  for (auto& col : t.s.store)
    for (auto& hex : col) hex[L_CHIT] = hex[L_GROUND] = hex[L_STR] = hex[L_TRENCH] = 0;
}

}  // namespace

// Only a trench above 0 entrenches a chit, on either side; only ground 12
// is a friendly flag and only 13 an enemy one.
TEST(ReportTallies, TrenchesAboveZeroAndFlagsOfTheirOwnCodeOnly) {
  Shell t;
  empty_map(t);
  // code, trench: chits of the live map in row 30, outside the view window
  const int chits[][2] = {{1, 0},  {20, -1}, {49, 0}, {30, 1},  {50, 0}, {64, -1},
                          {75, 0}, {99, 0},  {80, 2}, {55, -3}, {60, 0}, {2, 5}};
  int x = 20;
  for (const auto& c : chits) {
    i32* h = t.s.bigstore[x++][30];
    h[L_CHIT] = c[0], h[L_STR] = 1, h[L_TRENCH] = c[1];
  }
  // ground codes around the flags, in row 32
  const int grounds[] = {10, 11, 12, 13, 14, 14, 14, 15, 11, 12};
  x = 20;
  for (int gr : grounds) t.s.bigstore[x++][32][L_GROUND] = gr;
  t.s.itsreported = 1;
  t.idle();
  EXPECT_EQ(one(t.texts_at(28, 276)), " Friendly Entrenched Forces = 2");
  EXPECT_EQ(one(t.texts_at(428, 184)), " Enemy Entrenched Forces = 1");
  EXPECT_EQ(one(t.texts_at(28, 376)), " Friendly Victory Flags = 2");
  EXPECT_EQ(one(t.texts_at(28, 390)), " Enemy Victory Flags = 1");
  EXPECT_EQ(one(t.texts_at(28, 455)), " Score Friendly = 50 Enemy = 25 Turn = 0");
}

// The lines that carry no number, text for text in both editions, the rule
// exactly 114 hyphens long.
TEST(ReportTexts, FixedLinesWhole) {
  struct Line {
    int x, y;
    const char* text;
  };
  const Line lines[] = {
      {28, 38,
       "Battle Report ! Out of date untill after the computer has taken each turn (NOT current with 'Move For Me' "
       "Feature)"},
      {28, 70, "Friendly Forces Report "},
      {428, 70, "Enemy Forces Report "},
      {28, 262, " Ranged Fire on target only has 40% Odds"},
      {22, 500, " Ranged Fire is line of sight in pixels"},
      {22, 512, " from top Left hand corner of chit"},
      {22, 524, " This allows some Ranged fire to get an extra"},
      {22, 536, " Hex diagonaly (flanking) "},
      {28, 402, " Victory Flags Can be Captured"},
      {28, 430, " WIN LOSE Score is for you to decide"},
      {28, 442, " EG: (Overall Strength) + (Flags * 25)"},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Shell t(ed);
    t.s.itsreported = 1;
    t.idle();
    for (const Line& l : lines) EXPECT_EQ(one(t.texts_at(l.x, l.y)), l.text) << l.x << "," << l.y;
    const std::vector<std::string> rule = t.texts_at(28, 48);
    ASSERT_EQ(rule.size(), 1u);
    EXPECT_EQ(rule[0].size(), 114u);
    EXPECT_EQ(rule[0].find_first_not_of('-'), std::string::npos);
  }
}
