// The board drawing of every frame: board picture, the view window's hex
// tiles and ground, the hex grid and icon bar (with Save and Load), then the
// window's refresh from the map and its chits and marks.
#include "board/board.h"
#include "board/saveload.h"
#include "platform/platform.h"

namespace sk {

namespace {

// Visits the drawn cells of the view window, slot by slot and within a slot
// row by row; row 10 of the odd columns (slots 8..15) hangs below the board
// and is never drawn.
template <class F>
void each_drawn_cell(GameState& g, F&& f) {
  for (int s = 0; s < VIEWCOLS; ++s)
    for (int r = 0; r < VIEWROWS; ++r) {
      if (hidden_cell(s, r)) continue;
      f(g.store[s][r]);
    }
}

// One picture of the icon bar: drawn at (x, y) when its test holds.
struct IconEntry {
  i32 Pictures::*pic;
  int x, y;
  bool (*shown)(const GameState&);
};

const IconEntry kIconBar[] = {
    {&Pictures::Selectc, 22, 705, [](const GameState&) { return true; }},
    {&Pictures::gicon, 70, 705, [](const GameState&) { return true; }},
    {&Pictures::geye, 118, 705, [](const GameState& g) { return g.eye == 2; }},
    {&Pictures::geye2, 118, 705, [](const GameState& g) { return g.eye == 1; }},
    {&Pictures::dose, 166, 705, [](const GameState& g) { return g.bull == 2; }},
    {&Pictures::doser, 166, 705, [](const GameState& g) { return g.bull == 1; }},
    {&Pictures::cbutt, 214, 705, [](const GameState& g) { return g.cardy == 1; }},
    {&Pictures::cbutt2, 214, 705, [](const GameState& g) { return g.cardy > 2; }},
    {&Pictures::bang1, 70, 736, [](const GameState& g) { return g.bang == 1; }},
    {&Pictures::bang2, 70, 736, [](const GameState& g) { return g.bang == 2; }},
    {&Pictures::bang4, 70, 736, [](const GameState& g) { return g.bang == 1 && g.hcbt < 1; }},
    {&Pictures::clear, 118, 736, [](const GameState&) { return true; }},
    {&Pictures::buttile, 4, 705, [](const GameState&) { return true; }},
    {&Pictures::stron, 1005, 705, [](const GameState& g) { return g.strok == 1; }},
    {&Pictures::stroff, 1005, 705, [](const GameState& g) { return g.strok == 0; }},
    {&Pictures::ssave, 957, 705, [](const GameState& g) { return g.drawsaveload == 0; }},
    {&Pictures::lload, 957, 736, [](const GameState& g) { return g.drawsaveload == 0; }},
};

}  // namespace

void dispbd(GameState& g) { g.pf->draw(g.pic.bd, 0, 0, 0); }

// Tiles and ground come from the window as the previous frame left it: the
// refresh happens later, in dispbits.
void dispicons(GameState& g) {
  plat::Platform& p = *g.pf;
  each_drawn_cell(g, [&](const i32* h) {
    const int x = h[L_X], y = h[L_Y];
    if (h[L_TILE] > 0) p.draw(g.pic.thehextiles, x - 12, y - 4, h[L_TILE]);
    if (h[L_GROUND] > 0) p.draw(g.pic.ground, x, y, h[L_GROUND]);
  });
}

void dispgrid(GameState& g) {
  plat::Platform& p = *g.pf;
  for (int r = 0; r < VIEWROWS; ++r)
    for (int k = 0; k < 8; ++k) p.draw(g.pic.hexbase, 22 + 120 * k, 20 + 62 * r, 0);
  for (int k = 0; k < 10; ++k) p.draw(g.pic.hexbase2, 920, 51 + 62 * k, 0);
  p.draw(g.pic.hexbase3, 922, -10, 0);
  p.draw(g.pic.hexbase4, 920, 671, 0);

  for (const IconEntry& e : kIconBar)
    if (e.shown(g)) p.draw(g.pic.*(e.pic), e.x, e.y, 0);

  saveload_buttons(g);

  if (g.bull == 2) {
    const int y = p.mouse_y();
    const int x = p.mouse_x();
    p.draw(g.pic.bully, x, y, 0);
  }
  p.draw(g.pic.trash, 272, 705, 0);
}

void dispbits(GameState& g) {
  refresh(g);
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  each_drawn_cell(g, [&](const i32* h) {
    const int x = h[L_X], y = h[L_Y];
    const i32 c = h[L_CHIT];
    const i32 str = h[L_STR];
    const bool friendly = c >= 1 && c <= 49;
    const bool enemy = c >= 50 && c <= 99;
    if (c > 0) p.draw(pic.chits, x, y, c);
    if (h[L_TRENCH] == 1) p.draw(pic.trench, x, y, 0);
    if (str > 0 && g.strok == 1 && friendly) p.draw(pic.fift, x + 5, y + 5, str);
    if (str > 0 && g.strok == 1 && enemy) p.draw(pic.fifte, x + 5, y + 5, str);
    if (friendly && h[L_SHOTS] > 0) p.draw(pic.fdot, x - 1, y + 49, 0);
    if (friendly && h[L_MOVES] > 0) p.draw(pic.mdot, x + 6, y + 49, 0);
    if (h[L_SHOOTER] > 0) p.draw(pic.t1, x, y, 0);
    if (h[L_TARGET] > 0) p.draw(pic.t2, x, y, 0);
  });
}

}  // namespace sk
