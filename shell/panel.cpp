// Left panel: the palette buttons, the tile, strength, eye and bulldozer
// buttons, the right-click clear of moves and shots, Back and Forward with
// the keys Z and X, and the clicks into an open palette.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/resets.h"
#include "shell/steps.h"

namespace sk {

namespace {

using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

// While the computer's turn runs the snapshots stay as they are.
bool snapshots_live(const GameState& g) { return g.bbbb == 1 && !g.computer_playing(); }

// Copies a snapshot over the whole map and reloads the view window from it
// at once (the next commit would otherwise write the old window back).
void restore_snapshot(GameState& g, const MapArray& from) {
  if (g.aicon == 0) {
    g.btim = 500;
    copy_map(g.bigstore, from, 2, 26);
    g.fir = 0;
    refresh(g);
  }
  if (g.aicon == 1) g.ntim = 500;
}

void tile_button(GameState& g) {
  reset(g, kPanelReset);
  g.vdrop += 1;
  if (g.vdrop == 2) g.vdrop = 0;
}

void strength_button(GameState& g) {
  g.strok += 1;
  if (g.strok == 2) g.strok = 0;
}

void eye_button(GameState& g) {
  g.oart += 1;
  if (g.oart == 1) g.eye = 1;
  if (g.oart == 2) g.oart = 0, g.eye = 2;
}

void bulldozer_button(GameState& g) {
  g.fir = 0;
  g.bull += 1;
  if (g.bull > 2) g.bull = 1;
}

void clear_counts(GameState& g) {
  for (auto& col : g.bigstore)
    for (auto& hex : col) hex[L_MOVES] = 0, hex[L_SHOTS] = 0;
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) g.store[c][r][L_MOVES] = 0, g.store[c][r][L_SHOTS] = 0;
}

void back(GameState& g) { restore_snapshot(g, g.bigrestore); }
void forward(GameState& g) { restore_snapshot(g, g.restore2); }

// The panel's mouse controls in the order they take a click. The palette
// buttons wait inside getchit / getchit2, after marking the palette open;
// the others wait for their button's release before acting.
struct Control {
  int button;
  int x0, x1, y0, y1;
  bool (*allowed)(const GameState&);  // null: no further condition
  bool waits_first;
  void (*act)(GameState&);
};

constexpr Control kControls[] = {
    {BUTTON_LEFT, 22, 66, 705, 733, nullptr, false, getchit},             // chit palette
    {BUTTON_LEFT, 4, 20, 705, 763, nullptr, true, tile_button},           // tile painter
    {BUTTON_LEFT, 1005, 1019, 705, 763, nullptr, true, strength_button},  // strength numbers
    {BUTTON_LEFT, 70, 114, 705, 733, nullptr, false, getchit2},           // ground palette
    {BUTTON_LEFT, 70, 162, 705, 733, nullptr, true, eye_button},          // artillery barrage
    {BUTTON_LEFT, 70, 210, 705, 733, nullptr, true, bulldozer_button},    // bulldozer
    {BUTTON_RIGHT, 118, 163, 736, 764, nullptr, true, clear_counts},      // moves and shots
    {BUTTON_LEFT, 22, 44, 736, 764, snapshots_live, true, back},          // Back
    {BUTTON_LEFT, 44, 66, 736, 764, snapshots_live, true, forward},       // Forward
};

struct KeyControl {
  int key;
  void (*act)(GameState&);
};

constexpr KeyControl kKeys[] = {{plat::KEY_Z, back}, {plat::KEY_X, forward}};

// While a palette is open no ranged-fire selection survives and the fire
// marks of the window are wiped.
void palette_cancel(GameState& g) {
  clear_fire_marks(g);
  reset(g, R_TARGET | R_AIM);
}

}  // namespace

void step_left_panel(GameState& g) {
  plat::Platform& p = *g.pf;
  for (const Control& c : kControls) {
    if (!pressed_in(p, c.button, c.x0, c.x1, c.y0, c.y1)) continue;
    if (c.allowed && !c.allowed(g)) continue;
    if (c.waits_first) p.wait_release(c.button);
    c.act(g);
  }
  // The hits are used up in every frame, acted on or not.
  for (const KeyControl& k : kKeys)
    if (p.key_hits(k.key) > 0 && snapshots_live(g)) k.act(g);
  if (g.chitit == 1) palette_cancel(g);
  if (g.chitit2 == 1) palette_cancel(g);
}

void step_palette_click(GameState& g) {
  plat::Platform& p = *g.pf;
  if (g.chitit == 1 && pressed_in(p, BUTTON_LEFT, 0, 550, 0, 550)) {
    selchit(g);
    // A chit from the palette never takes the strength of one picked up.
    if (g.gotit == 1) g.ostr = 0;
  }
  if (g.chitit2 == 1 && pressed_in(p, BUTTON_LEFT, 0, 550, 0, 550)) selchit2(g);
}

}  // namespace sk
