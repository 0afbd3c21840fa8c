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
  Win w;
  for (Mover m : kAll) {
    w.clear();
    w.script(many(99));
    w.g->counter = 0;
    w.put(4, 0, a_mover(m));
    put_goal(w, m, 0, 0);
    w.run(m);
    EXPECT_EQ(w.chit(3, 0), a_mover(m)) << mover_name(m);
    EXPECT_EQ(w.chit(4, 0), 0) << mover_name(m);
    EXPECT_EQ(w.at(0, 0, L_CLAIM), 1) << mover_name(m);
  }
}

// Upward steps into row 1 and out of window column 2 are allowed; the
// refusals are only for row 0 and column 0. Where the mover ends, by edition
// alike (infantry1: 90 toward friendly 6).
TEST(MovementMut5, UpwardStepsNextToTheRefusedEdges) {
  struct Case {
    int mj, mr, gj, gr, ej, er;
  };
  const Case cases[] = {
      {4, 2, 4, 0, 4, 1},  // even column into row 1
      {3, 2, 3, 0, 3, 1},  // odd column into row 1
      {2, 5, 2, 1, 2, 4},  // window column 2
      {1, 5, 1, 1, 1, 4},  // window column 1
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Win w(ed);
    for (const Case& c : cases) {
      w.clear();
      w.put(c.mj, c.mr, 90);
      w.put(c.gj, c.gr, 6);
      w.run(Mover::infantry1);
      EXPECT_EQ(w.find(90), std::make_pair(c.ej, c.er)) << c.mj << "," << c.mr;
      EXPECT_EQ(w.at(c.gj, c.gr, L_CLAIM), 1) << c.mj << "," << c.mr;
    }
  }
}

// A chit in the hex ahead, friendly or enemy artillery (which no routine
// moves), stops the step: both chits keep their hexes and the goal stays
// unclaimed. A random mover that has already
// acted draws but stays.
TEST(MovementMut5, OccupiedHexesAndActedRandomMoversStay) {
  Win w;
  for (Mover m : kAll) {
    for (int blocker : {1, 49, 50, 54}) {
      w.clear();
      w.g->counter = 0;
      w.script(many(99));
      w.put(8, 5, a_mover(m), 4);
      w.put(9, 5, blocker, 2);
      put_goal(w, m, 14, 5);
      w.run(m);
      ASSERT_EQ(w.chit(8, 5), a_mover(m)) << mover_name(m) << " blocked by " << blocker;
      ASSERT_EQ(w.at(8, 5, L_STR), 4);
      ASSERT_EQ(w.chit(9, 5), blocker) << mover_name(m);
      ASSERT_EQ(w.at(9, 5, L_STR), 2);
      ASSERT_EQ(w.at(14, 5, L_CLAIM), 0) << mover_name(m) << " blocked by " << blocker;
    }
  }
  for (Mover m : {Mover::rand1, Mover::qrand1})
    for (int acted : {1, 2}) {
      w.clear();
      w.g->counter = 0;
      w.script(many(99));
      w.put(8, 5, 60);
      w.at(8, 5, L_ACTED) = acted;
      put_goal(w, m, 14, 5);
      w.run(m);
      EXPECT_EQ(w.chit(8, 5), 60) << mover_name(m);
      EXPECT_EQ(w.at(8, 5, L_ACTED), acted);
      EXPECT_EQ(w.at(14, 5, L_CLAIM), 0);
      EXPECT_EQ(w.rnd->log().size(), 4u) << mover_name(m);
    }
}
