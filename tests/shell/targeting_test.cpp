// Choosing a shooter and its target with the mouse.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/test_saveload_tmpdir.h"

using namespace sk;
using plat::BUTTON_LEFT;

namespace {

class TargetingHexWait : public RunFolder {};

constexpr int kCavalry = 31;

}  // namespace

// The shooter click waits until the pointer is over a hex. At (60, 116) the
// pick of window column 0, row 1 gives that hex's own y (85) back unsnapped,
// which counts as no hex, so the wait goes on there.
TEST_F(TargetingHexWait, CloseDuringTheTargetingHexWaitChoosesNoShooter) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    g->bigstore[0][1][L_CHIT] = kCavalry;
    g->bigstore[0][1][L_STR] = 11;
    refresh(*g);
    frame(*g);
    p.click(60, 116, BUTTON_LEFT, p.frames());
    plat::ScriptEvent close{plat::ScriptEvent::Close};
    close.pumps = 1, close.at_wait = true;
    p.push(close);
    p.set_wait_budget(200);
    long n = -1;
    EXPECT_NO_THROW(n = run_loop(*g));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p.quit_requested());
    EXPECT_EQ(g->store[0][1][L_SHOOTER], 0);
    EXPECT_EQ(g->store[0][1][L_SHOTS], 0);
    EXPECT_EQ(g->fdist, 0);
    EXPECT_EQ(g->fx, 0);
  }
}
