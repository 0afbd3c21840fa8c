// The end of the player's turn and the computer's: the side swap, what the
// turn dial and Move For Me hand over, the recount of the artillery and the
// strikes, what the end of the turn clears and what it keeps (every per-turn
// layer in the whole view window and the whole map, nothing in the window's
// spare slot and row), the cavalry release on fast ground, and where the
// Move For Me button stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "shell/turn.h"
#include "tests/support/chit_table.h"
#include "tests/support/game_fixture.h"
#include "tests/support/random_sources.h"

using namespace sk;
using support::down_at;
using support::kDialX;
using support::kDialY;

namespace {

using support::kSectorCount;
using support::kSectorOrigins;
using support::per_turn;

// Every layer 3..26 of every map hex holds `v`; the window is loaded from
// the map.
void fill_map(GameState& g, i32 v) {
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 36; ++y)
      for (int k = 3; k <= 26; ++k) g.bigstore[x][y][k] = v;
  refresh(g);
}

}  // namespace

TEST(SideSwap, EveryCodeTakesItsMirrorAnd55IsErased) {
  support::NullGame f;
  GameState& g = f.g;
  for (int n = 0; n < 100; ++n) {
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
    EXPECT_EQ(h[L_CHIT], support::expected_mirror(n)) << n;
    EXPECT_EQ(support::expected_mirror(support::expected_mirror(n)), n == 55 ? 0 : n);
    EXPECT_EQ(h[L_GROUND], 14);
    EXPECT_EQ(h[L_TRENCH], 1);
    EXPECT_EQ(h[L_TILE], 3);
    EXPECT_EQ(h[L_STR], n == 55 ? 0 : 7) << n;
    EXPECT_EQ(h[L_MARK], n == 55 ? 0 : 2) << n;
  }
  side_swap(g);
  for (int n = 0; n < 100; ++n) EXPECT_EQ(g.bigstore[n % MAPW][n / MAPW + 30][L_CHIT], n == 55 ? 0 : n);
}

TEST(SideSwap, CodesOutsideTheRangeAreErased) {
  support::NullGame f;
  GameState& g = f.g;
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
  support::NullGame f(Edition::Standard);
  GameState& g = f.g;
  g.bigstore[3][3][L_CHIT] = 37;  // friendly artillery
  g.bigstore[50][35][L_CHIT] = 36;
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
  EXPECT_EQ(g.bigrestore[3][3][L_MOVES], 2);  // snapshot before the clear
  EXPECT_EQ(g.bigstore[3][3][L_MOVES], 0);
  EXPECT_EQ(g.bigstore[3][3][L_STR], 2);
  EXPECT_EQ(g.bigstore[3][3][L_CLAIM], 1);
}

TEST(EndOfTurn, MoveForMeSwapsCountsOneTurnAndTakesNoSnapshot) {
  support::NullGame f;
  GameState& g = f.g;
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
  EXPECT_EQ(g.bigstore[2][2][L_CHIT], 54);
  EXPECT_EQ(g.bigstore[40][30][L_CHIT], 0);
  EXPECT_EQ(g.bigrestore[0][0][L_CHIT], 9);
  EXPECT_EQ(g.switch_, 0);
  EXPECT_EQ(g.cbt1, 1);  // the player's artillery is now coded 54
  end_computer_turn(g);
  EXPECT_EQ(g.bigstore[2][2][L_CHIT], 36);
  EXPECT_EQ(g.restore2[2][2][L_CHIT], 36);
  EXPECT_EQ(g.movme, 0);
  EXPECT_EQ(g.aicon2, 0);
  EXPECT_EQ(g.aicon, 1);
  EXPECT_EQ(g.da, 2);
}

TEST(EndOfTurn, TakeBackOfAPausedTurnButNotOfMoveForMe) {
  support::NullGame f;
  GameState& g = f.g;
  g.da = 1;
  g.alloy2 = 3;
  g.alloy = 5;
  f.p.left = true;
  f.p.mx = 444, f.p.my = 754;
  step_turn_dial(g);
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.alloy2, 0);
  EXPECT_EQ(g.alloy, 5);
  EXPECT_EQ(g.turn, 0);  // the same click does not end the player's turn

  g.da = 1;
  g.aicon2 = 1;
  f.p.left = true;
  step_turn_dial(g);
  EXPECT_EQ(g.da, 1);
  EXPECT_TRUE(f.p.left);  // refused without waiting
}

TEST(EndOfTurn, MidTurnCleanUps) {
  support::NullGame f;
  GameState& g = f.g;
  g.da = 1;
  g.switch_ = 2;
  g.bigstore[40][30][L_ACTED] = 1;
  g.bigstore[40][30][L_MARK] = 2;
  g.store[3][3][L_ACTED] = 1;
  g.vdrop = 1;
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
  support::NullGame f(Edition::Standard);
  GameState& g = f.g;
  struct Case {
    int x, y, code, ground;
    bool released;
  } cases[] = {
      {1, 1, 21, 96, true},  {2, 1, 79, 96, true},  {3, 1, 10, 96, false},
      {4, 1, 25, 95, false}, {16, 1, 25, 96, false},  // beyond the standard range
      {1, 11, 65, 96, false},
      // the class edges of both sides' cavalry
      {5, 1, 20, 96, false}, {6, 1, 35, 96, true}, {7, 1, 36, 96, false},
      {8, 1, 64, 96, false}, {9, 1, 65, 96, true}, {10, 1, 80, 96, false},
      {11, 1, 79, 96, true},
  };
  for (auto& c : cases) {
    g.bigstore[c.x][c.y][L_CHIT] = c.code;
    g.bigstore[c.x][c.y][L_GROUND] = c.ground;
    g.bigstore[c.x][c.y][L_ACTED] = 1;
    g.bigstore[c.x][c.y][L_CLAIM] = 1;
  }
  fast_ground_release(g);
  for (auto& c : cases) {
    EXPECT_EQ(g.bigstore[c.x][c.y][L_ACTED], c.released ? 0 : 1) << c.x << "," << c.y;
    EXPECT_EQ(g.bigstore[c.x][c.y][L_CLAIM], c.released ? 0 : 1);
  }
}


// The dial's recount: a sector with more than 2 enemy artillery chits
// keeps one fewer; 0, 1 and 2 stay. Only artillery 50..54 counts. The
// standard edition's one window charges sector 1 alone, so sectors 2..9
// show the recount after the whole turn.
TEST(DialRecount, SectorArtilleryRecountAboveTwoLosesOne) {
  struct Case {
    int sector;      // 1..9
    int artillery;   // chits 50..54 placed
    int others;      // chits 49 and 55 placed beside them
    int want;        // the count after the dial
  } const cases[] = {
      {2, 0, 2, 0}, {3, 1, 0, 1}, {4, 2, 0, 2}, {5, 3, 2, 2},
      {6, 4, 0, 3}, {7, 10, 0, 9}, {8, 2, 2, 2}, {9, 5, 0, 4},
  };
  support::NullGame t(Edition::Standard);
  GameState& g = t.g;
  for (const Case& c : cases) {
    const int x0 = kSectorOrigins[c.sector - 1][0], y0 = kSectorOrigins[c.sector - 1][1];
    for (int i = 0; i < c.artillery; ++i) support::put_chit(g, x0 + (3 * i) % 16, y0 + (i * 5) % 11, 50 + i % 5);
    for (int i = 0; i < c.others; ++i) support::put_chit(g, x0 + 15 - i, y0 + 10, i % 2 ? 49 : 55);
  }
  frame(g);
  down_at(t.p, kDialX, kDialY);
  frame(g);
  ASSERT_EQ(g.da, 2);
  for (const Case& c : cases)
    EXPECT_EQ(g.*kSectorCount[c.sector - 1], c.want) << "sector " << c.sector;
}

// The strikes the dial gives the player: the recount counts the friendly
// artillery 36..40 of the whole map afresh, once each, whatever was left
// from the count button before the click; the map's corners and top row
// and the hex the recount's last sector window shows (32, 22) included;
// other friendly codes do not count. With no strike left the strike button
// shows bang4 at (70, 736).
TEST(DialRecount, TheDialRecountsThePlayersStrikesFromNothing) {
  struct Chit {
    int x, y, code;
  };
  struct Case {
    Edition ed;
    int before;               // hcbt before the click
    std::vector<Chit> chits;  // placed on the map
    int want;                 // hcbt after the click
    int no_strike_left;       // bang4 drawn in the next frame: 1 yes, 0 no, -1 not checked
  };
  const Case cases[] = {
      {Edition::Advanced, 3, {}, 0, 1},
      {Edition::Advanced, 3, {{32, 22, 37}}, 1, 0},
      {Edition::Advanced, 0, {{32, 22, 36}, {34, 23, 40}, {50, 35, 38}}, 3, 0},
      {Edition::Advanced, 5, {{33, 30, 39}}, 1, 0},
      {Edition::Standard,
       0,
       {{1, 0, 36}, {7, 0, 40}, {50, 0, 38}, {0, 35, 37}, {50, 35, 39}, {20, 17, 36}, {9, 0, 41}, {11, 0, 35},
        {13, 0, 50}},
       6,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.ed == Edition::Advanced ? "advanced " : "standard ") << c.before
                                      << " -> " << c.want);
    support::NullGame t(c.ed, support::twenty_source());  // no hesitation
    for (const Chit& a : c.chits) support::put_chit(t.g, a.x, a.y, a.code);
    refresh(t.g);
    t.g.hcbt = c.before;
    t.idle();
    t.click(kDialX, kDialY);
    ASSERT_EQ(t.g.da, 2);
    EXPECT_EQ(t.g.hcbt, c.want);
    t.idle();
    if (c.no_strike_left >= 0) {
      EXPECT_EQ(t.of(&Pictures::bang4).size(), c.no_strike_left ? 1u : 0u);
    }
  }
}

TEST(TurnClears, DialClearsEveryWindowCellAndEveryMapHexButNotTheSpareSlotAndRow) {
  // Every layer 3..26 of every map hex holds a value (no chits: the recount
  // finds nothing); the window is loaded from the map, and its spare slot 16
  // and row 11, which the clear leaves alone, hold a value of their own.
  support::NullGame f;
  GameState& g = f.g;
  fill_map(g, 7);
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
        const int want = spare ? 9 : (per_turn(k) ? 0 : 7);
        if (g.store[c][r][k] != want && bad++ < 10)
          ADD_FAILURE() << "window slot " << c << " row " << r << " layer " << k << ": " << g.store[c][r][k]
                        << ", want " << want;
      }
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 36; ++y) {
      for (int k : support::kPerTurnLayers)
        if (g.bigstore[x][y][k] != 0 && bad++ < 10)
          ADD_FAILURE() << "map " << x << "," << y << " layer " << k << " not cleared";
      for (int k : support::kKeptLayers)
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
  support::NullGame f;
  GameState& g = f.g;
  fill_map(g, 5);
  f.p.left = true;
  f.p.mx = 650, f.p.my = 715;
  step_move_for_me(g);
  ASSERT_EQ(g.movme, 3);
  int bad = 0;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 11; ++r)
      for (int k = 3; k <= 26; ++k) {
        const int want = per_turn(k) ? 0 : 5;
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
  support::NullGame t;
  for (int x = 32; x < 48; ++x)
    for (int y = 22; y < 33; ++y) t.g.bigstore[x][y][L_MARK] = 1 + (x + y) % 3;
  t.idle();
  ASSERT_EQ(t.g.mapleft, 0);
  EXPECT_TRUE(t.of(&Pictures::burny).empty());
  t.click(420, 730);
  ASSERT_EQ(t.g.turn, 2);
  EXPECT_TRUE(t.of(&Pictures::burny).empty());
  EXPECT_TRUE(t.of(&Pictures::bones).empty());
  EXPECT_TRUE(t.of(&Pictures::coff).empty());
}

TEST(TurnClears, SwapEraseOfACodeJustPastTheTable) {
  // Code 100 is not a chit: the swap erases it with its strength and marks,
  // like every code above 99; ground, trench and tile stay.
  support::NullGame f;
  GameState& g = f.g;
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
  support::NullGame t;
  t.p.set_random(support::twenty_source());  // no hesitation
  t.set(4, 4, L_CHIT, 12);
  t.set(4, 4, L_STR, 7);
  t.idle();
  t.click(680, 715);
  for (int n = 0; n < 50 && t.g.da != 2; ++n) t.idle();
  ASSERT_EQ(t.g.da, 2);
  ASSERT_EQ(t.g.aicon, 1);
  t.hover(4, 4);
  EXPECT_EQ(t.texts_at(870, 710), std::vector<std::string>{"CPU Help"});
  t.click(420, 730);
  for (int n = 0; n < 50 && t.g.da != 2; ++n) t.idle();
  ASSERT_EQ(t.g.da, 2);
  EXPECT_EQ(t.g.aicon, 0);
  t.hover(4, 4);
  EXPECT_EQ(t.texts_at(870, 710), std::vector<std::string>{"Not Moved"});
  EXPECT_EQ(t.texts_at(870, 722), std::vector<std::string>{"Not Fired"});
}

TEST(TurnClears, DialClearsTheFiredStateOfTheChitInHandBeforeATakeBack) {
  // A chit in hand that had fired: the dial clears its fired state. A
  // paused computer turn taken back gives the turn to the player without
  // the computer's own end, so the drop that follows must still show the
  // chit unfired.
  support::NullGame f(Edition::Advanced, support::twenty_source());
  GameState& g = f.g;
  frame(g);
  g.gotit = 1;
  g.aframe = 12;
  g.fir = 1;
  g.ostr = 0;
  g.mverd = 0;
  support::start_computer_turn(f, support::hesitate_at(0, 1), {.first_frame = false, .keep_fire = true});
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
    support::NullGame f(c.ed);
    GameState& g = f.g;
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

TEST(MoveForMeButton, RightPanelButtonsStandAtTheirCorners) {
  struct Case {
    std::int32_t Pictures::*pic;
    int x, y;
  };
  const Case cases[] = {
      {&Pictures::moveme, 640, 707},    {&Pictures::reseturn, 640, 727},
      {&Pictures::minimap, 720, 707},   {&Pictures::remtrench, 720, 727},
      {&Pictures::addtrench, 720, 747},
  };
  support::NullGame t;
  t.idle();
  for (const Case& c : cases) {
    const auto drawn = t.of(c.pic);
    ASSERT_EQ(drawn.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(drawn[0].x, c.x);
    EXPECT_EQ(drawn[0].y, c.y);
  }
}
