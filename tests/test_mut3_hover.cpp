// The strike cursor follows the pointer only while the strike mode is armed
// and a strike is left: strikes in hand alone show no cursor, and the hit
// that spends one disarms the mode in its own frame.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(HoverStrikeCursor, ShownOnlyWhileArmedWithAStrikeLeft) {
  struct Case {
    int hcbt, bang;
    bool drawn;
  };
  const Case cases[] = {
      {1, 1, false}, {3, 1, false}, {1, 2, true}, {2, 2, true}, {0, 2, false}, {0, 1, false},
  };
  for (const Case& c : cases) {
    Shell t;
    t.s.hcbt = c.hcbt;
    t.s.bang = c.bang;
    t.idle(420, 330);
    const auto cur = t.of(&Pictures::bang3);
    ASSERT_EQ(cur.size(), c.drawn ? 1u : 0u) << "hcbt " << c.hcbt << " bang " << c.bang;
    if (c.drawn) {
      EXPECT_EQ(cur[0].x, 410);
      EXPECT_EQ(cur[0].y, 320);
    }
  }
}

TEST(HoverStrikeCursor, TheToggleArmsItAndAHitPutsItAway) {
  Shell t;
  t.set(6, 2, L_CHIT, 70);
  t.set(6, 2, L_STR, 3);
  t.s.hcbt = 2;
  t.idle(420, 330);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());  // strikes in hand, mode off
  t.click(90, 750);                              // the strike toggle arms it
  t.idle(420, 330);
  ASSERT_EQ(t.of(&Pictures::bang3).size(), 1u);
  t.click(t.on(6, 2));  // a hit spends one strike and disarms the mode at once
  EXPECT_EQ(t.s.hcbt, 1);
  EXPECT_EQ(t.cell(6, 2)[L_STR], 2);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
  t.idle(420, 330);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
  t.click(90, 750);  // armed again with the one strike left
  t.idle(420, 330);
  EXPECT_EQ(t.of(&Pictures::bang3).size(), 1u);
  t.click(90, 750);  // and off again
  t.idle(420, 330);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
}
