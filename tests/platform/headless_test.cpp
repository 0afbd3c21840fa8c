// The headless back end: the input it plays from a script.
#include <gtest/gtest.h>

#include "platform/headless.h"

using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

// The script keeps one button down through a wait for another's release.
TEST(HeadlessScript, ScriptHoldsOneButtonThroughAnotherButtonsWait) {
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
