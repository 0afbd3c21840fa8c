// What the shell shows: the battle report, the hover panel, the dice, the
// computer-turn and Move For Me screens and the quadrant maps.
#include <algorithm>
#include <array>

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

// The chit pictures of the panel strip (the board's own chits left out).
std::vector<DrawCall> panel_chits(const Shell& t) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : t.of(&Pictures::chits))
    if (c.y >= 700) out.push_back(c);
  return out;
}

}  // namespace

TEST(ShellReport, CasualtiesFollowTheAfterTurnCodesAndShrinkingCounts) {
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

TEST(ShellReport, StandardEditionShowsThePostureOfHex00AndMarkersHigher) {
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

TEST(ShellHover, MovedFiredAndCpuHelpLines) {
  Shell t;
  t.set(5, 5, L_CHIT, 12);
  t.set(5, 5, L_STR, 7);
  t.set(5, 5, L_MOVES, 2);
  t.hover(5, 5);
  EXPECT_EQ(one(t.texts_at(870, 710)), "Moved 2");
  EXPECT_EQ(one(t.texts_at(870, 722)), "Not Fired");
  EXPECT_EQ(one(t.texts_at(870, 734)), "STR 7");
  EXPECT_EQ(one(t.texts_at(870, 746)), "INF5-10");
  ASSERT_FALSE(panel_chits(t).empty());
  EXPECT_EQ(panel_chits(t)[0].x, 810);
  EXPECT_EQ(panel_chits(t)[0].frame, 12);

  // While the computer helps, unmoved and unfired lines read "CPU Help",
  // the fired line first.
  t.set(5, 5, L_MOVES, 0);
  t.set(5, 5, L_SHOTS, 3);
  t.s.aicon = 1;
  t.hover(5, 5);
  EXPECT_EQ(one(t.texts_at(870, 710)), "CPU Help");
  EXPECT_EQ(one(t.texts_at(870, 722)), "Fired 3");
  t.set(5, 5, L_SHOTS, 0);
  t.hover(5, 5);
  std::vector<int> ys;
  for (const DrawCall& c : t.draws())
    if (c.kind == DrawCall::Text && c.text == "CPU Help") ys.push_back(c.y);
  EXPECT_EQ(ys, (std::vector<int>{722, 710}));
}

TEST(ShellHover, LabelsAndTheShooterOfAMarkedChit) {
  const std::pair<int, const char*> labels[] = {
      {3, "SK1-5"},    {16, "INF10-15"},   {30, "CAV5-10"},  {38, "ART1-5"}, {45, "UNUSUAL"},
      {52, "ART1-5"},  {57, "HUNTALL1-5"}, {62, "HUNTART1-5"}, {66, "CAV10-15"}, {92, "INF1-5"},
      {99, "SK1-5"},
  };
  for (const auto& [code, label] : labels) {
    Shell t;
    t.set(3, 6, L_CHIT, code);
    t.set(3, 6, L_STR, 4);
    t.set(3, 6, L_MOVES, 1);
    t.hover(3, 6);
    EXPECT_EQ(one(t.texts_at(870, 746)), label) << code;
    EXPECT_EQ(one(t.texts_at(870, 734)), "STR 4") << code;
    EXPECT_EQ(t.texts_at(870, 710).size(), code < 50 ? 1u : 0u) << code;
  }
  // A friendly chit that an enemy chit took as its target shows the shooter
  // and hides the Save and Load pictures in the next frame.
  Shell t;
  t.set(3, 6, L_CHIT, 8);
  t.set(3, 6, L_TARGET, 60);
  t.hover(3, 6);
  EXPECT_EQ(t.s.drawsaveload, 1);
  const auto chits = panel_chits(t);
  ASSERT_GE(chits.size(), 2u);
  EXPECT_EQ(chits[1].frame, 60);
  EXPECT_EQ(chits[1].x, 950);
  ASSERT_EQ(t.of(&Pictures::tinit9).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::tinit9)[0].x, 810);
}

TEST(ShellDice, CupClickRollsAndShowsEachFaceAtItsPlace) {
  Shell t;
  t.script({620, 650, 3, 3, 6, 2, 7, 9});  // the frame's draw, roll's dropped draw, the dice
  t.click(620, 720);
  EXPECT_EQ(t.s.cupstate, 2);
  EXPECT_EQ(t.s.toss10a, 7);
  EXPECT_EQ(t.s.toss10b, 9);
  std::vector<std::array<int, 3>> got;
  for (const DrawCall& c : t.of(&Pictures::dice)) got.push_back({c.frame, c.x, c.y});
  const std::vector<std::array<int, 3>> want = {
      {12, 670, 705}, {12, 725, 655}, {15, 780, 680}, {24, 837, 677}, {6, 918, 690}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(t.of(&Pictures::dicecup1).size(), 1u);  // the old cup in the frame of the click
  t.idle();
  EXPECT_EQ(t.of(&Pictures::dice).size(), 5u);
  EXPECT_EQ(t.of(&Pictures::dicecup2).size(), 1u);
  t.click(620, 720);  // rolls again and hides the dice
  EXPECT_EQ(t.s.cupstate, 1);
  EXPECT_TRUE(t.of(&Pictures::dice).empty());
}

TEST(ShellDice, FaceTable) {
  // value -> place of toss1, toss2, toss3, toss10b, toss10a
  const int place[10][5][2] = {
      {{670, 705}, {725, 675}, {780, 674}, {840, 705}, {900, 700}},
      {{670, 705}, {725, 685}, {780, 686}, {841, 695}, {903, 705}},
      {{670, 705}, {725, 655}, {780, 700}, {842, 675}, {904, 690}},
      {{670, 705}, {725, 665}, {780, 705}, {843, 695}, {913, 698}},
      {{670, 705}, {725, 675}, {780, 678}, {844, 685}, {906, 703}},
      {{670, 705}, {725, 700}, {780, 680}, {845, 665}, {907, 676}},
      {{0, 0}, {0, 0}, {0, 0}, {839, 685}, {918, 690}},
      {{0, 0}, {0, 0}, {0, 0}, {838, 692}, {909, 680}},
      {{0, 0}, {0, 0}, {0, 0}, {837, 677}, {915, 690}},
      {{0, 0}, {0, 0}, {0, 0}, {836, 690}, {920, 685}},
  };
  for (int v = 1; v <= 10; ++v) {
    Shell t;
    t.s.cupstate = 2;
    t.s.toss1 = t.s.toss2 = t.s.toss3 = v;  // 7..10: no six-sided face
    t.s.toss10b = t.s.toss10a = v;
    t.p.mx = 600, t.p.my = 750;
    t.p.clear_log();
    step_hover(t.s);
    std::vector<DrawCall> faces;
    for (const DrawCall& c : t.p.current_draws())
      if (c.handle == t.pic(&Pictures::dice)) faces.push_back(c);
    const int first = v <= 6 ? 0 : 3;
    ASSERT_EQ(faces.size(), static_cast<size_t>(5 - first)) << v;
    const int frames[5] = {9 + v, 9 + v, 9 + v, 15 + v, v - 1};
    for (int d = first; d < 5; ++d) {
      const DrawCall& c = faces[d - first];
      EXPECT_EQ(c.frame, frames[d]) << v << " die " << d;
      EXPECT_EQ(c.x, place[v - 1][d][0]) << v << " die " << d;
      EXPECT_EQ(c.y, place[v - 1][d][1]) << v << " die " << d;
    }
  }
}

TEST(ShellScreens, ComputerTurnAndMoveForMeScreensShowWhileTheComputerPlays) {
  Shell t;
  t.s.da = 1;
  t.s.aicon2 = 1;
  t.s.viv = 3;
  t.p.mx = 512, t.p.my = 400;
  t.p.clear_log();
  run_late_screens(t.s);
  const auto& d = t.p.current_draws();
  auto index_of = [&](auto pred) {
    return std::find_if(d.begin(), d.end(), pred) - d.begin();
  };
  const long bd = index_of([&](const DrawCall& c) { return c.handle == t.pic(&Pictures::bd); });
  const long cppp = index_of([&](const DrawCall& c) { return c.handle == t.pic(&Pictures::cppp); });
  const long line = index_of([](const DrawCall& c) {
    return c.kind == DrawCall::Text && c.text == "The Computer is Moveing & Fireing For You!";
  });
  EXPECT_LT(bd, cppp);
  EXPECT_LT(cppp, line);
  EXPECT_LT(line, static_cast<long>(d.size()));
  int ruh = 0, dil1_dial = 0, dil1_legend = 0;
  for (const DrawCall& c : d) {
    ruh += c.handle == t.pic(&Pictures::ruh);
    dil1_dial += c.handle == t.pic(&Pictures::dil1) && c.kind == DrawCall::Picture && c.x == 330;
    dil1_legend += c.handle == t.pic(&Pictures::dil1) && c.kind == DrawCall::Scaled && c.w == 80 && c.h == 25;
  }
  EXPECT_EQ(ruh, 3);
  EXPECT_EQ(dil1_dial, 1);
  EXPECT_EQ(dil1_legend, 1);
  for (const char* s : {"After useing 'Move For Me' some", "Control will Return To You Shortly",
                        "You will NOT be able To use the Forward & Back Buttons            To Review "
                        "Movement And Fire Targets",
                        "HUNTERs fire is Active       100 pixels", "SK fire is Active             75 pixels",
                        "A 'Move For Me' costs 1 TURN. ", "A Computer move costs 2 TURNs "}) {
    bool found = false;
    for (const DrawCall& c : d) found = found || (c.kind == DrawCall::Text && c.text == s);
    EXPECT_TRUE(found) << s;
  }
}

TEST(ShellScreens, QuadrantMapsOnTheirOwn) {
  Shell t;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) t.s.bigstore[x][y][L_GROUND] = 0;  // no posture markers
  t.s.bigstore[3][4][L_CHIT] = 70;
  t.s.bigstore[4][4][L_CHIT] = 10;
  t.s.bigstore[4][4][L_TILE] = 6;
  t.s.bigstore[4][4][L_TRENCH] = 1;
  t.s.bigstore[4][4][L_SHOOTER] = 1;
  auto run = [&](void (*f)(GameState&)) {
    t.p.clear_log();
    f(t.s);
    return t.p.current_draws();
  };
  auto d = run(disptinibd2);
  ASSERT_EQ(d.size(), 1u + 792 + 2);
  EXPECT_EQ(d[0].handle, t.pic(&Pictures::ampz));
  EXPECT_EQ(d[0].x, 522);
  EXPECT_EQ(d[0].w, 250);
  EXPECT_EQ(d[0].h, 175);
  EXPECT_EQ(d[1].handle, t.pic(&Pictures::thexbase));
  EXPECT_EQ(d[1].x, 512);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::redt));  // odd column 3: half a cell lower
  EXPECT_EQ(d[793].x, 544);
  EXPECT_EQ(d[793].y, 65);
  EXPECT_EQ(d[794].handle, t.pic(&Pictures::bluet));
  EXPECT_EQ(d[794].x, 554);
  EXPECT_EQ(d[794].y, 60);

  d = run(disptinibd);  // ground and chits only: no tile, trench or mark
  ASSERT_EQ(d.size(), 1u + 792 + 2);
  EXPECT_EQ(d[0].x, 22);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::chits));
  EXPECT_EQ(d[793].w, 10);

  d = run(disptinibdrt);  // no snapshot; chits with their marks
  ASSERT_EQ(d.size(), 792u + 3);
  EXPECT_EQ(d[0].x, 512);
  EXPECT_EQ(d[0].y, 360);
  EXPECT_EQ(d[792].handle, t.pic(&Pictures::chits));  // even columns first
  EXPECT_EQ(d[792].x, 554);
  EXPECT_EQ(d[792].y, 400);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::tinit1));
  EXPECT_EQ(d[794].frame, 70);
}
