// Scrolling from the keys and the screen edges, through the real frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/board.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/state.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

struct InRun {
  fs::path was = fs::current_path();
  InRun() { fs::current_path(SKIRMORA_RUN_DIR); }
  ~InRun() { fs::current_path(was); }
};

}  // namespace

// Scripted input through the real frame: an arrow key, an edge hold that
// ends when the pointer moves off, the same hold in the standard edition,
// and a delay dot held and dragged.
TEST(ScrollInput, ScriptedScrollAndDelayDots) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    plat::HeadlessPlatform p;
    auto g = make_state(ed, &p);
    {
      InRun here;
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
