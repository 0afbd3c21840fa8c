// The right panel's small buttons, Space, the clear-fire button, and the
// board tools they switch: which mode takes a board click, strikes and
// the bulldozer on the hidden cells, the strike's kill rule.
#include <functional>
#include <tuple>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// A board point that the pick snaps to window cell (slot, row); the hidden
// cells of row 10 are reached just above the panel strip.
std::pair<int, int> board_at(Shell& t, int slot, int row) {
  const int x = t.s.store[slot][row][L_X] + 20, y = t.s.store[slot][row][L_Y];
  return {x, row == 10 && slot >= 8 ? y + 11 : y + 41};
}

}  // namespace

TEST(RightPanel, TurnResetInfoToggleAndItsScreen) {
  Shell t;
  t.s.turn = 5;
  t.click(677, 736);
  EXPECT_EQ(t.s.turn, 0);

  t.idle();
  EXPECT_TRUE(t.of(&Pictures::screen).empty());
  t.s.hcbt = 4, t.s.bang = 2, t.s.gotit = 1;
  t.click(787, 717);
  EXPECT_EQ(t.s.nfo, 1);
  EXPECT_EQ(t.s.hcbt, 0);
  EXPECT_EQ(t.s.bang, 1);
  EXPECT_EQ(t.s.gotit, 0);
  ASSERT_EQ(t.of(&Pictures::screen).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::screen)[0].x, 22);
  EXPECT_EQ(t.of(&Pictures::screen)[0].y, 20);
  t.idle();
  EXPECT_EQ(t.of(&Pictures::screen).size(), 1u);
  t.click(787, 717);
  EXPECT_EQ(t.s.nfo, 0);
  EXPECT_TRUE(t.of(&Pictures::screen).empty());
}

TEST(RightPanel, MapButtonCyclesFourChoicesOnlyInTheAdvancedEdition) {
  Shell t;
  const int want[] = {1, 2, 3, 0, 1};
  for (int w : want) {
    t.s.maptim = 0;
    t.click(740, 717);
    EXPECT_EQ(t.s.minisel, w);
    EXPECT_GT(t.s.maptim, 0);
  }
  Shell s(Edition::Standard);
  for (int i = 0; i < 3; ++i) {
    s.s.maptim = 0, s.s.gotit = 1, s.s.bull = 2;
    s.click(740, 717);
    EXPECT_EQ(s.s.minisel, 0);
    EXPECT_EQ(s.s.maptim, 0);
    EXPECT_EQ(s.s.gotit, 0);  // the hand is still emptied
    EXPECT_EQ(s.s.bull, 1);
  }
}

TEST(RightPanel, CardCycleAndDiceCup) {
  Shell t;
  t.s.fir = 3;
  t.click(236, 720);
  EXPECT_EQ(t.s.cardy, 2);
  EXPECT_EQ(t.s.fir, 0);
  t.idle();
  EXPECT_EQ(t.s.cardy, 3);  // the card is drawn in the next frame
  t.click(236, 720);
  EXPECT_EQ(t.s.cardy, 1);

  // The cup opens and closes, and rolls both times: seven draws a click.
  auto& rec = t.record_draws();
  t.idle();
  const std::size_t idle_draws = rec.log().size();
  rec.clear();
  t.click(620, 717);
  EXPECT_EQ(t.s.cupstate, 2);
  EXPECT_EQ(rec.log().size(), idle_draws + 7);
  ASSERT_EQ(t.of(&Pictures::dicecup2).size(), 0u);  // drawn before the click in this frame
  t.idle();
  ASSERT_EQ(t.of(&Pictures::dicecup2).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::dicecup2)[0].x, 600);
  EXPECT_EQ(t.of(&Pictures::dicecup2)[0].y, 704);
  rec.clear();
  t.click(620, 717);
  EXPECT_EQ(t.s.cupstate, 1);
  EXPECT_EQ(rec.log().size(), idle_draws + 7);
}

TEST(RightPanel, StrikeToggleClearsFirAndNeedsStrikesLeft) {
  Shell t;
  t.s.hcbt = 2, t.s.fir = 2;
  t.click(92, 750);
  EXPECT_EQ(t.s.bang, 2);
  EXPECT_EQ(t.s.fir, 0);
  t.s.fir = 2;
  t.click(92, 750);
  EXPECT_EQ(t.s.bang, 1);
  EXPECT_EQ(t.s.fir, 0);
  t.s.hcbt = 0;
  t.click(92, 750);
  EXPECT_EQ(t.s.bang, 1);  // no strike left: the guard holds it off
}

TEST(RightPanel, ClearFireActsWhileHeldWithoutWaitingAndKeepsTheStrikes) {
  Shell t;
  t.s.hcbt = 3, t.s.ostr = 4, t.s.gotit = 1, t.s.bang = 2, t.s.bull = 2, t.s.target = 1, t.s.fdist = 75;
  t.cell(3, 3)[L_SHOOTER] = 1, t.cell(4, 4)[L_TARGET] = 1;
  const int waits = t.p.waits;
  t.p.mx = 295, t.p.my = 733, t.p.left = true;
  frame(t.s);
  EXPECT_TRUE(t.p.left);  // nothing waited for the release
  EXPECT_EQ(t.p.waits, waits);
  EXPECT_EQ(t.s.hcbt, 3);
  EXPECT_EQ(std::tie(t.s.ostr, t.s.gotit, t.s.target, t.s.fdist), std::make_tuple(0, 0, 0, 0));
  EXPECT_EQ(std::tie(t.s.bang, t.s.bull), std::make_tuple(1, 1));
  EXPECT_EQ(t.cell(3, 3)[L_SHOOTER], 0);
  EXPECT_EQ(t.cell(4, 4)[L_TARGET], 0);
  // Still held: it acts again.
  t.cell(5, 5)[L_TARGET] = 1;
  t.s.ostr = 2;
  frame(t.s);
  EXPECT_EQ(t.cell(5, 5)[L_TARGET], 0);
  EXPECT_EQ(t.s.ostr, 0);
}

TEST(RightPanel, SpaceResetsTheHandButKeepsTrenchModeStrikesAndMarks) {
  Shell t;
  t.click(750, 757);  // add-trench mode
  ASSERT_EQ(t.s.addt, 1);
  t.s.hcbt = 2, t.s.gotit = 1, t.s.ostr = 3, t.s.vdrop = 1, t.s.bang = 2, t.s.target = 1;
  t.cell(2, 2)[L_SHOOTER] = 1;
  t.p.hits[32] = 1;
  t.idle();
  EXPECT_EQ(t.s.addt, 1);
  EXPECT_EQ(t.s.hcbt, 2);
  EXPECT_EQ(t.cell(2, 2)[L_SHOOTER], 1);
  EXPECT_EQ(std::tie(t.s.gotit, t.s.ostr, t.s.vdrop, t.s.target), std::make_tuple(0, 0, 0, 0));
  EXPECT_EQ(t.s.bang, 1);
}

TEST(RightPanel, CountButtonCountsCodes36To40IncludingTheHiddenCells) {
  Shell t;
  const std::tuple<int, int, int> chits[] = {
      {0, 0, 35}, {1, 1, 36}, {2, 2, 40}, {3, 3, 41}, {9, 10, 38}, {4, 5, 88}};
  for (const auto& [slot, row, code] : chits) t.set(slot, row, L_CHIT, code);
  t.idle();
  t.s.hcbt = 9;
  t.click(140, 750);
  EXPECT_EQ(t.s.hcbt, 3);
}

TEST(BoardTools, TrenchThenBulldozerThenStrikeTakeABoardClick) {
  Shell t;
  t.set(3, 3, L_CHIT, 60);
  t.set(3, 3, L_STR, 3);
  t.set(3, 3, L_GROUND, 4);
  t.idle();
  // All three modes on: the trench click takes it.
  t.click(750, 757);
  t.s.bull = 2, t.s.bang = 2, t.s.hcbt = 2;
  t.click(board_at(t, 3, 3));
  EXPECT_EQ(t.cell(3, 3)[L_TRENCH], 1);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 60);
  EXPECT_EQ(t.cell(3, 3)[L_STR], 3);
  EXPECT_EQ(t.s.addt, 0);
  // Bulldozer and strike on: the bulldozer takes it, the strike is not used.
  t.s.bull = 2, t.s.bang = 2, t.s.hcbt = 2;
  t.click(board_at(t, 3, 3));
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  EXPECT_EQ(t.cell(3, 3)[L_GROUND], 0);
  EXPECT_EQ(t.cell(3, 3)[L_TRENCH], 0);
  EXPECT_EQ(t.s.hcbt, 2);
  EXPECT_EQ(t.s.bull, 2);
}

TEST(BoardTools, StrikeAndBulldozerReachTheHiddenRow) {
  Shell t;
  t.set(9, 10, L_CHIT, 70);
  t.set(9, 10, L_STR, 2);
  t.set(10, 10, L_CHIT, 71);
  t.set(10, 10, L_GROUND, 3);
  t.idle();
  t.s.hcbt = 1, t.s.bang = 2;
  t.click(board_at(t, 9, 10));
  EXPECT_EQ(t.cell(9, 10)[L_STR], 1);
  EXPECT_EQ(t.cell(9, 10)[L_MARK], 1);
  EXPECT_EQ(t.s.hcbt, 0);
  t.s.bull = 2;
  t.click(board_at(t, 10, 10));
  EXPECT_EQ(t.cell(10, 10)[L_CHIT], 0);
  EXPECT_EQ(t.cell(10, 10)[L_GROUND], 0);
}

TEST(BoardTools, AStrikeRemovesTheChitOnlyAtExactlyZero) {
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
    Shell t;
    for (int k = 2; k <= 26; ++k) t.set(5, 4, k, 40 + k);
    t.set(5, 4, L_CHIT, 66);
    t.set(5, 4, L_STR, c.strength);
    t.idle();
    t.s.hcbt = 3, t.s.bang = 2;
    t.click(board_at(t, 5, 4));
    EXPECT_EQ(t.s.hcbt, 2);
    EXPECT_EQ(t.s.bang, 1);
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

// ------------------------------------------------------------------ rectangles

namespace {

struct Control {
  const char* name;
  int x0, x1, y0, y1;
  int probe_x, probe_y;  // where the edges of the other axis are probed
  std::function<void(GameState&)> prepare;
  std::function<bool(const GameState&)> acted;
};

std::vector<Control> right_panel() {
  return {
      {"turn reset", 640, 715, 727, 745, 690, 736, [](GameState& g) { g.turn = 5; },
       [](const GameState& g) { return g.turn == 0; }},
      {"info", 767, 807, 707, 727, 787, 717, nullptr, [](const GameState& g) { return g.nfo == 1; }},
      {"add trench", 720, 808, 747, 767, 790, 757, nullptr, [](const GameState& g) { return g.addt == 1; }},
      {"remove trench", 720, 808, 727, 747, 790, 737, nullptr, [](const GameState& g) { return g.addt == 2; }},
      {"MAP", 720, 760, 707, 727, 740, 717, nullptr, [](const GameState& g) { return g.minisel == 1; }},
      // The cup's right edge is probed above the Move For Me button.
      {"dice cup", 600, 665, 700, 735, 620, 703, nullptr, [](const GameState& g) { return g.cupstate == 2; }},
      {"card", 214, 259, 705, 735, 236, 720, nullptr, [](const GameState& g) { return g.cardy == 2; }},
      {"strike toggle", 70, 115, 736, 764, 92, 750, [](GameState& g) { g.hcbt = 2; },
       [](const GameState& g) { return g.bang == 2; }},
      {"count", 118, 163, 736, 764, 140, 750, [](GameState& g) { g.hcbt = 7; },
       [](const GameState& g) { return g.hcbt != 7; }},
      {"clear fire", 272, 319, 705, 761, 295, 733, [](GameState& g) { g.ostr = 5; },
       [](const GameState& g) { return g.ostr == 0; }},
  };
}

}  // namespace

TEST(PanelRectangles, RightPanelControlsTakeExactlyTheirPixels) {
  for (const Control& c : right_panel()) {
    const std::tuple<int, int, bool> probes[] = {
        {c.x0, c.probe_y, false},     {c.x0 + 1, c.probe_y, true}, {c.x1, c.probe_y, false},
        {c.x1 - 1, c.probe_y, true},  {c.probe_x, c.y0, false},    {c.probe_x, c.y0 + 1, true},
        {c.probe_x, c.y1, false},     {c.probe_x, c.y1 - 1, true}};
    for (const auto& [x, y, inside] : probes) {
      if (y == 767) continue;  // the screen's bottom edge scrolls and holds instead
      Shell t;
      if (c.prepare) c.prepare(t.s);
      t.click(x, y);
      EXPECT_EQ(c.acted(t.s), inside) << c.name << " at " << x << "," << y;
    }
  }
}
