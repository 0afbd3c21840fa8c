#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"

using namespace sk;

TEST(Picking, GetsqBands) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  // Even column 0, my = 29 -> row 0.
  p.mx = 40, p.my = 60;
  getsq(*g);
  EXPECT_EQ(g->mhexx, 34);
  EXPECT_EQ(g->mhexy, 23);
  EXPECT_EQ(g->flag, 1);
  // The gap between even rows: my = 61 matches no band.
  p.my = 61 + 31;
  getsq(*g);
  EXPECT_EQ(g->mhexx, 34);
  EXPECT_EQ(g->mhexy, 61);
  EXPECT_EQ(g->flag, 0);
  // Exactly on the snapped row value: flag 0 (the dead pixel row).
  p.my = 23 + 31;
  getsq(*g);
  EXPECT_EQ(g->flag, 0);
  // Odd column 1 (slot 8), row 10 reaches the hidden cells.
  p.mx = 100, p.my = 690;
  getsq(*g);
  EXPECT_EQ(g->mhexx, 94);
  EXPECT_EQ(g->mhexy, 54 + 620);
  EXPECT_EQ(g->flag, 1);
  // getsq2 leaves flag alone; getsqk takes y - 21.
  g->flag = 7;
  getsq2(*g);
  EXPECT_EQ(g->flag, 7);
  EXPECT_EQ(g->flag2, 1);
  p.mx = 40, p.my = 50;  // my = 29 for getsqk
  getsqk(*g);
  EXPECT_EQ(g->my, 29);
  EXPECT_EQ(g->mhexy, 23);
  EXPECT_EQ(g->flag, 1);
}
