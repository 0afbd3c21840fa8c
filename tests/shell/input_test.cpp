// How the game reads the mouse: a held press acts once, at its release.
#include <gtest/gtest.h>

#include <memory>

#include "shell/shell.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;

TEST(HeldPress, ButtonHeldDownAcrossFramesTogglesOnce) {
  // The button waits for its release before it acts: a press held on it
  // over several frames opens the report once and leaves it open, with one
  // notice started.
  for (int aicon : {0, 1}) {
    SCOPED_TRACE(aicon);
    turnflow::Headless t(Edition::Advanced);
    t.p.set_painting(false);
    GameState& g = *t.g;
    frame(g);
    g.aicon = aicon;
    t.p.hold(370, 737, plat::BUTTON_LEFT, t.p.frames() + 1);
    t.p.let_go(plat::BUTTON_LEFT);
    for (int i = 0; i < 6; ++i) frame(g);
    EXPECT_TRUE(t.p.script_done());
    EXPECT_EQ(g.itsreported, aicon == 0 ? 1 : 0);
    // one notice, started once and counted down by 30 in each of the
    // frames from the click's on
    EXPECT_EQ(aicon == 0 ? g.rptim : g.nrptim, 500 - 30 * 5);
  }
}

TEST(HeldPress, MoveForMeHeldDownPlaysOneTurnOnly) {
  // The button waits for its release before it acts: a press held on it
  // across frames gives one Move For Me turn, not one per frame.
  turnflow::Headless t(Edition::Advanced, std::make_unique<turnflow::TwentyRandom>());
  GameState& g = *t.g;
  frame(g);
  t.p.hold(680, 715, plat::BUTTON_LEFT, t.p.frames() + 1);
  t.p.let_go(plat::BUTTON_LEFT);
  for (int i = 0; i < 6; ++i) frame(g);
  EXPECT_TRUE(t.p.script_done());
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.turn, 1);
  EXPECT_EQ(g.movme, 0);
}
