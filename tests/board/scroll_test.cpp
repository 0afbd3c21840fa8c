// Scrolling the view window: what holds it back and what lets it go on.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "tests/test_board_util.h"
#include "tests/test_shell_fixture.h"

using namespace sk;
using boardtest::Board;
using shelltest::Shell;

// A no-target tag raised at the end of a frame (timer at 1500, less the
// frame's 30) holds arrow-key scrolling back for 49 frames; the 50th scrolls.
TEST(Scroll, TagTimerHoldsScrollingFor49Frames) {
  for (bool hit_tag : {false, true}) {
    Board b;
    GameState& g = *b.g;
    (hit_tag ? g.gxytim : g.htim) = 1500 - 30;
    int frames = 0;
    while (g.mapleft == 0 && frames < 100) {
      b.p.hits[plat::KEY_RIGHT] = 1;
      b.frame();
      ++frames;
    }
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(g.mapleft, 2);
  }
}

TEST(Scroll, OnlyTheNoTargetAndHitTagsHoldTheScrolling) {
  struct Case {
    i32 GameState::*timer;
    int value;
    bool scrolls;
  };
  const Case cases[] = {
      {&GameState::htim, 1, false},  {&GameState::htim, 0, true},    {&GameState::htim, -10, true},
      {&GameState::gxytim, 1, false}, {&GameState::gxytim, 0, true}, {&GameState::ontim, 1500, true},
      {&GameState::ontim, 1, true},   {&GameState::rptim, 500, true}, {&GameState::stim, 500, true},
  };
  for (const Case& c : cases)
    for (int key : {plat::KEY_RIGHT, plat::KEY_DOWN}) {
      Shell t;
      t.s.mapleft = 4, t.s.maptop = 4;
      t.s.*c.timer = c.value;
      t.p.hits[key] = 1;
      t.idle();
      const int moved = key == plat::KEY_RIGHT ? t.s.mapleft - 4 : t.s.maptop - 4;
      EXPECT_EQ(moved, c.scrolls ? (key == plat::KEY_RIGHT ? 2 : 1) : 0) << c.value << " key " << key;
    }
}

TEST(Scroll, ScrollingGoesOnUnderAMissedShotsOnTargetTag) {
  Shell t;
  t.set(2, 3, L_CHIT, 6);
  t.set(2, 3, L_STR, 1);
  t.set(10, 3, L_CHIT, 80);
  t.set(10, 3, L_STR, 3);
  t.click(t.on(2, 3));
  const auto at = t.on(10, 3);
  t.script({std::min(at.first, at.second), 25});  // the frame's draw, then a miss
  t.click(at);
  ASSERT_FALSE(t.of(&Pictures::ontag).empty());
  t.p.hits[plat::KEY_RIGHT] = 1;
  t.idle();
  EXPECT_EQ(t.s.mapleft, 2);
  EXPECT_FALSE(t.of(&Pictures::ontag).empty());
}
