// Scrolling the view window: what holds it back and what lets it go on.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "platform/null.h"
#include "tests/support/game_fixture.h"

using namespace sk;

// A no-target tag raised at the end of a frame (timer at 1500, less the
// frame's 30) holds arrow-key scrolling back for 49 frames; the 50th scrolls.
TEST(Scroll, TagTimerHoldsScrollingFor49Frames) {
  for (bool hit_tag : {false, true}) {
    support::NullGame b;
    GameState& g = b.g;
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
      support::NullGame t;
      t.g.mapleft = 4, t.g.maptop = 4;
      t.g.*c.timer = c.value;
      t.p.hits[key] = 1;
      t.idle();
      const int moved = key == plat::KEY_RIGHT ? t.g.mapleft - 4 : t.g.maptop - 4;
      EXPECT_EQ(moved, c.scrolls ? (key == plat::KEY_RIGHT ? 2 : 1) : 0) << c.value << " key " << key;
    }
}

TEST(Scroll, ScrollingGoesOnUnderAMissedShotsOnTargetTag) {
  support::NullGame t;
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
  EXPECT_EQ(t.g.mapleft, 2);
  EXPECT_FALSE(t.of(&Pictures::ontag).empty());
}

// The scroll routines against the map's edges and the timers and target that
// hold the window: one row each, run in both editions (the standard edition
// never scrolls). The rows with the window at (4, 5) and no target are the
// tag timers one tick before they run out: a timer at 1 still holds the
// window, 0 lets it move.
TEST(Scroll, BoundsAndGuards) {
  struct Case {
    void (*fn)(GameState&);
    int left, top;
    int target, htim, gxytim;
    int want_left, want_top;
  };
  const Case cases[] = {
      {doup, 0, 0, 0, 0, 0, 0, 0},        {doleft, 0, 0, 0, 0, 0, 0, 0},
      {dodown, 32, 22, 0, 0, 0, 32, 22},  {doright, 32, 22, 0, 0, 0, 32, 22},
      {doleft, 2, 5, 0, 0, 0, 0, 5},      {doright, 30, 5, 0, 0, 0, 32, 5},
      {dodown, 4, 21, 0, 0, 0, 4, 22},    {doup, 4, 1, 0, 0, 0, 4, 0},
      {dodown, 4, 5, 1, 0, 0, 4, 5},      {doup, 4, 5, 0, 1, 0, 4, 5},
      {doright, 4, 5, 0, 0, 30, 4, 5},    {doleft, 4, 5, 0, 0, 0, 2, 5},
      {doleft, 4, 5, 0, -30, -5, 2, 5},   {doright, 4, 5, 2, 0, 0, 4, 5},
      // the tag timers at 1, 0 and 2
      {dodown, 4, 5, 0, 0, 1, 4, 5},      {doup, 4, 5, 0, 0, 1, 4, 5},
      {doright, 4, 5, 0, 0, 1, 4, 5},     {doleft, 4, 5, 0, 0, 1, 4, 5},
      {dodown, 4, 5, 0, 1, 0, 4, 5},      {doup, 4, 5, 0, 1, 0, 4, 5},
      {doright, 4, 5, 0, 1, 0, 4, 5},     {doleft, 4, 5, 0, 1, 0, 4, 5},
      {dodown, 4, 5, 0, 0, 0, 4, 6},      {doup, 4, 5, 0, 0, 0, 4, 4},
      {doright, 4, 5, 0, 0, 0, 6, 5},     {doleft, 4, 5, 0, 0, 0, 2, 5},
      {dodown, 4, 5, 0, 0, 2, 4, 5},      {doright, 4, 5, 0, 2, 0, 4, 5},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (ed == Edition::Advanced ? "advanced" : "standard") << ", window at ("
                                      << c.left << ", " << c.top << "), target " << c.target << " htim " << c.htim
                                      << " gxytim " << c.gxytim);
      plat::NullPlatform p;
      auto g = make_state(ed, &p);
      g->mapleft = c.left, g->maptop = c.top;
      g->target = c.target, g->htim = c.htim, g->gxytim = c.gxytim;
      c.fn(*g);
      if (ed == Edition::Advanced) {
        EXPECT_EQ(g->mapleft, c.want_left);
        EXPECT_EQ(g->maptop, c.want_top);
      } else {
        EXPECT_EQ(g->mapleft, c.left);
        EXPECT_EQ(g->maptop, c.top);
      }
    }
  }
}

TEST(Scroll, SixteenRightAndTwentyTwoDownReachTheFarCorner) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  for (int i = 0; i < 20; ++i) doright(*g);
  for (int i = 0; i < 30; ++i) dodown(*g);
  EXPECT_EQ(g->mapleft, 32);
  EXPECT_EQ(g->maptop, 22);
  for (int i = 0; i < 20; ++i) doleft(*g);
  for (int i = 0; i < 30; ++i) doup(*g);
  EXPECT_EQ(g->mapleft, 0);
  EXPECT_EQ(g->maptop, 0);
}

