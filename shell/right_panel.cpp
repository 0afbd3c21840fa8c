// The right panel's small buttons: turn reset, info toggle, trench modes
// and clicks, MAP, dice cup, card, strike toggle, count, clear fire, Space;
// then the bulldozer and the player's artillery strike.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/resets.h"
#include "shell/steps.h"
#include "state/wrap.h"

namespace sk {

namespace {

// A board click in a trench mode: digs (value 1) or fills (0) the trench
// of the window hex under the mouse at the release. Digging also marks
// every window hex as acted.
void trench_click(GameState& g, int value) {
  plat::Platform& p = *g.pf;
  p.wait_release(plat::BUTTON_LEFT);
  reset(g, value == 1 ? kDigReset : kPanelReset);
  getsq(g);
  if (g.flag != 1) return;
  if (i32* h = cell_at(g, g.mhexx, g.mhexy)) h[L_TRENCH] = value;
  if (value == 1)
    for (int c = 0; c < VIEWCOLS; ++c)
      for (int r = 0; r < VIEWROWS; ++r) g.store[c][r][L_ACTED] = 1;
  g.flag = 0;
  g.addt = 0;
}

}  // namespace

void step_right_panel(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;

  if (left_in(p, 640, 715, 727, 745)) {  // turn reset
    p.wait_release(plat::BUTTON_LEFT);
    g.turn = 0;
  }
  if (left_in(p, 767, 807, 707, 727)) {  // information toggle
    p.wait_release(plat::BUTTON_LEFT);
    g.nfo += 1;
    if (g.nfo == 2) g.nfo = 0;
    reset(g, kInfoReset);
  }
  if (left_in(p, 720, 808, 747, 767)) {  // add-trench mode
    p.wait_release(plat::BUTTON_LEFT);
    reset(g, kModeReset);
    g.addt = 1;
  }
  if (left_in(p, 720, 808, 727, 747)) {  // remove-trench mode
    p.wait_release(plat::BUTTON_LEFT);
    reset(g, kModeReset);
    g.addt = 2;
  }
  if (left_in(p, 720, 760, 707, 727)) {  // MAP
    p.wait_release(plat::BUTTON_LEFT);
    if (g.advanced()) {
      g.minisel += 1;
      if (g.minisel == 4) g.minisel = 0;
      g.maptim = 200;
    } else {
      g.minisel = 0;
    }
    reset(g, kPanelReset);
  }
  if (g.addt == 1) draw_at_pointer(p, pic.addtrench);
  if (g.addt == 2) draw_at_pointer(p, pic.remtrench);
  // Trench clicks edit the window, which a running computer turn reloads.
  if (g.addt == 1 && !g.computer_playing() && p.mouse_down(plat::BUTTON_LEFT) && p.mouse_y() < 700)
    trench_click(g, 1);
  if (g.addt == 2 && !g.computer_playing() && p.mouse_down(plat::BUTTON_LEFT) && p.mouse_y() < 700)
    trench_click(g, 0);
  if (g.cupstate == 1) p.draw(pic.dicecup1, 600, 704);
  if (g.cupstate == 2) p.draw(pic.dicecup2, 600, 704);
  p.draw(pic.back, 22, 736);
  if (left_in(p, 600, 665, 700, 735)) {  // dice cup
    p.wait_release(plat::BUTTON_LEFT);
    g.fir = 0;
    g.cupstate += 1;
    if (g.cupstate == 3) g.cupstate = 1;
    roll(g);
  }
  if (left_in(p, 214, 259, 705, 735)) {  // card
    p.wait_release(plat::BUTTON_LEFT);
    g.fir = 0;
    g.cardy += 1;
    if (g.cardy > 2) g.cardy = 1;
  }
  if (left_in(p, 70, 115, 736, 764)) {  // strike toggle
    p.wait_release(plat::BUTTON_LEFT);
    g.fir = 0;
    g.bang += 1;
    if (g.bang > 2) g.bang = 1;
  }
  // The count and the clear-fire button act on the view window, which
  // holds an AI window while the computer plays.
  if (left_in(p, 118, 163, 736, 764) && !g.computer_playing()) {  // count
    p.wait_release(plat::BUTTON_LEFT);
    reset(g, kPanelReset);
    clear_fire_marks(g);
    for (int c = 0; c < VIEWCOLS; ++c)
      for (int r = 0; r < VIEWROWS; ++r)
        if (g.store[c][r][L_CHIT] >= 36 && g.store[c][r][L_CHIT] <= 40) ++g.hcbt;
  }
  if (left_in(p, 272, 319, 705, 761) && !g.computer_playing()) {  // clear fire: no wait
    reset(g, kFireClear);
    clear_fire_marks(g);
  }
  if (p.key_hits(plat::KEY_SPACE) > 0) reset(g, kSpaceReset);
}

void step_bulldozer_and_strike(GameState& g) {
  plat::Platform& p = *g.pf;
  if (g.bull == 2) reset(g, R_HAND | R_PICKS | R_PALETTES);
  if (g.bull == 2 && !g.computer_playing() && p.mouse_down(plat::BUTTON_LEFT) && p.mouse_y() < 700) {
    p.wait_release(plat::BUTTON_LEFT);
    g.fir = 0;
    getsq(g);
    if (g.flag == 1) {
      if (i32* h = cell_at(g, g.mhexx, g.mhexy)) clear_layers(h, clr::bulldozer);
      g.flag = 0;
      g.gotit = 0;
    }
  }
  if (g.hcbt < 1) g.bang = 1;
  if (g.bang == 2 && !g.computer_playing() && p.mouse_down(plat::BUTTON_LEFT) && p.mouse_y() < 700) {
    p.wait_release(plat::BUTTON_LEFT);
    getsq(g);
    g.fir = 0;
    if (g.flag == 1) {
      for (int c = 0; c < VIEWCOLS; ++c)
        for (int r = 0; r < VIEWROWS; ++r) {
          (void)g.rnd(1, 3);
          if (g.hcbt < 1) continue;
          i32* h = g.store[c][r];
          if (h[L_X] == g.mhexx && h[L_Y] == g.mhexy && h[L_CHIT] >= 50 && h[L_CHIT] <= 99) {
            h[L_STR] = wrap_sub(h[L_STR], 1);
            h[L_MARK] = 1;
            g.hcbt -= 1;
            g.bang = 1;
            if (h[L_STR] == 0) clear_layers(h, clr::strike_kill);
          }
        }
      g.flag = 0;
      g.gotit = 0;
    }
  }
}

}  // namespace sk
