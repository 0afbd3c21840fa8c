// The logic-test platform never hangs a test: a wait that nothing the test
// set up can end fails the test with an exception.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(NullPlatform, ARangedFireClickOffEveryHexFailsInsteadOfHanging) {
  Shell t;
  // x 93 lies between an even and an odd column band: no hex under it, so
  // the shooter pick waits for the pointer to move onto one.
  t.p.mx = 93, t.p.my = 300, t.p.left = true;
  EXPECT_THROW(frame(t.s), plat::StuckWait);
  EXPECT_EQ(t.s.target, 1);  // it stopped in the shooter pick
}

TEST(NullPlatform, AnEdgeHoldFailsInsteadOfHanging) {
  Shell t;
  t.p.mx = 0, t.p.my = 300;
  EXPECT_THROW(frame(t.s), plat::StuckWait);
}

TEST(NullPlatform, TheBudgetIsPerFrame) {
  // Many short waits across frames are fine; only one frame's waits count.
  Shell t;
  t.p.wait_budget = 5;
  for (int i = 0; i < 20; ++i) t.click(486, 740);  // the posture dial waits once per click
  EXPECT_GE(t.p.waits, 20);
}
