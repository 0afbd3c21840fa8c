/*
 * Tests the turn machinery on null-platform fixtures: side_swap's mirroring of chit codes, the
 * turn dial and Move For Me steps, the cavalry release on fast ground, the posture hexes laid down
 * at startup, and the frame loop's victory flags and escape key. Each test writes hexes of
 * bigstore directly and calls refresh where a step reads the window store. It then sets the
 * pointer and the left button to the step's screen place before calling that step.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "shell/turn.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;

namespace {

using Fixture = turnflow::Null;

// Expected code after a swap: three bands, each reflected about its own centre, so 1↔99,
// 36..40↔54..50 and 41..49↔64..56; 55, 0 and anything outside 1..99 become 0.
int mirror(int n) {
  if ((n >= 1 && n <= 35) || (n >= 65 && n <= 99)) return 100 - n;
  if ((n >= 36 && n <= 40) || (n >= 50 && n <= 54)) return 90 - n;
  if ((n >= 41 && n <= 49) || (n >= 56 && n <= 64)) return 105 - n;
  return 0;
}

}  // namespace

TEST(SideSwap, EveryCodeTakesItsMirrorAnd55IsErased) {
  Fixture f;
  GameState& g = *f.g;
  for (int n = 0; n < 100; ++n) {
    // Lays the hundred codes out row by row from map row 30, one hex per code.
    i32* h = g.bigstore[n % MAPW][n / MAPW + 30];
    h[L_CHIT] = n;
    h[L_STR] = 7;
    h[L_GROUND] = 14;
    h[L_TRENCH] = 1;
    h[L_TILE] = 3;
    h[L_MARK] = 2;
  }
  side_swap(g);
  for (int n = 0; n < 100; ++n) {
    const i32* h = g.bigstore[n % MAPW][n / MAPW + 30];
    EXPECT_EQ(h[L_CHIT], mirror(n)) << n;
    // mirror undoes itself for every code except 55, which it sends to 0.
    EXPECT_EQ(mirror(mirror(n)), n == 55 ? 0 : n);
    EXPECT_EQ(h[L_GROUND], 14);
    EXPECT_EQ(h[L_TRENCH], 1);
    EXPECT_EQ(h[L_TILE], 3);
    EXPECT_EQ(h[L_STR], n == 55 ? 0 : 7) << n;
    EXPECT_EQ(h[L_MARK], n == 55 ? 0 : 2) << n;
  }
  // A second swap restores every code except 55, which the first swap erased.
  side_swap(g);
  for (int n = 0; n < 100; ++n) EXPECT_EQ(g.bigstore[n % MAPW][n / MAPW + 30][L_CHIT], n == 55 ? 0 : n);
}

TEST(SideSwap, CodesOutsideTheRangeAreErased) {
  Fixture f;
  GameState& g = *f.g;
  // A negative code, one just above 99 and one far above: each is erased, and the strength goes
  // with the chit.
  g.bigstore[50][35][L_CHIT] = -3;
  g.bigstore[50][35][L_STR] = 4;
  g.bigstore[49][35][L_CHIT] = 155;
  g.bigstore[48][35][L_CHIT] = 1000;
  side_swap(g);
  EXPECT_EQ(g.bigstore[50][35][L_CHIT], 0);
  EXPECT_EQ(g.bigstore[50][35][L_STR], 0);
  EXPECT_EQ(g.bigstore[49][35][L_CHIT], 0);
  EXPECT_EQ(g.bigstore[48][35][L_CHIT], 0);
}

TEST(EndOfTurn, DialClickHandsTheTurnOver) {
  Fixture f(Edition::Standard);
  GameState& g = *f.g;
  g.bigstore[3][3][L_CHIT] = 37;  // friendly artillery
  g.bigstore[50][35][L_CHIT] = 36;
  // Four enemy artillery in row 10, columns 0..3; the dial's recount turns these into cbt1 = 3.
  for (int i = 0; i < 4; ++i) g.bigstore[i][10][L_CHIT] = 50;  // 4 enemy artillery in sector 1
  g.bigstore[3][3][L_MOVES] = 2;
  g.bigstore[3][3][L_STR] = 2;
  g.bigstore[3][3][L_CLAIM] = 1;
  g.bang = 2;
  g.vdrop = 1;
  g.turn = 5;
  refresh(g);
  f.p.left = true;
  f.p.mx = 420, f.p.my = 730;
  step_turn_dial(g);
  EXPECT_EQ(g.da, 1);
  EXPECT_EQ(g.turn, 7);
  EXPECT_EQ(g.bbbb, 1);
  EXPECT_EQ(g.bang, 1);
  EXPECT_EQ(g.vdrop, 0);
  EXPECT_EQ(g.maptim, 200);  // standard edition only
  EXPECT_EQ(g.hcbt, 2);
  EXPECT_EQ(g.cbt1, 3);  // 4 lowered by one
  EXPECT_EQ(g.cbt2, 0);
  EXPECT_EQ(g.mapleft, 32);
  EXPECT_EQ(g.maptop, 22);
  EXPECT_EQ(g.switch_, 1);
  // bigrestore holds the moves from before the dial cleared them; strength and claim survive the
  // clear.
  EXPECT_EQ(g.bigrestore[3][3][L_MOVES], 2);  // snapshot before the clear
  EXPECT_EQ(g.bigstore[3][3][L_MOVES], 0);
  EXPECT_EQ(g.bigstore[3][3][L_STR], 2);
  EXPECT_EQ(g.bigstore[3][3][L_CLAIM], 1);
}

TEST(EndOfTurn, MoveForMeSwapsCountsOneTurnAndTakesNoSnapshot) {
  Fixture f;
  GameState& g = *f.g;
  g.bigstore[2][2][L_CHIT] = 36;
  g.bigstore[40][30][L_CHIT] = 55;
  g.bigrestore[0][0][L_CHIT] = 9;
  refresh(g);  // the window holds the map, as after the frame's drawing
  f.p.left = true;
  f.p.mx = 650, f.p.my = 715;
  step_move_for_me(g);
  EXPECT_EQ(g.da, 1);
  EXPECT_EQ(g.movme, 3);
  EXPECT_EQ(g.aicon, 1);
  EXPECT_EQ(g.aicon2, 1);
  EXPECT_EQ(g.turn, 1);
  // Friendly 36 becomes 90 - 36 = 54, the 55 is erased, and the snapshot is left alone.
  EXPECT_EQ(g.bigstore[2][2][L_CHIT], 54);
  EXPECT_EQ(g.bigstore[40][30][L_CHIT], 0);
  EXPECT_EQ(g.bigrestore[0][0][L_CHIT], 9);
  EXPECT_EQ(g.switch_, 0);
  EXPECT_EQ(g.cbt1, 1);  // the player's artillery is now coded 54
  // Ending the computer's turn swaps back (54 → 36), and restore2 holds the swapped-back map.
  end_computer_turn(g);
  EXPECT_EQ(g.bigstore[2][2][L_CHIT], 36);
  EXPECT_EQ(g.restore2[2][2][L_CHIT], 36);
  EXPECT_EQ(g.movme, 0);
  EXPECT_EQ(g.aicon2, 0);
  EXPECT_EQ(g.aicon, 1);
  EXPECT_EQ(g.da, 2);
}

TEST(EndOfTurn, TakeBackOfAPausedTurnButNotOfMoveForMe) {
  Fixture f;
  GameState& g = *f.g;
  g.da = 1;
  g.alloy2 = 3;
  g.alloy = 5;
  f.p.left = true;
  f.p.mx = 444, f.p.my = 754;
  // With da 1, a click at (444, 754) takes the turn back: da becomes 2, alloy2 is zeroed and alloy
  // is kept.
  step_turn_dial(g);
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.alloy2, 0);
  EXPECT_EQ(g.alloy, 5);
  EXPECT_EQ(g.turn, 0);  // the same click does not end the player's turn

  g.da = 1;
  g.aicon2 = 1;
  f.p.left = true;
  // While aicon2 is set the same click is refused, and the button stays down because the step
  // returns before it waits for the release.
  step_turn_dial(g);
  EXPECT_EQ(g.da, 1);
  EXPECT_TRUE(f.p.left);  // refused without waiting
}

TEST(EndOfTurn, MidTurnCleanUps) {
  Fixture f;
  GameState& g = *f.g;
  g.da = 1;
  g.switch_ = 2;
  g.bigstore[40][30][L_ACTED] = 1;
  g.bigstore[40][30][L_MARK] = 2;
  g.store[3][3][L_ACTED] = 1;
  g.vdrop = 1;
  // With no button down and da 1, the step still cleans up: switch_ goes from 2 to 4, the acted
  // layer is zeroed in map and window, and vdrop is reset, but marks stay. With switch_ 3 the
  // marks are cleared instead.
  step_turn_dial(g);
  EXPECT_EQ(g.switch_, 4);
  EXPECT_EQ(g.bigstore[40][30][L_ACTED], 0);
  EXPECT_EQ(g.bigstore[40][30][L_MARK], 2);
  EXPECT_EQ(g.store[3][3][L_ACTED], 0);
  EXPECT_EQ(g.vdrop, 0);

  g.switch_ = 3;
  g.bigstore[40][30][L_MARK] = 2;
  step_turn_dial(g);
  EXPECT_EQ(g.switch_, 3);
  EXPECT_EQ(g.bigstore[40][30][L_MARK], 0);
}

TEST(FastGround, CavalryOfBothSidesIsReleased) {
  Fixture f(Edition::Standard);
  GameState& g = *f.g;
  struct Case {
    int x, y, code, ground;
    bool released;
  } cases[] = {
      {1, 1, 21, 96, true},  {2, 1, 79, 96, true},  {3, 1, 10, 96, false},
      {4, 1, 25, 95, false}, {16, 1, 25, 96, false},  // beyond the standard range
      {1, 11, 65, 96, false},
  };
  for (auto& c : cases) {
    g.bigstore[c.x][c.y][L_CHIT] = c.code;
    g.bigstore[c.x][c.y][L_GROUND] = c.ground;
    g.bigstore[c.x][c.y][L_ACTED] = 1;
    g.bigstore[c.x][c.y][L_CLAIM] = 1;
  }
  // Only hexes with cavalry (21, 79) on ground 96 inside the standard area lose both acted and
  // claim; code 10, ground 95, column 16 and the hex at (1, 11) keep theirs.
  fast_ground_release(g);
  for (auto& c : cases) {
    EXPECT_EQ(g.bigstore[c.x][c.y][L_ACTED], c.released ? 0 : 1) << c.x << "," << c.y;
    EXPECT_EQ(g.bigstore[c.x][c.y][L_CLAIM], c.released ? 0 : 1);
  }
}

TEST(Startup, PostureHexesPerEdition) {
  Fixture adv(Edition::Advanced), std_(Edition::Standard);
  int na = 0, ns = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      na += adv.g->bigstore[x][y][L_GROUND] == 10;
      ns += std_.g->bigstore[x][y][L_GROUND] == 10;
    }
  EXPECT_EQ(na, 21);
  EXPECT_EQ(ns, 1);
  EXPECT_EQ(adv.g->store[0][0][L_GROUND], 10);
  // Slot s below 8 holds map column 2s, so slot 4 is column 8; slot 9's x is 94 + 120 * (9 - 8).
  EXPECT_EQ(adv.g->store[4][0][L_GROUND], 10);  // map (8,0)
  EXPECT_EQ(adv.g->store[0][6][L_GROUND], 10);  // map (0,6)
  EXPECT_EQ(std_.g->store[4][0][L_GROUND], 0);
  EXPECT_EQ(adv.g->store[9][3][L_X], 94 + 120);
  EXPECT_EQ(adv.g->store[9][3][L_Y], 54 + 62 * 3);
}

TEST(Frame, VictoryFlagsAndEscape) {
  Fixture f;
  GameState& g = *f.g;
  g.bigstore[30][30][L_CHIT] = 5;
  g.bigstore[30][30][L_GROUND] = 13;
  g.bigstore[31][30][L_CHIT] = 60;
  g.bigstore[31][30][L_GROUND] = 12;
  g.bigstore[32][30][L_GROUND] = 13;
  // Three frames: the friendly 5 turns its ground 13 into 12, the enemy 60 turns 12 into 13, and
  // the empty 13 stays; hangon is set to 1500. Escape makes run_loop return 0.
  EXPECT_EQ(run_loop(g, 3), 3);
  EXPECT_EQ(g.bigstore[30][30][L_GROUND], 12);
  EXPECT_EQ(g.bigstore[31][30][L_GROUND], 13);
  EXPECT_EQ(g.bigstore[32][30][L_GROUND], 13);
  EXPECT_EQ(g.hangon, 1500);
  f.p.hits[plat::KEY_ESCAPE] = 1;
  EXPECT_EQ(run_loop(g, 3), 0);
}
