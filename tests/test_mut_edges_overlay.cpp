// A window closed just as the pointer leaves a screen edge, through the
// real frame on the headless back end; and the overlay picture's frame.
#include <memory>

#include "tests/run_dir.h"
#include "tests/test_shell_fixture.h"

using namespace shelltest;

// The pointer sits in the top-left corner and leaves it, the window closing
// at that same query, at every point of the frame's input queries: the
// close ends the frame at the first check after it, so the corner never
// gives its two steps.
TEST(EdgeClose, ACloseAsThePointerLeavesTheCornerEndsTheFrame) {
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  {
    InRunDir here;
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

// The overlay is frame 0 of its picture, over the whole screen.
TEST(OverlayDraw, ScreenedIsFrameZeroAtTheOrigin) {
  Shell t;
  t.s.minisel = 0;
  t.idle();
  const auto d = t.of(&Pictures::screened);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].kind, DrawCall::Picture);
  EXPECT_EQ(d[0].x, 0);
  EXPECT_EQ(d[0].y, 0);
  EXPECT_EQ(d[0].frame, 0);
}
