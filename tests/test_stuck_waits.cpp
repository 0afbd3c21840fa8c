// A wait that no scripted event can end fails the test with ScriptExhausted,
// quickly, whatever holds the next event back: an empty script, a later
// frame, a click's own frame, a release for another button's wait.
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "test_saveload_tmpdir.h"

using namespace sk;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

namespace {

// A wait that polls this often has hung: the test fails with this instead
// of running for ever.
struct Hung {};
class BoundedWaits : public plat::HeadlessPlatform {
 public:
  void wait_tick() override {
    if (++ticks_ > 100000) throw Hung{};
    HeadlessPlatform::wait_tick();
  }

 private:
  long ticks_ = 0;
};

// Each case scripts some input and then waits in frame 0 for something
// the script never gives in that frame.
TEST(StuckWaits, EveryHoldThatOutlastsAWaitEndsIt) {
  struct Case {
    const char* what;
    std::function<void(BoundedWaits&)> script;
    std::function<void(BoundedWaits&)> wait;
  };
  auto wait_for_press = [](BoundedWaits& p) {
    while (!p.mouse_down(BUTTON_LEFT)) p.wait_turn();
  };
  auto wait_release = [](BoundedWaits& p) { p.wait_release(BUTTON_LEFT); };
  const Case kCases[] = {
      {"nothing scripted", [](BoundedWaits&) {}, wait_for_press},
      {"the press in a later frame", [](BoundedWaits& p) { p.press(BUTTON_LEFT, 1); }, wait_for_press},
      {"the next click in a frame of its own",
       [](BoundedWaits& p) {
         p.click(10, 10);
         p.click(20, 20);
         EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
         p.wait_release(BUTTON_LEFT);  // the first click's release
       },
       wait_for_press},
      {"the release held for a wait on the other button",
       [](BoundedWaits& p) {
         p.press(BUTTON_LEFT);
         p.press(BUTTON_RIGHT);
         p.let_go(BUTTON_RIGHT);
         p.let_go(BUTTON_LEFT);
       },
       wait_release},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    BoundedWaits p;
    p.set_wait_budget(50);
    c.script(p);
    EXPECT_THROW(c.wait(p), plat::ScriptExhausted);
  }
}

// The same hold in the game's own waits: a first click on the board picks a
// hex and waits until the pointer is over one; the click scripted next
// belongs to the next frame, so that wait cannot end.
class StuckGameWaits : public RunFolder {};

TEST_F(StuckGameWaits, TheTargetingHexWaitMeetingTheNextClickThrows) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    BoundedWaits p;
    auto g = make_state(ed, &p);
    startup(*g);
    g->bigstore[0][1][L_CHIT] = 31;  // cavalry
    g->bigstore[0][1][L_STR] = 11;
    refresh(*g);
    frame(*g);
    // At (60, 116) the pick finds no hex (see the targeting tests).
    p.click(60, 116, BUTTON_LEFT, p.frames());
    p.click(300, 300, BUTTON_LEFT, p.frames());
    p.set_wait_budget(200);
    EXPECT_THROW(run_loop(*g), plat::ScriptExhausted);
  }
}

}  // namespace
