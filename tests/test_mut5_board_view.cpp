// The board's frame drawing at the edges of its tests: the strike button
// against the strikes left, and a chit's side at the ends of both code ranges.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "tests/test_board_util.h"

using namespace sk;
using boardtest::Board;
using plat::DrawCall;

// The strike button's place (70,736) shows bang1 for strike mode off, bang2
// for on, and bang4 over bang1 only while no strike is left (hcbt below 1).
TEST(MutBoardView, StrikeButtonFacesByModeAndStrikesLeft) {
  struct Case {
    int bang, hcbt;
    std::vector<i32 Pictures::*> faces;  // drawn at (70,736), in order
  };
  const Case cases[] = {
      {1, -1, {&Pictures::bang1, &Pictures::bang4}},
      {1, 0, {&Pictures::bang1, &Pictures::bang4}},
      {1, 1, {&Pictures::bang1}},
      {1, 2, {&Pictures::bang1}},
      {2, 0, {&Pictures::bang2}},
      {2, 1, {&Pictures::bang2}},
      {0, 0, {}},
      {3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bang " << c.bang << " hcbt " << c.hcbt);
    Board b;
    GameState& g = *b.g;
    g.bang = c.bang, g.hcbt = c.hcbt;
    std::vector<int> got, want;
    for (const DrawCall& d : b.draws_of(dispgrid))
      if (d.kind == DrawCall::Picture && d.x == 70 && d.y == 736) got.push_back(d.handle);
    for (auto pic : c.faces) want.push_back(g.pic.*pic);
    EXPECT_EQ(got, want);
  }
}

// Friendly chits are codes 1..49 and enemy ones 50..99: the side picks the
// numeral picture and whether the fired and moved dots show; any other code
// draws its chit alone (0 and below draw nothing).
TEST(MutBoardView, ChitSideAtTheEndsOfTheCodeRanges) {
  struct Case {
    int chit;
    std::vector<i32 Pictures::*> pics;  // in drawing order
  };
  const Case cases[] = {
      {-1, {}},
      {0, {}},
      {1, {&Pictures::chits, &Pictures::fift, &Pictures::fdot, &Pictures::mdot}},
      {49, {&Pictures::chits, &Pictures::fift, &Pictures::fdot, &Pictures::mdot}},
      {50, {&Pictures::chits, &Pictures::fifte}},
      {99, {&Pictures::chits, &Pictures::fifte}},
      {100, {&Pictures::chits}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chit " << c.chit);
    Board b;
    GameState& g = *b.g;
    g.strok = 1;
    g.mapleft = 0, g.maptop = 0;
    i32* h = g.bigstore[4][3];  // window column 4 = slot 2, row 3: (274, 209)
    h[L_CHIT] = c.chit, h[L_STR] = 7, h[L_SHOTS] = 1, h[L_MOVES] = 1;
    const std::vector<DrawCall> got = b.draws_of(dispbits);
    ASSERT_EQ(got.size(), c.pics.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].handle, g.pic.*(c.pics[i])) << "draw " << i;
      if (c.pics[i] == &Pictures::chits) {
        EXPECT_EQ(got[i].frame, c.chit);
        EXPECT_EQ(got[i].x, 274);
        EXPECT_EQ(got[i].y, 209);
      }
      if (c.pics[i] == &Pictures::fift || c.pics[i] == &Pictures::fifte) {
        EXPECT_EQ(got[i].frame, 7);
        EXPECT_EQ(got[i].x, 279);
        EXPECT_EQ(got[i].y, 214);
      }
    }
  }
}
