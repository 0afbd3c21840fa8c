// The left panel through the frame loop: what Back and Forward put back.
#include "tests/test_shell_fixture.h"
#include "tests/test_turnflow_fixture.h"

using namespace shelltest;

// Back (and Forward alike) copies layers 2..26 of every map hex from its
// snapshot, the spare layer 26 too, leaves layers 0 and 1 alone, and the
// window shows the copy at once.
TEST(MutPanel3, BackAndForwardCopyLayers2To26OfEveryHex) {
  struct Case {
    const char* what;
    int x;  // the button's mouse x, at y 750
    MapArray GameState::*from;
  };
  const Case cases[] = {{"Back", 30, &GameState::bigrestore}, {"Forward", 52, &GameState::restore2}};
  const int hexes[][2] = {{0, 0}, {50, 35}, {40, 30}, {4, 5}, {15, 10}};  // map column, row
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shell t;
    t.s.bbbb = 1;
    MapArray& snap = t.s.*c.from;
    for (auto [x, y] : hexes)
      for (int k = 0; k < LAYERS; ++k) snap[x][y][k] = 100 + k, t.s.bigstore[x][y][k] = 300 + k;
    t.click(c.x, 750);
    EXPECT_EQ(t.s.btim, 470);
    for (auto [x, y] : hexes) {
      SCOPED_TRACE(testing::Message() << "hex " << x << "," << y);
      EXPECT_EQ(t.s.bigstore[x][y][0], 300);
      EXPECT_EQ(t.s.bigstore[x][y][1], 301);
      for (int k = 2; k <= 26; ++k) EXPECT_EQ(t.s.bigstore[x][y][k], 100 + k) << "layer " << k;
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
TEST(MutPanel3, CountButtonClearsEveryWindowCell) {
  Shell t;
  for (int slot = 0; slot < 16; ++slot)
    for (int row = 0; row <= 10; ++row) {
      t.set(slot, row, L_MOVES, 2);
      t.set(slot, row, L_SHOTS, 3);
      t.set(slot, row, L_STR, 4);
    }
  t.s.bigstore[50][35][L_MOVES] = 1;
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
  EXPECT_EQ(t.s.bigstore[50][35][L_MOVES], 0);
}

// Each button that waits for its release acts once for a press held across
// frames: a toggle switches once, Back and Forward start their notice once
// (it is gone 16 frames later, 500 counted down by 30 a frame).
TEST(MutPanel3, HeldPressActsOnce) {
  struct Case {
    const char* what;
    int x, y;
    i32 GameState::*var;
    i32 after;
  };
  const Case cases[] = {{"tile button", 10, 720, &GameState::vdrop, 1},
                        {"strength button", 1010, 730, &GameState::strok, 1},
                        {"eye button", 130, 720, &GameState::eye, 2},
                        {"bulldozer button", 180, 720, &GameState::bull, 2},
                        {"Back", 30, 750, &GameState::btim, -10},
                        {"Forward", 52, 750, &GameState::btim, -10}};
  turnflow::Headless t;  // one game for all: each press leaves the others' state alone
  GameState& g = *t.g;
  g.bbbb = 1;
  frame(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.p.hold(c.x, c.y, plat::BUTTON_LEFT, t.p.frames() + 1);
    t.p.let_go(plat::BUTTON_LEFT);
    for (int i = 0; i < 18; ++i) frame(g);
    EXPECT_TRUE(t.p.script_done());
    EXPECT_EQ(g.*c.var, c.after);
  }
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
TEST(MutPanel3, BulldozerButtonClearsTheShotsOfTheChitInHand) {
  turnflow::Game<DragWithRightHeld> t;
  GameState& g = *t.g;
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
TEST(MutPanel3, CountButtonRightClickPicksNothingUp) {
  Shell t;
  ASSERT_EQ(t.cell(8, 10)[L_X], 94);
  ASSERT_EQ(t.cell(8, 10)[L_Y], 674);
  t.set(8, 10, L_CHIT, 30);
  t.set(8, 10, L_STR, 4);
  t.set(8, 10, L_MOVES, 1);
  t.right_click(130, 740);
  EXPECT_EQ(t.s.gotit, 0);
  EXPECT_EQ(t.cell(8, 10)[L_CHIT], 30);
  EXPECT_EQ(t.cell(8, 10)[L_STR], 4);
  EXPECT_EQ(t.cell(8, 10)[L_MOVES], 0);
  t.idle();
  EXPECT_EQ(t.map_hex(8, 10)[L_CHIT], 30);
}
