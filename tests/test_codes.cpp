#include <gtest/gtest.h>

#include "state/codes.h"

using namespace sk;

TEST(Codes, MirrorIsItsOwnInverseExcept55) {
  for (int n = 1; n < 100; ++n) {
    if (n == 55) {
      EXPECT_EQ(mirror_code(n), 0);
      continue;
    }
    const int m = mirror_code(n);
    EXPECT_NE(chit_side(m), chit_side(n)) << n;
    EXPECT_EQ(mirror_code(m), n) << n;
    if (chit_class(n) != ChitClass::Special && chit_class(m) != ChitClass::Special) {
      EXPECT_EQ(initial_strength(m), initial_strength(n)) << n;
    }
  }
  EXPECT_EQ(mirror_code(0), 0);
}

TEST(Codes, StrengthsAndLabels) {
  struct {
    int code, str;
    const char* label;
  } cases[] = {{49, 9, "UNUSUAL"}, {50, 5, "ART1-5"}, {65, 15, "CAV10-15"}, {99, 1, "SK1-5"},
               {0, 0, ""},         {70, 10, "CAV5-10"}, {30, 10, "CAV5-10"}, {55, 5, "HUNTALL1-5"},
               {59, 1, "HUNTALL1-5"}, {62, 3, "HUNTART1-5"}, {20, 15, "INF10-15"}, {36, 1, "ART1-5"}};
  for (auto& c : cases) {
    EXPECT_EQ(initial_strength(c.code), c.str) << c.code;
    EXPECT_STREQ(chit_label(c.code), c.label) << c.code;
  }
  EXPECT_STREQ(chit_category(60), "HuntArtilary forces");
  EXPECT_STREQ(chit_category(38), "Artilary");
}
