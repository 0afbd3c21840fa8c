// Placing and picking up: the chit and the ground in hand are dropped or
// copied onto view-window hexes, a chit is picked up with the right button,
// and whatever is in hand follows the mouse.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/steps.h"
#include "state/codes.h"
#include "state/wrap.h"

namespace sk {

namespace {

using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;


void place_chit(GameState& g, i32* h) {
  h[L_CHIT] = g.aframe;
  h[L_MOVES] = g.mverd;
  clear_layers(h, clr::drop);
  h[L_SHOTS] = g.fir;
  h[L_STR] = initial_strength(g.aframe);
  if (g.ostr > 0) h[L_STR] = g.ostr;
}

// The left drop (keep = false) empties the hand and the carried strength;
// the right-button copy (keep = true) waits only for the left button, so it
// repeats in every frame while the right button is held.
void drop_chit(GameState& g, int button, bool keep) {
  plat::Platform& p = *g.pf;
  if (!(g.gotit == 1 && p.mouse_down(button) && p.mouse_y() < 700 && !g.computer_playing())) return;
  p.wait_release(BUTTON_LEFT);
  getsq(g);
  if (g.flag != 1) return;
  if (i32* h = cell_at(g, g.mhexx, g.mhexy)) {
    place_chit(g, h);
    if (!keep) g.ostr = 0, g.gotit = 0;
  }
  // Every window cell counts as acted after a drop.
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) g.store[c][r][L_ACTED] = 1;
  g.flag = 0;
}

void drop_ground(GameState& g, int button, bool keep) {
  plat::Platform& p = *g.pf;
  if (!(g.gotit2 == 1 && p.mouse_down(button) && p.mouse_y() < 700 && !g.computer_playing())) return;
  p.wait_release(BUTTON_LEFT);
  getsq2(g);
  g.fir = 0;
  if (g.flag2 != 1) return;
  if (i32* h = cell_at(g, g.mhexx, g.mhexy)) {
    h[L_GROUND] = g.aframe2;
    h[L_ACTED] = 1;
    g.flag2 = 0;
    if (!keep) g.gotit2 = 0;
  }
}

// A right click with no chit in hand takes the chit off the hex under the
// mouse, with its strength, shots and one more move. No bound on y.
void pick_up(GameState& g) {
  plat::Platform& p = *g.pf;
  if (!(g.gotit == 0 && p.mouse_down(BUTTON_RIGHT) && g.vdrop == 0 && !g.computer_playing())) return;
  p.wait_release(BUTTON_RIGHT);
  g.aframe = 0;
  getsq(g);
  g.ostr = 0;
  i32* h = cell_at(g, g.mhexx, g.mhexy);
  if (h == nullptr || h[L_CHIT] <= 0) return;
  g.aframe = h[L_CHIT];
  g.ostr = h[L_STR];
  g.fir = h[L_SHOTS];
  g.mverd = wrap_add(h[L_MOVES], 1);
  g.gotit = 1;
  g.chitit = 0;
  clear_layers(h, clr::pickup);
}

}  // namespace

void step_placing(GameState& g) {
  drop_chit(g, BUTTON_LEFT, false);
  drop_chit(g, BUTTON_RIGHT, true);
  drop_ground(g, BUTTON_LEFT, false);
  drop_ground(g, BUTTON_RIGHT, true);
  pick_up(g);
}

void step_hand(GameState& g) {
  plat::Platform& p = *g.pf;
  // Each picture at the pointer as it is now (y read first), ground over chit.
  const struct {
    i32 GameState::*held;
    i32 Pictures::*strip;
    i32 GameState::*code;
  } kHand[] = {{&GameState::gotit, &Pictures::chits, &GameState::aframe},
               {&GameState::gotit2, &Pictures::ground, &GameState::aframe2}};
  for (const auto& h : kHand) {
    if (g.*h.held != 1) continue;
    const int y = p.mouse_y();
    const int x = p.mouse_x();
    p.draw(g.pic.*h.strip, x - 29, y - 21, g.*h.code);
  }
}

}  // namespace sk
