// The turn counter in the panel strip, the first of the late screens.
#include <string>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(TurnCounter, OpensTheLateScreens) {
  for (int turn : {0, 7, 123}) {
    Shell t;
    t.s.turn = turn;
    t.p.clear_log();
    run_late_screens(t.s);
    const std::vector<DrawCall>& d = t.p.current_draws();
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0].kind, DrawCall::Picture);
    EXPECT_EQ(d[0].handle, t.pic(&Pictures::tblack));
    EXPECT_EQ(d[0].frame, 0);
    EXPECT_EQ(d[0].x, 640);
    EXPECT_EQ(d[0].y, 747);
    EXPECT_EQ(d[1].kind, DrawCall::Text);
    EXPECT_EQ(d[1].x, 644);
    EXPECT_EQ(d[1].y, 749);
    EXPECT_EQ(d[1].text, "Turn " + std::to_string(turn));
  }
}
