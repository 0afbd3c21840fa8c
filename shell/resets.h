// What a control cancels when it acts: one table of the hand, palette,
// mode and aiming stores, and the named sets the controls drop.
#pragma once

#include "state/state.h"

namespace sk {

// Each control drops a different set; the stores are independent, so
// their order is free.
enum Reset : unsigned {
  R_HAND = 1u << 0,      // gotit, gotit2: the chit or ground in hand is discarded
  R_PALETTES = 1u << 1,  // chitit, chitit2
  R_MODES = 1u << 2,     // strike and bulldozer modes off
  R_STRIKES = 1u << 3,   // hcbt: no artillery strike left
  R_TARGET = 1u << 4,    // ranged-fire aiming back to the shooter click
  R_FIR = 1u << 5,       // shots carried with the chit in hand
  R_PICKS = 1u << 6,     // flag, flag2
  R_AIM = 1u << 7,       // fdist, fx, fy
  R_ZFLAG = 1u << 8,
  R_CBT = 1u << 9,
  R_OSTR = 1u << 10,     // strength carried with the chit in hand
  R_PAINTER = 1u << 11,  // bgotit, vdrop: the tile painter closes
};

// The trench mode buttons.
constexpr unsigned kModeReset = R_HAND | R_PALETTES | R_MODES | R_STRIKES | R_TARGET;
// The minimap button, the count button, the remove-trench click and the
// tile button.
constexpr unsigned kPanelReset = kModeReset | R_FIR | R_PICKS | R_AIM;
// The information toggle.
constexpr unsigned kInfoReset = kPanelReset | R_ZFLAG;
// The add-trench click.
constexpr unsigned kDigReset = kInfoReset | R_CBT;
// The clear-fire button (which keeps hcbt), and Space and the fire
// cancel, which also close the tile painter.
constexpr unsigned kFireClear = R_HAND | R_PALETTES | R_MODES | R_TARGET | R_FIR | R_PICKS | R_AIM | R_OSTR;
constexpr unsigned kSpaceReset = kFireClear | R_PAINTER;

inline void reset(GameState& g, unsigned what) {
  if (what & R_HAND) g.gotit = g.gotit2 = 0;
  if (what & R_PALETTES) g.chitit = g.chitit2 = 0;
  if (what & R_MODES) g.bang = g.bull = 1;
  if (what & R_STRIKES) g.hcbt = 0;
  if (what & R_TARGET) g.target = 0;
  if (what & R_FIR) g.fir = 0;
  if (what & R_PICKS) g.flag = g.flag2 = 0;
  if (what & R_AIM) g.fdist = g.fx = g.fy = 0;
  if (what & R_ZFLAG) g.zflag = 0;
  if (what & R_CBT) g.cbt = 0;
  if (what & R_OSTR) g.ostr = 0;
  if (what & R_PAINTER) g.bgotit = g.vdrop = 0;
}

}  // namespace sk
