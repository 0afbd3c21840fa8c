// The delay panel has ten dots and no more: the places where a dot before
// the first or after the tenth would stand choose nothing.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(DelayDotEnds, NoDotBeforeTheFirstOrAfterTheTenth) {
  struct Case {
    int x, y, laggy;
  };
  const Case cases[] = {
      {443, 762, 5},  // where a dot 0 would be
      {445, 762, 5},
      {531, 762, 5},  // where a dot 11 would be
      {529, 762, 5},
      {449, 762, 1},  // dot 1
      {523, 762, 10},  // dot 10
  };
  for (const Case& c : cases) {
    Shell t;
    t.s.laggy = 5;
    t.click(c.x, c.y);
    EXPECT_EQ(t.s.laggy, c.laggy) << c.x << "," << c.y;
  }
}
