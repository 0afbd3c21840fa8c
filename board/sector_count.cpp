// The count of enemy artillery in each of the nine sectors.
#include "board/sector_count.h"

namespace sk {

// Loads each sector into the view window and counts its enemy artillery
// (codes 50..54), all 176 cells. Nothing is committed; the window is left
// holding the last sector.
void countcbt(GameState& g) {
  for (const Sector& s : kSectors) {
    g.mapleft = s.left;
    g.maptop = s.top;
    refresh(g);
    i32& n = g.*(s.count);
    n = 0;
    for (int c = 0; c < VIEWCOLS; ++c)
      for (int r = 0; r < VIEWROWS; ++r) {
        const i32 code = g.store[c][r][L_CHIT];
        if (code > 49 && code < 55) ++n;
      }
  }
}

}  // namespace sk
