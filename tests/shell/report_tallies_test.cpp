// The report's tallies: casualties, strengths and counts over the map, at
// the edges of every code range and of the map (a chit at each category's
// first and last code, and one code outside, with a strength that only it
// has; chits that vanished from the first and last columns; markers and
// flags in column 0, in the view window and in the map's far corner), and
// what the live map's trenches and flags add up to when the near values (no
// trench, a negative trench, the ground codes beside the flags) stand all
// over it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/report_battle.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

using namespace sk;
using plat::DrawCall;

namespace {

using support::expect_lines;
using support::put_strength;

// No ground anywhere, in the map or in the window.
void bare_ground(support::NullGame& t) {
  for (auto& col : t.g.bigstore)
    for (auto& hex : col) hex[L_GROUND] = 0;
  for (auto& col : t.g.store)
    for (auto& hex : col) hex[L_GROUND] = 0;
}

// No chit and no ground anywhere, in the map or in the window.
void empty_map(support::NullGame& t) {
  for (MapArray* m : {&t.g.bigstore, &t.g.bigrestore, &t.g.restore2})
    for (auto& col : *m)
      for (auto& hex : col) hex[L_CHIT] = hex[L_GROUND] = hex[L_STR] = hex[L_TRENCH] = 0;
  for (auto& col : t.g.store)
    for (auto& hex : col) hex[L_CHIT] = hex[L_GROUND] = hex[L_STR] = hex[L_TRENCH] = 0;
}

}  // namespace

TEST(ReportTallies, CasualtiesFollowTheAfterTurnCodesAndShrinkingCounts) {
  support::NullGame t;
  support::report_battle(t.g);
  t.g.itsreported = 1;
  t.idle();
  // Strength part over the after-turn codes (a moved chit counts against
  // its new hex's empty past), plus the drop in the number of chits.
  const std::vector<support::ReportLine> lines = {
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
  expect_lines(t, lines);
  EXPECT_EQ(t.g.ttot, 0);
  EXPECT_EQ(t.of(&Pictures::reports).size(), 1u);
}

// Every code at a category's edge, in the after-turn snapshot only, each
// with its own power of two as strength: a range one code too wide or too
// narrow on either side adds or loses exactly that chit's bit.
TEST(ReportTallies, EveryCategoryEdgeCode) {
  struct Chit {
    int code, strength, mark, target;
  };
  const Chit chits[] = {
      {0, 1, 1, 1},           {1, 2, 1, 1},          {5, 4, 0, -1},         {6, 8, 0, 0},
      {20, 16, 0, 0},         {21, 32, 0, 0},        {35, 64, 0, 0},        {36, 128, 0, 0},
      {40, 256, 0, 0},        {41, 512, 0, 0},       {49, 1024, 0, 1},      {50, 2048, -1, 1},
      {54, 4096, 0, 0},       {55, 8192, 0, 0},      {59, 16384, 0, 0},     {60, 32768, 0, 0},
      {64, 65536, 0, 0},      {65, 131072, 0, 0},    {79, 262144, 0, 0},    {80, 524288, 0, 0},
      {94, 1048576, 0, 0},    {95, 2097152, 0, 0},   {99, 4194304, 1, 0},   {100, 8388608, 1, 0},
      {101, 16777216, 0, 0},  {-1, 33554432, 0, 0},
  };
  support::NullGame t;
  bare_ground(t);
  int x = 20;
  for (const Chit& c : chits) {
    i32* h = t.g.restore2[x++][20];
    h[L_CHIT] = c.code, h[L_STR] = c.strength, h[L_MARK] = c.mark, h[L_TARGET] = c.target;
  }
  // The live map: trenches on chits at the sides' edge codes.
  const int trenches[][3] = {{0, 1}, {1, 1}, {49, 1}, {5, -1}, {50, 1}, {75, 3}, {99, 1}, {100, 1}, {101, 1}};
  x = 20;
  for (const auto& tr : trenches) {
    i32* h = t.g.bigstore[x++][30];
    h[L_CHIT] = tr[0], h[L_STR] = 1, h[L_TRENCH] = tr[1];
  }
  t.g.turn = 3;
  t.g.itsreported = 1;
  t.idle();
  expect_lines(t, {
                      {28, 88, " Casualties ThisTurn = -2046"},
                      {28, 100, " Artilary Casualties ThisTurn = -384"},
                      {28, 112, " Skirmisher Casualties ThisTurn = -6"},
                      {28, 124, " Infantry Casualties ThisTurn = -24"},
                      {28, 136, " Cavalry Casualties ThisTurn = -96"},
                      {28, 148, " Special Casualties ThisTurn = -1536"},
                      {28, 168, " Overall Strength = 2046"},
                      {28, 182, " Artilary Overall Strength = 384"},
                      {28, 194, " Skirmisher Overall Strength = 6"},
                      {28, 206, " Infantry Overall Strength = 24"},
                      {28, 218, " Cavalry Overall Strength = 96"},
                      {28, 230, " Special Overall Strength = 1536"},
                      {428, 88, " Overall Strength = 16775168"},
                      {428, 100, " Artilary Overall Strength = 6144"},
                      {428, 112, " Huntall forces Overall Strength = 24576"},
                      {428, 124, " HuntArtilary forces Overall Strength = 98304"},
                      {428, 136, " Cavalry Overall Strength = 393216"},
                      {428, 148, " Infantry Overall Strength = 1572864"},
                      {428, 160, " Skirmisher Overall Strength = 6291456"},
                      {428, 172, " Successfull Artilary strikes = 2"},
                      {28, 250, " Ranged Fire Shots Recived On Target = 2"},
                      {28, 276, " Friendly Entrenched Forces = 2"},
                      {428, 184, " Enemy Entrenched Forces = 3"},
                      {28, 376, " Friendly Victory Flags = 0"},
                      {28, 390, " Enemy Victory Flags = 0"},
                      {28, 455, " Score Friendly = 2046 Enemy = 16775168 Turn = 3"},
                  });
  EXPECT_EQ(t.g.ttot, -2046);
}

// Chits that vanished count 1 each, also in the map's first and last
// columns; a chit that stayed counts what it lost, and a hex whose chit
// changed counts the strength that stood there before.
TEST(ReportTallies, VanishedChitsAtTheMapEdgesAndRangeEdges) {
  support::NullGame t;
  bare_ground(t);
  put_strength(t.g.bigrestore, 0, 30, 1, 9);    // skirmisher gone, column 0
  put_strength(t.g.bigrestore, 0, 0, 40, 9);    // artillery gone, column 0, row 0
  put_strength(t.g.bigrestore, 50, 35, 49, 9);  // special gone, the far corner
  put_strength(t.g.bigrestore, 25, 25, 36, 5);  // artillery gone
  put_strength(t.g.bigrestore, 30, 30, 21, 7);
  put_strength(t.g.restore2, 30, 30, 21, 3);  // cavalry: 4 lost
  put_strength(t.g.bigrestore, 31, 30, 6, 8);
  put_strength(t.g.restore2, 31, 30, 41, 2);  // infantry gone, special in its place
  put_strength(t.g.bigrestore, 32, 30, 35, 2);
  put_strength(t.g.restore2, 32, 30, 35, 2);  // cavalry unhurt
  // Markers and flags: column 0 below the window, a window hex, the far column.
  t.g.bigstore[0][30][L_GROUND] = 5;
  t.set(0, 1, L_GROUND, 7);  // the window hex of column 0, row 1
  t.g.bigstore[50][35][L_GROUND] = 1;
  t.g.bigstore[50][0][L_GROUND] = 9;
  t.g.bigstore[0][35][L_GROUND] = 97;
  t.g.bigstore[50][20][L_GROUND] = 99;
  t.g.bigstore[0][20][L_GROUND] = 12;
  t.set(1, 2, L_GROUND, 12);
  t.set(0, 1, L_CHIT, 3);  // an entrenched skirmisher in the window's first column
  t.set(0, 1, L_STR, 1);
  t.set(0, 1, L_TRENCH, 1);
  t.g.bigstore[50][12][L_GROUND] = 13;
  t.g.itsreported = 1;
  t.idle();
  expect_lines(t, {
                      {28, 88, " Casualties ThisTurn = 14"},
                      {28, 100, " Artilary Casualties ThisTurn = 2"},
                      {28, 112, " Skirmisher Casualties ThisTurn = 1"},
                      {28, 124, " Infantry Casualties ThisTurn = 1"},
                      {28, 136, " Cavalry Casualties ThisTurn = 4"},
                      {28, 148, " Special Casualties ThisTurn = 6"},
                      {28, 168, " Overall Strength = 7"},
                      {28, 218, " Cavalry Overall Strength = 5"},
                      {28, 230, " Special Overall Strength = 2"},
                      {28, 276, " Friendly Entrenched Forces = 1"},
                      {428, 184, " Enemy Entrenched Forces = 0"},
                      {488, 568, "Markers: skirmisher control points = 1"},
                      {488, 580, "Markers: infantry 1-5 control points = 0"},
                      {488, 616, "Markers: Cavalry 1-5 control points = 1"},
                      {488, 628, "Markers: Cavalry 5-10 control points = 0"},
                      {488, 640, "Markers: Cavalry 10-15 control points = 1"},
                      {488, 664, "Markers: All who remain 1-5 control points = 1"},
                      {488, 676, "Markers: Obstilcles control points = 2"},
                      {28, 376, " Friendly Victory Flags = 2"},
                      {28, 390, " Enemy Victory Flags = 1"},
                      {28, 455, " Score Friendly = 57 Enemy = 25 Turn = 0"},
                  });
  EXPECT_EQ(t.g.ttot, 14);
}

// Only a trench above 0 entrenches a chit, on either side; only ground 12
// is a friendly flag and only 13 an enemy one.
TEST(ReportTallies, TrenchesAboveZeroAndFlagsOfTheirOwnCodeOnly) {
  support::NullGame t;
  empty_map(t);
  // code, trench: chits of the live map in row 30, outside the view window
  const int chits[][2] = {{1, 0},  {20, -1}, {49, 0}, {30, 1},  {50, 0}, {64, -1},
                          {75, 0}, {99, 0},  {80, 2}, {55, -3}, {60, 0}, {2, 5}};
  int x = 20;
  for (const auto& c : chits) {
    i32* h = t.g.bigstore[x++][30];
    h[L_CHIT] = c[0], h[L_STR] = 1, h[L_TRENCH] = c[1];
  }
  // ground codes around the flags, in row 32
  const int grounds[] = {10, 11, 12, 13, 14, 14, 14, 15, 11, 12};
  x = 20;
  for (int gr : grounds) t.g.bigstore[x++][32][L_GROUND] = gr;
  t.g.itsreported = 1;
  t.idle();
  expect_lines(t, {
                      {28, 276, " Friendly Entrenched Forces = 2"},
                      {428, 184, " Enemy Entrenched Forces = 1"},
                      {28, 376, " Friendly Victory Flags = 2"},
                      {28, 390, " Enemy Victory Flags = 1"},
                      {28, 455, " Score Friendly = 50 Enemy = 25 Turn = 0"},
                  });
}

namespace {

using LoadedReport = support::LoadedBattleTest;

// The report sums loaded strengths whatever their size, as 32-bit
// two's-complement arithmetic.
TEST_F(LoadedReport, ReportSumsWrapAtThirtyTwoBits) {
  // Loaded without an option file, so the report opens; the after-turn
  // snapshot is the loaded map and the before-turn one still all zero.
  support::NullGame t;
  support::SavedBattle b;
  b.at(3, 3, L_CHIT) = 6, b.at(3, 3, L_STR) = kMax;    // two infantry at the largest strength
  b.at(40, 30, L_CHIT) = 7, b.at(40, 30, L_STR) = kMax;
  b.at(10, 5, L_CHIT) = 2, b.at(10, 5, L_STR) = kMin;  // a skirmisher at the smallest
  b.at(12, 5, L_CHIT) = 80, b.at(12, 5, L_STR) = kMax; // enemy infantry and a Huntall chit
  b.at(50, 35, L_CHIT) = 55, b.at(50, 35, L_STR) = 1;
  b.at(20, 20, L_GROUND) = 12;                          // one friendly flag on an empty hex
  load(t, b, false);
  t.click(370, 737);
  ASSERT_EQ(t.g.itsreported, 1);
  // Friendly: all = max + max + min, infantry = max + max, skirmishers =
  // min; the casualties are minus the after-turn strengths. Enemy: all =
  // max + 1, infantry = max. Scores add 25 per flag.
  for (const char* text : {
           " Casualties ThisTurn = -2147483646",
           " Skirmisher Casualties ThisTurn = -2147483648",
           " Infantry Casualties ThisTurn = 2",
           " Overall Strength = 2147483646",
           " Skirmisher Overall Strength = -2147483648",
           " Infantry Overall Strength = -2",
           " Overall Strength = -2147483648",
           " Infantry Overall Strength = 2147483647",
           " Huntall forces Overall Strength = 1",
           " Score Friendly = -2147483625 Enemy = -2147483648 Turn = 0",
       })
    EXPECT_TRUE(t.has_text(text)) << text;
}

}  // namespace
