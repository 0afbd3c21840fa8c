#include <gtest/gtest.h>

#include <cstring>

#include "test_movement_fixture.h"

using namespace sk;
using namespace movement_test;

// Only friendly chits 1..49 are goals: an enemy chit of any code 50..99, and
// an empty hex, are no goal for any routine, so a lone mover stays put.
TEST(MovementMut5, EnemyChitsAndEmptyHexesAreNoGoal) {
  Win w;
  for (Mover m : kAll) {
    if (who(m).marker) continue;
    for (int code = 50; code <= 99; ++code) {
      w.clear();
      w.script(many(99));
      w.put(8, 5, a_mover(m));
      w.put(14, 5, code);
      w.g->counter = 0;
      w.run(m);
      ASSERT_EQ(w.chit(8, 5), a_mover(m)) << mover_name(m) << " toward " << code;
      ASSERT_EQ(w.at(14, 5, L_CLAIM), 0) << mover_name(m) << " toward " << code;
    }
  }
}
