// The window's geometry as initit lays it out: each cell's screen place, and
// the spare slot and row that stay empty.
#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"

using namespace sk;

// The same in both editions.
TEST(WindowGeometry, CellPositionsAndSpareCells) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::NullPlatform p;
    auto g = make_state(ed, &p);
    initit(*g);
    EXPECT_EQ(g->store[0][0][L_X], 34);
    EXPECT_EQ(g->store[0][0][L_Y], 23);
    EXPECT_EQ(g->store[8][0][L_X], 94);
    EXPECT_EQ(g->store[8][0][L_Y], 54);
    EXPECT_EQ(g->store[7][10][L_X], 874);
    EXPECT_EQ(g->store[7][10][L_Y], 643);
    EXPECT_EQ(g->store[15][10][L_X], 934);
    EXPECT_EQ(g->store[15][10][L_Y], 674);
    for (int r = 0; r < WINH; ++r) EXPECT_EQ(g->store[16][r][L_X] | g->store[16][r][L_Y], 0);
    for (int c = 0; c < WINW; ++c) EXPECT_EQ(g->store[c][11][L_X] | g->store[c][11][L_Y], 0);
    for (int c = 0; c < WINW; ++c)
      for (int r = 0; r < WINH; ++r)
        for (int k = 2; k < LAYERS; ++k) ASSERT_EQ(g->store[c][r][k], 0);
  }
}
