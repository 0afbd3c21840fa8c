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

// Row 10 of the odd columns: in the standard edition no routine steps
// sideways into it, the two without the downward refusal included; the
// advanced edition lets every routine. Mover at column 2 (or 6) row 10, goal
// further along row 10; the step would land in column 3 (or 5).
TEST(MovementMut5, StandardEditionKeepsEveryRoutineOutOfTheHiddenRow) {
  struct Case {
    int mj, gj, to;
  };
  const Case cases[] = {{2, 9, 3}, {6, 1, 5}};
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Win w(ed);
    for (Mover m : kAll)
      for (const Case& c : cases) {
        w.clear();
        w.script(many(99));
        w.put(c.mj, 10, a_mover(m));
        put_goal(w, m, c.gj, 10);
        w.g->counter = 0;
        w.run(m);
        const bool may = ed == Edition::Advanced;
        EXPECT_EQ(w.chit(c.to, 10) == a_mover(m), may)
            << mover_name(m) << " from column " << c.mj << (may ? " advanced" : " standard");
        EXPECT_EQ(w.chit(c.mj, 10) == a_mover(m), !may) << mover_name(m);
      }
  }
}

// A goal in the window's very first hex (column 0, row 0) is chased and
// claimed like any other, by the fixed and the random routines.
TEST(MovementMut5, GoalInTheFirstHexIsChased) {
  for (Mover m : kAll) {
    Win w;
    w.clear();
    w.script(many(99));
    w.put(4, 0, a_mover(m));
    put_goal(w, m, 0, 0);
    w.run(m);
    EXPECT_EQ(w.chit(3, 0), a_mover(m)) << mover_name(m);
    EXPECT_EQ(w.chit(4, 0), 0) << mover_name(m);
    EXPECT_EQ(w.at(0, 0, L_CLAIM), 1) << mover_name(m);
  }
}
