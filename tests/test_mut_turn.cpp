// The end of the player's turn and the computer's turn, played through the
// frame loop.
#include <gtest/gtest.h>

#include <memory>

#include "shell/shell.h"
#include "tests/test_shell_fixture.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;

TEST(MutTurn, DialRecountsThePlayersStrikesFromNothing) {
  // Strikes left from the count button before the click; the recount
  // counts the friendly artillery 36..40 of the whole map afresh, once each,
  // the hex the recount's last sector window shows (32, 22) included.
  struct Case {
    int before;           // hcbt before the click
    int at[3][3];         // artillery: column, row, code (code 0: none)
    int want;             // hcbt after the click
    bool no_strike_left;  // the strike button shows bang4 at (70,736)
  };
  const Case cases[] = {
      {3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0, true},
      {3, {{32, 22, 37}, {0, 0, 0}, {0, 0, 0}}, 1, false},
      {0, {{32, 22, 36}, {34, 23, 40}, {50, 35, 38}}, 3, false},
      {5, {{33, 30, 39}, {0, 0, 0}, {0, 0, 0}}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before * 100 + c.want);
    shelltest::Shell t;
    t.p.set_random(std::make_unique<turnflow::TwentyRandom>());  // no hesitation
    for (const auto& a : c.at)
      if (a[2] != 0) turnflow::put(t.s, a[0], a[1], a[2]);
    refresh(t.s);
    t.s.hcbt = c.before;
    t.idle();
    t.click(420, 730);
    ASSERT_EQ(t.s.da, 2);
    EXPECT_EQ(t.s.hcbt, c.want);
    t.idle();
    EXPECT_EQ(t.of(&Pictures::bang4).size(), c.no_strike_left ? 1u : 0u);
  }
}
