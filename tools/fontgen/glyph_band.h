// The band every glyph of the built-in 8 x 16 text font keeps its ink in,
// the mending that brings a freshly rendered glyph into it, and the check
// that the font generator fails on.
//
// Texts are written 12 pixels apart, and a line's lowest ink (row 12) must
// stay clear of the next line's highest (row 2 + 12): so all ink lies on
// rows 2..12, capitals and digits on rows 2..10 (the baseline under row 10)
// and the hyphen on row 7. Characters on a line are 8 pixels apart, and
// column 0 stays clear so that neighbours never touch: all ink lies in
// columns 1..7.
//
// A glyph that reaches past its band is mended: sideways, it moves as a
// whole; up and down, punctuation moves as a whole when it fits, and
// otherwise a row is taken out where the glyph repeats itself or is blank,
// so stems and tails get one pixel shorter rather than cut off.
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace fontgen {

constexpr int kCellW = 8, kCellH = 16;
constexpr int kTop = 2;          // highest row any glyph may ink
constexpr int kBottom = 12;      // lowest row any glyph may ink
constexpr int kBaseline = 11;    // first row below capitals and digits
constexpr int kHyphenRow = 7;    // the hyphen's one row
constexpr int kLeft = 1;         // leftmost column any glyph may ink
constexpr int kRight = 7;        // rightmost column any glyph may ink

// A glyph in a work area wider and taller than its cell, so that ink beyond
// the cell on any side is kept and seen: cell row r is rows[r + kPadY], and
// cell column c is bit c + kPadX of a row.
constexpr int kPadX = 8, kPadY = 8;
constexpr int kWorkW = kCellW + 2 * kPadX, kWorkH = kCellH + 2 * kPadY;

struct Glyph {
  std::array<std::uint32_t, kWorkH> rows{};

  void ink(int col, int row) { rows[row + kPadY] |= 1u << (col + kPadX); }
  // Cell row r as the font table holds it: column 0 in the most
  // significant bit, ink beyond the cell left out.
  unsigned cell_row(int r) const {
    unsigned out = 0;
    for (int c = 0; c < kCellW; ++c)
      if (rows[r + kPadY] >> (c + kPadX) & 1u) out |= 0x80u >> c;
    return out;
  }
};

// The ink's extent in cell rows and columns; an empty glyph gives
// top kCellH, bottom -1, left kCellW, right -1.
inline int top_row(const Glyph& g) {
  for (int r = 0; r < kWorkH; ++r)
    if (g.rows[r]) return r - kPadY;
  return kCellH;
}
inline int bottom_row(const Glyph& g) {
  for (int r = kWorkH - 1; r >= 0; --r)
    if (g.rows[r]) return r - kPadY;
  return -1;
}
inline std::uint32_t columns(const Glyph& g) {
  std::uint32_t all = 0;
  for (std::uint32_t r : g.rows) all |= r;
  return all;
}
inline int left_col(const Glyph& g) {
  const std::uint32_t all = columns(g);
  for (int x = 0; x < kWorkW; ++x)
    if (all >> x & 1u) return x - kPadX;
  return kCellW;
}
inline int right_col(const Glyph& g) {
  const std::uint32_t all = columns(g);
  for (int x = kWorkW - 1; x >= 0; --x)
    if (all >> x & 1u) return x - kPadX;
  return -1;
}

// Which rows character c may ink: capitals and digits stand on the
// baseline, everything else may hang below it.
inline bool is_tall(int c) { return std::isupper(c) || std::isdigit(c); }
inline int lowest_row(int c) { return is_tall(c) ? kBaseline - 1 : kBottom; }

namespace detail {

inline std::uint32_t cell_row_bits(const Glyph& g, int r) { return g.rows[r + kPadY]; }

// Moves the whole glyph down by dy rows (up when dy < 0).
inline void shift_rows(Glyph& g, int dy) {
  Glyph out;
  for (int r = 0; r < kWorkH; ++r)
    if (r + dy >= 0 && r + dy < kWorkH) out.rows[r + dy] = g.rows[r];
  g = out;
}

// Moves the whole glyph right by dx columns (left when dx < 0).
inline void shift_columns(Glyph& g, int dx) {
  for (std::uint32_t& r : g.rows) r = dx >= 0 ? r << dx : r >> -dx;
}

// Takes cell row r out; the rows above it (from_above) or below it move
// one row toward the gap.
inline void take_out(Glyph& g, int r, bool from_above) {
  const int at = r + kPadY;
  if (from_above) {
    for (int i = at; i > 0; --i) g.rows[i] = g.rows[i - 1];
    g.rows[0] = 0;
  } else {
    for (int i = at; i < kWorkH - 1; ++i) g.rows[i] = g.rows[i + 1];
    g.rows[kWorkH - 1] = 0;
  }
}

// The row of lo..hi best taken out: a blank row between inked ones, then a
// row equal to its neighbour, then the middle of the span.
inline int row_to_take(const Glyph& g, int lo, int hi) {
  const int t = top_row(g), b = bottom_row(g);
  for (int r = lo; r <= hi; ++r)
    if (r > t && r < b && cell_row_bits(g, r) == 0) return r;
  for (int r = lo; r <= hi; ++r)
    if (cell_row_bits(g, r) == cell_row_bits(g, r + 1) || cell_row_bits(g, r) == cell_row_bits(g, r - 1)) return r;
  return (lo + hi) / 2;
}

}  // namespace detail

// Brings character c's glyph inside its band as far as it can; band_fault
// tells whether it got there.
inline void mend(Glyph& g, int c) {
  using namespace detail;
  if (right_col(g) - left_col(g) <= kRight - kLeft) {
    if (left_col(g) < kLeft) shift_columns(g, kLeft - left_col(g));
    if (right_col(g) > kRight) shift_columns(g, kRight - right_col(g));
  }
  const int lowest = lowest_row(c);
  const bool movable = !std::isalnum(c);
  if (movable && bottom_row(g) - top_row(g) <= lowest - kTop) {
    if (top_row(g) < kTop) shift_rows(g, kTop - top_row(g));
    if (bottom_row(g) > lowest) shift_rows(g, lowest - bottom_row(g));
  }
  // Above the band: shorten the part above the middle of the x-height.
  for (int guard = 0; top_row(g) < kTop && guard < kCellH; ++guard)
    take_out(g, row_to_take(g, top_row(g), 5), true);
  // Below it: shorten what hangs under the baseline; a capital with a tail
  // (Q) gets a shorter body instead, so that it keeps the tail.
  const int from = lowest < kBaseline ? kTop + 1 : kBaseline;
  for (int guard = 0; bottom_row(g) > lowest && guard < kCellH; ++guard)
    take_out(g, row_to_take(g, from, bottom_row(g)), false);
}

// What is wrong with character c's glyph, or "" when it keeps its band on
// every edge: the blank without ink and every other character with some,
// all of it on rows 2..12 and columns 1..7, capitals and digits filling
// rows 2..10, the hyphen on row 7 alone.
inline std::string band_fault(const Glyph& g, int c) {
  const int top = top_row(g), bottom = bottom_row(g), left = left_col(g), right = right_col(g);
  const bool blank = bottom < 0;
  if (c == ' ') return blank ? "" : "the blank has ink";
  if (blank) return "no ink";
  auto at = [](const char* what, int n) { return std::string(what) + " " + std::to_string(n); };
  if (left < kLeft) return at("ink in column", left) + ", left of column " + std::to_string(kLeft);
  if (right > kRight) return at("ink in column", right) + ", right of column " + std::to_string(kRight);
  if (top < kTop) return at("ink on row", top) + ", above row " + std::to_string(kTop);
  if (bottom > lowest_row(c)) return at("ink on row", bottom) + ", below row " + std::to_string(lowest_row(c));
  if (is_tall(c) && (top != kTop || bottom != kBaseline - 1))
    return "rows " + std::to_string(top) + ".." + std::to_string(bottom) + ", not " + std::to_string(kTop) + ".." +
           std::to_string(kBaseline - 1);
  if (c == '-' && (top != kHyphenRow || bottom != kHyphenRow))
    return "rows " + std::to_string(top) + ".." + std::to_string(bottom) + ", not row " + std::to_string(kHyphenRow);
  return "";
}

}  // namespace fontgen
