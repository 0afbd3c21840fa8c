// Right panel and icon bar: trench modes and clicks, the count button,
// what each control cancels, the bulldozer and the player's strike.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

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

}  // namespace

TEST(ShellTrench, AddModeDigsTheHexUnderTheReleaseAndMarksTheWindowActed) {
  Shell t;
  t.click(kAddTrench[0], kAddTrench[1]);
  EXPECT_EQ(t.s.addt, 1);
  // The cursor follows the mouse from the frame of the press on.
  ASSERT_EQ(t.of(&Pictures::addtrench).size(), 2u);  // the button face and the cursor
  EXPECT_EQ(t.of(&Pictures::addtrench)[1].x, kAddTrench[0]);
  EXPECT_EQ(t.of(&Pictures::addtrench)[1].y, kAddTrench[1]);

  t.set(9, 4, L_CHIT, 60);  // the trench goes under any chit
  t.idle();
  t.click(t.on(9, 4));
  EXPECT_EQ(t.s.addt, 0);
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
  EXPECT_EQ(t.s.addt, 2);
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) t.set(c, r, L_ACTED, 0);
  t.click(t.on(9, 4));
  EXPECT_EQ(t.s.addt, 0);
  EXPECT_EQ(t.cell(9, 4)[L_TRENCH], 0);
  EXPECT_EQ(t.cell(0, 0)[L_ACTED], 0);
}

TEST(ShellTrench, ClickOffTheWindowKeepsTheModeAndTheComputerTurnRefusesIt) {
  Shell t;
  t.click(kAddTrench[0], kAddTrench[1]);
  t.click(10, 300);  // left of every window column: no hex
  EXPECT_EQ(t.s.addt, 1);
  // While the computer plays, the click is not taken and does not wait:
  // the button is still down for the handlers after it.
  t.s.da = 1;
  const auto at = t.on(3, 3);
  t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
  step_right_panel(t.s);
  EXPECT_EQ(t.s.addt, 1);
  EXPECT_TRUE(t.p.left);
  EXPECT_EQ(t.cell(3, 3)[L_TRENCH], 0);
}

TEST(ShellPanel, EachControlCancelsItsOwnSet) {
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
    Shell t;
    dirty(t.s);
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    step_right_panel(t.s);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.s.gotit + t.s.gotit2 + t.s.chitit + t.s.chitit2, 0);
    EXPECT_EQ(t.s.bang, 1);
    EXPECT_EQ(t.s.bull, 1);
    EXPECT_EQ(t.s.hcbt, 0);
    EXPECT_EQ(t.s.target, 0);
    EXPECT_EQ(t.s.fir, c.fir ? 0 : 4);
    EXPECT_EQ(t.s.flag + t.s.flag2, c.picks ? 0 : 2);
    EXPECT_EQ(t.s.fdist, c.aim ? 0 : 150);
    EXPECT_EQ(t.s.fx, c.aim ? 0 : 94);
    EXPECT_EQ(t.s.zflag, c.zflag ? 0 : 7);
    EXPECT_EQ(t.s.cbt, 5);
    EXPECT_EQ(t.s.ostr, 6);  // no panel button drops the carried strength
  }
}

TEST(ShellPanel, DigClickAlsoClearsZflagAndCbtButFillClickDoesNot) {
  for (int mode : {1, 2}) {
    Shell t;
    t.idle();
    dirty(t.s);
    t.s.gotit = t.s.gotit2 = t.s.chitit = t.s.chitit2 = 0;  // else the board click goes to them
    t.s.addt = mode;
    const auto at = t.on(2, 2);
    t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
    step_right_panel(t.s);
    SCOPED_TRACE(mode);
    EXPECT_EQ(t.s.addt, 0);
    EXPECT_EQ(t.s.fir, 0);
    EXPECT_EQ(t.s.fdist, 0);
    EXPECT_EQ(t.s.zflag, mode == 1 ? 0 : 7);
    EXPECT_EQ(t.s.cbt, mode == 1 ? 0 : 5);
    EXPECT_EQ(t.s.ostr, 6);
  }
}

TEST(ShellPanel, CountButtonCountsTheWindowsArtilleryAndClearsItsFireMarks) {
  Shell t;
  t.set(0, 0, L_CHIT, 36);
  t.set(4, 7, L_CHIT, 40);
  t.set(15, 10, L_CHIT, 38);  // the undrawn lowest hex of an odd column counts
  t.set(5, 5, L_CHIT, 35);    // cavalry: not artillery
  t.set(6, 6, L_CHIT, 41);
  t.s.bigstore[40][30][L_CHIT] = 37;  // outside the window
  t.set(3, 3, L_SHOOTER, 1);
  t.set(3, 4, L_TARGET, 1);
  t.s.bigstore[40][30][L_SHOOTER] = 1;
  t.s.bang = 2;
  t.s.target = 1;
  t.click(140, 750);
  EXPECT_EQ(t.s.hcbt, 3);
  EXPECT_EQ(t.s.bang, 1);
  EXPECT_EQ(t.s.target, 0);
  EXPECT_EQ(t.cell(3, 3)[L_SHOOTER], 0);
  EXPECT_EQ(t.cell(3, 4)[L_TARGET], 0);
  t.idle();
  EXPECT_EQ(t.map_hex(3, 3)[L_SHOOTER], 0);
  EXPECT_EQ(t.s.bigstore[40][30][L_SHOOTER], 1);
}

TEST(ShellBulldozer, ClearsLayers2To25OfTheHexAndStaysOn) {
  Shell t;
  for (int k = 2; k < LAYERS; ++k) t.set(10, 3, k, 9);
  t.set(10, 3, L_CHIT, 20);
  t.s.bull = 2;
  t.s.gotit = 1;  // the guard drops the hand every frame while the mode is on
  t.idle();
  EXPECT_EQ(t.s.gotit, 0);
  t.click(t.on(10, 3));
  const i32* c = t.cell(10, 3);
  for (int k = 2; k <= 25; ++k) EXPECT_EQ(c[k], 0) << k;
  EXPECT_EQ(c[26], 9);
  EXPECT_EQ(t.s.bull, 2);
  EXPECT_EQ(t.cell(10, 4)[L_CHIT], 0);
  EXPECT_EQ(t.map_hex(10, 4)[L_CHIT], 0);
}

TEST(ShellStrike, HitDraws176NumbersMarksTheChitAndEndsTheMode) {
  Shell t;
  t.set(6, 2, L_CHIT, 70);
  t.set(6, 2, L_STR, 2);
  t.s.hcbt = 2;
  t.s.bang = 2;
  t.idle();
  plat::RecordingRandom& rec = t.record_draws();
  t.click(t.on(6, 2));
  int strike_draws = 0;
  for (const plat::DrawRecord& d : rec.log()) strike_draws += d.a == 1 && d.b == 3;
  EXPECT_EQ(strike_draws, 176);
  EXPECT_EQ(t.cell(6, 2)[L_STR], 1);
  EXPECT_EQ(t.cell(6, 2)[L_MARK], 1);
  EXPECT_EQ(t.s.hcbt, 1);
  EXPECT_EQ(t.s.bang, 1);
  // The battle mark is drawn later in the same frame.
  EXPECT_FALSE(t.of(&Pictures::burny).empty());

  // A second strike kills it: the hex keeps ground, trench and tile only.
  t.idle();
  t.s.bang = 2;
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
  EXPECT_EQ(t.s.hcbt, 0);
}

TEST(ShellStrike, MissKeepsTheModeAndNoStrikeLeftHoldsItOff) {
  Shell t;
  t.set(6, 2, L_CHIT, 12);  // friendly: no strike
  t.s.hcbt = 1;
  t.s.bang = 2;
  t.idle();
  plat::RecordingRandom& rec = t.record_draws();
  t.click(t.on(6, 2));
  EXPECT_EQ(rec.log().size(), 177u);  // the frame's own draw and the 176 of the scan
  EXPECT_EQ(t.s.bang, 2);
  EXPECT_EQ(t.s.hcbt, 1);
  EXPECT_EQ(t.cell(6, 2)[L_STR], t.map_hex(6, 2)[L_STR]);
  ASSERT_EQ(t.of(&Pictures::bang3).size(), 1u);  // the strike cursor stays
  EXPECT_EQ(t.of(&Pictures::bang3)[0].x, t.p.mx - 10);

  // A release that snaps to no hex draws nothing.
  rec.clear();
  t.click(10, 300);
  EXPECT_EQ(rec.log().size(), 1u);

  t.s.hcbt = 0;
  t.idle();
  EXPECT_EQ(t.s.bang, 1);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
}
