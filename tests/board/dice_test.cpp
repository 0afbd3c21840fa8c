// The dice roll on its own: the draws it makes, in order and with their
// bounds, where each result goes, and the shots-fired value it clears.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "tests/support/window_fixture.h"

using namespace sk;

TEST(DiceRoll, SevenDrawsInOrderWithTheirBoundsAndTheShotsInHandCleared) {
  // pointer at (x, y) -> the first, dropped draw is between x and y
  const struct { int x, y; } pointers[] = {{620, 720}, {3, 900}, {1000, 2}};
  for (const auto& ptr : pointers) {
    SCOPED_TRACE(::testing::Message() << "pointer " << ptr.x << "," << ptr.y);
    support::BareWindow f;
    f.p.mx = ptr.x, f.p.my = ptr.y;
    const int dropped = ptr.x < ptr.y ? ptr.x + 1 : ptr.y + 1;
    f.script({dropped, 2, 3, 4, 5, 6, 7});
    f.g->fir = 3;
    f.g->toss1 = f.g->toss2 = f.g->toss3 = f.g->toss4 = f.g->toss10a = f.g->toss10b = 9;
    roll(*f.g);
    EXPECT_TRUE(f.script_used_up());
    EXPECT_EQ(f.g->fir, 0);
    // draw -> its bounds (first, second)
    const int want[7][2] = {{ptr.x, ptr.y}, {1, 6}, {1, 6}, {1, 6}, {1, 6}, {1, 10}, {1, 10}};
    ASSERT_EQ(f.draws(), 7u);
    for (int i = 0; i < 7; ++i) {
      const int lo = f.scripted->log()[i].a, hi = f.scripted->log()[i].b;
      // the dropped draw may name its bounds either way round
      if (i == 0) {
        EXPECT_EQ(std::min(lo, hi), std::min(want[0][0], want[0][1]));
        EXPECT_EQ(std::max(lo, hi), std::max(want[0][0], want[0][1]));
      } else {
        EXPECT_EQ(lo, want[i][0]) << "draw " << i;
        EXPECT_EQ(hi, want[i][1]) << "draw " << i;
      }
    }
    EXPECT_EQ(f.g->toss1, 2);
    EXPECT_EQ(f.g->toss2, 3);
    EXPECT_EQ(f.g->toss3, 4);
    EXPECT_EQ(f.g->toss10a, 6);
    EXPECT_EQ(f.g->toss10b, 7);
  }
}
