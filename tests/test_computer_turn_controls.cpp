// The count and clear-fire buttons while a computer turn of the advanced
// edition spans frames: the view window then holds an AI window behind the
// computer-turn screen, so both buttons do nothing and leave the click to
// later handlers; in the player's turn they act on his view again.
#include <gtest/gtest.h>

#include <memory>

#include "test_turnflow_fixture.h"

using namespace sk;
using namespace turnflow;

namespace {

constexpr int kDialX = 420, kDialY = 730;
constexpr int kCountX = 140, kCountY = 750;      // 118 < x < 163, 736 < y < 764
constexpr int kClearX = 290, kClearY = 730;      // 272 < x < 319, 705 < y < 761

// Two friendly artillery chits: one in the player's view at the origin and
// in the AI window at (0,6); the other far from both.
void two_guns(GameState& g) {
  put(g, 3, 8, 37);
  put(g, 40, 30, 38);
  refresh(g);
}

}  // namespace

// The dial gives one strike per friendly artillery chit on the map; a count
// click while the computer waits in the window at (0,6), which holds one
// of them, must not cut the strikes, in that turn or the next.
TEST(ComputerTurnControls, CountClickDuringAPausedTurnKeepsTheStrikes) {
  Headless t(Edition::Advanced, std::make_unique<TwentyRandom>());
  auto& rnd = static_cast<TwentyRandom&>(t.p.random());
  GameState& g = *t.g;
  g.deq2 = 1;
  two_guns(g);
  rnd.twenty = hesitate_at(0, 2, 3);  // computem, origin (0,6), three tries

  t.p.click(kDialX, kDialY, plat::BUTTON_LEFT, t.p.frames());
  frame(g);
  ASSERT_EQ(g.da, 1);
  ASSERT_EQ(g.alloy, 2);
  ASSERT_EQ(g.maptop, 6);
  ASSERT_EQ(g.hcbt, 2);

  t.p.click(kCountX, kCountY, plat::BUTTON_LEFT, t.p.frames());
  frame(g);
  ASSERT_EQ(g.da, 1);  // still paused at the same window
  EXPECT_EQ(g.hcbt, 2);

  EXPECT_GT(t.finish_turn(), 0);
  EXPECT_EQ(g.hcbt, 2);  // the player's turn starts with both strikes

  // Back in the player's turn the count takes his view: one gun in it.
  t.p.click(kCountX, kCountY, plat::BUTTON_LEFT, t.p.frames());
  frame(g);
  frame(g);
  EXPECT_EQ(g.hcbt, 1);
}

// Refused: nothing changes and the button is not waited for. Accepted in
// the player's turn: the handler waits for the release and acts.
TEST(ComputerTurnControls, CountAndClearFireRefusedWithoutWaitingWhileTheComputerPlays) {
  struct Case {
    const char* name;
    int x, y;
    int strikes_after;   // in the player's turn: the count takes his view
    int strength_after;  // only the clear-fire button drops the carried strength
  };
  const Case cases[] = {{"count", kCountX, kCountY, 1, 4}, {"clear fire", kClearX, kClearY, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Null t(Edition::Advanced, std::make_unique<TwentyRandom>());
    auto& rnd = static_cast<TwentyRandom&>(t.p.random());
    GameState& g = *t.g;
    g.deq2 = 1;
    two_guns(g);
    // A chit in hand across the dial: the clear-fire button would drop it.
    g.gotit = 1, g.aframe = 21, g.ostr = 4;
    rnd.twenty = hesitate_at(0, 2, 3);
    t.p.mx = kDialX, t.p.my = kDialY, t.p.left = true;
    frame(g);
    ASSERT_EQ(g.da, 1);
    ASSERT_FALSE(t.p.left);

    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    const int waits = t.p.waits;
    frame(g);
    ASSERT_EQ(g.da, 1);
    EXPECT_TRUE(t.p.left);  // left for later handlers
    EXPECT_EQ(t.p.waits, waits);
    EXPECT_EQ(g.hcbt, 2);
    EXPECT_EQ(g.gotit, 1);
    EXPECT_EQ(g.aframe, 21);
    EXPECT_EQ(g.ostr, 4);

    t.p.left = false;
    EXPECT_GT(t.finish_turn(), 0);
    EXPECT_EQ(g.gotit, 1);
    t.p.left = true;  // the same click in the player's turn
    frame(g);
    EXPECT_EQ(g.gotit, 0);  // both drop the hand
    EXPECT_EQ(g.ostr, c.strength_after);
    EXPECT_EQ(g.hcbt, c.strikes_after);
  }
}
