// The sector count: the friendly artillery of each of the nine sectors,
// counted over the whole map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "board/board.h"
#include "board/sector_count.h"
#include "tests/support/game_fixture.h"

using namespace sk;

TEST(SectorArtilleryCount, CountsEachSectorAndLeavesTheLastOneLoaded) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    support::NullGame b(ed);
    GameState& g = b.g;
    g.cbt1 = -14, g.cbt5 = 3;
    auto put = [&](int x, int y, int code) { g.bigstore[x][y][L_CHIT] = code; };
    put(15, 0, 52);   // sector 1
    put(16, 0, 50);   // sector 4
    put(0, 11, 54);   // sector 2
    put(47, 32, 51);  // sector 9
    put(1, 10, 53);   // sector 1, hidden cell (slot 8, row 10)
    put(5, 5, 49);    // not artillery
    put(6, 5, 55);    // not artillery
    put(48, 3, 50);   // beyond every sector
    put(10, 33, 50);  // beyond every sector
    put(20, 25, 52);  // sector 6
    g.bigstore[20][25][L_STR] = 0;
    std::vector<i32> before(&g.bigstore[0][0][0], &g.bigstore[0][0][0] + MAPW * MAPH * LAYERS);
    i32 pos0 = g.store[3][4][L_X], pos1 = g.store[3][4][L_Y];

    for (int pass = 0; pass < 2; ++pass) {
      countcbt(g);
      EXPECT_EQ(support::sector_counts(g), (std::array<i32, 9>{2, 1, 0, 1, 0, 1, 0, 0, 1}));
      EXPECT_EQ(g.mapleft, 32);
      EXPECT_EQ(g.maptop, 22);
    }
    EXPECT_EQ(g.store[slot(15)][10][L_CHIT], 51);  // map (47, 32)
    EXPECT_EQ(g.store[3][4][L_X], pos0);
    EXPECT_EQ(g.store[3][4][L_Y], pos1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), &g.bigstore[0][0][0]));
  }
}

TEST(SectorArtilleryCount, FullSectorCounts176) {
  support::NullGame b;
  GameState& g = b.g;
  for (int x = 16; x < 32; ++x)
    for (int y = 11; y < 22; ++y) g.bigstore[x][y][L_CHIT] = 50 + (x + y) % 5;
  countcbt(g);
  EXPECT_EQ(support::sector_counts(g), (std::array<i32, 9>{0, 0, 0, 0, 176, 0, 0, 0, 0}));
}
