// The hand's edits of the view window survive an end of the turn in the
// same frame: the turn dial and Move For Me read the map and reload the
// window from it, and what the hand did earlier in that frame must already
// be in the map by then.
#include <gtest/gtest.h>

#include <memory>

#include "test_turnflow_fixture.h"

using namespace turnflow;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

namespace {

constexpr int kCavalry = 31;  // friendly cavalry, chit palette cell 31

struct Button {
  const char* name;
  // A point inside the button that also picks a window hex of row 10, and
  // that hex on a map whose window stands at (0, 0).
  int x, y;
  int hex_x, hex_y;
};

// The turn dial is 400 < x < 445, 700 < y < 755; Move For Me 640 < x < 715,
// 707 < y < 725. The row-10 pick areas of the even columns reach down to
// y 711: window column 6 spans 394 < x < 452, column 10 spans 634 < x < 692.
constexpr Button kButtons[] = {
    {"turn dial", 420, 705, 6, 10},
    {"Move For Me", 660, 710, 10, 10},
};

int count_on_map(const GameState& g, int code) {
  int n = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) n += g.bigstore[x][y][L_CHIT] == code;
  return n;
}

std::unique_ptr<Headless> new_game(Edition ed) {
  return std::make_unique<Headless>(ed, std::make_unique<TwentyRandom>());
}

// Frames until the script is used up and the turn is the player's again.
void play_out(Headless& t) {
  for (int i = 0; i < 50 && !(t.p.script_done() && t.g->da == 2); ++i) frame(*t.g);
  ASSERT_TRUE(t.p.script_done());
  ASSERT_EQ(t.g->da, 2);
}

}  // namespace

// The left button held on the button while the right button picks up a chit
// under the same pointer: the chit is in hand and off the board, before the
// computer's turn, after it, and once it is put down again it stands once.
TEST(WindowCommit, PickUpWhileTheLeftButtonHoldsTheTurnButton) {
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Button& b : kButtons) {
      SCOPED_TRACE(b.name);
      SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
      auto t = new_game(ed);
      GameState& g = *t->g;
      put(g, b.hex_x, b.hex_y, kCavalry);
      refresh(g);
      const int f = t->p.frames() + 1;
      t->p.hold(b.x, b.y, BUTTON_LEFT, f);
      t->p.press(BUTTON_RIGHT, f);
      t->p.let_go(BUTTON_RIGHT);  // the pick-up's wait
      t->p.let_go(BUTTON_LEFT);   // the turn button's wait
      play_out(*t);
      EXPECT_EQ(g.gotit, 1);
      EXPECT_EQ(g.aframe, kCavalry);
      EXPECT_EQ(g.bigstore[b.hex_x][b.hex_y][L_CHIT], 0);
      EXPECT_EQ(count_on_map(g, kCavalry), 0);
      if (std::string(b.name) == "turn dial") {
        EXPECT_EQ(g.bigrestore[b.hex_x][b.hex_y][L_CHIT], 0);
      }
      // Put down on window column 2, row 3: map hex (2, 3).
      t->p.click(174, 250, BUTTON_LEFT, t->p.frames() + 1);
      play_out(*t);
      frame(g);
      EXPECT_EQ(g.gotit, 0);
      EXPECT_EQ(g.bigstore[2][3][L_CHIT], kCavalry);
      EXPECT_EQ(count_on_map(g, kCavalry), 1);
    }
}

// A chit from the palette put down, then in the same frame a new left press
// on the button: the dropped chit is in the map when the turn ends.
TEST(WindowCommit, PaletteDropThenTurnButtonInTheSameFrame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Button& b : kButtons) {
      SCOPED_TRACE(b.name);
      SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
      auto t = new_game(ed);
      GameState& g = *t->g;
      plat::HeadlessPlatform& p = t->p;
      int f = p.frames() + 1;
      p.click(40, 720, BUTTON_LEFT, f++);  // chit palette button
      p.click(75, 185, BUTTON_LEFT, f++);  // cell 31
      // Drop on window column 2, row 3 (map hex (2, 3)); a few queries after
      // the drop has read the pointer, it is on the button and pressed.
      p.hold(174, 250, BUTTON_LEFT, f);
      p.let_go(BUTTON_LEFT);
      plat::ScriptEvent to_button{plat::ScriptEvent::Move};
      to_button.x = b.x, to_button.y = b.y + 10, to_button.pumps = 6;
      p.push(to_button);
      p.press(BUTTON_LEFT);
      p.let_go(BUTTON_LEFT);
      const int drop_frame = f;
      play_out(*t);
      EXPECT_EQ(p.frames(), drop_frame + 1) << "the drop and the turn share one frame";
      EXPECT_EQ(g.gotit, 0);
      EXPECT_EQ(g.bigstore[2][3][L_CHIT], kCavalry);
      EXPECT_EQ(g.bigstore[2][3][L_STR], 11);
      EXPECT_EQ(count_on_map(g, kCavalry), 1);
      if (std::string(b.name) == "turn dial") {
        EXPECT_EQ(g.bigrestore[2][3][L_CHIT], kCavalry);
        EXPECT_EQ(g.turn, 2);
      } else {
        EXPECT_EQ(g.turn, 1);
      }
    }
}

// The script keeps one button down through a wait for another's release.
TEST(WindowCommit, ScriptHoldsOneButtonThroughAnotherButtonsWait) {
  plat::HeadlessPlatform p;
  p.hold(420, 705, BUTTON_LEFT);
  p.press(BUTTON_RIGHT);
  p.let_go(BUTTON_RIGHT);
  p.let_go(BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
  p.wait_tick();  // a wait for no button's release lets go of neither
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
  p.wait_release(BUTTON_RIGHT);
  EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.mouse_x(), 420);
  p.wait_release(BUTTON_LEFT);
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_TRUE(p.script_done());
}
