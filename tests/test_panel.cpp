// The left panel's buttons, Back and Forward, and the palette cancel,
// through the frame loop.
#include "board/saveload.h"
#include "tests/test_panel_fixture.h"

using namespace sk;
using sktest::Game;

// Which control takes a left click on the upper row, where the ground
// palette, eye and bulldozer rectangles share their left edge.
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
    Game t;
    t.left_click(c.x, c.y);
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
  Game t;
  for (i32 want : {1, 0, 1}) {
    t.left_click(1010, 730);
    EXPECT_EQ(t.g.strok, want);
  }
  t.left_click(130, 720);
  t.left_click(130, 720);
  EXPECT_EQ(t.g.oart, 1);
  EXPECT_EQ(t.g.eye, 1);
  t.left_click(180, 720);
  t.left_click(180, 720);
  EXPECT_EQ(t.g.bull, 1);
  // The right button opens nothing.
  t.right_click(40, 720);
  EXPECT_EQ(t.g.chitit, 0);
}

// The tile button drops whatever is in hand: a picked-up chit is gone.
TEST(Panel, TileButtonResets) {
  Game t;
  t.put(2, 2, L_CHIT, 37);
  t.put(2, 2, L_STR, 2);
  t.right_on(2, 2);
  ASSERT_EQ(t.g.gotit, 1);
  t.left_click(90, 720);
  t.g.gotit2 = 1, t.g.bang = 2, t.g.bull = 2, t.g.hcbt = 3, t.g.target = 1, t.g.fx = 5,
  t.g.fy = 6, t.g.fdist = 75, t.g.fir = 2;
  t.left_click(10, 720);
  EXPECT_EQ(t.g.gotit, 0);
  EXPECT_EQ(t.g.gotit2, 0);
  EXPECT_EQ(t.g.chitit2, 0);
  EXPECT_EQ(t.g.bang, 1);
  EXPECT_EQ(t.g.bull, 1);
  EXPECT_EQ(t.g.hcbt, 0);
  for (i32 v : {t.g.target, t.g.fx, t.g.fy, t.g.fdist, t.g.fir}) EXPECT_EQ(v, 0);
  EXPECT_EQ(t.g.vdrop, 1);
  EXPECT_EQ(t.g.ostr, 2);  // kept, but the palette pick clears it
  t.idle();
  EXPECT_EQ(t.map_of(2, 2)[L_CHIT], 0);
  t.left_click(10, 720);
  EXPECT_EQ(t.g.vdrop, 0);
}

// A right click on the count button clears moves and shots everywhere.
TEST(Panel, ClearCounts) {
  Game t;
  t.g.bigstore[50][35][L_MOVES] = 3;
  t.g.bigstore[50][35][L_SHOTS] = 4;
  t.g.bigstore[50][35][L_STR] = 5;
  t.put(3, 3, L_MOVES, 2);
  t.put(3, 3, L_SHOTS, 1);
  t.left_click(130, 750);
  EXPECT_EQ(t.g.bigstore[50][35][L_MOVES], 3);
  t.right_click(130, 750);
  EXPECT_EQ(t.g.bigstore[50][35][L_MOVES], 0);
  EXPECT_EQ(t.g.bigstore[50][35][L_SHOTS], 0);
  EXPECT_EQ(t.g.bigstore[50][35][L_STR], 5);
  EXPECT_EQ(t.cell(3, 3)[L_MOVES], 0);
  EXPECT_EQ(t.cell(3, 3)[L_SHOTS], 0);
  t.idle();
  EXPECT_EQ(t.map_of(3, 3)[L_MOVES], 0);
}

namespace {

// A game whose snapshots are told apart by the chit on map hex (5, 5).
struct Snapshots : Game {
  explicit Snapshots(Edition ed = Edition::Advanced) : Game(ed) {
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
    t.left_click(30, 750);  // Back
    EXPECT_EQ(t.chit55(), 11);
    EXPECT_EQ(t.g.bigstore[50][35][L_GROUND], 14);
    EXPECT_EQ(t.g.bigstore[5][5][0], 0);
    EXPECT_EQ(t.g.store[slot(5)][5][L_CHIT], 11);  // refreshed at once
    EXPECT_EQ(t.g.store[0][0][L_X], 34);
    EXPECT_EQ(t.g.btim, 470);  // counted down once at the frame's end
    EXPECT_EQ(t.g.fir, 0);
    t.left_click(50, 750);  // Forward
    EXPECT_EQ(t.chit55(), 22);
    t.idle();  // the commit keeps the restored window
    EXPECT_EQ(t.chit55(), 22);
    t.left_click(44, 750);  // between the two
    EXPECT_EQ(t.chit55(), 22);
    t.p.hits[plat::KEY_Z] = 1;
    t.idle();
    EXPECT_EQ(t.chit55(), 11);
    t.p.hits[plat::KEY_X] = 2;
    t.idle();
    EXPECT_EQ(t.chit55(), 22);
    // Z and X in one frame: X last.
    t.p.hits[plat::KEY_Z] = 1, t.p.hits[plat::KEY_X] = 1;
    t.idle();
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
  t.idle();
  EXPECT_EQ(t.p.hits[plat::KEY_Z], 0);
  t.g.bbbb = 1;
  t.idle();
  EXPECT_EQ(t.chit55(), 0);

  t.g.aicon = 1;
  for (int x : {30, 50}) {
    t.g.ntim = 0;
    t.left_click(x, 750);
    EXPECT_EQ(t.g.ntim, 470);
    EXPECT_EQ(t.g.btim, 0);
    EXPECT_EQ(t.g.fir, 3);
    EXPECT_EQ(t.chit55(), 0);
  }
  t.g.ntim = 0;
  t.p.hits[plat::KEY_X] = 1;
  t.idle();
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

// While a palette is open the window's fire marks and the ranged-fire
// selection are wiped every frame; marks outside the window stay.
TEST(Panel, PaletteCancelsFireMarks) {
  Game t;
  t.put(4, 4, L_SHOOTER, 1);
  t.put(12, 10, L_TARGET, 1);
  t.g.bigstore[40][30][L_TARGET] = 1;
  t.g.target = 1, t.g.fx = 5, t.g.fy = 6, t.g.fdist = 150;
  t.idle();
  EXPECT_EQ(t.cell(4, 4)[L_SHOOTER], 1);
  t.left_click(90, 720);
  EXPECT_EQ(t.cell(4, 4)[L_SHOOTER], 0);
  EXPECT_EQ(t.cell(12, 10)[L_TARGET], 0);
  for (i32 v : {t.g.target, t.g.fx, t.g.fy, t.g.fdist}) EXPECT_EQ(v, 0);
  t.idle();
  EXPECT_EQ(t.map_of(4, 4)[L_SHOOTER], 0);
  EXPECT_EQ(t.g.bigstore[40][30][L_TARGET], 1);
}

namespace {

// Runs frames until the computer hands the turn back.
void finish_computer_turn(Game& t) {
  for (int i = 0; i < 5000 && t.g.da != 2; ++i) t.idle();
  ASSERT_EQ(t.g.da, 2);
}

}  // namespace

// Back and Forward after a real end of turn by the turn dial, and their
// refusal after Move For Me until the dial is used again.
TEST(Panel, BackAndForwardAroundRealTurns) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    Game t(ed);
    t.take_chit(12);
    t.left_on(2, 2);
    t.right_on(2, 2);
    t.left_on(3, 2);  // moved: one move made
    ASSERT_EQ(t.cell(3, 2)[L_MOVES], 1);
    t.left_click(420, 730);  // turn dial
    if (ed == Edition::Advanced && t.g.da == 1) {
      // While the computer moves: no snapshot restore, no placing.
      t.p.hits[plat::KEY_Z] = 1;
      t.take_chit(40);
      t.left_on(4, 4);
      EXPECT_EQ(t.g.gotit, 1);
      for (auto& col : t.g.bigstore)
        for (auto& hex : col) ASSERT_NE(hex[L_CHIT], 40);
      t.g.gotit = 0;
    }
    finish_computer_turn(t);
    EXPECT_EQ(t.map_of(3, 2)[L_MOVES], 0);  // cleared by the end of the turn
    t.left_click(30, 750);  // Back: the map as the dial found it
    EXPECT_EQ(t.map_of(3, 2)[L_CHIT], 12);
    EXPECT_EQ(t.map_of(3, 2)[L_MOVES], 1);
    EXPECT_EQ(t.map_of(2, 2)[L_CHIT], 0);
    t.left_click(50, 750);  // Forward: the map as the computer left it
    EXPECT_EQ(t.map_of(3, 2)[L_MOVES], 0);

    t.left_click(650, 715);  // Move For Me
    finish_computer_turn(t);
    ASSERT_EQ(t.g.aicon, 1);
    t.g.ntim = 0;
    t.p.hits[plat::KEY_Z] = 1;
    t.put(7, 7, L_CHIT, 33);
    t.idle();
    EXPECT_EQ(t.g.ntim, 470);
    EXPECT_EQ(t.map_of(7, 7)[L_CHIT], 33);
    // The dial clears the refusal.
    t.left_click(420, 730);
    finish_computer_turn(t);
    t.p.hits[plat::KEY_Z] = 1;
    t.idle();
    EXPECT_EQ(t.g.btim, 470);
  }
}

// A Load that read the option file refuses Back and Forward until the
// dial next ends a turn.
TEST(Panel, BackRefusedAfterLoadingOptions) {
  Game t;
  t.left_click(420, 730);
  finish_computer_turn(t);
  static i32 map[kMapInts] = {}, options[kOptionInts] = {0, 1, 1, 1, 1, 1, 1, 4};
  map[((40 * MAPH) + 30) * LAYERS + L_CHIT] = 66;  // outside the window
  ASSERT_TRUE(take_loaded(t.g, map, options));
  ASSERT_EQ(t.g.aicon, 1);
  t.idle();
  t.g.bigrestore[40][30][L_CHIT] = 9;
  t.left_click(30, 750);
  EXPECT_EQ(t.g.ntim, 470);
  EXPECT_EQ(t.g.bigstore[40][30][L_CHIT], 66);
}
