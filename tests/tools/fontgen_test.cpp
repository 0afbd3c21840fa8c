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

// The band is reached by shortening glyphs, never by cutting parts off:
// the dots of i and j and of the punctuation stay apart from the rest, the
// ascenders stand as tall as the capitals, the descenders reach row 12 and
// the small letters share one height.
TEST(FontBand, LettersKeepTheirDotsAscendersAndDescenders) {
  for (char c : std::string("ij!?:;=")) {
    const std::set<int> rows = inked_rows(c);
    ASSERT_FALSE(rows.empty()) << name(c);
    EXPECT_LT(static_cast<int>(rows.size()), *rows.rbegin() - *rows.begin() + 1) << name(c) << " has no blank row between its parts";
  }
  struct Height {
    const char* letters;
    int top, bottom;
  };
  const Height heights[] = {{"bdfhkl", 2, 10}, {"gpqy", 4, 12}, {"j", 2, 12}, {"acemnorsuvwxz", 4, 10}};
  for (const Height& h : heights)
    for (const char* c = h.letters; *c; ++c) {
      const std::set<int> rows = inked_rows(*c);
      ASSERT_FALSE(rows.empty()) << name(*c);
      EXPECT_EQ(*rows.begin(), h.top) << name(*c) << " top";
      EXPECT_EQ(*rows.rbegin(), h.bottom) << name(*c) << " bottom";
    }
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

namespace {

// The ink around a text of n characters drawn at (x0, y0), read back from
// the screen a cell's width and height beyond it, so that ink drawn outside
// a character's own cell shows too.
std::set<std::pair<int, int>> ink_around(const plat::HeadlessPlatform& p, int x0, int y0, int n) {
  std::set<std::pair<int, int>> ink;
  for (int y = y0 - 16; y < y0 + 32; ++y)
    for (int x = x0 - 8; x < x0 + 8 * n + 8; ++x)
      if (p.pixel(x, y) != 0u) ink.insert({x, y});
  return ink;
}

}  // namespace

// Every character 32..127 drawn alone: its ink lies within rows 1..12 and
// columns 1..7 of its 8 x 16 cell, so that neighbours on a line never
// touch; capitals and digits on rows 2..10, the hyphen on row 7 alone.
TEST(FontBand, EveryGlyphDrawnKeepsInsideItsBand) {
  struct Band {
    int top, bottom, left, right;
  };
  auto band_of = [](int c) -> Band {
    if (c == '-') return {7, 7, 1, 7};
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return {2, 10, 1, 7};
    return {1, 12, 1, 7};
  };
  // One screen, each character far enough from the others that their
  // surroundings do not overlap.
  plat::HeadlessPlatform p;
  auto place = [](int c) { return std::pair{40 + (c - 32) % 16 * 48, 40 + (c - 32) / 16 * 64}; };
  for (int c = 32; c <= 127; ++c) p.draw_text(place(c).first, place(c).second, std::string(1, static_cast<char>(c)));
  for (int c = 32; c <= 127; ++c) {
    const Band b = band_of(c);
    const auto [x0, y0] = place(c);
    for (const auto& [x, y] : ink_around(p, x0, y0, 1)) {
      const int col = x - x0, row = y - y0;
      EXPECT_TRUE(row >= b.top && row <= b.bottom && col >= b.left && col <= b.right)
          << name(c) << " inks column " << col << " row " << row << " outside rows " << b.top << ".."
          << b.bottom << ", columns " << b.left << ".." << b.right;
    }
  }
}

// Characters side by side on a line leave at least one clear pixel column
// between them: the hover panel's class labels, whose "R" and "T" once
// touched.
TEST(FontBand, NeighbouringCharactersLeaveAClearColumn) {
  for (const std::string text : {"ART1-5", "HUNTART1-5", "INF10-15", "HUNTALL1-5", "STR 15", "#%+TWY^_w"}) {
    constexpr int x0 = 870, y0 = 730;
    plat::HeadlessPlatform p;
    p.draw_text(x0, y0, text);
    const auto ink = ink_around(p, x0, y0, static_cast<int>(text.size()));
    std::set<int> inked_columns;
    for (const auto& [x, y] : ink) inked_columns.insert(x);
    // Each character's ink, by the cell it was drawn in.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] == ' ' || text[i + 1] == ' ') continue;
      int right_of_left = -1, left_of_right = 10000;
      for (const auto& [x, y] : ink) {
        if ((x - x0) / 8 == static_cast<int>(i)) right_of_left = std::max(right_of_left, x);
        if ((x - x0) / 8 == static_cast<int>(i + 1)) left_of_right = std::min(left_of_right, x);
      }
      ASSERT_GE(right_of_left, 0) << text << " character " << i;
      ASSERT_LT(left_of_right, 10000) << text << " character " << i + 1;
      bool clear = false;
      for (int x = right_of_left + 1; x < left_of_right; ++x) clear = clear || !inked_columns.count(x);
      EXPECT_TRUE(clear) << "'" << text[i] << "' and '" << text[i + 1] << "' touch in \"" << text << "\" at x "
                         << right_of_left << ".." << left_of_right;
    }
  }
}
