// The player's ranged fire: a first click on the board picks one of his
// chits as the shooter, the second an enemy chit within its reach, and the
// shot is resolved at once; and the target cursor.
#include "board/board.h"
#include "combat/combat.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/resets.h"
#include "shell/steps.h"
#include "state/wrap.h"

namespace sk {

namespace {

int reach_of(const GameState& g, int code) {
  if (code >= 1 && code <= 5) return g.osk == 1 ? 75 : 0;
  if (code >= 6 && code <= 20) return g.oinf == 1 ? 150 : 0;
  if (code >= 21 && code <= 35) return g.ocav == 1 ? 200 : 0;
  if (code >= 36 && code <= 40) return 0;
  if (code >= 41 && code <= 49) return g.ohunt == 1 ? 100 : 0;
  return 0;
}

void targeting_reset(GameState& g) {
  reset(g, kSpaceReset);
  clear_fire_marks(g);
}

// Picks until the mouse is over a window hex (a close of the window ends
// the wait and the frame).
void hex_wait(GameState& g) {
  plat::Platform& p = *g.pf;
  getsq(g);
  while (g.flag == 0) {
    p.wait_turn();
    getsq(g);
  }
  p.end_wait_if_closed();
}

void shooter_scan(GameState& g) {
  i32* h = cell_at(g, g.mhexx, g.mhexy);
  if (h == nullptr || h[L_CHIT] < 1 || h[L_CHIT] > 49) return;
  g.fx = h[L_X];
  g.fy = h[L_Y];
  g.fdist = reach_of(g, h[L_CHIT]);
  g.gx = g.gy = 0;
  g.hitit = 0;
  h[L_SHOOTER] = 1;
  h[L_SHOTS] = wrap_add(h[L_SHOTS], 1);
}

// The shot is resolved inside the scan, at the target's cell, as soon as
// it is found. That leaves `fdist` at 0, so every cell after it (like every
// cell of a scan whose shooter has no reach) runs the targeting reset and
// clears the tag place gx, gy again. The reset sets fixed values, so only
// the first of those runs changes anything; a target in the window's last
// cell keeps gx, gy for its tag.
void target_scan(GameState& g) {
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.store[c][r];
      if (h[L_X] == g.mhexx && h[L_Y] == g.mhexy) {
        g.gx = h[L_X];
        g.gy = h[L_Y];
        const int dx = h[L_X] - g.fx, dy = h[L_Y] - g.fy;
        if (h[L_CHIT] >= 50 && h[L_CHIT] <= 99 && dx < g.fdist && dx > -g.fdist && dy < g.fdist &&
            dy > -g.fdist) {
          h[L_TARGET] = 1;
          g.hitit = 0;
          g.butter = 1;
          g.tggyyt = 1;
          g.tgxt = h[L_X];
          g.tgyt = h[L_Y];
        }
      }
      if (g.fdist == 0) {
        targeting_reset(g);
        g.gx = g.gy = 0;
      }
      if (g.butter == 1 && g.fdist > 0) {
        fireit(g);
        clear_fire_marks(g);
        g.fdist = g.fy = g.fx = 0;
      }
    }
}

}  // namespace

void step_targeting(GameState& g) {
  plat::Platform& p = *g.pf;
  if (g.gotit != 0 || g.chitit != 0 || g.chitit2 != 0) return;
  if (!p.mouse_down(plat::BUTTON_LEFT)) return;
  if (!(p.mouse_y() < 700)) return;
  if (g.deq2 != 2 || g.minisel != 0 || g.vdrop != 0) return;
  // The window passes reload the view window while the computer plays.
  if (g.computer_playing()) return;
  p.wait_release(plat::BUTTON_LEFT);
  g.hitit = 1;
  g.tggyyt = 0;
  g.butter = 0;
  g.target += 1;
  g.fir = 0;
  if (g.target == 2) {
    g.target = 0;
    hex_wait(g);
    target_scan(g);
    g.flag = 0;
  }
  if (g.target == 1 && g.deq2 == 2) {
    hex_wait(g);
    shooter_scan(g);
    g.flag = 0;
  }
  if (g.hitit == 1) targeting_reset(g);
}

// While a shooter is picked and fire is on, the target cursor follows the
// mouse.
void step_target_cursor(GameState& g) {
  if (g.target == 1 && g.deq2 == 2) draw_at_pointer(*g.pf, g.pic.t2, 25, 25);
}

}  // namespace sk
