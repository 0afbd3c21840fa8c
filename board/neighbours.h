// The six neighbours of a view-window hex, by column slot.
//
// Slots 0..7 hold the even window columns and slots 8..15 the odd ones,
// which are drawn 31 pixels lower. The right column of a hex is window
// column j + 1, the left one j - 1; the diagonal row is the row above in an
// even column and the row below in an odd one. Nothing wraps: a neighbour
// outside slots 0..15 or rows 0..10 does not exist, and no caller needs to
// read the window to find that out.
#pragma once

#include "state/state.h"

namespace sk {

// The six directions, in the order the melee takes them.
enum HexDir : int {
  DIR_RIGHT = 0,       // window column j + 1, same row
  DIR_RIGHT_DIAG = 1,  // window column j + 1, diagonal row
  DIR_LEFT = 2,        // window column j - 1, same row
  DIR_LEFT_DIAG = 3,   // window column j - 1, diagonal row
  DIR_UP = 4,          // same column, row - 1
  DIR_DOWN = 5,        // same column, row + 1
};
constexpr int kHexDirs = 6;

constexpr bool in_window(int s, int r) { return s >= 0 && s < VIEWCOLS && r >= 0 && r < VIEWROWS; }
constexpr bool odd_slot(int s) { return s >= 8; }

// Column slot of window column j + 1 / j - 1 for column slot s; -1 for none.
constexpr int right_slot(int s) {
  return (s >= 0 && s <= 7) ? s + 8 : (s >= 8 && s <= 14) ? s - 7 : -1;
}
constexpr int left_slot(int s) {
  return (s >= 1 && s <= 7) ? s + 7 : (s >= 8 && s <= 15) ? s - 8 : -1;
}
// Row of the diagonal neighbours of a hex at column slot s, row r.
constexpr int diag_row(int s, int r) { return odd_slot(s) ? r + 1 : r - 1; }

struct HexCell {
  int s = -1, r = -1;
  bool ok = false;  // false: no such neighbour in the window
};

// Neighbour of (s, r) in direction d. A source outside the window has none.
constexpr HexCell neighbour(int s, int r, int d) {
  if (!in_window(s, r)) return {};
  int ns = -1, nr = r;
  switch (d) {
    case DIR_RIGHT: ns = right_slot(s); break;
    case DIR_RIGHT_DIAG: ns = right_slot(s), nr = diag_row(s, r); break;
    case DIR_LEFT: ns = left_slot(s); break;
    case DIR_LEFT_DIAG: ns = left_slot(s), nr = diag_row(s, r); break;
    case DIR_UP: ns = s, nr = r - 1; break;
    case DIR_DOWN: ns = s, nr = r + 1; break;
    default: return {};
  }
  if (!in_window(ns, nr)) return {};
  return {ns, nr, true};
}

}  // namespace sk
