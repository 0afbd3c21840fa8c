// Mouse-to-hex picking: snap the mouse to a window cell's screen position
// by fixed column and row bands (all bounds strict).
#include "board/board.h"
#include "platform/platform.h"

namespace sk {

namespace {

// Snaps (mhexx, mhexy) from the mouse, y taken `yoff` pixels higher, and
// returns the result flag: 0 when the snapped y equals the raw y.
int snap(GameState& g, int yoff) {
  plat::Platform& p = *g.pf;
  g.mx = p.mouse_x();
  g.my = p.mouse_y() - yoff;
  g.mhexx = g.mx;
  g.mhexy = g.my;
  bool even = false, odd = false;
  for (int k = 0; k <= 7 && !even; ++k)
    if (g.mhexx > 34 + 120 * k && g.mhexx < 92 + 120 * k) {
      g.mhexx = 34 + 120 * k;
      even = true;
    }
  if (!even)
    for (int k = 0; k <= 7 && !odd; ++k)
      if (g.mhexx > 94 + 120 * k && g.mhexx < 152 + 120 * k) {
        g.mhexx = 94 + 120 * k;
        odd = true;
      }
  if (even) {
    for (int r = 0; r <= 10; ++r) {
      const bool in = r == 0 ? (g.mhexy > 1 && g.mhexy < 61) : (g.mhexy > 62 * r && g.mhexy < 61 + 62 * r);
      if (in) g.mhexy = 23 + 62 * r;
    }
  } else if (odd) {
    for (int r = 0; r <= 10; ++r) {
      const bool in = r == 0 ? (g.mhexy > 1 && g.mhexy < 92) : (g.mhexy > 62 * r && g.mhexy < 92 + 62 * r);
      if (in) g.mhexy = 54 + 62 * r;
    }
  }
  return g.mhexy == g.my ? 0 : 1;
}

}  // namespace

void getsq(GameState& g) { g.flag = snap(g, 31); }
void getsq2(GameState& g) { g.flag2 = snap(g, 31); }
void getsqk(GameState& g) { g.flag = snap(g, 21); }

}  // namespace sk
