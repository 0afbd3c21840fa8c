#include <gtest/gtest.h>

#include <string_view>

#include "state/codes.h"
#include "tests/support/chit_table.h"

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

// Every code from -1 to 101 against the chit table, as it is written out
// in the rules (tests/support/chit_table.h): each range with its side,
// class, label and report category, and the initial strengths and mirror
// codes at its first and last codes (both move by one a code). Codes
// outside the table belong to no side.
TEST(Codes, EveryCodeAgainstTheChitTable) {
  using S = Side;
  using C = ChitClass;
  // Hand-picked codes at the ends of the runs, and the two categories of
  // the hunting and the friendly artillery, as the rules give them: the
  // table must say the same.
  struct Spot {
    int code, str;
    std::string_view label;
  };
  static constexpr Spot kSpots[] = {{49, 9, "UNUSUAL"},    {50, 5, "ART1-5"},     {65, 15, "CAV10-15"},
                                    {99, 1, "SK1-5"},      {0, 0, ""},            {70, 10, "CAV5-10"},
                                    {30, 10, "CAV5-10"},   {55, 5, "HUNTALL1-5"}, {59, 1, "HUNTALL1-5"},
                                    {62, 3, "HUNTART1-5"}, {20, 15, "INF10-15"},  {36, 1, "ART1-5"}};
  for (const Spot& sp : kSpots) {
    const support::ChitRun* run = support::chit_run(sp.code);
    EXPECT_EQ(support::expected_strength(sp.code), sp.str) << sp.code;
    EXPECT_EQ(run ? std::string_view(run->label) : std::string_view(""), sp.label) << sp.code;
    EXPECT_EQ(initial_strength(sp.code), sp.str) << sp.code;
    EXPECT_EQ(std::string_view(chit_label(sp.code)), sp.label) << sp.code;
  }
  EXPECT_STREQ(support::chit_run(60)->category, "HuntArtilary forces");
  EXPECT_STREQ(support::chit_run(38)->category, "Artilary");
  EXPECT_STREQ(chit_category(60), "HuntArtilary forces");
  EXPECT_STREQ(chit_category(38), "Artilary");
  for (int code = -1; code <= 101; ++code) {
    const support::ChitRun* row = support::chit_run(code);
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
    EXPECT_EQ(initial_strength(code), support::along(*row, row->str_lo, row->str_hi, code));
    EXPECT_EQ(mirror_code(code), support::along(*row, row->mirror_lo, row->mirror_hi, code));
  }
}
