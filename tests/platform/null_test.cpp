// The logic-test platform never hangs a test: a wait that nothing the test
// set up can end fails the test with an exception.
#include <gtest/gtest.h>

#include "platform/null.h"
#include "shell/shell.h"
#include "tests/support/game_fixture.h"

TEST(NullPlatform, ARangedFireClickOffEveryHexFailsInsteadOfHanging) {
  support::NullGame t;
  // x 93 lies between an even and an odd column band: no hex under it, so
  // the shooter pick waits for the pointer to move onto one.
  t.p.mx = 93, t.p.my = 300, t.p.left = true;
  EXPECT_THROW(sk::frame(t.g), plat::StuckWait);
  EXPECT_EQ(t.g.target, 1);  // it stopped in the shooter pick
}

TEST(NullPlatform, AnEdgeHoldFailsInsteadOfHanging) {
  support::NullGame t;
  t.p.mx = 0, t.p.my = 300;
  EXPECT_THROW(sk::frame(t.g), plat::StuckWait);
}

// Many short waits across frames are fine; only one frame's waits count,
// and the wait past the budget is the one that throws.
TEST(NullPlatform, TheBudgetIsPerFrame) {
  support::NullGame t;
  t.p.wait_budget = 5;
  ASSERT_EQ(t.g.defence2, 1);
  for (int i = 0; i < 20; ++i) {
    const int before = t.p.waits;
    EXPECT_NO_THROW(t.click(486, 740)) << i;  // the posture dial waits once per click
    EXPECT_EQ(t.p.waits - before, 1) << i;
    EXPECT_EQ(t.g.defence2, i % 2 == 0 ? 2 : 1) << i;
  }
  EXPECT_EQ(t.p.waits, 20);
  EXPECT_EQ(t.g.defence2, 1);
  // On the screen's left edge the scroll hold waits on: the sixth wait of
  // that one frame throws.
  const int before = t.p.waits;
  t.p.mx = 0, t.p.my = 300;
  EXPECT_THROW(sk::frame(t.g), plat::StuckWait);
  EXPECT_EQ(t.p.waits - before, 6);
}
