// Screen positions of the view-window cells.
#include "board/board.h"

namespace sk {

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

}  // namespace sk
