// The board tools the right panel switches: the trench modes, the
// bulldozer and the player's artillery strike; which mode takes a board
// click, where they reach (the hidden row-10 cells, not the panel strip,
// not the spare cells behind the window), the strike's kill rule, and
// loaded strengths and shot counts stepped as 32-bit numbers.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;

namespace {

constexpr int kAddTrench[2] = {750, 757};
constexpr int kRemoveTrench[2] = {750, 737};

// Everything a panel control may cancel, set to a value it never writes.
void dirty(GameState& g) {
  g.gotit = g.gotit2 = g.chitit = g.chitit2 = 1;
  g.bang = g.bull = 2;
  g.hcbt = 3, g.target = 1, g.fir = 4, g.flag = g.flag2 = 1;
  g.fdist = 150, g.fx = 94, g.fy = 54, g.zflag = 7, g.cbt = 5, g.ostr = 6;
}

// A board point that the pick snaps to window cell (slot, row); the hidden
// cells of row 10 are reached just above the panel strip.
std::pair<int, int> board_at(NullGame& t, int slot, int row) {
  const int x = t.g.store[slot][row][L_X] + 20, y = t.g.store[slot][row][L_Y];
  return {x, row == 10 && slot >= 8 ? y + 11 : y + 41};
}

// Every layer of the spare slot (16) and the spare row (11).
std::vector<i32> spare(const GameState& g) {
  std::vector<i32> out;
  for (int r = 0; r < 12; ++r)
    for (int k = 0; k < LAYERS; ++k) out.push_back(g.store[16][r][k]);
  for (int c = 0; c < 17; ++c)
    for (int k = 0; k < LAYERS; ++k) out.push_back(g.store[c][11][k]);
  return out;
}

}  // namespace

// -------------------------------------------------------------- all the tools

TEST(BoardTools, TrenchThenBulldozerThenStrikeTakeABoardClick) {
  NullGame t;
  t.set(3, 3, L_CHIT, 60);
  t.set(3, 3, L_STR, 3);
  t.set(3, 3, L_GROUND, 4);
  t.idle();
  // All three modes on: the trench click takes it.
  t.click(750, 757);
  t.g.bull = 2, t.g.bang = 2, t.g.hcbt = 2;
  t.click(board_at(t, 3, 3));
  EXPECT_EQ(t.cell(3, 3)[L_TRENCH], 1);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 60);
  EXPECT_EQ(t.cell(3, 3)[L_STR], 3);
  EXPECT_EQ(t.g.addt, 0);
  // Bulldozer and strike on: the bulldozer takes it, the strike is not used.
  t.g.bull = 2, t.g.bang = 2, t.g.hcbt = 2;
  t.click(board_at(t, 3, 3));
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  EXPECT_EQ(t.cell(3, 3)[L_GROUND], 0);
  EXPECT_EQ(t.cell(3, 3)[L_TRENCH], 0);
  EXPECT_EQ(t.g.hcbt, 2);
  EXPECT_EQ(t.g.bull, 2);
}

TEST(BoardTools, StrikeAndBulldozerReachTheHiddenRow) {
  NullGame t;
  t.set(9, 10, L_CHIT, 70);
  t.set(9, 10, L_STR, 2);
  t.set(10, 10, L_CHIT, 71);
  t.set(10, 10, L_GROUND, 3);
  t.idle();
  t.g.hcbt = 1, t.g.bang = 2;
  t.click(board_at(t, 9, 10));
  EXPECT_EQ(t.cell(9, 10)[L_STR], 1);
  EXPECT_EQ(t.cell(9, 10)[L_MARK], 1);
  EXPECT_EQ(t.g.hcbt, 0);
  t.g.bull = 2;
  t.click(board_at(t, 10, 10));
  EXPECT_EQ(t.cell(10, 10)[L_CHIT], 0);
  EXPECT_EQ(t.cell(10, 10)[L_GROUND], 0);
}

// Where the board tools stop: a press at y 699 still reaches the hidden
// row-10 cell of an odd column, one at y 700 is the panel strip's.

TEST(BoardTools, ReachRow10AtY699ButNotAtY700) {
  // A press at x 120 lies over window column 1 (slot 8); from y 681 on it
  // snaps to that column's hidden row-10 cell.
  struct Tool {
    const char* name;
    int addt, bull, bang;
  };
  const Tool tools[] = {{"add trench", 1, 1, 1}, {"remove trench", 2, 1, 1}, {"bulldozer", 0, 2, 1}, {"strike", 0, 1, 2}};
  for (const Tool& tool : tools)
    for (int y : {699, 700}) {
      SCOPED_TRACE(::testing::Message() << tool.name << " y " << y);
      NullGame t;
      t.set(8, 10, L_CHIT, 70);
      t.set(8, 10, L_STR, 3);
      t.set(8, 10, L_TRENCH, tool.addt == 2 ? 1 : 0);
      t.idle();
      t.g.addt = tool.addt, t.g.bull = tool.bull, t.g.bang = tool.bang, t.g.hcbt = 3;
      const int waits = t.p.waits;
      t.click(120, y);
      const bool acted = y == 699;
      const i32* h = t.cell(8, 10);
      if (tool.addt == 1) {
        EXPECT_EQ(h[L_TRENCH], acted ? 1 : 0);
      }
      if (tool.addt == 2) {
        EXPECT_EQ(h[L_TRENCH], acted ? 0 : 1);
      }
      if (tool.addt) {
        EXPECT_EQ(t.g.addt, acted ? 0 : tool.addt);
        EXPECT_EQ(t.g.hcbt, acted ? 0 : 3);  // the click's panel reset
      }
      if (tool.bull == 2) {
        EXPECT_EQ(h[L_CHIT], acted ? 0 : 70);
      }
      if (tool.bang == 2) {
        EXPECT_EQ(h[L_STR], acted ? 2 : 3);
        EXPECT_EQ(t.g.hcbt, acted ? 2 : 3);
      }
      if (!acted) {
        EXPECT_EQ(t.p.waits, waits) << "a press on the strip is not waited for";
      }
    }
}

// The board tools write only the window's own cells: the spare column slot
// and the spare row behind the window stay as they were, whatever the click
// does to the cells in view.

TEST(BoardTools, LeaveTheSpareCellsAlone) {
  struct Case {
    const char* tool;
    int bx, by;  // the mode's button, or 0 for a mode set directly
    int bull, bang, hcbt;
  };
  const Case cases[] = {
      {"add trench", 750, 757, 1, 1, 0},
      {"remove trench", 750, 737, 1, 1, 0},
      {"bulldozer", 0, 0, 2, 1, 0},
      {"strike", 0, 0, 1, 2, 3},
      {"count", 140, 750, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    NullGame t;
    // A chit in the corner cells next to the spare ones.
    for (auto [slot, row] : {std::pair{15, 9}, {7, 10}, {15, 0}, {0, 10}}) {
      t.set(slot, row, L_CHIT, 60);
      t.set(slot, row, L_STR, 2);
    }
    t.set(15, 9, L_CHIT, 38);
    t.idle();
    const std::vector<i32> before = spare(t.g);
    if (c.bx) t.click(c.bx, c.by);
    if (c.bx != 140) {
      t.g.bull = c.bull, t.g.bang = c.bang;
      if (c.hcbt) t.g.hcbt = c.hcbt;
      t.click(t.on(7, 10));
    }
    EXPECT_EQ(spare(t.g), before);
    t.idle();
    EXPECT_EQ(spare(t.g), before);
  }
}

// ---------------------------------------------------------------- trenches

TEST(TrenchModes, AddModeDigsTheHexUnderTheReleaseAndMarksTheWindowActed) {
  NullGame t;
  t.click(kAddTrench[0], kAddTrench[1]);
  EXPECT_EQ(t.g.addt, 1);
  // The cursor follows the mouse from the frame of the press on.
  ASSERT_EQ(t.of(&Pictures::addtrench).size(), 2u);  // the button face and the cursor
  EXPECT_EQ(t.of(&Pictures::addtrench)[1].x, kAddTrench[0]);
  EXPECT_EQ(t.of(&Pictures::addtrench)[1].y, kAddTrench[1]);

  t.set(9, 4, L_CHIT, 60);  // the trench goes under any chit
  t.idle();
  t.click(t.on(9, 4));
  EXPECT_EQ(t.g.addt, 0);
  EXPECT_EQ(t.cell(9, 4)[L_TRENCH], 1);
  EXPECT_EQ(t.cell(9, 4)[L_CHIT], 60);
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) {
      EXPECT_EQ(t.cell(c, r)[L_ACTED], 1) << c << "," << r;
      if (c != 9 || r != 4) {
        EXPECT_EQ(t.cell(c, r)[L_TRENCH], 0);
      }
    }
  t.idle();  // the commit carries it into the map
  EXPECT_EQ(t.map_hex(9, 4)[L_TRENCH], 1);
  EXPECT_TRUE(t.of(&Pictures::addtrench).size() == 1u);  // cursor gone

  // Remove mode: the trench goes, nothing is marked acted.
  t.click(kRemoveTrench[0], kRemoveTrench[1]);
  EXPECT_EQ(t.g.addt, 2);
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) t.set(c, r, L_ACTED, 0);
  t.click(t.on(9, 4));
  EXPECT_EQ(t.g.addt, 0);
  EXPECT_EQ(t.cell(9, 4)[L_TRENCH], 0);
  EXPECT_EQ(t.cell(0, 0)[L_ACTED], 0);
}

TEST(TrenchModes, ClickOffTheWindowKeepsTheModeAndTheComputerTurnRefusesIt) {
  NullGame t;
  t.click(kAddTrench[0], kAddTrench[1]);
  t.click(10, 300);  // left of every window column: no hex
  EXPECT_EQ(t.g.addt, 1);
  // While the computer plays, the click is not taken and does not wait:
  // the button is still down for the handlers after it.
  t.g.da = 1;
  const auto at = t.on(3, 3);
  t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
  step_right_panel(t.g);
  EXPECT_EQ(t.g.addt, 1);
  EXPECT_TRUE(t.p.left);
  EXPECT_EQ(t.cell(3, 3)[L_TRENCH], 0);
}

TEST(TrenchModes, DigClickAlsoClearsZflagAndCbtButFillClickDoesNot) {
  for (int mode : {1, 2}) {
    NullGame t;
    t.idle();
    dirty(t.g);
    t.g.gotit = t.g.gotit2 = t.g.chitit = t.g.chitit2 = 0;  // else the board click goes to them
    t.g.addt = mode;
    const auto at = t.on(2, 2);
    t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
    step_right_panel(t.g);
    SCOPED_TRACE(mode);
    EXPECT_EQ(t.g.addt, 0);
    EXPECT_EQ(t.g.fir, 0);
    EXPECT_EQ(t.g.fdist, 0);
    EXPECT_EQ(t.g.zflag, mode == 1 ? 0 : 7);
    EXPECT_EQ(t.g.cbt, mode == 1 ? 0 : 5);
    EXPECT_EQ(t.g.ostr, 6);
  }
}

// --------------------------------------------------------------- bulldozer

TEST(Bulldozer, ClearsLayers2To25OfTheHexAndStaysOn) {
  NullGame t;
  for (int k = 2; k < LAYERS; ++k) t.set(10, 3, k, 9);
  t.set(10, 3, L_CHIT, 20);
  t.g.bull = 2;
  t.g.gotit = 1;  // the guard drops the hand every frame while the mode is on
  t.idle();
  EXPECT_EQ(t.g.gotit, 0);
  t.click(t.on(10, 3));
  const i32* c = t.cell(10, 3);
  for (int k = 2; k <= 25; ++k) EXPECT_EQ(c[k], 0) << k;
  EXPECT_EQ(c[26], 9);
  EXPECT_EQ(t.g.bull, 2);
  EXPECT_EQ(t.cell(10, 4)[L_CHIT], 0);
  EXPECT_EQ(t.map_hex(10, 4)[L_CHIT], 0);
}

// A bulldozer click leaves the hand empty: in the next frame no chit follows
// the pointer, and the next board click bulldozes again instead of dropping
// a chit.

// A bulldozer click leaves the hand empty: in the next frame no chit follows
// the pointer, and the next board click bulldozes again instead of dropping
// a chit.
TEST(Bulldozer, AClickLeavesNothingInHand) {
  NullGame t;
  t.set(3, 3, L_CHIT, 60);
  t.set(3, 3, L_STR, 3);
  t.idle();
  t.g.bull = 2, t.g.aframe = 12;
  const auto [x, y] = t.on(3, 3);
  t.click(x, y);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  EXPECT_EQ(t.g.gotit, 0);
  t.idle(x, y);
  for (const DrawCall& c : t.of(&Pictures::chits)) EXPECT_FALSE(c.x == x - 29 && c.y == y - 21) << "a chit at the pointer";
  t.click(x, y);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  EXPECT_EQ(t.g.bull, 2);
}

// ---------------------------------------------------------- artillery strike

// The artillery strike hits enemy chits only, codes 50 to 99 with both ends
// (a friendly chit or a code past the range takes no strike, keeps the mode
// on and uses no strike).

TEST(ArtilleryStrike, OnlyCodes50To99AreHit) {
  struct Case {
    int code;
    bool hit;
  };
  const Case cases[] = {{1, false},  {36, false}, {49, false}, {50, true},
                        {51, true},  {70, true},  {98, true},  {99, true},
                        {100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    NullGame t;
    t.set(5, 4, L_CHIT, c.code);
    t.set(5, 4, L_STR, 3);
    t.idle();
    t.g.hcbt = 3, t.g.bang = 2;
    const auto [x, y] = t.on(5, 4);
    t.click(x, y);
    const i32* h = t.cell(5, 4);
    EXPECT_EQ(h[L_CHIT], c.code);
    EXPECT_EQ(h[L_STR], c.hit ? 2 : 3);
    EXPECT_EQ(h[L_MARK], c.hit ? 1 : 0);
    EXPECT_EQ(t.g.hcbt, c.hit ? 2 : 3);
    EXPECT_EQ(t.g.bang, c.hit ? 1 : 2);
  }
}

TEST(ArtilleryStrike, AStrikeRemovesTheChitOnlyAtExactlyZero) {
  struct Case {
    int strength, left;
    bool removed;
  };
  const Case cases[] = {{3, 2, false}, {2, 1, false}, {1, 0, true}, {0, -1, false}, {-2, -3, false}};
  // Layers a kill clears, and those it keeps.
  const int cleared[] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24};
  const int kept[] = {3, 20, 25, 26};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    NullGame t;
    for (int k = 2; k <= 26; ++k) t.set(5, 4, k, 40 + k);
    t.set(5, 4, L_CHIT, 66);
    t.set(5, 4, L_STR, c.strength);
    t.idle();
    t.g.hcbt = 3, t.g.bang = 2;
    t.click(board_at(t, 5, 4));
    EXPECT_EQ(t.g.hcbt, 2);
    EXPECT_EQ(t.g.bang, 1);
    const i32* h = t.cell(5, 4);
    if (c.removed) {
      for (int k : cleared) EXPECT_EQ(h[k], 0) << "layer " << k;
    } else {
      EXPECT_EQ(h[L_CHIT], 66);
      EXPECT_EQ(h[L_STR], c.left);
      EXPECT_EQ(h[L_MARK], 1);
    }
    for (int k : kept) EXPECT_EQ(h[k], 40 + k) << "layer " << k;
  }
}

TEST(ArtilleryStrike, HitDraws176NumbersMarksTheChitAndEndsTheMode) {
  NullGame t;
  t.set(6, 2, L_CHIT, 70);
  t.set(6, 2, L_STR, 2);
  t.g.hcbt = 2;
  t.g.bang = 2;
  t.idle();
  plat::RecordingRandom& rec = t.record_draws();
  t.click(t.on(6, 2));
  int strike_draws = 0;
  for (const plat::DrawRecord& d : rec.log()) strike_draws += d.a == 1 && d.b == 3;
  EXPECT_EQ(strike_draws, 176);
  EXPECT_EQ(t.cell(6, 2)[L_STR], 1);
  EXPECT_EQ(t.cell(6, 2)[L_MARK], 1);
  EXPECT_EQ(t.g.hcbt, 1);
  EXPECT_EQ(t.g.bang, 1);
  // The battle mark is drawn later in the same frame.
  EXPECT_FALSE(t.of(&Pictures::burny).empty());

  // A second strike kills it: the hex keeps ground, trench and tile only.
  t.idle();
  t.g.bang = 2;
  t.set(6, 2, L_GROUND, 14);
  t.set(6, 2, L_TRENCH, 1);
  t.set(6, 2, L_TILE, 5);
  t.set(6, 2, L_MOVES, 1);
  t.click(t.on(6, 2));
  const i32* c = t.cell(6, 2);
  EXPECT_EQ(c[L_CHIT], 0);
  EXPECT_EQ(c[L_STR], 0);
  EXPECT_EQ(c[L_MARK], 0);
  EXPECT_EQ(c[L_MOVES], 0);
  EXPECT_EQ(c[L_GROUND], 14);
  EXPECT_EQ(c[L_TRENCH], 1);
  EXPECT_EQ(c[L_TILE], 5);
  EXPECT_EQ(t.g.hcbt, 0);
}

TEST(ArtilleryStrike, MissKeepsTheModeAndNoStrikeLeftHoldsItOff) {
  NullGame t;
  t.set(6, 2, L_CHIT, 12);  // friendly: no strike
  t.g.hcbt = 1;
  t.g.bang = 2;
  t.idle();
  plat::RecordingRandom& rec = t.record_draws();
  t.click(t.on(6, 2));
  EXPECT_EQ(rec.log().size(), 177u);  // the frame's own draw and the 176 of the scan
  EXPECT_EQ(t.g.bang, 2);
  EXPECT_EQ(t.g.hcbt, 1);
  EXPECT_EQ(t.cell(6, 2)[L_STR], t.map_hex(6, 2)[L_STR]);
  ASSERT_EQ(t.of(&Pictures::bang3).size(), 1u);  // the strike cursor stays
  EXPECT_EQ(t.of(&Pictures::bang3)[0].x, t.p.mx - 10);

  // A release that snaps to no hex draws nothing.
  rec.clear();
  t.click(10, 300);
  EXPECT_EQ(rec.log().size(), 1u);

  t.g.hcbt = 0;
  t.idle();
  EXPECT_EQ(t.g.bang, 1);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
}

// ------------------------------------------------------------ loaded values

// A saved battle can bring in any strength and shot count: the strike and
// the shot step them as 32-bit two's-complement numbers.
namespace {

using LoadedStrikeAndShot = support::LoadedBattleTest;

}  // namespace

TEST_F(LoadedStrikeAndShot, PlayersStrikeAndShotStepLoadedLayers) {
  // The strike removes a chit only when it leaves strength exactly 0; the
  // shooter's shots-fired layer counts one more shot.
  const struct {
    std::int32_t str, after;
    bool stays;
  } strikes[] = {{kMin, kMax, true}, {1, 0, false}, {0, -1, true}, {kMax, kMax - 1, true}};
  for (const auto& c : strikes) {
    SCOPED_TRACE("strike on strength " + std::to_string(c.str));
    NullGame t;
    support::SavedBattle b;
    b.cell(6, 2, L_CHIT) = 85;
    b.cell(6, 2, L_STR) = c.str;
    load(t, b);
    t.g.bang = 2, t.g.hcbt = 1;
    t.click(t.on(6, 2));
    EXPECT_EQ(t.cell(6, 2)[L_CHIT], c.stays ? 85 : 0);
    EXPECT_EQ(t.cell(6, 2)[L_STR], c.after);
  }
  const struct {
    std::int32_t shots, after;
  } shooters[] = {{kMax, kMin}, {-1, 0}};
  for (const auto& c : shooters) {
    SCOPED_TRACE("shots " + std::to_string(c.shots));
    NullGame t;
    support::SavedBattle b;
    b.cell(2, 2, L_CHIT) = 8;
    b.cell(2, 2, L_STR) = 3;
    b.cell(2, 2, L_SHOTS) = c.shots;
    load(t, b);
    t.click(t.on(2, 2));
    EXPECT_EQ(t.cell(2, 2)[L_SHOOTER], 1);
    EXPECT_EQ(t.cell(2, 2)[L_SHOTS], c.after);
  }
}
