// Laying out a battle with scripted clicks on the headless back end.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "shell/shell.h"

using namespace sk;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

namespace {

// Screen point that picks window cell (slot c, row r).
int hx(const GameState& g, int c, int r) { return g.store[c][r][L_X] + 20; }
int hy(const GameState& g, int c, int r) { return g.store[c][r][L_Y] + 41; }

void run_script(plat::HeadlessPlatform& p, GameState& g) {
  for (int i = 0; i < 200 && !p.script_done(); ++i) frame(g);
  frame(g);
  ASSERT_TRUE(p.script_done());
}

}  // namespace

TEST(PlacingHeadless, PickDropCopyAndMove) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto gp = make_state(ed, &p);
    GameState& g = *gp;
    startup(g);
    int f = p.frames() + 1;
    p.click(40, 720, BUTTON_LEFT, f++);   // chit palette
    p.click(75, 185, BUTTON_LEFT, f++);   // cell 31: friendly cavalry, strength 11
    p.click(hx(g, 1, 1), hy(g, 1, 1), BUTTON_LEFT, f++);
    // Picked up again, copied along a row with the right button held, and
    // put down with a left click.
    p.click(hx(g, 1, 1), hy(g, 1, 1), BUTTON_RIGHT, f++);
    p.move(hx(g, 9, 3), hy(g, 9, 3), f);
    p.press(BUTTON_RIGHT, f++);            // copies while held
    p.move(hx(g, 2, 3), hy(g, 2, 3), f++);
    p.release(BUTTON_RIGHT, f++);
    p.click(hx(g, 10, 3), hy(g, 10, 3), BUTTON_LEFT, f++);
    run_script(p, g);
    EXPECT_EQ(g.bigstore[2][1][L_CHIT], 0);  // picked up from slot 1
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {5, 3}}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(g.bigstore[x][y][L_CHIT], 31);
      EXPECT_EQ(g.bigstore[x][y][L_STR], 11);
      EXPECT_EQ(g.bigstore[x][y][L_MOVES], 1);
    }
    EXPECT_EQ(g.gotit, 0);
    EXPECT_EQ(g.ostr, 0);
  }
}
