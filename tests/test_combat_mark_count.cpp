// The barrage's cap of four marked hexes counts hexes, not hits: a hex that
// already carries a battle mark takes its new hit without using up another
// place under the cap, whichever mark it carried.
#include "test_combat_fixture.h"

using namespace sk;
using namespace combat_test;

TEST(BarrageMarkCount, AHexMarkedBeforeTakesItsHitWithoutRaisingTheCount) {
  // Two marked hexes elsewhere and three targets of strength 5 hit in turn.
  // With the first target marked before, the window holds three marks and
  // its hit adds none: the second hit makes four and the third is refused.
  // Unmarked, its hit makes the third mark: the same outcome.
  for (i32 first_mark : {1, 2, 3, 0}) {
    SCOPED_TRACE(::testing::Message() << "first target's mark " << first_mark);
    Fixture f;
    f.hex(0, 0)[L_MARK] = 2;
    f.hex(5, 7)[L_MARK] = 1;
    f.put(1, 1, 7, 5);
    f.hex(1, 1)[L_MARK] = first_mark;
    f.put(2, 2, 7, 5);
    f.put(3, 3, 7, 5);
    f.g->cbt = 5;
    f.script({2, 1, 1, 1});  // scan order 2 (slot by slot, rising), each drawn a hit
    battleit(*f.g);
    EXPECT_TRUE(f.script_used_up());
    const struct { int s, r; i32 str, mark; } want[] = {{1, 1, 4, 1}, {2, 2, 4, 1}, {3, 3, 5, 0}};
    for (const auto& w : want) {
      EXPECT_EQ(f.hex(w.s, w.r)[L_STR], w.str) << w.s << "," << w.r;
      EXPECT_EQ(f.hex(w.s, w.r)[L_MARK], w.mark) << w.s << "," << w.r;
    }
    EXPECT_EQ(f.g->cbt, 2);
  }
}
