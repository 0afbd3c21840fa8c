// The frame loop: the order of a frame's steps and draws, what it reads
// from the pointer and the random source, and the loop ending on Escape or
// on a closed window.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/logged_random.h"
#include "shell/shell.h"
#include "tests/support/run_folder.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;
using support::kX0;
using support::kY0;
using support::move_at_every_query;
using support::stripe_map;

namespace {

}  // namespace

TEST(FrameLoop, DrawingOrderOfTheBoardSteps) {
  support::NullGame b;
  GameState& g = b.g;
  stripe_map(g);
  auto d = b.frame();
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d.front().kind, DrawCall::Clear);
  ASSERT_EQ(d[1].handle, g.pic.bd);
  // bd, then tiles, then grid, then chits, then overlay and banner.
  auto first = [&](int h) {
    for (size_t i = 0; i < d.size(); ++i)
      if (d[i].kind == DrawCall::Blit && d[i].handle == h) return int(i);
    return -1;
  };
  auto last = [&](int h) {
    int k = -1;
    for (size_t i = 0; i < d.size(); ++i)
      if (d[i].kind == DrawCall::Blit && d[i].handle == h) k = int(i);
    return k;
  };
  EXPECT_LT(last(g.pic.thehextiles), first(g.pic.hexbase));
  EXPECT_LT(last(g.pic.trash), first(g.pic.chits));
  EXPECT_LT(last(g.pic.chits), first(g.pic.screened));
  int text = -1;
  for (size_t i = 0; i < d.size(); ++i)
    if (d[i].kind == DrawCall::Text && d[i].y == 0) text = int(i);
  EXPECT_GT(text, first(g.pic.screened));
}

// The frame's discarded draw and the dice roll both draw from the range
// between the pointer's x and y, the y read first.
TEST(FrameLoop, FrameDrawAndDiceRollReadTheYFirst) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto rec = std::make_unique<plat::RecordingRandom>();
    plat::RecordingRandom* log = rec.get();
    p.set_random(std::move(rec));
    auto g = make_state(ed, &p);
    startup(*g);
    log->clear();
    move_at_every_query(p);
    frame(*g);
    ASSERT_FALSE(log->log().empty());
    const plat::DrawRecord first = log->log()[0];  // the frame's own draw
    EXPECT_EQ(first.a - kX0, first.b - kY0 + 1);
    log->clear();
    roll(*g);
    ASSERT_EQ(log->log().size(), 7u);
    const plat::DrawRecord r = log->log()[0];  // bounds x, y
    EXPECT_EQ(r.a - kX0, r.b - kY0 + 1);
  }
}

TEST(FrameLoop, LoopEndsOnEscapeAfterTheFrameRunning) {
  support::InRunFolder here;
  struct Case {
    const char* what;
    int escape_frame;  // Escape hit once this many frames were presented
    bool hold_swt;     // Escape comes while the swt spot's wait holds the frame
    long frames;
  };
  const Case cases[] = {
      {"before the first frame", 0, false, 0},
      {"after five frames", 5, false, 5},
      {"during a held button in frame 2", 2, true, 3},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Case& c : cases) {
      plat::HeadlessPlatform p;
      p.set_wait_budget(200);
      auto g = make_state(ed, &p);
      startup(*g);
      if (c.hold_swt) {
        p.move(580, 715, c.escape_frame);
        p.press(plat::BUTTON_LEFT, c.escape_frame);
        plat::ScriptEvent k{plat::ScriptEvent::Key};
        k.key = plat::KEY_ESCAPE, k.frame = c.escape_frame, k.pumps = 3, k.at_wait = true;
        p.push(k);
        plat::ScriptEvent up{plat::ScriptEvent::Up};
        up.button = plat::BUTTON_LEFT, up.frame = c.escape_frame, up.pumps = 5, up.at_wait = true;
        p.push(up);
      } else {
        p.key(plat::KEY_ESCAPE, c.escape_frame);
      }
      EXPECT_EQ(run_loop(*g), c.frames) << c.what;
      EXPECT_EQ(p.frames(), c.frames) << c.what;
      EXPECT_TRUE(p.script_done()) << c.what;
      EXPECT_EQ(g->swt, c.hold_swt ? 0 : 1) << c.what;
    }
}

// Closing the window while a click holds the frame in a wait lets that
// frame finish and ends the loop; nothing waits on a button that is never
// released.
TEST(FrameLoop, ClosingTheWindowInAButtonWaitEndsTheLoop) {
  support::InRunFolder here;
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    p.set_wait_budget(200);  // a wait that ignored the close would throw
    auto g = make_state(ed, &p);
    startup(*g);
    p.move(580, 715, 2);
    p.press(plat::BUTTON_LEFT, 2);
    plat::ScriptEvent e{plat::ScriptEvent::Close};
    e.frame = 2, e.pumps = 4, e.at_wait = true;
    p.push(e);
    long n = -1;
    EXPECT_NO_THROW(n = run_loop(*g));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(p.frames(), 3);
    EXPECT_TRUE(p.quit_requested());
    EXPECT_TRUE(p.mouse_down(plat::BUTTON_LEFT));  // never released
  }
}

TEST(FrameLoop, WholeGameReturnsZeroOnEscape) {
  support::InRunFolder here;
  plat::HeadlessPlatform p;
  p.key(plat::KEY_ESCAPE, 3);
  auto g = make_state(Edition::Standard, &p);
  EXPECT_EQ(run_game(*g), 0);
  EXPECT_EQ(p.frames(), 3);
  EXPECT_NE(g->pic.screened, 0);
}
