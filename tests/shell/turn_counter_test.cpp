// The turn counter in the panel strip, the first of the late screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "tests/support/frame_steps.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;

using support::run_late_screens;

TEST(TurnCounter, OpensTheLateScreens) {
  // Zero, one-digit and three-digit turns show that the text follows the turn while the blit stays
  // put.
  for (int turn : {0, 7, 123}) {
    support::NullGame t;
    t.g.turn = turn;
    t.p.clear_log();
    run_late_screens(t.g);
    const std::vector<DrawCall>& d = t.p.current_draws();
    // ASSERT stops this case before d[0] and d[1] are read from a shorter list.
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0].kind, DrawCall::Blit);
    EXPECT_EQ(d[0].handle, t.pic(&Pictures::tblack));
    EXPECT_EQ(d[0].frame, 0);
    EXPECT_EQ(d[0].x, 640);
    EXPECT_EQ(d[0].y, 747);
    EXPECT_EQ(d[1].kind, DrawCall::Text);
    // The text sits 4 right of and 2 below the blit at (640, 747).
    EXPECT_EQ(d[1].x, 644);
    EXPECT_EQ(d[1].y, 749);
    EXPECT_EQ(d[1].text, "Turn " + std::to_string(turn));
  }
}
