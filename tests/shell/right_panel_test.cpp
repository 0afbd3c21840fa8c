// The right panel's small buttons, Space and the clear-fire button: what
// each does and cancels, what it draws, where its rectangle ends, and the
// count and clear-fire buttons while a computer turn spans frames.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/random_sources.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;

namespace {

// Everything a panel control may cancel, set to a value it never writes.
void dirty(GameState& g) {
  g.gotit = g.gotit2 = g.chitit = g.chitit2 = 1;
  g.bang = g.bull = 2;
  g.hcbt = 3, g.target = 1, g.fir = 4, g.flag = g.flag2 = 1;
  g.fdist = 150, g.fx = 94, g.fy = 54, g.zflag = 7, g.cbt = 5, g.ostr = 6;
}

std::string P(int h, int x, int y) {
  return "P " + std::to_string(h) + " 0 " + std::to_string(x) + " " + std::to_string(y);
}

std::vector<std::string> step_draws(NullGame& t) {
  t.p.clear_log();
  step_right_panel(t.g);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws())
    out.push_back(c.kind == DrawCall::Blit ? P(c.handle, c.x, c.y) + (c.frame ? " f" : "") : "other");
  return out;
}

}  // namespace

TEST(RightPanel, TurnResetInfoToggleAndItsScreen) {
  NullGame t;
  t.g.turn = 5;
  t.click(677, 736);
  EXPECT_EQ(t.g.turn, 0);

  t.idle();
  EXPECT_TRUE(t.of(&Pictures::screen).empty());
  t.g.hcbt = 4, t.g.bang = 2, t.g.gotit = 1;
  t.click(787, 717);
  EXPECT_EQ(t.g.nfo, 1);
  EXPECT_EQ(t.g.hcbt, 0);
  EXPECT_EQ(t.g.bang, 1);
  EXPECT_EQ(t.g.gotit, 0);
  ASSERT_EQ(t.of(&Pictures::screen).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::screen)[0].x, 22);
  EXPECT_EQ(t.of(&Pictures::screen)[0].y, 20);
  t.idle();
  EXPECT_EQ(t.of(&Pictures::screen).size(), 1u);
  t.click(787, 717);
  EXPECT_EQ(t.g.nfo, 0);
  EXPECT_TRUE(t.of(&Pictures::screen).empty());
}

TEST(RightPanel, MapButtonCyclesFourChoicesOnlyInTheAdvancedEdition) {
  NullGame t;
  const int want[] = {1, 2, 3, 0, 1};
  for (int w : want) {
    t.g.maptim = 0;
    t.click(740, 717);
    EXPECT_EQ(t.g.minisel, w);
    EXPECT_GT(t.g.maptim, 0);
  }
  NullGame s(Edition::Standard);
  for (int i = 0; i < 3; ++i) {
    s.g.maptim = 0, s.g.gotit = 1, s.g.bull = 2;
    s.click(740, 717);
    EXPECT_EQ(s.g.minisel, 0);
    EXPECT_EQ(s.g.maptim, 0);
    EXPECT_EQ(s.g.gotit, 0);  // the hand is still emptied
    EXPECT_EQ(s.g.bull, 1);
  }
}

TEST(RightPanel, CardCycleAndDiceCup) {
  NullGame t;
  t.g.fir = 3;
  t.click(236, 720);
  EXPECT_EQ(t.g.cardy, 2);
  EXPECT_EQ(t.g.fir, 0);
  t.idle();
  EXPECT_EQ(t.g.cardy, 3);  // the card is drawn in the next frame
  t.click(236, 720);
  EXPECT_EQ(t.g.cardy, 1);

  // The cup opens and closes, and rolls both times: seven draws a click.
  auto& rec = t.record_draws();
  t.idle();
  const std::size_t idle_draws = rec.log().size();
  rec.clear();
  t.click(620, 717);
  EXPECT_EQ(t.g.cupstate, 2);
  EXPECT_EQ(rec.log().size(), idle_draws + 7);
  ASSERT_EQ(t.of(&Pictures::dicecup2).size(), 0u);  // drawn before the click in this frame
  t.idle();
  ASSERT_EQ(t.of(&Pictures::dicecup2).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::dicecup2)[0].x, 600);
  EXPECT_EQ(t.of(&Pictures::dicecup2)[0].y, 704);
  rec.clear();
  t.click(620, 717);
  EXPECT_EQ(t.g.cupstate, 1);
  EXPECT_EQ(rec.log().size(), idle_draws + 7);
}

TEST(RightPanel, StrikeToggleClearsFirAndNeedsStrikesLeft) {
  NullGame t;
  t.g.hcbt = 2, t.g.fir = 2;
  t.click(92, 750);
  EXPECT_EQ(t.g.bang, 2);
  EXPECT_EQ(t.g.fir, 0);
  t.g.fir = 2;
  t.click(92, 750);
  EXPECT_EQ(t.g.bang, 1);
  EXPECT_EQ(t.g.fir, 0);
  t.g.hcbt = 0;
  t.click(92, 750);
  EXPECT_EQ(t.g.bang, 1);  // no strike left: the guard holds it off
}

TEST(RightPanel, ClearFireActsWhileHeldWithoutWaitingAndKeepsTheStrikes) {
  NullGame t;
  t.g.hcbt = 3, t.g.ostr = 4, t.g.gotit = 1, t.g.bang = 2, t.g.bull = 2, t.g.target = 1, t.g.fdist = 75;
  t.cell(3, 3)[L_SHOOTER] = 1, t.cell(4, 4)[L_TARGET] = 1;
  const int waits = t.p.waits;
  t.p.mx = 295, t.p.my = 733, t.p.left = true;
  frame(t.g);
  EXPECT_TRUE(t.p.left);  // nothing waited for the release
  EXPECT_EQ(t.p.waits, waits);
  EXPECT_EQ(t.g.hcbt, 3);
  EXPECT_EQ(std::tie(t.g.ostr, t.g.gotit, t.g.target, t.g.fdist), std::make_tuple(0, 0, 0, 0));
  EXPECT_EQ(std::tie(t.g.bang, t.g.bull), std::make_tuple(1, 1));
  EXPECT_EQ(t.cell(3, 3)[L_SHOOTER], 0);
  EXPECT_EQ(t.cell(4, 4)[L_TARGET], 0);
  // Still held: it acts again.
  t.cell(5, 5)[L_TARGET] = 1;
  t.g.ostr = 2;
  frame(t.g);
  EXPECT_EQ(t.cell(5, 5)[L_TARGET], 0);
  EXPECT_EQ(t.g.ostr, 0);
}

TEST(RightPanel, SpaceResetsTheHandButKeepsTrenchModeStrikesAndMarks) {
  NullGame t;
  t.click(750, 757);  // add-trench mode
  ASSERT_EQ(t.g.addt, 1);
  t.g.hcbt = 2, t.g.gotit = 1, t.g.ostr = 3, t.g.vdrop = 1, t.g.bang = 2, t.g.target = 1;
  t.cell(2, 2)[L_SHOOTER] = 1;
  t.p.hits[32] = 1;
  t.idle();
  EXPECT_EQ(t.g.addt, 1);
  EXPECT_EQ(t.g.hcbt, 2);
  EXPECT_EQ(t.cell(2, 2)[L_SHOOTER], 1);
  EXPECT_EQ(std::tie(t.g.gotit, t.g.ostr, t.g.vdrop, t.g.target), std::make_tuple(0, 0, 0, 0));
  EXPECT_EQ(t.g.bang, 1);
}

TEST(RightPanel, EachControlCancelsItsOwnSet) {
  struct Case {
    const char* name;
    int x, y;
    bool fir, picks, aim, zflag;  // also reset besides hand, palettes, modes, strikes and target
  };
  const Case cases[] = {
      {"add-trench mode", 750, 757, false, false, false, false},
      {"remove-trench mode", 750, 737, false, false, false, false},
      {"minimap button", 740, 717, true, true, true, false},
      {"info toggle", 787, 717, true, true, true, true},
  };
  for (const Case& c : cases) {
    NullGame t;
    dirty(t.g);
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    step_right_panel(t.g);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.g.gotit + t.g.gotit2 + t.g.chitit + t.g.chitit2, 0);
    EXPECT_EQ(t.g.bang, 1);
    EXPECT_EQ(t.g.bull, 1);
    EXPECT_EQ(t.g.hcbt, 0);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_EQ(t.g.fir, c.fir ? 0 : 4);
    EXPECT_EQ(t.g.flag + t.g.flag2, c.picks ? 0 : 2);
    EXPECT_EQ(t.g.fdist, c.aim ? 0 : 150);
    EXPECT_EQ(t.g.fx, c.aim ? 0 : 94);
    EXPECT_EQ(t.g.zflag, c.zflag ? 0 : 7);
    EXPECT_EQ(t.g.cbt, 5);
    EXPECT_EQ(t.g.ostr, 6);  // no panel button drops the carried strength
  }
}

// The count button counts the window's friendly artillery, codes 36 to 40
// with both ends, the undrawn lowest hex of an odd column too; cavalry (35),
// code 41, an enemy chit and an artillery chit outside the window do not
// count. It also clears the window's fire marks and the strike mode.
TEST(RightPanel, CountButtonCountsTheWindowsArtilleryAndClearsItsFireMarks) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, int>> chits;  // slot, row, code
    i32 strikes;
  };
  const Case cases[] = {
      {"both ends of the band", {{0, 0, 35}, {1, 1, 36}, {2, 2, 40}, {3, 3, 41}, {9, 10, 38}, {4, 5, 88}}, 3},
      {"corners of the window", {{0, 0, 36}, {4, 7, 40}, {15, 10, 38}, {5, 5, 35}, {6, 6, 41}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NullGame t;
    for (const auto& [slot, row, code] : c.chits) t.set(slot, row, L_CHIT, code);
    t.g.bigstore[40][30][L_CHIT] = 37;  // outside the window
    t.idle();
    t.set(3, 3, L_SHOOTER, 1);
    t.set(3, 4, L_TARGET, 1);
    t.g.bigstore[40][30][L_SHOOTER] = 1;
    t.g.hcbt = 9;
    t.g.bang = 2;
    t.g.target = 1;
    t.click(140, 750);
    EXPECT_EQ(t.g.hcbt, c.strikes);
    EXPECT_EQ(t.g.bang, 1);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_EQ(t.cell(3, 3)[L_SHOOTER], 0);
    EXPECT_EQ(t.cell(3, 4)[L_TARGET], 0);
    t.idle();
    EXPECT_EQ(t.map_hex(3, 3)[L_SHOOTER], 0);
    EXPECT_EQ(t.g.bigstore[40][30][L_SHOOTER], 1);
  }
}

// The right panel's own pictures (the trench cursor at the pointer, the
// dice cup's face, the Back and Forward picture) draw by draw.

TEST(RightPanel, CursorCupAndBackInTheirOrderAndPlaces) {
  for (int addt : {0, 1, 2, 3})
    for (int cup : {0, 1, 2, 3}) {
      NullGame t;
      t.g.addt = addt, t.g.cupstate = cup;
      t.p.mx = 333, t.p.my = 222, t.p.left = false;
      std::vector<std::string> want;
      if (addt == 1) want.push_back(P(t.pic(&Pictures::addtrench), 333, 222));
      if (addt == 2) want.push_back(P(t.pic(&Pictures::remtrench), 333, 222));
      if (cup == 1) want.push_back(P(t.pic(&Pictures::dicecup1), 600, 704));
      if (cup == 2) want.push_back(P(t.pic(&Pictures::dicecup2), 600, 704));
      want.push_back(P(t.pic(&Pictures::back), 22, 736));
      EXPECT_EQ(step_draws(t), want) << "addt " << addt << " cupstate " << cup;
    }
}

// ------------------------------------------------------ the computer's turn

// The count and clear-fire buttons while a computer turn of the advanced
// edition spans frames: the view window then holds an AI window behind the
// computer-turn screen, so both buttons do nothing and leave the click to
// later handlers; in the player's turn they act on his view again.
namespace {

constexpr int kCountX = 140, kCountY = 750;      // 118 < x < 163, 736 < y < 764
constexpr int kClearX = 290, kClearY = 730;      // 272 < x < 319, 705 < y < 761

// Two friendly artillery chits: one in the player's view at the origin and
// in the AI window at (0,6); the other far from both.
void two_guns(GameState& g) {
  support::put_chit(g, 3, 8, 37);
  support::put_chit(g, 40, 30, 38);
  refresh(g);
}

}  // namespace

// The dial gives one strike per friendly artillery chit on the map; a count
// click while the computer waits in the window at (0,6), which holds one
// of them, must not cut the strikes, in that turn or the next.
TEST(RightPanelInTheComputerTurn, CountClickDuringAPausedTurnKeepsTheStrikes) {
  support::HeadlessGame t(Edition::Advanced, support::twenty_source());
  GameState& g = t.g;
  two_guns(g);
  // computem, origin (0,6), three tries
  support::start_computer_turn(t, support::hesitate_at(0, 2, 3), {.first_frame = false});
  ASSERT_EQ(g.da, 1);
  ASSERT_EQ(g.alloy, 2);
  ASSERT_EQ(g.maptop, 6);
  ASSERT_EQ(g.hcbt, 2);

  t.p.click(kCountX, kCountY, plat::BUTTON_LEFT, t.p.frames());
  frame(g);
  ASSERT_EQ(g.da, 1);  // still paused at the same window
  EXPECT_EQ(g.hcbt, 2);

  EXPECT_GT(t.finish_turn(), 0);
  EXPECT_EQ(g.hcbt, 2);  // the player's turn starts with both strikes

  // Back in the player's turn the count takes his view: one gun in it.
  t.p.click(kCountX, kCountY, plat::BUTTON_LEFT, t.p.frames());
  frame(g);
  frame(g);
  EXPECT_EQ(g.hcbt, 1);
}

// Refused: nothing changes and the button is not waited for. Accepted in
// the player's turn: the handler waits for the release and acts.
TEST(RightPanelInTheComputerTurn, CountAndClearFireRefusedWithoutWaitingWhileTheComputerPlays) {
  struct Case {
    const char* name;
    int x, y;
    int strikes_after;   // in the player's turn: the count takes his view
    int strength_after;  // only the clear-fire button drops the carried strength
  };
  const Case cases[] = {{"count", kCountX, kCountY, 1, 4}, {"clear fire", kClearX, kClearY, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::Game<plat::NullPlatform> t(Edition::Advanced, support::twenty_source());
    GameState& g = t.g;
    two_guns(g);
    // A chit in hand across the dial: the clear-fire button would drop it.
    g.gotit = 1, g.aframe = 21, g.ostr = 4;
    support::start_computer_turn(t, support::hesitate_at(0, 2, 3), {.first_frame = false});
    ASSERT_EQ(g.da, 1);
    ASSERT_FALSE(t.p.left);

    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    const int waits = t.p.waits;
    frame(g);
    ASSERT_EQ(g.da, 1);
    EXPECT_TRUE(t.p.left);  // left for later handlers
    EXPECT_EQ(t.p.waits, waits);
    EXPECT_EQ(g.hcbt, 2);
    EXPECT_EQ(g.gotit, 1);
    EXPECT_EQ(g.aframe, 21);
    EXPECT_EQ(g.ostr, 4);

    t.p.left = false;
    EXPECT_GT(t.finish_turn(), 0);
    EXPECT_EQ(g.gotit, 1);
    t.p.left = true;  // the same click in the player's turn
    frame(g);
    EXPECT_EQ(g.gotit, 0);  // both drop the hand
    EXPECT_EQ(g.ostr, c.strength_after);
    EXPECT_EQ(g.hcbt, c.strikes_after);
  }
}

// ------------------------------------------------------------------ rectangles

namespace {

std::vector<support::Control> right_panel() {
  return {
      {"turn reset", 640, 715, 727, 745, 690, 736, false, [](GameState& g) { g.turn = 5; },
       [](const GameState& g) { return g.turn == 0; }},
      {"info", 767, 807, 707, 727, 787, 717, false, nullptr, [](const GameState& g) { return g.nfo == 1; }},
      {"add trench", 720, 808, 747, 767, 790, 757, false, nullptr, [](const GameState& g) { return g.addt == 1; }},
      {"remove trench", 720, 808, 727, 747, 790, 737, false, nullptr,
       [](const GameState& g) { return g.addt == 2; }},
      {"MAP", 720, 760, 707, 727, 740, 717, false, nullptr, [](const GameState& g) { return g.minisel == 1; }},
      // The cup's right edge is probed above the Move For Me button.
      {"dice cup", 600, 665, 700, 735, 620, 703, false, nullptr,
       [](const GameState& g) { return g.cupstate == 2; }},
      {"card", 214, 259, 705, 735, 236, 720, false, nullptr, [](const GameState& g) { return g.cardy == 2; }},
      {"strike toggle", 70, 115, 736, 764, 92, 750, false, [](GameState& g) { g.hcbt = 2; },
       [](const GameState& g) { return g.bang == 2; }},
      {"count", 118, 163, 736, 764, 140, 750, false, [](GameState& g) { g.hcbt = 7; },
       [](const GameState& g) { return g.hcbt != 7; }},
      {"clear fire", 272, 319, 705, 761, 295, 733, false, [](GameState& g) { g.ostr = 5; },
       [](const GameState& g) { return g.ostr == 0; }},
  };
}

}  // namespace

// The probes on the screen's last row (add trench's bottom edge) are left
// out: the edge there scrolls and holds instead; the next test presses there.
TEST(RightPanelRectangles, EachControlTakesExactlyItsPixels) {
  support::expect_each_takes_exactly_its_pixels(right_panel());
}

// The add-trench button's bottom edge is the screen's last row, y 767: the
// whole-frame probes cannot press there (the screen edge scrolls and holds
// first), but each control reads the pointer afresh, so a pointer dragged
// down onto that row after the edge step reaches the button's own test,
// which leaves it out.
TEST(RightPanelRectangles, AddTrenchLeavesOutTheScreensLastRow) {
  // pointer -> add-trench mode taken
  const struct { int x, y; bool taken; } presses[] = {
      {790, 767, false}, {790, 766, true}, {721, 767, false}, {807, 767, false}, {807, 766, true}};
  for (const auto& c : presses) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    NullGame t;
    t.idle();
    t.g.hcbt = 4;
    const int waits = t.p.waits;
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    step_right_panel(t.g);
    EXPECT_EQ(t.g.addt, c.taken ? 1 : 0);
    EXPECT_EQ(t.g.hcbt, c.taken ? 0 : 4);  // the mode button's panel reset
    EXPECT_EQ(t.p.waits - waits, c.taken ? 1 : 0);
  }
}
