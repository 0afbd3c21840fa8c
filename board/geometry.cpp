// Screen positions of the view-window cells, and lookups over the window.
#include "board/board.h"

namespace sk {

// Even slots 0..7 sit at x 34 + 120c and odd slots 8..15 at 94 + 120(c - 8), 31 pixels lower, with
// rows 62 apart; slot 9, row 2 lands at (214, 178).
void initit(GameState& g) {
  for (int r = 0; r < VIEWROWS; ++r) {
    for (int c = 0; c < 8; ++c) {
      g.store[c][r][L_X] = 34 + 120 * c;
      g.store[c][r][L_Y] = 23 + 62 * r;
    }
    for (int c = 8; c < 16; ++c) {
      g.store[c][r][L_X] = 94 + 120 * (c - 8);
      g.store[c][r][L_Y] = 54 + 62 * r;
    }
  }
}

// Needs an exact match on a snapped position such as getsq leaves; null when no cell sits there.
i32* cell_at(GameState& g, int x, int y) {
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r)
      if (g.store[c][r][L_X] == x && g.store[c][r][L_Y] == y) return g.store[c][r];
  return nullptr;
}

// Clears the shooter and target marks in every window cell.
void clear_fire_marks(GameState& g) {
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) g.store[c][r][L_SHOOTER] = g.store[c][r][L_TARGET] = 0;
}

}  // namespace sk
