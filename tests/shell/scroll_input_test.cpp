// Scrolling from the keys and the screen edges, through the real frame: the
// arrow keys, Return out of the minimap, the edge holds and a window closed
// while one lasts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/board.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "state/state.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"

using namespace sk;
using support::with_handle;

using support::EdgeGame;

// Scripted input through the real frame: an arrow key, an edge hold that
// ends when the pointer moves off, the same hold in the standard edition,
// and a delay dot held and dragged.
TEST(ScrollInput, ScriptedScrollAndDelayDots) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    plat::HeadlessPlatform p;
    auto g = make_state(ed, &p);
    {
      support::InRunFolder here;
      startup(*g);
    }
    p.set_wait_budget(50);
    const bool adv = ed == Edition::Advanced;
    p.move(600, 300, 0);
    p.key(plat::KEY_RIGHT, 0);
    frame(*g);
    EXPECT_EQ(g->mapleft, adv ? 2 : 0);
    // Left edge in frame 1; the pointer leaves 40 queries later, inside the hold.
    p.move(0, 300, 1);
    plat::ScriptEvent off{plat::ScriptEvent::Move};
    off.x = 200, off.y = 300, off.frame = 1, off.pumps = 40;
    p.push(off);
    const long long pumps0 = p.pumps();
    frame(*g);
    EXPECT_EQ(g->mapleft, 0);
    EXPECT_GE(p.pumps() - pumps0, 40);
    EXPECT_EQ(p.frames(), 2);
    // Bottom edge: one step down, hold, then off.
    p.move(300, 767, 2);
    plat::ScriptEvent up{plat::ScriptEvent::Move};
    up.x = 300, up.y = 600, up.frame = 2, up.pumps = 10;
    p.push(up);
    frame(*g);
    EXPECT_EQ(g->maptop, adv ? 1 : 0);
    // Delay dot 7 pressed in frame 3, dragged to dot 10 in frame 4, released.
    p.move(498, 762, 3);
    p.press(plat::BUTTON_LEFT, 3);
    frame(*g);
    EXPECT_EQ(g->laggy, 7);
    p.move(523, 762, 4);
    frame(*g);
    EXPECT_EQ(g->laggy, 10);
    p.release(plat::BUTTON_LEFT, 5);
    frame(*g);
    EXPECT_EQ(g->laggy, 10);
    EXPECT_TRUE(p.script_done());
  }
}

TEST(ScrollInput, ArrowKeysInOrderAndSpentWhileTargeting) {
  EdgeGame b;
  GameState& g = b.g;
  g.maptop = 22;
  // Down refused at the bound, then Up taken.
  b.p.hits[plat::KEY_DOWN] = 3;
  b.p.hits[plat::KEY_UP] = 1;
  b.frame();
  EXPECT_EQ(g.maptop, 21);
  // Right then Left at 32: only Left moves.
  g.mapleft = 32;
  b.p.hits[plat::KEY_RIGHT] = 1;
  b.p.hits[plat::KEY_LEFT] = 1;
  b.frame();
  EXPECT_EQ(g.mapleft, 30);
  // Hits while a shooter waits are spent, not kept.
  g.target = 1;
  b.p.hits[plat::KEY_DOWN] = 1;
  b.frame();
  EXPECT_EQ(b.p.hits[plat::KEY_DOWN], 0);
  g.target = 0;
  b.frame();
  EXPECT_EQ(g.maptop, 21);
  // A tag up holds the window, the hit spent too.
  g.htim = 30;
  b.p.hits[plat::KEY_DOWN] = 1;
  b.frame();
  EXPECT_EQ(g.maptop, 21);
  // Standard edition: read and spent, no move.
  EdgeGame s(Edition::Standard);
  s.p.hits[plat::KEY_DOWN] = 1;
  s.p.hits[plat::KEY_RIGHT] = 1;
  s.frame();
  EXPECT_EQ(s.g.maptop, 0);
  EXPECT_EQ(s.g.mapleft, 0);
  EXPECT_EQ(s.p.hits[plat::KEY_DOWN] + s.p.hits[plat::KEY_RIGHT], 0);
}

TEST(ScrollInput, ReturnLeavesTheMinimap) {
  EdgeGame b;
  GameState& g = b.g;
  g.minisel = 2;
  auto d = b.frame();
  EXPECT_EQ(g.mini2, 2);
  EXPECT_TRUE(with_handle(d, g.pic.screened).empty());
  b.p.hits[plat::KEY_RETURN] = 2;
  d = b.frame();
  EXPECT_EQ(g.minisel, 0);
  EXPECT_EQ(g.mini2, 0);
  EXPECT_EQ(with_handle(d, g.pic.screened).size(), 1u);
}

TEST(ScrollInput, EdgeHoldScrollsOnceAndReleasesWhenThePointerMoves) {
  struct Case {
    Edition ed;
    int mx, my;
    int left0, top0;
    int want_left, want_top;
  };
  const Case cases[] = {
      {Edition::Advanced, 0, 300, 4, 5, 2, 5},     {Edition::Advanced, 1023, 300, 4, 5, 6, 5},
      {Edition::Advanced, 500, 0, 4, 5, 4, 4},     {Edition::Advanced, 500, 767, 4, 5, 4, 6},
      {Edition::Advanced, 0, 300, 0, 0, 0, 0},     {Edition::Advanced, 500, 767, 4, 22, 4, 22},
      {Edition::Standard, 0, 300, 0, 0, 0, 0},     {Edition::Standard, 500, 767, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EdgeGame b(c.ed);
    GameState& g = b.g;
    g.mapleft = c.left0, g.maptop = c.top0;
    refresh(g);
    b.p.mx = c.mx, b.p.my = c.my;
    b.p.jumps = {{25, 512, 384}};
    b.frame();
    EXPECT_EQ(g.mapleft, c.want_left);
    EXPECT_EQ(g.maptop, c.want_top);
    EXPECT_EQ(b.p.waits, 25);  // held until the pointer left the edge
    // Off the edge: the next frame neither scrolls nor holds.
    b.frame();
    EXPECT_EQ(g.mapleft, c.want_left);
    EXPECT_EQ(g.maptop, c.want_top);
    EXPECT_EQ(b.p.waits, 25);
  }
}

TEST(ScrollInput, EdgeHoldWithShooterChosenStillWaits) {
  EdgeGame b;
  GameState& g = b.g;
  g.mapleft = 4;
  g.target = 1;
  b.p.mx = 0;
  b.p.jumps = {{7, 512, 384}};
  b.frame();
  EXPECT_EQ(g.mapleft, 4);
  EXPECT_EQ(b.p.waits, 7);
}

TEST(ScrollInput, CornerLeavingAlongTheTopEdgeScrollsTwice) {
  EdgeGame b;
  GameState& g = b.g;
  g.mapleft = 4, g.maptop = 5;
  b.p.mx = 0, b.p.my = 0;
  b.p.jumps = {{3, 40, 0},    // slides right along the top
               {9, 40, 50}};  // then off the edge
  b.frame();
  EXPECT_EQ(g.mapleft, 2);
  EXPECT_EQ(g.maptop, 4);
  EXPECT_EQ(b.p.waits, 9);
  // Leaving the corner downwards instead: no up step.
  EdgeGame c;
  c.g.mapleft = 4, c.g.maptop = 5;
  c.p.mx = 0, c.p.my = 0;
  c.p.jumps = {{3, 0, 40}, {6, 30, 40}};
  c.frame();
  EXPECT_EQ(c.g.mapleft, 2);
  EXPECT_EQ(c.g.maptop, 5);
}

TEST(ScrollInput, WindowCloseEndsAnEdgeHold) {
  EdgeGame b;
  b.p.mx = 1023;
  b.frame();  // never moves: the runaway guard asks to quit
  EXPECT_TRUE(b.p.quit_requested());
  EXPECT_EQ(b.g.mapleft, 2);
}

// In the corner (0, 0) the left edge steps and holds; closing the window in
// that hold keeps the top edge from stepping as well.
TEST(ScrollInput, CloseDuringAnEdgeHoldEndsTheScrolling) {
  support::ScratchFolder folder;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->mapleft = 4, g->maptop = 5;
  refresh(*g);
  frame(*g);
  p.move(0, 0, p.frames());
  EXPECT_EQ(support::close_at_next_wait(p, *g), 1);
  EXPECT_EQ(g->mapleft, 2);  // the touch of the left edge
  EXPECT_EQ(g->maptop, 5);
}

// The pointer sits in the top-left corner and leaves it, the window closing
// at that same query, at every point of the frame's input queries: the
// close ends the frame at the first check after it, so the corner never
// gives its two steps.
TEST(ScrollInput, ACloseAsThePointerLeavesTheCornerEndsTheFrame) {
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  {
    support::InRunFolder here;
    startup(*g);
  }
  p.set_painting(false);
  bool saw_left = false;
  for (int k = 1; k <= 24; ++k) {
    p.reset_input();
    p.set_wait_budget(50);
    g->mapleft = 4, g->maptop = 5;
    p.move(0, 0, 0);
    plat::ScriptEvent off{plat::ScriptEvent::Move};
    off.x = 40, off.y = 0, off.pumps = k;
    p.push(off);
    plat::ScriptEvent close{plat::ScriptEvent::Close};
    p.push(close);
    frame(*g);
    const bool left = g->mapleft != 4, up = g->maptop != 5;
    EXPECT_FALSE(left && up) << "close after " << k << " queries";
    saw_left = saw_left || left;
    EXPECT_TRUE(p.quit_requested());
  }
  EXPECT_TRUE(saw_left);
}
