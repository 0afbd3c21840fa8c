// The battle report: its button (where it stands in every frame, its
// rectangle, the right button and the second click) and what it shows (the
// counts over the whole map, the layout in order, the ranged-fire rows, the
// fixed lines drawn whole, the posture line of each edition).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/report_battle.h"

using namespace sk;
using plat::DrawCall;

namespace {

using support::one;
using support::put_strength;

// Snapshots with losses in every friendly category and a chit of every
// enemy category; a live map (outside the view window, which the frame's
// commit would overwrite) with trenches, markers, obstacles and flags.
void report_map(GameState& g) {
  put_strength(g.bigrestore, 0, 0, 38, 4);
  put_strength(g.restore2, 0, 0, 38, 1);  // artillery: 3 points lost
  put_strength(g.bigrestore, 1, 0, 45, 9);
  put_strength(g.restore2, 1, 0, 45, 9);  // special: unhurt
  put_strength(g.bigrestore, 2, 0, 45, 2);  // special: gone, counts 1
  put_strength(g.bigrestore, 50, 35, 3, 3);
  put_strength(g.restore2, 50, 35, 3, 1);  // skirmisher at the map's far corner: 2 lost
  put_strength(g.restore2, 3, 0, 21, 5);   // cavalry that was not there before: -5
  const int enemy[][2] = {{50, 5}, {54, 1}, {55, 5}, {59, 1}, {60, 2}, {64, 1}, {65, 15},
                          {79, 1}, {80, 15}, {94, 1}, {95, 5}, {99, 1}, {100, 7}};
  for (int i = 0; i < 13; ++i) put_strength(g.restore2, 10 + i, 10, enemy[i][0], enemy[i][1]);
  // strikes: marks on chits 1..99 of the after-turn map
  g.restore2[10][10][L_MARK] = 1;
  g.restore2[11][10][L_MARK] = 2;
  g.restore2[12][10][L_MARK] = 3;
  g.restore2[0][0][L_MARK] = 1;
  g.restore2[22][10][L_MARK] = 1;  // code 100: not counted
  g.restore2[30][30][L_MARK] = 1;  // no chit
  // shots received: target marks on friendly chits
  g.restore2[0][0][L_TARGET] = 57;
  g.restore2[1][0][L_TARGET] = 1;
  g.restore2[10][10][L_TARGET] = 1;  // enemy
  g.restore2[5][5][L_TARGET] = 1;    // empty
  g.restore2[3][0][L_TARGET] = -2;
  // the live map
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      if (x >= 16 || y >= 11) g.bigstore[x][y][L_GROUND] = 0;
  const int posture[21][2] = {{0, 0},  {0, 11},  {0, 22},  {16, 0}, {16, 11}, {16, 22}, {32, 0},
                              {32, 11}, {32, 22}, {8, 0},  {8, 11},  {8, 22},  {24, 0}, {24, 11},
                              {24, 22}, {0, 6},   {0, 16}, {16, 6},  {16, 16}, {32, 6}, {32, 16}};
  for (const auto& p : posture) g.bigstore[p[0]][p[1]][L_GROUND] = 10;
  g.bigstore[16][6][L_GROUND] = 11;
  g.bigstore[32][22][L_GROUND] = 20;  // a picture: neither posture
  g.bigstore[40][30][L_GROUND] = 10;  // not a posture hex
  put_strength(g.bigstore, 20, 20, 49, 1), g.bigstore[20][20][L_TRENCH] = 1;
  put_strength(g.bigstore, 21, 20, 50, 1), g.bigstore[21][20][L_TRENCH] = 1;
  put_strength(g.bigstore, 22, 20, 1, 1);
  put_strength(g.bigstore, 23, 20, 99, 1), g.bigstore[23][20][L_TRENCH] = 2;
  put_strength(g.bigstore, 50, 34, 5, 1), g.bigstore[50][34][L_TRENCH] = 1;
  put_strength(g.bigstore, 24, 20, 0, 0), g.bigstore[24][20][L_TRENCH] = 1;
  // ground g on g hexes, g = 1..9, in rows 25..33
  for (int gr = 1; gr <= 9; ++gr)
    for (int k = 0; k < gr; ++k) g.bigstore[20 + k][24 + gr][L_GROUND] = gr;
  g.bigstore[40][12][L_GROUND] = 97, g.bigstore[41][12][L_GROUND] = 98, g.bigstore[42][12][L_GROUND] = 99;
  g.bigstore[43][12][L_GROUND] = 96, g.bigstore[44][12][L_GROUND] = 100;
  g.bigstore[45][12][L_GROUND] = 12, g.bigstore[50][0][L_GROUND] = 12, g.bigstore[46][12][L_GROUND] = 13;
  g.turn = 7;
}


}  // namespace

TEST(Report, TheOpenReportShowsTheNewPostureInTheClicksOwnFrame) {
  // The report is drawn later in the frame than the dial and reads the
  // posture hexes from the map, so the map write shows at once.
  {
    support::NullGame t(Edition::Standard);
    t.g.itsreported = 1;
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
    support::NullGame t;
    t.g.itsreported = 1;
    t.click(486, 740);
    EXPECT_EQ(t.texts_at(488, 544), (std::vector<std::string>{"Markers: Agressive control points = 0"}));
    EXPECT_EQ(t.texts_at(488, 556), (std::vector<std::string>{"Markers: Defensive control points = 21"}));
  }
}

TEST(ReportButton, DrawnAtItsPlaceInEveryFrame) {
  // The button's picture at (335, 724), frame 0, once a frame: report shut
  // or open, computer help on or off, in both editions.
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (int open : {0, 1})
      for (int aicon : {0, 1}) {
        SCOPED_TRACE(100 * (ed == Edition::Advanced) + 10 * open + aicon);
        support::NullGame t(ed);
        t.g.itsreported = open;
        t.g.aicon = aicon;
        t.idle();
        const auto d = t.of(&Pictures::report);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].kind, plat::DrawCall::Blit);
        EXPECT_EQ(d[0].x, 335);
        EXPECT_EQ(d[0].y, 724);
        EXPECT_EQ(d[0].frame, 0);
      }
}

// The button takes 345 < x < 396, 725 <= y <= 750: a click one pixel inside
// each edge opens the report (drawn in that frame); under CPU help the same
// pixels are refused with the refusal notice's timer, and the report stays
// shut.
TEST(ReportButton, OnePixelInsideAndOutsideEachEdge) {
  const auto reports_drawn = [](const GameState& g) {
    size_t n = 0;
    for (const plat::DrawCall& c : g.pf->frame_draws())
      n += (c.kind == plat::DrawCall::Blit || c.kind == plat::DrawCall::Scaled) && c.handle == g.pic.reports;
    return n;
  };
  const std::vector<support::Control> controls = {
      {"report button", 345, 396, 724, 751, 370, 737, false, nullptr,
       [&](const GameState& g) {
         const bool open = g.itsreported == 1;
         EXPECT_EQ(g.rptim, open ? 470 : 0);
         EXPECT_EQ(reports_drawn(g), open ? 1u : 0u);
         return open;
       }},
      {"report button under CPU help", 345, 396, 724, 751, 370, 737, false,
       [](GameState& g) { g.aicon = 1; },
       [](const GameState& g) {
         EXPECT_EQ(g.itsreported, 0);
         EXPECT_TRUE(g.nrptim == 0 || g.nrptim == 470) << g.nrptim;  // started, or not at all
         return g.nrptim == 470;
       }},
  };
  support::expect_each_takes_exactly_its_pixels(controls);
}

TEST(ReportButton, RightButtonDoesNothingAndASecondClickCloses) {
  support::NullGame t;
  t.right_click(370, 737);
  EXPECT_EQ(t.g.itsreported, 0);
  EXPECT_EQ(t.g.rptim, 0);
  t.click(370, 737);
  EXPECT_EQ(t.of(&Pictures::reports).size(), 1u);  // drawn in the frame that opens it
  t.idle();
  t.click(370, 737);
  EXPECT_EQ(t.g.itsreported, 0);
  EXPECT_TRUE(t.of(&Pictures::reports).empty());  // and not in the one that closes it
  EXPECT_EQ(t.g.rptim, 470);
}

TEST(Report, CountsOverTheWholeMap) {
  support::NullGame t;
  report_map(t.g);
  t.g.itsreported = 1;
  t.idle();
  const std::vector<support::ReportLine> lines = {
      {28, 88, " Casualties ThisTurn = 0"},
      {28, 100, " Artilary Casualties ThisTurn = 3"},
      {28, 112, " Skirmisher Casualties ThisTurn = 2"},
      {28, 124, " Infantry Casualties ThisTurn = 0"},
      {28, 136, " Cavalry Casualties ThisTurn = -5"},
      {28, 148, " Special Casualties ThisTurn = 1"},
      {28, 168, " Overall Strength = 16"},
      {28, 182, " Artilary Overall Strength = 1"},
      {28, 194, " Skirmisher Overall Strength = 1"},
      {28, 206, " Infantry Overall Strength = 0"},
      {28, 218, " Cavalry Overall Strength = 5"},
      {28, 230, " Special Overall Strength = 9"},
      {428, 88, " Overall Strength = 60"},
      {428, 100, " Artilary Overall Strength = 6"},
      {428, 112, " Huntall forces Overall Strength = 6"},
      {428, 124, " HuntArtilary forces Overall Strength = 3"},
      {428, 136, " Cavalry Overall Strength = 16"},
      {428, 148, " Infantry Overall Strength = 16"},
      {428, 160, " Skirmisher Overall Strength = 6"},
      {428, 172, " Successfull Artilary strikes = 4"},
      {28, 250, " Ranged Fire Shots Recived On Target = 2"},
      {28, 276, " Friendly Entrenched Forces = 2"},
      {428, 184, " Enemy Entrenched Forces = 2"},
      {488, 544, "Markers: Agressive control points = 19"},
      {488, 556, "Markers: Defensive control points = 1"},
      {488, 568, "Markers: skirmisher control points = 1"},
      {488, 580, "Markers: infantry 1-5 control points = 2"},
      {488, 592, "Markers: infantry 5-10 control points = 3"},
      {488, 604, "Markers: infantry 10-15 control points = 4"},
      {488, 616, "Markers: Cavalry 1-5 control points = 5"},
      {488, 628, "Markers: Cavalry 5-10 control points = 6"},
      {488, 640, "Markers: Cavalry 10-15 control points = 7"},
      {488, 652, "Markers: Artilary Hunters 1-5 control points = 8"},
      {488, 664, "Markers: All who remain 1-5 control points = 9"},
      {488, 676, "Markers: Obstilcles control points = 3"},
      {28, 376, " Friendly Victory Flags = 2"},
      {28, 390, " Enemy Victory Flags = 1"},
      {28, 455, " Score Friendly = 66 Enemy = 85 Turn = 7"},
  };
  support::expect_lines(t, lines);
  EXPECT_EQ(t.g.ttot, 0);
}

TEST(Report, LayoutInOrder) {
  support::NullGame t;
  t.g.ohunt = t.g.oinf = t.g.ocav = t.g.osk = 1;
  t.g.itsreported = 1;
  t.idle();
  // x, y of every text and picture of the report, from its backdrop to the
  // small map's first grid cell; 'P' a picture, 'T' a text.
  struct Item {
    char kind;
    int x, y;
    const char* text;  // the whole text, or its start before the number
  };
  const Item want[] = {
      {'P', 22, 20, "reports"},
      {'T', 28, 38,
       "Battle Report ! Out of date untill after the computer has taken each turn (NOT current with 'Move For Me' "
       "Feature)"},
      {'T', 28, 48, "------------------------------------------------------------------------------------------------------------------"},
      {'T', 28, 70, "Friendly Forces Report "},
      {'T', 28, 88, " Casualties ThisTurn = "},
      {'T', 28, 100, " Artilary Casualties ThisTurn = "},
      {'T', 28, 112, " Skirmisher Casualties ThisTurn = "},
      {'T', 28, 124, " Infantry Casualties ThisTurn = "},
      {'T', 28, 136, " Cavalry Casualties ThisTurn = "},
      {'T', 28, 148, " Special Casualties ThisTurn = "},
      {'T', 28, 168, " Overall Strength = "},
      {'T', 28, 182, " Artilary Overall Strength = "},
      {'T', 28, 194, " Skirmisher Overall Strength = "},
      {'T', 28, 206, " Infantry Overall Strength = "},
      {'T', 28, 218, " Cavalry Overall Strength = "},
      {'T', 28, 230, " Special Overall Strength = "},
      {'T', 428, 70, "Enemy Forces Report "},
      {'T', 428, 88, " Overall Strength = "},
      {'T', 428, 100, " Artilary Overall Strength = "},
      {'T', 428, 112, " Huntall forces Overall Strength = "},
      {'T', 428, 124, " HuntArtilary forces Overall Strength = "},
      {'T', 428, 136, " Cavalry Overall Strength = "},
      {'T', 428, 148, " Infantry Overall Strength = "},
      {'T', 428, 160, " Skirmisher Overall Strength = "},
      {'T', 428, 172, " Successfull Artilary strikes = "},
      {'T', 28, 250, " Ranged Fire Shots Recived On Target = "},
      {'T', 28, 262, " Ranged Fire on target only has 40% Odds"},
      {'T', 28, 276, " Friendly Entrenched Forces = "},
      {'T', 428, 184, " Enemy Entrenched Forces = "},
      {'T', 488, 544, "Markers: Agressive control points = "},
      {'T', 488, 556, "Markers: Defensive control points = "},
      {'T', 488, 568, "Markers: skirmisher control points = "},
      {'T', 488, 580, "Markers: infantry 1-5 control points = "},
      {'T', 488, 592, "Markers: infantry 5-10 control points = "},
      {'T', 488, 604, "Markers: infantry 10-15 control points = "},
      {'T', 488, 616, "Markers: Cavalry 1-5 control points = "},
      {'T', 488, 628, "Markers: Cavalry 5-10 control points = "},
      {'T', 488, 640, "Markers: Cavalry 10-15 control points = "},
      {'T', 488, 652, "Markers: Artilary Hunters 1-5 control points = "},
      {'T', 488, 664, "Markers: All who remain 1-5 control points = "},
      {'T', 488, 676, "Markers: Obstilcles control points = "},
      {'T', 22, 500, " Ranged Fire is line of sight in pixels"},
      {'T', 22, 512, " from top Left hand corner of chit"},
      {'T', 22, 524, " This allows some Ranged fire to get an extra"},
      {'T', 22, 536, " Hex diagonaly (flanking) "},
      {'T', 22, 560, " Hunters Ranged Fire is active        Range 100 pixels"},
      {'T', 22, 590, " Infantry Ranged Fire is active       Range 150 pixels"},
      {'T', 22, 620, " Cavalry Ranged Fire is active        Range 200 pixels"},
      {'T', 22, 650, " Skirmishers Ranged Fire is active    Range 75  pixels"},
      {'P', 300, 560, "on"},
      {'P', 300, 590, "on"},
      {'P', 300, 620, "on"},
      {'P', 300, 650, "on"},
      {'T', 28, 376, " Friendly Victory Flags = "},
      {'T', 28, 390, " Enemy Victory Flags = "},
      {'P', 270, 394, "ry1"},
      {'P', 270, 380, "by1"},
      {'T', 28, 402, " Victory Flags Can be Captured"},
      {'T', 28, 430, " WIN LOSE Score is for you to decide"},
      {'T', 28, 442, " EG: (Overall Strength) + (Flags * 25)"},
      {'T', 28, 455, " Score Friendly = "},
      {'P', 409, 205, "thexbase"},
  };
  const auto& d = t.draws();
  long start = -1;
  for (long i = 0; i < static_cast<long>(d.size()); ++i)
    if (d[i].handle == t.pic(&Pictures::reports) && d[i].kind == DrawCall::Blit) start = i;
  ASSERT_GE(start, 0);
  ASSERT_GE(static_cast<long>(d.size()), start + static_cast<long>(std::size(want)));
  const int handles[] = {t.pic(&Pictures::reports), t.pic(&Pictures::on), t.pic(&Pictures::ry1),
                         t.pic(&Pictures::by1), t.pic(&Pictures::thexbase)};
  const char* names[] = {"reports", "on", "ry1", "by1", "thexbase"};
  for (size_t k = 0; k < std::size(want); ++k) {
    const DrawCall& c = d[start + static_cast<long>(k)];
    const Item& w = want[k];
    EXPECT_EQ(c.x, w.x) << "row " << k + 1;
    EXPECT_EQ(c.y, w.y) << "row " << k + 1;
    if (w.kind == 'T') {
      ASSERT_EQ(c.kind, DrawCall::Text) << "row " << k + 1;
      EXPECT_EQ(c.text.substr(0, std::string(w.text).size()), w.text) << "row " << k + 1;
    } else {
      ASSERT_EQ(c.kind, DrawCall::Blit) << "row " << k + 1;
      std::string name = "?";
      for (int i = 0; i < 5; ++i)
        if (c.handle == handles[i]) name = names[i];
      EXPECT_EQ(name, w.text) << "row " << k + 1;
    }
  }
  // The small map is the report's last drawing: its 792 grid cells.
  EXPECT_EQ(t.of(&Pictures::thexbase).size(), 792u);
}

TEST(Report, RangedFireRowsFollowTheirToggles) {
  struct Row {
    i32 GameState::*toggle;
    int y;
    const char* text;
  };
  const Row rows[] = {
      {&GameState::ohunt, 560, " Hunters Ranged Fire is active        Range 100 pixels"},
      {&GameState::oinf, 590, " Infantry Ranged Fire is active       Range 150 pixels"},
      {&GameState::ocav, 620, " Cavalry Ranged Fire is active        Range 200 pixels"},
      {&GameState::osk, 650, " Skirmishers Ranged Fire is active    Range 75  pixels"},
  };
  for (int mask = 0; mask < 16; ++mask) {
    support::NullGame t;
    for (int i = 0; i < 4; ++i) t.g.*rows[i].toggle = (mask >> i) & 1;
    t.g.itsreported = 1;
    t.idle();
    std::vector<int> on_ys;
    for (const DrawCall& c : t.of(&Pictures::on))
      if (c.x == 300) on_ys.push_back(c.y);
    std::vector<int> want_ys;
    for (int i = 0; i < 4; ++i) {
      const bool lit = (mask >> i) & 1;
      if (lit) {
        EXPECT_EQ(one(t.texts_at(22, rows[i].y)), rows[i].text) << mask;
        want_ys.push_back(rows[i].y);
      } else {
        EXPECT_TRUE(t.texts_at(22, rows[i].y).empty()) << mask << " row " << i;
      }
    }
    EXPECT_EQ(on_ys, want_ys) << mask;
  }
}

// The standard edition's report: the posture line from hex (0, 0) alone
// (10 aggressive, 11 defensive, anything else neither), the marker rows
// higher up than the advanced edition's, no aggressive and defensive marker
// rows, and no small map. The last row is a small battle after a turn, with
// hex (0, 0) as start-up left it and one cavalry marker (ground 5) on the
// map.
TEST(Report, StandardEditionPostureLineAndMarkerRows) {
  struct Case {
    bool battle;   // report_fixture's before/after pair and live map
    int ground00;  // written to hex (0, 0); -1: as start-up left it
    const char *agressive, *defensive;
    int markers[10];  // control points of each marker row
  };
  const Case cases[] = {
      {false, 10, "Agressive Play Enabled", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {false, 11, "", "Defensive Play Enabled", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {false, 12, "", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {false, 0, "", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {true, -1, "Agressive Play Enabled", "", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
  };
  const char* markers[] = {"skirmisher", "infantry 1-5", "infantry 5-10", "infantry 10-15", "Cavalry 1-5",
                           "Cavalry 5-10", "Cavalry 10-15", "Artilary Hunters 1-5", "All who remain 1-5", "Obstilcles"};
  const int ys[] = {268, 280, 292, 304, 316, 328, 340, 352, 364, 376};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.battle ? "battle, " : "") << "ground " << c.ground00);
    support::NullGame t(Edition::Standard);
    if (c.battle) support::report_battle(t.g);
    if (c.ground00 >= 0) t.set(0, 0, L_GROUND, c.ground00);
    t.g.itsreported = 1;
    t.idle();
    EXPECT_EQ(t.texts_at(488, 244).empty() ? "" : one(t.texts_at(488, 244)), std::string(c.agressive));
    EXPECT_EQ(t.texts_at(488, 256).empty() ? "" : one(t.texts_at(488, 256)), std::string(c.defensive));
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(one(t.texts_at(488, ys[i])),
                std::string("Markers: ") + markers[i] + " control points = " + std::to_string(c.markers[i]))
          << ys[i];
    EXPECT_TRUE(t.texts_at(488, 544).empty());
    EXPECT_TRUE(t.texts_at(488, 556).empty());
    EXPECT_TRUE(t.of(&Pictures::thexbase).empty());  // no small map
  }
}

TEST(Report, FixedLinesWhole) {
  const std::vector<support::ReportLine> lines = {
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
    support::NullGame t(ed);
    t.g.itsreported = 1;
    t.idle();
    support::expect_lines(t, lines);
    const std::vector<std::string> rule = t.texts_at(28, 48);
    ASSERT_EQ(rule.size(), 1u);
    EXPECT_EQ(rule[0].size(), 114u);
    EXPECT_EQ(rule[0].find_first_not_of('-'), std::string::npos);
  }
}
