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

// Every code from -1 to 101 against the chit table, as it is written out
// in the rules: each range with its side, class, label and report category,
// and the initial strengths and mirror codes at its first and last codes
// (both move by one a code). Codes outside the table belong to no side.
TEST(Codes, EveryCodeAgainstTheChitTable) {
  using S = Side;
  using C = ChitClass;
  struct Row {
    int lo, hi;
    S side;
    C cls;
    const char* label;
    const char* category;
    int str_lo, str_hi;        // initial strength at lo and at hi
    int mirror_lo, mirror_hi;  // mirror code at lo and at hi (0: none)
  };
  const Row rows[] = {
      {1, 5, S::Friendly, C::Skirmishers, "SK1-5", "Skirmisher", 1, 5, 99, 95},
      {6, 10, S::Friendly, C::Infantry, "INF1-5", "Infantry", 1, 5, 94, 90},
      {11, 15, S::Friendly, C::Infantry, "INF5-10", "Infantry", 6, 10, 89, 85},
      {16, 20, S::Friendly, C::Infantry, "INF10-15", "Infantry", 11, 15, 84, 80},
      {21, 25, S::Friendly, C::Cavalry, "CAV1-5", "Cavalry", 1, 5, 79, 75},
      {26, 30, S::Friendly, C::Cavalry, "CAV5-10", "Cavalry", 6, 10, 74, 70},
      {31, 35, S::Friendly, C::Cavalry, "CAV10-15", "Cavalry", 11, 15, 69, 65},
      {36, 40, S::Friendly, C::Artillery, "ART1-5", "Artilary", 1, 5, 54, 50},
      {41, 49, S::Friendly, C::Special, "UNUSUAL", "Special", 1, 9, 64, 56},
      {50, 54, S::Enemy, C::Artillery, "ART1-5", "Artilary", 5, 1, 40, 36},
      {55, 55, S::Enemy, C::Huntall, "HUNTALL1-5", "Huntall forces", 5, 5, 0, 0},
      {56, 59, S::Enemy, C::Huntall, "HUNTALL1-5", "Huntall forces", 4, 1, 49, 46},
      {60, 64, S::Enemy, C::Huntart, "HUNTART1-5", "HuntArtilary forces", 5, 1, 45, 41},
      {65, 69, S::Enemy, C::Cavalry, "CAV10-15", "Cavalry", 15, 11, 35, 31},
      {70, 74, S::Enemy, C::Cavalry, "CAV5-10", "Cavalry", 10, 6, 30, 26},
      {75, 79, S::Enemy, C::Cavalry, "CAV1-5", "Cavalry", 5, 1, 25, 21},
      {80, 84, S::Enemy, C::Infantry, "INF10-15", "Infantry", 15, 11, 20, 16},
      {85, 89, S::Enemy, C::Infantry, "INF5-10", "Infantry", 10, 6, 15, 11},
      {90, 94, S::Enemy, C::Infantry, "INF1-5", "Infantry", 5, 1, 10, 6},
      {95, 99, S::Enemy, C::Skirmishers, "SK1-5", "Skirmisher", 5, 1, 5, 1},
  };
  // The value at `code` on the straight run from `a` at lo to `b` at hi.
  auto along = [](const Row& r, int a, int b, int code) {
    return r.hi == r.lo ? a : a + (b - a) / (r.hi - r.lo) * (code - r.lo);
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
    EXPECT_EQ(initial_strength(code), along(*row, row->str_lo, row->str_hi, code));
    EXPECT_EQ(mirror_code(code), along(*row, row->mirror_lo, row->mirror_hi, code));
  }
}
