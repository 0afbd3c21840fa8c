// Losing or regaining the window's focus: every key's count is cleared and
// every button taken as up at the change's place among the events, so that
// presses before it are gone and presses after it count, in the same batch
// of events or not; a button held through it reads up until pressed anew.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "shell/shell.h"
#include "tests/support/run_folder.h"

using namespace sk;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;
using plat::HeadlessPlatform;
using plat::ScriptEvent;

namespace {

ScriptEvent focus_after(int pumps) {
  ScriptEvent e{ScriptEvent::Focus};
  e.pumps = pumps;
  return e;
}

// Events that all come in one pump, in their order, and what the queries
// then read.
TEST(FocusChange, ClearsWhatCameBeforeItInItsBatchAndNothingAfter) {
  enum Ev { EscKey, UpKey, LeftDown, LeftUp, RightDown, Focus };
  struct Case {
    std::vector<Ev> events;
    int escape, up;
    bool left, right;
  };
  const Case kCases[] = {
      {{EscKey, Focus}, 0, 0, false, false},
      {{Focus, EscKey}, 1, 0, false, false},
      {{EscKey, Focus, EscKey}, 1, 0, false, false},
      {{EscKey, UpKey, EscKey, Focus, UpKey, EscKey, UpKey}, 1, 2, false, false},
      {{EscKey, Focus, Focus, EscKey}, 1, 0, false, false},
      {{LeftDown, Focus}, 0, 0, false, false},
      {{Focus, LeftDown}, 0, 0, true, false},
      {{LeftDown, Focus, LeftUp}, 0, 0, false, false},
      {{LeftDown, Focus, LeftUp, LeftDown}, 0, 0, true, false},
      {{LeftDown, RightDown, Focus, EscKey}, 1, 0, false, false},
      {{LeftDown, Focus, RightDown}, 0, 0, false, true},
      {{Focus, LeftDown, Focus}, 0, 0, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.events));
    HeadlessPlatform p;
    for (Ev ev : c.events) {
      ScriptEvent e{ScriptEvent::Key};
      switch (ev) {
        case EscKey: e.key = plat::KEY_ESCAPE; break;
        case UpKey: e.key = plat::KEY_UP; break;
        case LeftDown: e.type = ScriptEvent::Down, e.button = BUTTON_LEFT; break;
        case LeftUp: e.type = ScriptEvent::Up, e.button = BUTTON_LEFT; break;
        case RightDown: e.type = ScriptEvent::Down, e.button = BUTTON_RIGHT; break;
        case Focus: e.type = ScriptEvent::Focus; break;
      }
      p.push(e);
    }
    EXPECT_EQ(p.key_hits(plat::KEY_ESCAPE), c.escape);  // the pump that takes them all in
    EXPECT_TRUE(p.script_done());
    EXPECT_EQ(p.key_hits(plat::KEY_UP), c.up);
    EXPECT_EQ(p.mouse_down(BUTTON_LEFT), c.left);
    EXPECT_EQ(p.mouse_down(BUTTON_RIGHT), c.right);
    EXPECT_EQ(p.key_hits(plat::KEY_ESCAPE), 0);
  }
}

TEST(FocusChange, KeysBeforeTheChangeNotYetAskedForAreCleared) {
  HeadlessPlatform p;
  p.key(plat::KEY_ESCAPE);
  p.key(plat::KEY_X);
  EXPECT_EQ(p.key_hits(plat::KEY_X), 1);  // the pump that takes both in
  p.push(focus_after(1));
  EXPECT_EQ(p.key_hits(plat::KEY_RETURN), 0);  // the change
  EXPECT_EQ(p.key_hits(plat::KEY_ESCAPE), 0);
  p.key(plat::KEY_ESCAPE);
  EXPECT_EQ(p.key_hits(plat::KEY_ESCAPE), 1);
}

TEST(FocusChange, AButtonHeldThroughTheChangeReadsUpUntilPressedAnew) {
  HeadlessPlatform p;
  p.press(BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  p.push(focus_after(1));
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT)) << "still held, still up";
  p.press(BUTTON_RIGHT);  // pressed after the change: down
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
  p.release(BUTTON_LEFT, 0, 1);
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  p.press(BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  // A press in the change's own batch is taken as up as well.
  p.release(BUTTON_LEFT, 0, 1);
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  p.press(BUTTON_LEFT);
  p.focus_change();
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT)) << "the right button, held through this change too";
}

// Key events whose code the records have no count for change nothing else:
// not the buttons, not the close request, not another key's count.
TEST(FocusChange, KeyCodesOutsideTheRecordsChangeNothing) {
  for (int code : {-1, -2, 128, 129, 1000, -1000}) {
    SCOPED_TRACE(code);
    HeadlessPlatform p;
    for (int i = 0; i < 3; ++i) p.key(code);
    EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
    EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
    EXPECT_FALSE(p.quit_requested());
    p.press(BUTTON_LEFT);
    EXPECT_EQ(p.key_hits(code), 0);
    EXPECT_TRUE(p.mouse_down(BUTTON_LEFT)) << "a query of the code leaves the buttons alone";
    p.release(BUTTON_LEFT, 0, 0);
    EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
    for (int k = 0; k < 128; ++k) ASSERT_EQ(p.key_hits(k), 0) << k;
  }
}

class FocusChangeInTheLoop : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

// A key pressed before a focus change in the same frame does nothing:
// Escape does not end the game and Up does not scroll; the same key in the
// next frame acts, and so does a key pressed just after the change.
TEST_F(FocusChangeInTheLoop, AKeyBeforeAFocusChangeDoesNothingAndOneAfterItActs) {
  HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->maptop = 5;
  refresh(*g);
  frame(*g);
  enum Focus { NoChange, Before, After };
  struct Step {
    Focus focus;  // the change, before or after the key
    int key;
    int want_top;
    bool want_quit;
  };
  const Step kSteps[] = {
      {After, plat::KEY_UP, 5, false},  {NoChange, plat::KEY_UP, 4, false},   {Before, plat::KEY_UP, 3, false},
      {After, plat::KEY_ESCAPE, 3, false}, {Before, plat::KEY_ESCAPE, 3, true},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.key);
    SCOPED_TRACE(s.focus);
    if (s.focus == Before) p.focus_change(p.frames());
    p.key(s.key, p.frames());
    if (s.focus == After) p.focus_change(p.frames());
    run_loop(*g, 1);  // the loop's Escape test, then the frame
    EXPECT_EQ(g->maptop, s.want_top);
    EXPECT_EQ(g->quit != 0, s.want_quit);
  }
}

// The window's first focus gain comes with the first events, so Escape
// pressed while the pictures load reaches the Escape test before the first
// frame: the game ends with no frame presented.
TEST_F(FocusChangeInTheLoop, EscapePressedWhileThePicturesLoadEndsTheGame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    HeadlessPlatform p;
    auto g = make_state(ed, &p);
    p.focus_change();
    p.key(plat::KEY_ESCAPE);
    startup(*g);
    EXPECT_EQ(run_loop(*g, 3), 0);
    EXPECT_TRUE(g->quit);
    EXPECT_EQ(p.frames(), 0);
  }
}

// The click that brings the window back: its press follows the focus change
// in the same frame, and the turn dial takes it as a click.
TEST_F(FocusChangeInTheLoop, TheClickThatBringsTheWindowBackActs) {
  HeadlessPlatform clicked, refocused;
  auto a = make_state(Edition::Advanced, &clicked);
  auto b = make_state(Edition::Advanced, &refocused);
  for (GameState* g : {a.get(), b.get()}) {
    startup(*g);
    frame(*g);
  }
  const i32 turn_before = b->turn;
  clicked.click(420, 730, BUTTON_LEFT, clicked.frames());
  frame(*a);
  refocused.focus_change(refocused.frames());
  refocused.click(420, 730, BUTTON_LEFT, refocused.frames());
  refocused.set_wait_budget(200);
  EXPECT_NO_THROW(frame(*b));
  EXPECT_TRUE(refocused.script_done());
  EXPECT_NE(b->turn, turn_before);
  EXPECT_EQ(b->turn, a->turn);
}

// A press held on the turn dial when the focus goes: the dial's wait for
// the release ends there, and the turn goes on as after a click.
TEST_F(FocusChangeInTheLoop, AHoldOnTheTurnDialEndsAtAFocusChange) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    HeadlessPlatform clicked, held;
    auto a = make_state(ed, &clicked);
    auto b = make_state(ed, &held);
    for (GameState* g : {a.get(), b.get()}) {
      startup(*g);
      frame(*g);
    }
    const i32 turn_before = b->turn;
    clicked.click(420, 730, BUTTON_LEFT, clicked.frames());
    frame(*a);
    held.hold(420, 730, BUTTON_LEFT, held.frames());
    ScriptEvent e = focus_after(1);
    e.at_wait = true;
    held.push(e);
    held.set_wait_budget(200);  // a wait the change did not end would throw
    EXPECT_NO_THROW(frame(*b));
    EXPECT_TRUE(held.script_done());
    EXPECT_NE(b->turn, turn_before);
    EXPECT_EQ(b->turn, a->turn);
    EXPECT_EQ(b->da, a->da);
    EXPECT_FALSE(held.mouse_down(BUTTON_LEFT));
  }
}

}  // namespace
