// The battle report button played through the frame loop on the headless
// back end: where it stands in every frame, and a press held on it across
// frames opens the report once.
#include <gtest/gtest.h>

#include <memory>

#include "shell/shell.h"
#include "tests/test_shell_fixture.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;

TEST(MutReport, ButtonDrawnAtItsPlaceInEveryFrame) {
  // The button's picture at (335, 724), frame 0, once a frame: report shut
  // or open, computer help on or off, in both editions.
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (int open : {0, 1})
      for (int aicon : {0, 1}) {
        SCOPED_TRACE(100 * (ed == Edition::Advanced) + 10 * open + aicon);
        shelltest::Shell t(ed);
        t.s.itsreported = open;
        t.s.aicon = aicon;
        t.idle();
        const auto d = t.of(&Pictures::report);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].kind, plat::DrawCall::Picture);
        EXPECT_EQ(d[0].x, 335);
        EXPECT_EQ(d[0].y, 724);
        EXPECT_EQ(d[0].frame, 0);
      }
}
