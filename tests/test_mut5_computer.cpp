// The computer's window passes: the posture taken from the origin hex and
// the movement schedule's random-mover roll in both postures.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "tests/computer_random.h"

using namespace sk;

TEST(Mut5Computer, PostureFromTheOriginHexAndTheRandomMoverRoll) {
  // ground of the window's origin hex, posture before, posture after
  struct Posture { int ground, before, after; };
  const Posture kPostures[] = {
      {10, 1, 1}, {10, 2, 1}, {11, 1, 2}, {11, 2, 2},
      {0, 1, 1},  {0, 2, 2},  {9, 1, 1},  {9, 2, 2},  {12, 1, 1}, {12, 2, 2},
  };
  // the 1..10 roll, and whether the random mover runs first
  struct Roll { int roll; bool random_mover; };
  const Roll kRolls[] = {{1, false}, {8, false}, {9, true}, {10, true}};

  for (const Posture& p : kPostures)
    for (const Roll& r : kRolls) {
      SCOPED_TRACE(testing::Message() << "ground " << p.ground << ", posture " << p.before
                                      << ", roll " << r.roll);
      plat::NullPlatform plat;
      auto g = make_state(Edition::Advanced, &plat);
      initit(*g);
      auto owned = std::make_unique<RangeRandom>();
      RangeRandom& rr = *owned;
      plat.set_random(std::move(owned));
      rr.q[{1, 10}] = {r.roll};
      g->defence2 = p.before;
      g->alloy = 1;                         // computesi, origin (8,0)
      g->bigstore[8][0][L_GROUND] = p.ground;
      g->bigstore[10][3][L_CHIT] = 60;      // one computer chit for the random mover
      window_pass(*g, 1);

      EXPECT_EQ(g->defence2, p.after);
      EXPECT_EQ(rr.count(1, 10), 1);
      EXPECT_EQ(rr.count(55, 99) > 0, r.random_mover);
      EXPECT_EQ(g->alloy, 2);
    }
}

// Each marker seeker steps toward its ground marker in the defensive posture
// only; in the aggressive posture the same chits chase friendly chits, and
// there are none.
TEST(Mut5Computer, TheDefensivePostureRunsTheMarkerSeekers) {
  struct Seeker { int code, marker; };
  const Seeker kSeekers[] = {{96, 1}, {92, 2}, {87, 3}, {82, 4}, {77, 5},
                             {72, 6}, {67, 7}, {62, 8}, {57, 9}};
  for (const Seeker& s : kSeekers)
    for (int ground : {10, 11}) {
      SCOPED_TRACE(testing::Message() << "code " << s.code << ", origin ground " << ground);
      plat::NullPlatform plat;
      auto g = make_state(Edition::Advanced, &plat);
      initit(*g);
      plat.set_random(std::make_unique<RangeRandom>());  // plays, no random mover
      g->alloy = 1;                                       // computesi, origin (8,0)
      g->bigstore[8][0][L_GROUND] = ground;
      g->bigstore[16][5][L_CHIT] = s.code;                // window column 8, row 5
      g->bigstore[16][5][L_STR] = 3;
      g->bigstore[22][5][L_GROUND] = s.marker;            // window column 14, row 5
      window_pass(*g, 1);

      const bool moves = ground == 11;
      EXPECT_EQ(g->bigstore[16][5][L_CHIT], moves ? 0 : s.code);
      EXPECT_EQ(g->bigstore[17][5][L_CHIT], moves ? s.code : 0);
    }
}
