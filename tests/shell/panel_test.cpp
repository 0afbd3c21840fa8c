// The left panel through the frame loop: its buttons and where their
// rectangles meet, Back and Forward and what they copy, the count button,
// the palettes' own clicks and the fire marks an open palette cancels.
#include <set>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using support::NullGame;

namespace {

// What one press did, by the state each control changes.
std::set<std::string> effects(const GameState& g) {
  std::set<std::string> out;
  if (g.chitit == 1) out.insert("chit palette");
  if (g.vdrop == 1) out.insert("tile");
  if (g.strok != 0) out.insert("strength");  // off at start
  if (g.chitit2 == 1) out.insert("ground palette");
  if (g.oart != 1 || g.eye != 1) out.insert("eye");
  if (g.bull == 2) out.insert("bulldozer");
  if (g.bigstore[40][30][L_MOVES] == 0) out.insert("count");
  if (g.bigstore[40][30][L_GROUND] == 3) out.insert("back");
  if (g.bigstore[40][30][L_GROUND] == 4) out.insert("forward");
  return out;
}

}  // namespace

TEST(Panel, OverlappingButtonsTakeTheirOwnClicks) {
  struct Case {
    int x, y;
    i32 chitit, chitit2, oart, eye, bull, strok, vdrop;
  } cases[] = {
      {40, 720, 1, 0, 1, 1, 1, 0, 0},    // chit palette
      {23, 706, 1, 0, 1, 1, 1, 0, 0},    // its corner
      {22, 720, 0, 0, 1, 1, 1, 0, 0},    // on a bound
      {66, 720, 0, 0, 1, 1, 1, 0, 0},
      {71, 706, 0, 1, 1, 1, 1, 0, 0},    // ground palette only
      {113, 732, 0, 1, 1, 1, 1, 0, 0},
      {114, 720, 0, 0, 0, 2, 1, 0, 0},   // eye only
      {161, 720, 0, 0, 0, 2, 1, 0, 0},
      {162, 720, 0, 0, 1, 1, 2, 0, 0},   // bulldozer only
      {209, 732, 0, 0, 1, 1, 2, 0, 0},
      {210, 720, 0, 0, 1, 1, 1, 0, 0},
      {130, 733, 0, 0, 1, 1, 1, 0, 0},
      {1006, 706, 0, 0, 1, 1, 1, 1, 0},  // strength numbers
      {1018, 762, 0, 0, 1, 1, 1, 1, 0},
      {1005, 720, 0, 0, 1, 1, 1, 0, 0},
      {1019, 720, 0, 0, 1, 1, 1, 0, 0},
      {5, 706, 0, 0, 1, 1, 1, 0, 1},     // tile painter
      {19, 762, 0, 0, 1, 1, 1, 0, 1},
      {4, 720, 0, 0, 1, 1, 1, 0, 0},
      {20, 720, 0, 0, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    NullGame t;
    t.click(c.x, c.y);
    EXPECT_EQ(t.g.chitit, c.chitit);
    EXPECT_EQ(t.g.chitit2, c.chitit2);
    EXPECT_EQ(t.g.oart, c.oart);
    EXPECT_EQ(t.g.eye, c.eye);
    EXPECT_EQ(t.g.bull, c.bull);
    EXPECT_EQ(t.g.strok, c.strok);
    EXPECT_EQ(t.g.vdrop, c.vdrop);
  }
}

TEST(Panel, TogglesCycle) {
  NullGame t;
  for (i32 want : {1, 0, 1}) {
    t.click(1010, 730);
    EXPECT_EQ(t.g.strok, want);
  }
  t.click(130, 720);
  t.click(130, 720);
  EXPECT_EQ(t.g.oart, 1);
  EXPECT_EQ(t.g.eye, 1);
  t.click(180, 720);
  t.click(180, 720);
  EXPECT_EQ(t.g.bull, 1);
  // The right button opens nothing.
  t.right_click(40, 720);
  EXPECT_EQ(t.g.chitit, 0);
}

// The tile button drops whatever is in hand: a picked-up chit is gone.
TEST(Panel, TileButtonResets) {
  NullGame t;
  t.set(2, 2, L_CHIT, 37);
  t.set(2, 2, L_STR, 2);
  t.right_click(t.on(2, 2));
  ASSERT_EQ(t.g.gotit, 1);
  t.click(90, 720);
  t.g.gotit2 = 1, t.g.bang = 2, t.g.bull = 2, t.g.hcbt = 3, t.g.target = 1, t.g.fx = 5,
  t.g.fy = 6, t.g.fdist = 75, t.g.fir = 2;
  t.click(10, 720);
  EXPECT_EQ(t.g.gotit, 0);
  EXPECT_EQ(t.g.gotit2, 0);
  EXPECT_EQ(t.g.chitit2, 0);
  EXPECT_EQ(t.g.bang, 1);
  EXPECT_EQ(t.g.bull, 1);
  EXPECT_EQ(t.g.hcbt, 0);
  for (i32 v : {t.g.target, t.g.fx, t.g.fy, t.g.fdist, t.g.fir}) EXPECT_EQ(v, 0);
  EXPECT_EQ(t.g.vdrop, 1);
  EXPECT_EQ(t.g.ostr, 2);  // kept, but the palette pick clears it
  t.idle(600, 600);
  EXPECT_EQ(t.map_hex(2, 2)[L_CHIT], 0);
  t.click(10, 720);
  EXPECT_EQ(t.g.vdrop, 0);
}

// A right click on the count button clears moves and shots everywhere.
TEST(Panel, ClearCounts) {
  NullGame t;
  t.g.bigstore[50][35][L_MOVES] = 3;
  t.g.bigstore[50][35][L_SHOTS] = 4;
  t.g.bigstore[50][35][L_STR] = 5;
  t.set(3, 3, L_MOVES, 2);
  t.set(3, 3, L_SHOTS, 1);
  t.click(130, 750);
  EXPECT_EQ(t.g.bigstore[50][35][L_MOVES], 3);
  t.right_click(130, 750);
  EXPECT_EQ(t.g.bigstore[50][35][L_MOVES], 0);
  EXPECT_EQ(t.g.bigstore[50][35][L_SHOTS], 0);
  EXPECT_EQ(t.g.bigstore[50][35][L_STR], 5);
  EXPECT_EQ(t.cell(3, 3)[L_MOVES], 0);
  EXPECT_EQ(t.cell(3, 3)[L_SHOTS], 0);
  t.idle(600, 600);
  EXPECT_EQ(t.map_hex(3, 3)[L_MOVES], 0);
}

namespace {

// A game whose snapshots are told apart by the chit on map hex (5, 5).
struct Snapshots : NullGame {
  explicit Snapshots(Edition ed = Edition::Advanced) : NullGame(ed) {
    for (int x = 0; x < MAPW; ++x)
      for (int y = 0; y < MAPH; ++y) {
        g.bigrestore[x][y][L_GROUND] = 14;
        g.restore2[x][y][L_GROUND] = 15;
        g.bigrestore[x][y][0] = g.restore2[x][y][0] = 99;  // never copied
      }
    g.bigrestore[5][5][L_CHIT] = 11;
    g.restore2[5][5][L_CHIT] = 22;
    g.fir = 3;
  }
  i32 chit55() const { return g.bigstore[5][5][L_CHIT]; }
};

}  // namespace

TEST(Panel, BackAndForward) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Snapshots t(ed);
    t.g.bbbb = 1;
    t.click(30, 750);  // Back
    EXPECT_EQ(t.chit55(), 11);
    EXPECT_EQ(t.g.bigstore[50][35][L_GROUND], 14);
    EXPECT_EQ(t.g.bigstore[5][5][0], 0);
    EXPECT_EQ(t.g.store[slot(5)][5][L_CHIT], 11);  // refreshed at once
    EXPECT_EQ(t.g.store[0][0][L_X], 34);
    EXPECT_EQ(t.g.btim, 470);  // counted down once at the frame's end
    EXPECT_EQ(t.g.fir, 0);
    t.click(50, 750);  // Forward
    EXPECT_EQ(t.chit55(), 22);
    t.idle(600, 600);  // the commit keeps the restored window
    EXPECT_EQ(t.chit55(), 22);
    t.click(44, 750);  // between the two
    EXPECT_EQ(t.chit55(), 22);
    t.p.hits[plat::KEY_Z] = 1;
    t.idle(600, 600);
    EXPECT_EQ(t.chit55(), 11);
    t.p.hits[plat::KEY_X] = 2;
    t.idle(600, 600);
    EXPECT_EQ(t.chit55(), 22);
    // Z and X in one frame: X last.
    t.p.hits[plat::KEY_Z] = 1, t.p.hits[plat::KEY_X] = 1;
    t.idle(600, 600);
    EXPECT_EQ(t.chit55(), 22);
  }
}

// Before any turn nothing happens and nothing waits; after Move For Me or a
// Load of the option file (aicon 1) the notice shows instead.
TEST(Panel, BackAndForwardRefusals) {
  Snapshots t;
  t.p.mx = 30, t.p.my = 750, t.p.left = true;
  step_left_panel(t.g);
  EXPECT_TRUE(t.p.left);  // not waited for
  EXPECT_EQ(t.chit55(), 0);
  EXPECT_EQ(t.g.ntim, 0);
  t.p.left = false;
  // A key hit before the first turn is used up.
  t.p.hits[plat::KEY_Z] = 1;
  t.idle(600, 600);
  EXPECT_EQ(t.p.hits[plat::KEY_Z], 0);
  t.g.bbbb = 1;
  t.idle(600, 600);
  EXPECT_EQ(t.chit55(), 0);

  t.g.aicon = 1;
  for (int x : {30, 50}) {
    t.g.ntim = 0;
    t.click(x, 750);
    EXPECT_EQ(t.g.ntim, 470);
    EXPECT_EQ(t.g.btim, 0);
    EXPECT_EQ(t.g.fir, 3);
    EXPECT_EQ(t.chit55(), 0);
  }
  t.g.ntim = 0;
  t.p.hits[plat::KEY_X] = 1;
  t.idle(600, 600);
  EXPECT_EQ(t.g.ntim, 470);
  EXPECT_EQ(t.chit55(), 0);
}

TEST(Panel, NoSnapshotsWhileTheComputerMoves) {
  Snapshots t;
  t.g.bbbb = 1;
  t.g.da = 1;
  t.p.mx = 30, t.p.my = 750, t.p.left = true;
  t.p.hits[plat::KEY_X] = 1;
  step_left_panel(t.g);
  EXPECT_TRUE(t.p.left);
  EXPECT_EQ(t.chit55(), 0);
  EXPECT_EQ(t.g.btim, 0);
  EXPECT_EQ(t.g.ntim, 0);
  // Display controls stay live.
  t.p.mx = 1010;
  step_left_panel(t.g);
  EXPECT_EQ(t.g.strok, 1);
}

namespace {

// Runs frames until the computer hands the turn back.
void finish_computer_turn(NullGame& t) {
  for (int i = 0; i < 5000 && t.g.da != 2; ++i) t.idle(600, 600);
  ASSERT_EQ(t.g.da, 2);
}

}  // namespace

// Back and Forward after a real end of turn by the turn dial, and their
// refusal after Move For Me until the dial is used again.
TEST(Panel, BackAndForwardAroundRealTurns) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    NullGame t(ed);
    t.take_chit(12);
    t.click(t.on(2, 2));
    t.right_click(t.on(2, 2));
    t.click(t.on(3, 2));  // moved: one move made
    ASSERT_EQ(t.cell(3, 2)[L_MOVES], 1);
    t.click(420, 730);  // turn dial
    if (ed == Edition::Advanced && t.g.da == 1) {
      // While the computer moves: no snapshot restore, no placing.
      t.p.hits[plat::KEY_Z] = 1;
      t.take_chit(40);
      t.click(t.on(4, 4));
      EXPECT_EQ(t.g.gotit, 1);
      for (auto& col : t.g.bigstore)
        for (auto& hex : col) ASSERT_NE(hex[L_CHIT], 40);
      t.g.gotit = 0;
    }
    finish_computer_turn(t);
    EXPECT_EQ(t.map_hex(3, 2)[L_MOVES], 0);  // cleared by the end of the turn
    t.click(30, 750);  // Back: the map as the dial found it
    EXPECT_EQ(t.map_hex(3, 2)[L_CHIT], 12);
    EXPECT_EQ(t.map_hex(3, 2)[L_MOVES], 1);
    EXPECT_EQ(t.map_hex(2, 2)[L_CHIT], 0);
    t.click(50, 750);  // Forward: the map as the computer left it
    EXPECT_EQ(t.map_hex(3, 2)[L_MOVES], 0);

    t.click(650, 715);  // Move For Me
    finish_computer_turn(t);
    ASSERT_EQ(t.g.aicon, 1);
    t.g.ntim = 0;
    t.p.hits[plat::KEY_Z] = 1;
    t.set(7, 7, L_CHIT, 33);
    t.idle(600, 600);
    EXPECT_EQ(t.g.ntim, 470);
    EXPECT_EQ(t.map_hex(7, 7)[L_CHIT], 33);
    // The dial clears the refusal.
    t.click(420, 730);
    finish_computer_turn(t);
    t.p.hits[plat::KEY_Z] = 1;
    t.idle(600, 600);
    EXPECT_EQ(t.g.btim, 470);
  }
}

// A Load that read the option file refuses Back and Forward until the
// dial next ends a turn.
TEST(Panel, BackRefusedAfterLoadingOptions) {
  NullGame t;
  t.click(420, 730);
  finish_computer_turn(t);
  static i32 map[kMapInts] = {}, options[kOptionInts] = {0, 1, 1, 1, 1, 1, 1, 4};
  map[((40 * MAPH) + 30) * LAYERS + L_CHIT] = 66;  // outside the window
  ASSERT_TRUE(take_loaded(t.g, map, options));
  ASSERT_EQ(t.g.aicon, 1);
  t.idle(600, 600);
  t.g.bigrestore[40][30][L_CHIT] = 9;
  t.click(30, 750);
  EXPECT_EQ(t.g.ntim, 470);
  EXPECT_EQ(t.g.bigstore[40][30][L_CHIT], 66);
}

// Back (and Forward alike) copies layers 2..26 of every map hex from its
// snapshot, the spare layer 26 too, leaves layers 0 and 1 alone, and the
// window shows the copy at once.
TEST(Panel, BackAndForwardCopyLayers2To26OfEveryHex) {
  struct Case {
    const char* what;
    int x;  // the button's mouse x, at y 750
    MapArray GameState::*from;
  };
  const Case cases[] = {{"Back", 30, &GameState::bigrestore}, {"Forward", 52, &GameState::restore2}};
  const int hexes[][2] = {{0, 0}, {50, 35}, {40, 30}, {4, 5}, {15, 10}};  // map column, row
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NullGame t;
    t.g.bbbb = 1;
    MapArray& snap = t.g.*c.from;
    for (auto [x, y] : hexes)
      for (int k = 0; k < LAYERS; ++k) snap[x][y][k] = 100 + k, t.g.bigstore[x][y][k] = 300 + k;
    t.click(c.x, 750);
    EXPECT_EQ(t.g.btim, 470);
    for (auto [x, y] : hexes) {
      SCOPED_TRACE(testing::Message() << "hex " << x << "," << y);
      EXPECT_EQ(t.g.bigstore[x][y][0], 300);
      EXPECT_EQ(t.g.bigstore[x][y][1], 301);
      for (int k = 2; k <= 26; ++k) EXPECT_EQ(t.g.bigstore[x][y][k], 100 + k) << "layer " << k;
    }
    // Map (4, 5) is window slot 2, row 5; map (15, 10) the hidden cell of slot 15.
    const std::pair<std::pair<int, int>, std::pair<int, int>> shown[] = {{{2, 5}, {34 + 240, 23 + 62 * 5}},
                                                                         {{15, 10}, {94 + 840, 54 + 620}}};
    for (const auto& [cellat, screen] : shown) {
      const i32* w = t.cell(cellat.first, cellat.second);
      EXPECT_EQ(w[L_X], screen.first);
      EXPECT_EQ(w[L_Y], screen.second);
      for (int k = 2; k <= 26; ++k) EXPECT_EQ(w[k], 100 + k) << "window layer " << k;
    }
  }
}

// A right click on the count button clears moves made and shots fired of
// every window cell (the hidden ones too) as well as of the map, so the
// next frame's commit brings none of them back.
TEST(Panel, CountButtonClearsEveryWindowCell) {
  NullGame t;
  for (int slot = 0; slot < 16; ++slot)
    for (int row = 0; row <= 10; ++row) {
      t.set(slot, row, L_MOVES, 2);
      t.set(slot, row, L_SHOTS, 3);
      t.set(slot, row, L_STR, 4);
    }
  t.g.bigstore[50][35][L_MOVES] = 1;
  t.right_click(130, 750);
  t.idle();
  for (int slot = 0; slot < 16; ++slot)
    for (int row = 0; row <= 10; ++row) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << ", row " << row);
      EXPECT_EQ(t.map_hex(slot, row)[L_MOVES], 0);
      EXPECT_EQ(t.map_hex(slot, row)[L_SHOTS], 0);
      EXPECT_EQ(t.map_hex(slot, row)[L_STR], 4);
      EXPECT_EQ(t.cell(slot, row)[L_MOVES], 0);
      EXPECT_EQ(t.cell(slot, row)[L_SHOTS], 0);
    }
  EXPECT_EQ(t.g.bigstore[50][35][L_MOVES], 0);
}

namespace {

// The null platform with the right button kept down through a wait for the
// left one, and the mouse dragged to (to_x, to_y) before the left release.
class DragWithRightHeld : public plat::NullPlatform {
 public:
  int to_x = 512, to_y = 420;
  void wait_tick() override {
    ++waits;
    left = false;
    mx = to_x, my = to_y;
    if (waits > 1000) right = false;  // no wait on the right button in these frames
  }
};

}  // namespace

// A chit in hand with two shots fired: the bulldozer button is pressed, the
// right button held as well and the left one let go over the board. The
// right-button copy later in that frame (just before the bulldozer mode
// empties the hand) places the chit with no shots: the button cleared them.
TEST(Panel, BulldozerButtonClearsTheShotsOfTheChitInHand) {
  support::Game<DragWithRightHeld> t;
  GameState& g = t.g;
  g.gotit = 1, g.aframe = 2, g.fir = 2, g.mverd = 1;
  const i32* to = g.store[5][5];
  t.p.to_x = to[L_X] + 20, t.p.to_y = to[L_Y] + 36;
  t.p.mx = 180, t.p.my = 720, t.p.left = true, t.p.right = true;
  frame(g);
  EXPECT_EQ(g.bull, 2);
  EXPECT_EQ(g.gotit, 0);
  EXPECT_EQ(g.store[5][5][L_CHIT], 2);
  EXPECT_EQ(g.store[5][5][L_MOVES], 1);
  EXPECT_EQ(g.store[5][5][L_SHOTS], 0);
}

// The count button waits for the right button's release before it clears,
// so the same right click picks nothing up, not even the chit of the
// hidden window cell (slot 8, row 10 at screen (94, 674)) that the pick-up
// would find at (130, 740).
TEST(Panel, CountButtonRightClickPicksNothingUp) {
  NullGame t;
  ASSERT_EQ(t.cell(8, 10)[L_X], 94);
  ASSERT_EQ(t.cell(8, 10)[L_Y], 674);
  t.set(8, 10, L_CHIT, 30);
  t.set(8, 10, L_STR, 4);
  t.set(8, 10, L_MOVES, 1);
  t.right_click(130, 740);
  EXPECT_EQ(t.g.gotit, 0);
  EXPECT_EQ(t.cell(8, 10)[L_CHIT], 30);
  EXPECT_EQ(t.cell(8, 10)[L_STR], 4);
  EXPECT_EQ(t.cell(8, 10)[L_MOVES], 0);
  t.idle();
  EXPECT_EQ(t.map_hex(8, 10)[L_CHIT], 30);
}

// An open palette, the chit palette as much as the ground palette, drops a
// chosen shooter and the window's fire marks in the frame it opens and in
// every frame it stays open; marks outside the window stay.
TEST(Panel, EitherOpenPaletteDropsTheShooterInEveryFrame) {
  struct Case {
    const char* what;
    int x, y;  // its button
    i32 GameState::*open;
  };
  const Case cases[] = {{"chit palette", 44, 719, &GameState::chitit},
                        {"ground palette", 92, 719, &GameState::chitit2},
                        {"ground palette, its left half", 90, 720, &GameState::chitit2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NullGame t;
    t.set(2, 3, L_CHIT, 6);  // infantry, reach 150
    t.set(2, 3, L_STR, 1);
    t.g.bigstore[40][30][L_TARGET] = 1;  // out of view: no palette touches it
    t.click(t.on(2, 3));
    ASSERT_EQ(t.g.target, 1);
    ASSERT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
    ASSERT_EQ(t.g.fdist, 150);
    // Without a palette open a frame keeps the marks.
    t.set(12, 10, L_TARGET, 1);
    t.idle(600, 600);
    ASSERT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
    ASSERT_EQ(t.cell(12, 10)[L_TARGET], 1);
    ASSERT_EQ(t.g.target, 1);

    t.click(c.x, c.y);
    ASSERT_EQ(t.g.*c.open, 1);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_EQ(t.g.fdist, 0);
    EXPECT_EQ(t.g.fx, 0);
    EXPECT_EQ(t.g.fy, 0);
    EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 0);
    EXPECT_EQ(t.cell(12, 10)[L_TARGET], 0);
    EXPECT_TRUE(t.of(&Pictures::t2).empty());

    // Marks and a selection that turn up while it stays open go too.
    t.cell(5, 5)[L_SHOOTER] = 1;
    t.cell(12, 9)[L_TARGET] = 1;
    t.g.target = 1, t.g.fdist = 75, t.g.fx = 34, t.g.fy = 23;
    t.idle();
    ASSERT_EQ(t.g.*c.open, 1);
    EXPECT_EQ(t.cell(5, 5)[L_SHOOTER], 0);
    EXPECT_EQ(t.cell(12, 9)[L_TARGET], 0);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_EQ(t.g.fdist, 0);
    t.idle();  // and the map gets the window's marks
    EXPECT_EQ(t.map_hex(2, 3)[L_SHOOTER], 0);
    EXPECT_EQ(t.map_hex(12, 10)[L_TARGET], 0);
    EXPECT_EQ(t.map_hex(5, 5)[L_SHOOTER], 0);
    EXPECT_EQ(t.map_hex(12, 9)[L_TARGET], 0);
    EXPECT_EQ(t.g.bigstore[40][30][L_TARGET], 1);
  }
}

// ------------------------------------------------------------------ rectangles

// The left panel's buttons and the strength button: one pixel inside and
// one outside each edge of every control, and its own spot with the other
// button. Where rectangles overlap the earlier row takes the click: the eye
// takes the ground palette's right edge, the bulldozer the eye's; the count
// button takes only the right button, Back and Forward only the left, and
// x 44 between them is neither.
TEST(LeftPanelRectangles, EachControlTakesExactlyItsPixels) {
  i32 map_y = 0;
  // Snapshots that tell Back from Forward, and a count out of view.
  const auto snapshots = [&map_y](GameState& g) {
    g.bbbb = 1, g.aicon = 0;
    g.bigrestore[40][30][L_GROUND] = 3;
    g.restore2[40][30][L_GROUND] = 4;
    g.bigstore[40][30][L_GROUND] = 7;
    g.bigrestore[40][30][L_MOVES] = g.restore2[40][30][L_MOVES] = 5;
    g.bigstore[40][30][L_MOVES] = 5;
    g.bigrestore[40][30][L_Y] = g.restore2[40][30][L_Y] = 77;  // never copied
    map_y = g.bigstore[40][30][L_Y];
  };
  const auto shows = [&map_y](const char* name) {
    return [&map_y, name](const GameState& g) {
      EXPECT_EQ(g.bigstore[40][30][L_Y], map_y) << "a restore copies layers 2..26 only";
      const std::set<std::string> got = effects(g);
      // Every one of these controls waits for its button before the frame goes on.
      if (!got.empty()) {
        EXPECT_FALSE(g.pf->mouse_down(plat::BUTTON_LEFT) || g.pf->mouse_down(plat::BUTTON_RIGHT))
            << *got.begin() << " did not wait for the release";
      }
      return got.count(name) == 1;
    };
  };
  const auto control = [&](const char* name, int x0, int x1, int y0, int y1, int probe_x, int probe_y,
                           bool right = false) {
    return support::Control{name, x0, x1, y0, y1, probe_x, probe_y, right, snapshots, shows(name)};
  };
  support::expect_each_takes_exactly_its_pixels(
      {
          control("chit palette", 22, 66, 705, 733, 44, 719),
          control("tile", 4, 20, 705, 763, 12, 734),
          control("strength", 1005, 1019, 705, 763, 1012, 734),
          control("ground palette", 70, 114, 705, 733, 92, 719),
          control("eye", 70, 162, 705, 733, 140, 719),
          control("bulldozer", 70, 210, 705, 733, 190, 719),
          control("count", 118, 163, 736, 764, 140, 750, true),
          control("back", 22, 44, 736, 764, 33, 750),
          control("forward", 44, 66, 736, 764, 55, 750),
      },
      Edition::Advanced, effects);
}

TEST(PaletteClicks, TakeTheSquareInsideZeroTo550) {
  // An open palette takes a press at 0 < x < 550, 0 < y < 550: the pick
  // closes it and puts the cell in hand.
  struct Case {
    int x, y;
    bool picks;
  };
  const Case cases[] = {{20, 549, true}, {20, 550, false}, {549, 20, true}, {550, 20, false}, {1, 20, true}};
  for (bool ground : {false, true})
    for (const Case& c : cases) {
      NullGame t;
      (ground ? t.g.chitit2 : t.g.chitit) = 1;
      t.idle();
      t.click(c.x, c.y);
      const i32 open = ground ? t.g.chitit2 : t.g.chitit;
      const i32 in_hand = ground ? t.g.gotit2 : t.g.gotit;
      EXPECT_EQ(open, c.picks ? 0 : 1) << (ground ? "ground " : "chit ") << c.x << "," << c.y;
      EXPECT_EQ(in_hand, c.picks ? 1 : 0) << (ground ? "ground " : "chit ") << c.x << "," << c.y;
    }
}
