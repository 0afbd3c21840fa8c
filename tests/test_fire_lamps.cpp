// The lamps of the ranged-fire class toggles: one `on` picture at y 740 over
// each class whose fire is on, at its own x, in hunters, infantry, cavalry,
// skirmishers order.
#include <gtest/gtest.h>

#include <vector>

#include "test_shell_fixture.h"

using namespace shelltest;

TEST(FireLamps, EachClassLampStandsAtItsPlace) {
  struct Case {
    int ohunt, oinf, ocav, osk;
    std::vector<int> xs;  // lamps drawn, in order
  };
  const Case cases[] = {
      {1, 0, 0, 0, {170}},
      {0, 1, 0, 0, {191}},
      {0, 0, 1, 0, {212}},
      {0, 0, 0, 1, {233}},
      {1, 1, 1, 1, {170, 191, 212, 233}},
      {0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ohunt << c.oinf << c.ocav << c.osk);
    Shell t;
    t.s.deq2 = 2;
    t.s.ohunt = c.ohunt, t.s.oinf = c.oinf, t.s.ocav = c.ocav, t.s.osk = c.osk;
    t.p.mx = 600, t.p.my = 300;
    t.p.clear_log();
    step_posture_and_fire(t.s);
    std::vector<int> xs;
    for (const DrawCall& d : t.p.current_draws())
      if (d.kind == DrawCall::Picture && d.handle == t.s.pic.on) {
        EXPECT_EQ(d.y, 740);
        xs.push_back(d.x);
      }
    EXPECT_EQ(xs, c.xs);
  }
}
