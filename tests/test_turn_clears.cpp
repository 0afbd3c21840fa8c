// What the end of the player's turn clears and what it keeps: every
// per-turn layer in the whole view window and the whole map, nothing in the
// window's spare slot and row, and the battle marks that the frame of the
// click would otherwise still draw from the window the recount left behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "shell/turn.h"
#include "tests/test_shell_fixture.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;

namespace {

// The layers every end of the player's turn zeroes, and the ones it keeps.
constexpr int kCleared[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24};
constexpr int kKept[] = {3, 5, 15, 20, 25, 26};

bool cleared(int k) {
  for (int l : kCleared)
    if (l == k) return true;
  return false;
}

}  // namespace

TEST(TurnClears, DialClearsEveryWindowCellAndEveryMapHexButNotTheSpareSlotAndRow) {
  // Every layer 3..26 of every map hex holds a value (no chits: the recount
  // finds nothing); the window is loaded from the map, and its spare slot 16
  // and row 11, which the clear leaves alone, hold a value of their own.
  turnflow::Null f;
  GameState& g = *f.g;
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 36; ++y)
      for (int k = 3; k <= 26; ++k) g.bigstore[x][y][k] = 7;
  refresh(g);
  for (int c = 0; c < 17; ++c)
    for (int r = 0; r < 12; ++r)
      if (c == 16 || r == 11)
        for (int k = 2; k <= 26; ++k) g.store[c][r][k] = 9;
  f.p.left = true;
  f.p.mx = 420, f.p.my = 730;
  step_turn_dial(g);
  ASSERT_EQ(g.da, 1);
  ASSERT_EQ(g.mapleft, 32);
  ASSERT_EQ(g.maptop, 22);

  int bad = 0;
  for (int c = 0; c < 17; ++c)
    for (int r = 0; r < 12; ++r)
      for (int k = 3; k <= 26; ++k) {
        const bool spare = c == 16 || r == 11;
        const int want = spare ? 9 : (cleared(k) ? 0 : 7);
        if (g.store[c][r][k] != want && bad++ < 10)
          ADD_FAILURE() << "window slot " << c << " row " << r << " layer " << k << ": " << g.store[c][r][k]
                        << ", want " << want;
      }
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 36; ++y) {
      for (int k : kCleared)
        if (g.bigstore[x][y][k] != 0 && bad++ < 10)
          ADD_FAILURE() << "map " << x << "," << y << " layer " << k << " not cleared";
      for (int k : kKept)
        if (g.bigstore[x][y][k] != 7 && bad++ < 10)
          ADD_FAILURE() << "map " << x << "," << y << " layer " << k << " lost";
      // The before-turn snapshot keeps the layers of the turn just ended.
      for (int k = 3; k <= 26; ++k)
        if (g.bigrestore[x][y][k] != 7 && bad++ < 10)
          ADD_FAILURE() << "snapshot " << x << "," << y << " layer " << k << ": " << g.bigrestore[x][y][k];
    }
  EXPECT_EQ(bad, 0);
}

TEST(TurnClears, MoveForMeClearsTheWholeWindowToo) {
  turnflow::Null f;
  GameState& g = *f.g;
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 36; ++y)
      for (int k = 3; k <= 26; ++k) g.bigstore[x][y][k] = 5;
  refresh(g);
  f.p.left = true;
  f.p.mx = 650, f.p.my = 715;
  step_move_for_me(g);
  ASSERT_EQ(g.movme, 3);
  int bad = 0;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 11; ++r)
      for (int k = 3; k <= 26; ++k) {
        const int want = cleared(k) ? 0 : 5;
        if (g.store[c][r][k] != want && bad++ < 10)
          ADD_FAILURE() << "window slot " << c << " row " << r << " layer " << k << ": " << g.store[c][r][k];
      }
  EXPECT_EQ(bad, 0);
}

TEST(TurnClears, NoBattleMarkIsDrawnInTheFrameOfTheDialClick) {
  // The recount leaves the window over the map at (32, 22); the marks of
  // the turn just ended are cleared there before the marks are drawn later
  // in the frame. Marks 1, 2, 3 lie on every hex of that part of the map,
  // outside the player's own window at (0, 0).
  shelltest::Shell t;
  for (int x = 32; x < 48; ++x)
    for (int y = 22; y < 33; ++y) t.s.bigstore[x][y][L_MARK] = 1 + (x + y) % 3;
  t.idle();
  ASSERT_EQ(t.s.mapleft, 0);
  EXPECT_TRUE(t.of(&Pictures::burny).empty());
  t.click(420, 730);
  ASSERT_EQ(t.s.turn, 2);
  EXPECT_TRUE(t.of(&Pictures::burny).empty());
  EXPECT_TRUE(t.of(&Pictures::bones).empty());
  EXPECT_TRUE(t.of(&Pictures::coff).empty());
}

TEST(TurnClears, SwapEraseOfACodeJustPastTheTable) {
  // Code 100 is not a chit: the swap erases it with its strength and marks,
  // like every code above 99; ground, trench and tile stay.
  turnflow::Null f;
  GameState& g = *f.g;
  i32* h = g.bigstore[47][33];
  h[L_CHIT] = 100;
  h[L_STR] = 6;
  h[L_MARK] = 2;
  h[L_GROUND] = 12;
  h[L_TRENCH] = 1;
  side_swap(g);
  EXPECT_EQ(h[L_CHIT], 0);
  EXPECT_EQ(h[L_STR], 0);
  EXPECT_EQ(h[L_MARK], 0);
  EXPECT_EQ(h[L_GROUND], 12);
  EXPECT_EQ(h[L_TRENCH], 1);
}

TEST(TurnClears, DialAfterMoveForMeLiftsTheCpuHelp) {
  // Move For Me leaves the computer helping through the next player turn;
  // ending that turn with the dial lifts it, and the hover panel reads
  // "Not Moved" again for an unmoved chit.
  shelltest::Shell t;
  t.p.set_random(std::make_unique<turnflow::TwentyRandom>());  // no hesitation
  t.set(4, 4, L_CHIT, 12);
  t.set(4, 4, L_STR, 7);
  t.idle();
  t.click(680, 715);
  for (int n = 0; n < 50 && t.s.da != 2; ++n) t.idle();
  ASSERT_EQ(t.s.da, 2);
  ASSERT_EQ(t.s.aicon, 1);
  t.hover(4, 4);
  EXPECT_EQ(t.texts_at(870, 710), std::vector<std::string>{"CPU Help"});
  t.click(420, 730);
  for (int n = 0; n < 50 && t.s.da != 2; ++n) t.idle();
  ASSERT_EQ(t.s.da, 2);
  EXPECT_EQ(t.s.aicon, 0);
  t.hover(4, 4);
  EXPECT_EQ(t.texts_at(870, 710), std::vector<std::string>{"Not Moved"});
  EXPECT_EQ(t.texts_at(870, 722), std::vector<std::string>{"Not Fired"});
}

TEST(TurnClears, DialClearsTheFiredStateOfTheChitInHandBeforeATakeBack) {
  // A chit in hand that had fired: the dial clears its fired state. A
  // paused computer turn taken back gives the turn to the player without
  // the computer's own end, so the drop that follows must still show the
  // chit unfired.
  turnflow::Null f(Edition::Advanced, std::make_unique<turnflow::TwentyRandom>());
  auto& rnd = static_cast<turnflow::TwentyRandom&>(f.p.random());
  GameState& g = *f.g;
  frame(g);
  g.gotit = 1;
  g.aframe = 12;
  g.fir = 1;
  g.ostr = 0;
  g.mverd = 0;
  rnd.twenty = turnflow::hesitate_at(0, 1);
  f.p.mx = 420, f.p.my = 730, f.p.left = true;
  frame(g);
  ASSERT_EQ(g.da, 1);
  EXPECT_EQ(g.fir, 0);
  f.p.mx = 420, f.p.my = 730, f.p.left = true;  // the take-back
  frame(g);
  ASSERT_EQ(g.da, 2);
  frame(g);
  EXPECT_EQ(g.fir, 0);
  EXPECT_EQ(g.gotit, 1);
}

TEST(TurnClears, CavalryReleaseReachesEveryEdgeOfItsArea) {
  // edition, column, row -> released; cavalry 30 on fast ground everywhere.
  struct Case {
    Edition ed;
    int x, y;
    bool released;
  };
  const Case cases[] = {
      {Edition::Standard, 0, 0, true},    {Edition::Standard, 15, 10, true}, {Edition::Standard, 0, 10, true},
      {Edition::Standard, 15, 0, true},   {Edition::Standard, 16, 10, false}, {Edition::Standard, 15, 11, false},
      {Edition::Advanced, 0, 0, true},    {Edition::Advanced, 50, 35, true}, {Edition::Advanced, 0, 35, true},
      {Edition::Advanced, 50, 0, true},   {Edition::Advanced, 16, 11, true},
  };
  for (const Case& c : cases) {
    turnflow::Null f(c.ed);
    GameState& g = *f.g;
    i32* h = g.bigstore[c.x][c.y];
    h[L_CHIT] = 30;
    h[L_GROUND] = 96;
    h[L_ACTED] = 2;
    h[L_CLAIM] = 1;
    h[L_MOVES] = 3;
    fast_ground_release(g);
    EXPECT_EQ(h[L_ACTED], c.released ? 0 : 2) << c.x << "," << c.y;
    EXPECT_EQ(h[L_CLAIM], c.released ? 0 : 1) << c.x << "," << c.y;
    EXPECT_EQ(h[L_MOVES], 3);
  }
}
