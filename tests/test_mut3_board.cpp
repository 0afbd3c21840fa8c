// The window's scroll routines against their timers, one tick before the
// no-target and hit tags run out.
#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/null.h"

using namespace sk;

// A tag timer of exactly 1 still holds the window; 0 lets it move again.
TEST(MutBoardScroll, ATagTimerAtOneStillHoldsTheWindow) {
  struct Case {
    void (*fn)(GameState&);
    int htim, gxytim;
    int want_left, want_top;
  };
  const Case cases[] = {
      {dodown, 0, 1, 4, 5},  {doup, 0, 1, 4, 5},  {doright, 0, 1, 4, 5}, {doleft, 0, 1, 4, 5},
      {dodown, 1, 0, 4, 5},  {doup, 1, 0, 4, 5},  {doright, 1, 0, 4, 5}, {doleft, 1, 0, 4, 5},
      {dodown, 0, 0, 4, 6},  {doup, 0, 0, 4, 4},  {doright, 0, 0, 6, 5}, {doleft, 0, 0, 2, 5},
      {dodown, 0, 2, 4, 5},  {doright, 2, 0, 4, 5},
  };
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  for (const Case& c : cases) {
    g->mapleft = 4, g->maptop = 5;
    g->htim = c.htim, g->gxytim = c.gxytim;
    c.fn(*g);
    SCOPED_TRACE(testing::Message() << "htim " << c.htim << " gxytim " << c.gxytim);
    EXPECT_EQ(g->mapleft, c.want_left);
    EXPECT_EQ(g->maptop, c.want_top);
  }
}
