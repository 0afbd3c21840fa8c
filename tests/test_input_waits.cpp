// Closing the window while a step waits (for a button's release, for the
// pointer to reach a hex, for it to leave a screen edge) ends the game: the
// waiting step does not act on the last position it saw, and nothing later
// in that frame acts either.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/headless.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "test_saveload_tmpdir.h"

using namespace sk;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

namespace {

class InputWaits : public RunFolder {};

constexpr int kCavalry = 31;

// Presses `button` at (x, y) in the next frame and closes the window in the
// first wait after that, the button still held; runs the loop to its end.
void press_and_close(plat::HeadlessPlatform& p, GameState& g, int x, int y, int button) {
  const int f = p.frames();
  plat::ScriptEvent m{plat::ScriptEvent::Move};
  m.x = x, m.y = y, m.frame = f;
  p.push(m);
  p.press(button, f);
  plat::ScriptEvent close{plat::ScriptEvent::Close};
  close.pumps = 1, close.at_wait = true;
  p.push(close);
  p.set_wait_budget(200);  // a wait that ignored the close would throw
  long n = -1;
  EXPECT_NO_THROW(n = run_loop(g));
  EXPECT_TRUE(p.quit_requested());
  EXPECT_TRUE(p.script_done());
  EXPECT_EQ(n, 1) << "the loop ends with the frame of the close";
}

}  // namespace

TEST_F(InputWaits, CloseDuringAReleaseWaitLeavesTheClickUndone) {
  struct Case {
    const char* what;
    int x, y, button;
    std::function<void(GameState&)> setup;
    std::function<void(GameState&)> check;
  };
  // Window column 2, row 3 (map hex (2, 3), window slot 1) is picked at
  // (174, 250); the turn dial is 400 < x < 445, 700 < y < 755; the Save
  // button 957 < x < 1002, 705 < y < 735.
  const Case kCases[] = {
      {"left-click drop", 174, 250, BUTTON_LEFT,
       [](GameState& g) {
         g.gotit = 1;
         g.aframe = kCavalry;
       },
       [](GameState& g) {
         EXPECT_EQ(g.gotit, 1);
         EXPECT_EQ(g.store[1][3][L_CHIT], 0);
       }},
      {"pick-up", 174, 250, BUTTON_RIGHT,
       [](GameState& g) {
         g.bigstore[2][3][L_CHIT] = kCavalry;
         refresh(g);
       },
       [](GameState& g) {
         EXPECT_EQ(g.gotit, 0);
         EXPECT_EQ(g.store[1][3][L_CHIT], kCavalry);
       }},
      {"turn dial", 420, 730, BUTTON_LEFT, [](GameState&) {},
       [](GameState& g) {
         EXPECT_EQ(g.da, 2);
         EXPECT_EQ(g.turn, 0);
       }},
      {"Save", 980, 720, BUTTON_LEFT, [](GameState&) {},
       [](GameState& g) {
         EXPECT_FALSE(std::filesystem::exists("userstuff/saved.mrk"));
         EXPECT_FALSE(std::filesystem::exists("userstuff/savedonoff.mrk"));
         EXPECT_EQ(g.stim, 0);
       }},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.what);
      plat::HeadlessPlatform p;
      auto g = make_state(ed, &p);
      startup(*g);
      c.setup(*g);
      frame(*g);
      press_and_close(p, *g, c.x, c.y, c.button);
      c.check(*g);
    }
}

// In the corner (0, 0) the left edge steps and holds; closing the window in
// that hold keeps the top edge from stepping as well.
TEST_F(InputWaits, CloseDuringAnEdgeHoldEndsTheScrolling) {
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->mapleft = 4, g->maptop = 5;
  refresh(*g);
  frame(*g);
  p.move(0, 0, p.frames());
  plat::ScriptEvent close{plat::ScriptEvent::Close};
  close.pumps = 1, close.at_wait = true;
  p.push(close);
  p.set_wait_budget(200);
  long n = -1;
  EXPECT_NO_THROW(n = run_loop(*g));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(g->mapleft, 2);  // the touch of the left edge
  EXPECT_EQ(g->maptop, 5);
}
