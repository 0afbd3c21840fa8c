// The posture dial, the ranged-fire switch and class toggles, and the
// pictures of the middle panel: palettes, delay dots, the two dials; and
// the re-arming of the AI windows' fire flags.
#include "board/board.h"
#include "board/dial_faces.h"
#include "computer/computer.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"
#include "state/codes.h"

namespace sk {

namespace {

void set_posture_markers(GameState& g) {
  const int mark = g.defence2 == 1 ? G_AGGRESSIVE : G_DEFENSIVE;
  const int old = g.defence2 == 1 ? G_DEFENSIVE : G_AGGRESSIVE;
  const int n = g.advanced() ? 21 : 1;
  for (int i = 0; i < n; ++i) g.bigstore[kPostureHexes[i][0]][kPostureHexes[i][1]][L_GROUND] = mark;
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r)
      if (g.store[c][r][L_GROUND] == old) g.store[c][r][L_GROUND] = mark;
}

// A class toggle: its click strip (x0 < x < x1, 740 < y < 760), whose
// left and top edges also place its lamp.
struct ClassToggle {
  int x0, x1;
  i32 GameState::*flag;
};
constexpr int kToggleTop = 740, kToggleBottom = 760;
constexpr ClassToggle kToggles[4] = {
    {170, 190, &GameState::ohunt},
    {191, 211, &GameState::oinf},
    {212, 232, &GameState::ocav},
    {233, 253, &GameState::osk},
};

// Tag display time by delay dot 1..10.
constexpr i32 kHangon[11] = {0, 100, 300, 600, 1000, 1500, 2200, 3200, 4400, 6000, 7400};

}  // namespace

void step_posture_and_fire(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;

  // Posture dial. It rewrites posture hexes of the map, so like the other
  // map edits it does nothing while the computer plays: the click is not
  // waited for and is left to later handlers.
  if (left_in(p, 448, 525, 725, 755) && !g.computer_playing()) {
    p.wait_release(plat::BUTTON_LEFT);
    g.fir = 0;
    g.defence2 += 1;
    if (g.defence2 == 3) g.defence2 = 1;
    if (g.defence2 == 1 || g.defence2 == 2) set_posture_markers(g);
  }

  // Class toggles, then the fire switch whose rectangle holds them.
  for (const ClassToggle& t : kToggles) {
    if (left_in(p, t.x0, t.x1, kToggleTop, kToggleBottom) && g.deq2 == 2) {
      p.wait_release(plat::BUTTON_LEFT);
      g.fir = 0;
      g.*t.flag += 1;
      if (g.*t.flag == 2) g.*t.flag = 0;
    }
  }
  if (left_in(p, 166, 262, 736, 765)) {
    p.wait_release(plat::BUTTON_LEFT);
    g.fir = 0;
    g.deq2 += 1;
    if (g.deq2 == 3) g.deq2 = 1;
  }

  // Fire-off hold.
  if (g.deq2 == 1) {
    g.eye = 2;
    g.oart = g.ohunt = g.oinf = g.ocav = g.osk = 0;
  }

  // Fire pictures.
  if (g.deq2 == 1) p.draw(pic.adeq1, 166, 736);
  if (g.deq2 == 2) p.draw(pic.adeq2, 166, 736);
  for (const ClassToggle& t : kToggles)
    if (g.*t.flag == 1) p.draw(pic.on, t.x0, kToggleTop);

  // Open palettes.
  if (g.chitit == 1) dispchits(g);
  if (g.chitit2 == 1) dispchits2(g);

  // Tag time.
  if (g.laggy >= 1 && g.laggy <= 10) g.hangon = kHangon[g.laggy];

  // Delay dots.
  if (g.da == 2) {
    p.draw(pic.lag, 330, 758);
    if (g.laggy >= 1 && g.laggy <= 10) p.draw(pic.dotu, 440 + 8 * g.laggy, 759);
  }

  // Dial faces; after a computer turn the standard edition keeps the
  // computer's face up while `maptim` runs down.
  draw_turn_dial(g);
  if (!g.advanced() && g.maptim > 1) p.draw(pic.dil1, 330, 704);
  draw_posture_dial(g);

  // Fire flags for the coming computer turn: one per AI window that fires.
  if (g.da == 2)
    for (const AiWindow& w : kAiWindowTable)
      if (w.fire_flag) g.*w.fire_flag = 1;
}

}  // namespace sk
