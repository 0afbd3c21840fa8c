// Ranged fire: the player's shot and the computer's volley.
#include <gtest/gtest.h>

#include <memory>

#include "combat/combat.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/test_read_source.h"

using namespace sk;
using sk_test::ReadTwentyElseOne;

// A marked hex the computer's fire reaches that holds no chit (as a loaded
// map may have it) is killed only at a strength below 1: the kill marks it
// with crossbones and clears its hit flag with the rest; a hex that stands
// keeps the flag.
TEST(ComputerVolley, ComputerFireOnAHexWithoutAChitKillsBelowStrengthOne) {
  const struct {
    i32 code, str, mark, acted;
  } cases[] = {{0, 1, 0, 2}, {0, 0, 2, 0}, {0, -3, 2, 0}, {100, 1, 0, 2}, {100, 0, 2, 0}};
  for (const auto& c : cases) {
    plat::NullPlatform p;
    p.set_random(std::make_unique<ReadTwentyElseOne>());
    auto g = make_state(Edition::Advanced, &p);
    g->deq2 = 2;
    i32* h = g->store[3][4];
    h[L_CHIT] = c.code, h[L_STR] = c.str, h[L_TARGET] = 7;
    fireit2(*g);
    EXPECT_EQ(h[L_MARK], c.mark) << "code " << c.code << " strength " << c.str;
    EXPECT_EQ(h[L_ACTED], c.acted);
  }
}
