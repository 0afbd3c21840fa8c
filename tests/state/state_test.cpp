/*
 * Tests how the game state lays out the view window and the map, and how it starts and restarts.
 * Window column j lives in store slot slot(j), and commit and refresh copy layers 2..26 between
 * that slot and map hex (mapleft + j, maptop + row). renew_state must equal a fresh make_state,
 * except that it keeps the edition, the platform and the picture handles.
 */
#include <gtest/gtest.h>

#include "platform/null.h"
#include "state/state.h"

using namespace sk;

TEST(State, SlotMappingMatchesWindowColumns) {
  // Even columns fill slots 0..7 and odd columns fill slots 8..15; for example, column 3 goes to
  // slot 9.
  const int want[16] = {0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
  for (int j = 0; j < 16; ++j) {
    EXPECT_EQ(slot(j), want[j]) << j;
    EXPECT_EQ(slot_col(slot(j)), j);
  }
}

TEST(State, ArrayIndexOrderIsColumnRowLayer) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  g->bigstore[3][5][7] = 42;
  const i32* flat = &g->bigstore[0][0][0];
  // Each map column holds 36 rows of 27 layers, so [3][5][7] is flat index (3*36+5)*27+7 = 3058.
  EXPECT_EQ(flat[((3 * 36) + 5) * 27 + 7], 42);
  g->store[2][4][6] = 9;
  EXPECT_EQ((&g->store[0][0][0])[((2 * 12) + 4) * 27 + 6], 9);
}

TEST(State, CommitAndRefreshMoveLayers2To26AtTheOrigin) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  g->mapleft = 2;
  g->maptop = 3;
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r)
      for (int k = 0; k < 27; ++k) g->store[slot(j)][r][k] = 1000 * j + 10 * r + k;
  commit(*g);
  // Window column 5, row 4 lands on map hex (2+5, 3+4) and carries its fill value, 1000*5 + 10*4 +
  // 2.
  EXPECT_EQ(g->bigstore[2 + 5][3 + 4][2], 5000 + 40 + 2);
  EXPECT_EQ(g->bigstore[2 + 5][3 + 4][0], 0);  // layers 0 and 1 stay
  EXPECT_EQ(g->bigstore[2 + 15][3 + 10][26], 15000 + 100 + 26);
  EXPECT_EQ(g->bigstore[1][3][2], 0);  // outside the window
  for (auto& c : g->store)
    for (auto& r : c)
      for (auto& v : r) v = -1;
  refresh(*g);
  EXPECT_EQ(g->store[slot(5)][4][2], 5000 + 40 + 2);
  EXPECT_EQ(g->store[slot(5)][4][0], -1);
  // The store has a 17th slot, but slot() never maps a column to it, so refresh leaves it
  // untouched.
  EXPECT_EQ(g->store[16][0][2], -1);  // slot 16 never used
}

TEST(State, InitialValues) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Standard, &p);
  EXPECT_EQ(g->da, 2);
  EXPECT_EQ(g->tarnumb, 1);
  EXPECT_EQ(g->hangon, 1800);
  EXPECT_EQ(g->laggy, 5);
  EXPECT_EQ(g->deq2, 2);
  EXPECT_EQ(g->bull, 1);
  EXPECT_EQ(g->swt, 1);
  EXPECT_EQ(g->cardy, 1);
  EXPECT_FALSE(g->advanced());
}

// The fuzz runs reuse one state: a renewed state must be a fresh one, so
// that an input found there plays the same on its own.
TEST(State, RenewedStateIsFreshAndKeepsEditionPlatformAndPictures) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  g->bigstore[10][20][2] = 55;
  g->store[3][4][15] = 7;
  g->da = 1;
  g->hangon = 3;
  g->mapleft = 30;
  g->pic.bd = 17;
  g->pic.chits = 23;
  renew_state(*g);
  const auto fresh = make_state(Edition::Advanced, &p);
  EXPECT_EQ(g->bigstore[10][20][2], 0);
  EXPECT_EQ(g->store[3][4][15], 0);
  EXPECT_EQ(g->da, fresh->da);
  EXPECT_EQ(g->hangon, 1800);
  EXPECT_EQ(g->mapleft, fresh->mapleft);
  EXPECT_TRUE(g->advanced());
  EXPECT_EQ(g->pf, &p);
  // These handles were set by hand above, and renew_state must not reset them.
  EXPECT_EQ(g->pic.bd, 17);
  EXPECT_EQ(g->pic.chits, 23);
}
