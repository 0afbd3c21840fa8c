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

// Every code from -1 to 101 against the chit table: side, class, label,
// report category, initial strength (a + b * code) and mirror (m - code,
// none when m is 0). Codes outside the table belong to no side.
TEST(Codes, EveryCodeAgainstTheChitTable) {
  using S = Side;
  using C = ChitClass;
  struct Row {
    int lo, hi;
    S side;
    C cls;
    const char* label;
    const char* category;
    int a, b, m;
  };
  const Row rows[] = {
      {1, 5, S::Friendly, C::Skirmishers, "SK1-5", "Skirmisher", 0, 1, 100},
      {6, 10, S::Friendly, C::Infantry, "INF1-5", "Infantry", -5, 1, 100},
      {11, 15, S::Friendly, C::Infantry, "INF5-10", "Infantry", -5, 1, 100},
      {16, 20, S::Friendly, C::Infantry, "INF10-15", "Infantry", -5, 1, 100},
      {21, 25, S::Friendly, C::Cavalry, "CAV1-5", "Cavalry", -20, 1, 100},
      {26, 30, S::Friendly, C::Cavalry, "CAV5-10", "Cavalry", -20, 1, 100},
      {31, 35, S::Friendly, C::Cavalry, "CAV10-15", "Cavalry", -20, 1, 100},
      {36, 40, S::Friendly, C::Artillery, "ART1-5", "Artilary", -35, 1, 90},
      {41, 49, S::Friendly, C::Special, "UNUSUAL", "Special", -40, 1, 105},
      {50, 54, S::Enemy, C::Artillery, "ART1-5", "Artilary", 55, -1, 90},
      {55, 55, S::Enemy, C::Huntall, "HUNTALL1-5", "Huntall forces", 5, 0, 0},
      {56, 59, S::Enemy, C::Huntall, "HUNTALL1-5", "Huntall forces", 60, -1, 105},
      {60, 64, S::Enemy, C::Huntart, "HUNTART1-5", "HuntArtilary forces", 65, -1, 105},
      {65, 69, S::Enemy, C::Cavalry, "CAV10-15", "Cavalry", 80, -1, 100},
      {70, 74, S::Enemy, C::Cavalry, "CAV5-10", "Cavalry", 80, -1, 100},
      {75, 79, S::Enemy, C::Cavalry, "CAV1-5", "Cavalry", 80, -1, 100},
      {80, 84, S::Enemy, C::Infantry, "INF10-15", "Infantry", 95, -1, 100},
      {85, 89, S::Enemy, C::Infantry, "INF5-10", "Infantry", 95, -1, 100},
      {90, 94, S::Enemy, C::Infantry, "INF1-5", "Infantry", 95, -1, 100},
      {95, 99, S::Enemy, C::Skirmishers, "SK1-5", "Skirmisher", 100, -1, 100},
  };
  for (int code = -1; code <= 101; ++code) {
    const Row* row = nullptr;
    for (const Row& r : rows)
      if (code >= r.lo && code <= r.hi) row = &r;
    SCOPED_TRACE(code);
    if (!row) {
      EXPECT_EQ(chit_side(code), S::None);
      EXPECT_EQ(chit_class(code), C::None);
      EXPECT_STREQ(chit_label(code), "");
      EXPECT_STREQ(chit_category(code), "");
      EXPECT_EQ(initial_strength(code), 0);
      EXPECT_EQ(mirror_code(code), 0);
      continue;
    }
    EXPECT_EQ(chit_side(code), row->side);
    EXPECT_EQ(chit_class(code), row->cls);
    EXPECT_STREQ(chit_label(code), row->label);
    EXPECT_STREQ(chit_category(code), row->category);
    EXPECT_EQ(initial_strength(code), row->a + row->b * code);
    EXPECT_EQ(mirror_code(code), row->m ? row->m - code : 0);
  }
}
