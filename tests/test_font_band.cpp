// The built-in 8 x 16 text font keeps its ink in a band, so that texts set
// 12 pixels apart (the hover panel's lines, the battle report's columns)
// never touch: capitals and digits on rows 2..10, the hyphen on row 7, and
// no glyph above row 2 or below row 12.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/headless.h"

namespace plat {
extern const unsigned char kFont8x16[95][16];
}

namespace {

const unsigned char* glyph(int c) { return plat::kFont8x16[c - 32]; }

// Rows of character c that carry ink.
std::set<int> inked_rows(int c) {
  std::set<int> rows;
  for (int r = 0; r < 16; ++r)
    if (glyph(c)[r]) rows.insert(r);
  return rows;
}

std::string name(int c) { return "'" + std::string(1, static_cast<char>(c)) + "' (" + std::to_string(c) + ")"; }

}  // namespace

TEST(FontBand, CapitalsAndDigitsStandOnRows2To10) {
  std::string tall;
  for (char c = 'A'; c <= 'Z'; ++c) tall += c;
  for (char c = '0'; c <= '9'; ++c) tall += c;
  for (char c : tall) {
    const std::set<int> rows = inked_rows(c);
    ASSERT_FALSE(rows.empty()) << name(c);
    EXPECT_EQ(*rows.begin(), 2) << name(c) << " top";       // cap height
    EXPECT_EQ(*rows.rbegin(), 10) << name(c) << " bottom";  // baseline
  }
  EXPECT_EQ(inked_rows('-'), std::set<int>{7});
}

// Every printable character has ink (the space none), and none of it lies
// above row 2 or below row 12.
TEST(FontBand, EveryPrintableGlyphKeepsInsideRows2To12) {
  EXPECT_TRUE(inked_rows(' ').empty());
  for (int c = 33; c <= 126; ++c) {
    const std::set<int> rows = inked_rows(c);
    ASSERT_FALSE(rows.empty()) << name(c);
    EXPECT_GE(*rows.begin(), 2) << name(c);
    EXPECT_LE(*rows.rbegin(), 12) << name(c);
  }
}

// Any character over any other 12 rows lower, in the same column or the
// next one either side: no pixel of the upper touches one of the lower,
// not even at a corner.
TEST(FontBand, LinesTwelveRowsApartNeverTouch) {
  int touching = 0;
  for (int a = 32; a <= 126; ++a)
    for (int b = 32; b <= 126; ++b)
      for (int column : {-1, 0, 1}) {
        // rows as 24-bit masks over three cells, the upper glyph in the middle
        for (int ra = 0; ra < 16; ++ra) {
          const std::uint32_t upper = static_cast<std::uint32_t>(glyph(a)[ra]) << 8;
          const std::uint32_t grown = upper | (upper << 1) | (upper >> 1);
          for (int rb = ra - 12 - 1; rb <= ra - 12 + 1; ++rb) {
            if (rb < 0 || rb > 15) continue;
            const std::uint32_t lower = static_cast<std::uint32_t>(glyph(b)[rb]) << (8 - 8 * column);
            if (grown & lower) {
              ++touching;
              ADD_FAILURE() << name(a) << " over " << name(b) << " column " << column << " row " << ra;
            }
          }
        }
        if (touching > 20) return;
      }
}

// Through the drawing call: report lines 12 pixels apart ("Cavalry" over
// "Special", as the battle report sets them) leave a clear row between them.
TEST(FontBand, DrawnLinesTwelvePixelsApartLeaveAGap) {
  const std::pair<const char*, const char*> lines[] = {
      {"Cavalry Casualties ThisTurn = 12", "Special Casualties ThisTurn = 0"},
      {"Moved 1", "Fired 1"},
      {"STR 15", "INF10-15"},
      {"{[(gjpqy_|)]}", "`^'\"$@bdfhkl!"},
  };
  for (const auto& [upper, lower] : lines) {
    auto ink_of = [](const char* text, int y) {
      plat::HeadlessPlatform p;
      p.clear();
      p.draw_text(100, y, text);
      std::set<std::pair<int, int>> ink;
      for (int py = y - 4; py < y + 20; ++py)
        for (int px = 96; px < 100 + 8 * 40; ++px)
          if (p.pixel(px, py) != 0u) ink.insert({px, py});
      return ink;
    };
    const auto a = ink_of(upper, 300), b = ink_of(lower, 312);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    int lowest_a = 0, highest_b = 1000;
    for (const auto& [x, y] : a) lowest_a = std::max(lowest_a, y);
    for (const auto& [x, y] : b) highest_b = std::min(highest_b, y);
    EXPECT_GE(highest_b - lowest_a, 2) << upper << " / " << lower;
  }
}
