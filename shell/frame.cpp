// The frame loop: one frame is a fixed order of steps.
#include <cstdio>

#include "board/board.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "state/codes.h"

namespace sk {

// Ground 12 is the friendly victory flag, 13 the enemy one. While the
// sides are swapped (Move For Me) codes 1..49 are the computer's chits, so
// the rules turn round and the flags still go to the side that holds them.
void victory_capture(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32* h = g.bigstore[x][y];
      const i32 c = h[L_CHIT];
      i32& gr = h[L_GROUND];
      if (gr != G_FRIENDLY_FLAG && gr != G_ENEMY_FLAG) continue;
      if (g.aicon2 == 0 && c > 0 && c < 50 && gr == G_ENEMY_FLAG) gr = G_FRIENDLY_FLAG;
      if (g.aicon2 == 0 && c > 49 && c < 100 && gr == G_FRIENDLY_FLAG) gr = G_ENEMY_FLAG;
      if (g.aicon2 > 0 && c > 0 && c < 50 && gr == G_FRIENDLY_FLAG) gr = G_ENEMY_FLAG;
      if (g.aicon2 > 0 && c > 49 && c < 100 && gr == G_ENEMY_FLAG) gr = G_FRIENDLY_FLAG;
    }
}

namespace {

void step_swt(GameState& g) {
  plat::Platform& p = *g.pf;
  if (left_in(p, 573, 593, 705, 725)) {
    p.wait_release(plat::BUTTON_LEFT);
    g.swt += 1;
    if (g.swt == 2) g.swt = 0;
  }
}

// Steps 1 to 29.
void frame_steps(GameState& g) {
  plat::Platform& p = *g.pf;
  p.clear();                                      // 1
  if (g.da == 2) {                                // 2
    g.zmt = g.maptop;
    g.zml = g.mapleft;
  }
  commit(g);                                      // 3
  victory_capture(g);                             // 4
  step_arrow_keys(g);                             // 5
  step_return_key(g);                             // 6
  step_screen_edges(g);                           // 7
  if (g.da == 2) g.alloy2 = 0;                    // 8
  if (g.da == 2) g.alloy = 0;
  step_swt(g);                                    // 9
  {                                               // 10: drawn and dropped
    const int y = p.mouse_y();
    const int x = p.mouse_x();
    (void)g.rnd(x, y);
  }
  dispbd(g);                                      // 11
  dispicons(g);
  dispgrid(g);
  dispbits(g);
  step_delay_dots(g);                             // 12
  step_overlay(g);                                // 13
  step_left_panel(g);                             // 14
  step_palette_click(g);                          // 15
  step_placing(g);                                // 16
  step_hand(g);                                   // 17
  step_card(g);
  step_posture_and_fire(g);                       // 18..20
  step_turn_dial(g);                              // 21
  step_move_for_me(g);                            // 22
  step_right_panel(g);                            // 23
  step_bulldozer_and_strike(g);                   // 24
  step_hover(g);                                  // 25
  step_computer_turn(g);                          // 26
  step_report(g);                                 // 27
  step_targeting(g);                              // 28
  step_target_cursor(g);                          // 29
  step_minimap_half(g);
  step_notices_half(g);
}

}  // namespace

void frame(GameState& g) {
  try {
    frame_steps(g);
  } catch (const plat::WindowClosed&) {
    // The window was closed during a wait: the rest of the frame is skipped
    // and the loop ends after it.
  }
  g.pf->present();                                // 30
}

long run_loop(GameState& g, long max_frames) {
  plat::Platform& p = *g.pf;
  long n = 0;
  while (max_frames < 0 || n < max_frames) {
    if (p.key_hits(plat::KEY_ESCAPE) != 0 || p.quit_requested()) g.quit = true;
    if (g.quit) break;
    frame(g);
    ++n;
  }
  return n;
}

int run_game(GameState& g) {
  startup(g);
  run_loop(g);
  return 0;
}

}  // namespace sk
