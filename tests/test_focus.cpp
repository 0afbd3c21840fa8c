// Losing or regaining the window's focus: every key's count is cleared and
// every button taken as up, with the presses that came in the same batch of
// events; a button held through it reads up until pressed anew.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "shell/shell.h"
#include "test_saveload_tmpdir.h"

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

TEST(PlatformFocus, ClearsTheKeyCountsOfItsBatch) {
  HeadlessPlatform p;
  p.key(plat::KEY_Z);
  p.key(plat::KEY_UP);
  p.focus_change();  // the same pump as the keys
  ScriptEvent late{ScriptEvent::Key};
  late.key = plat::KEY_UP;  // still that pump: arrives with the change
  p.push(late);
  late.pumps = 1;  // the next pump: after it
  p.push(late);
  EXPECT_EQ(p.key_hits(plat::KEY_Z), 0);
  EXPECT_EQ(p.key_hits(plat::KEY_UP), 1);
  EXPECT_EQ(p.key_hits(plat::KEY_UP), 0);
  EXPECT_TRUE(p.script_done());
}

TEST(PlatformFocus, KeysBeforeTheChangeNotYetAskedForAreCleared) {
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

TEST(PlatformFocus, AButtonHeldThroughTheChangeReadsUpUntilPressedAnew) {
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
TEST(PlatformFocus, KeyCodesOutsideTheRecordsChangeNothing) {
  for (int code : {-1, -2, 128, 129, 1000, -1000}) {
    SCOPED_TRACE(code);
    HeadlessPlatform p;
    for (int i = 0; i < 3; ++i) p.key(code);
    EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
    EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
    EXPECT_FALSE(p.quit_requested());
    EXPECT_EQ(p.key_hits(code), 0);
    for (int k = 0; k < 128; ++k) ASSERT_EQ(p.key_hits(k), 0) << k;
  }
}

class FocusFrames : public RunFolder {};

// A key that comes with a focus change does nothing in the frame: Escape
// does not end the game and Up does not scroll; the same key in the next
// frame acts.
TEST_F(FocusFrames, AKeyThatComesWithAFocusChangeDoesNothing) {
  HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->maptop = 5;
  refresh(*g);
  frame(*g);
  struct Step {
    bool with_focus;
    int key;
    int want_top;
    bool want_quit;
  };
  const Step kSteps[] = {
      {true, plat::KEY_UP, 5, false},
      {false, plat::KEY_UP, 4, false},
      {true, plat::KEY_ESCAPE, 4, false},
      {false, plat::KEY_ESCAPE, 4, true},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.key);
    SCOPED_TRACE(s.with_focus);
    p.key(s.key, p.frames());
    if (s.with_focus) p.focus_change(p.frames());
    run_loop(*g, 1);  // the loop's Escape test, then the frame
    EXPECT_EQ(g->maptop, s.want_top);
    EXPECT_EQ(g->quit != 0, s.want_quit);
  }
}

// A press held on the turn dial when the focus goes: the dial's wait for
// the release ends there, and the turn goes on as after a click.
TEST_F(FocusFrames, AHoldOnTheTurnDialEndsAtAFocusChange) {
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
