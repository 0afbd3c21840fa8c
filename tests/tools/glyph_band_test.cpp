// The font generator's own check, which fails the build when a glyph inks
// outside its band on any edge, and its mending of glyphs rendered too far
// to one side: fed hand-made glyphs rather than the rendered font.
#include <gtest/gtest.h>

#include <string>

#include "tools/fontgen/glyph_band.h"

namespace {

using fontgen::Glyph;

// A capital I: a stem in column 4 and bars on rows 2 and 10, columns 2..6.
Glyph capital_i() {
  Glyph g;
  for (int r = 2; r <= 10; ++r) g.ink(4, r);
  for (int c = 2; c <= 6; ++c) g.ink(c, 2), g.ink(c, 10);
  return g;
}

}  // namespace

// One stray pixel added to a glyph that keeps its band: the check names a
// fault exactly when the pixel lies outside rows 2..12 and columns 1..7
// (rows 2..10 for capitals and digits, row 7 alone for the hyphen), beyond
// the cell on any side too.
TEST(GlyphBandCheck, FaultsAnyInkOutsideTheBandOnEveryEdge) {
  struct Case {
    char c;
    int col, row;  // the stray pixel
    bool fault;
  };
  const Case cases[] = {
      {'I', 1, 5, false}, {'I', 7, 5, false}, {'I', 0, 5, true},  {'I', -1, 5, true}, {'I', 8, 5, true},
      {'I', 4, 1, true},  {'I', 4, 0, true},  {'I', 4, -1, true}, {'I', 4, 11, true}, {'I', 4, 12, true},
      {'8', 7, 10, false}, {'8', 4, 11, true},
      {'g', 4, 12, false}, {'g', 4, 13, true}, {'g', 4, 16, true}, {'g', 0, 12, true}, {'g', 4, 1, true},
      {'g', 8, 12, true},
      {'-', 7, 7, false}, {'-', 0, 7, true}, {'-', 4, 6, true}, {'-', 4, 8, true},
  };
  for (const Case& k : cases) {
    Glyph g;
    if (k.c == '-') {
      for (int c = 2; c <= 6; ++c) g.ink(c, 7);
    } else if (k.c == 'g') {
      for (int r = 5; r <= 12; ++r) g.ink(5, r);
    } else {
      g = capital_i();
    }
    EXPECT_EQ(fontgen::band_fault(g, k.c), "") << k.c << " before the stray pixel";
    g.ink(k.col, k.row);
    EXPECT_EQ(!fontgen::band_fault(g, k.c).empty(), k.fault) << k.c << " ink at column " << k.col << " row " << k.row;
  }
  // A capital or digit must reach both row 2 and row 10; the blank has no
  // ink and every other character some.
  Glyph short_i;
  for (int r = 3; r <= 10; ++r) short_i.ink(4, r);
  EXPECT_NE(fontgen::band_fault(short_i, 'I'), "");
  EXPECT_EQ(fontgen::band_fault(Glyph{}, ' '), "");
  EXPECT_NE(fontgen::band_fault(Glyph{}, '.'), "");
  EXPECT_NE(fontgen::band_fault(capital_i(), ' '), "");
}

// A glyph rendered across columns 0..6 (a T) moves one column right as a
// whole, and one across 2..8 one column left; one eight columns wide cannot
// be mended, and the check then fails it.
TEST(GlyphBandCheck, MendingMovesAGlyphSidewaysIntoColumns1To7) {
  struct Case {
    int from, to;         // the bar's columns as rendered
    int mended_left;      // where the bar starts once mended, -1: unmendable
  };
  const Case cases[] = {{0, 6, 1}, {-1, 5, 1}, {2, 8, 1}, {3, 9, 1}, {1, 7, 1}, {2, 5, 2}, {0, 7, -1}};
  for (const Case& k : cases) {
    Glyph g;
    for (int c = k.from; c <= k.to; ++c) g.ink(c, 2);
    for (int r = 2; r <= 10; ++r) g.ink((k.from + k.to) / 2, r);
    fontgen::mend(g, 'T');
    const std::string label = "bar " + std::to_string(k.from) + ".." + std::to_string(k.to);
    if (k.mended_left < 0) {
      EXPECT_NE(fontgen::band_fault(g, 'T'), "") << label;
      continue;
    }
    EXPECT_EQ(fontgen::band_fault(g, 'T'), "") << label;
    const int width = k.to - k.from + 1;
    const unsigned bar = (0xFFu << (8 - width) & 0xFFu) >> k.mended_left;
    EXPECT_EQ(g.cell_row(2), bar) << label;
    const int stem = k.mended_left + (k.to - k.from) / 2;
    for (int r = 3; r <= 10; ++r) EXPECT_EQ(g.cell_row(r), 0x80u >> stem) << label << " row " << r;
  }
}
