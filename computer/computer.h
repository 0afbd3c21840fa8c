// The computer's turn: one window-pass routine driven by the table of the
// 21 AI windows, and the fire sweep.
//
// Dispatch contract. While `da` is 1, call window_pass(g, g.alloy) as long
// as `alloy` is 0..20 and the previous call changed it; a call that leaves
// `alloy` unchanged hesitated (AI windows 1..20, advanced edition only) and
// the computer's work for the frame stops there. Such a call returns with
// `mapleft`/`maptop` at its window's origin and `store` holding the loaded
// window with the held-back acted flags, uncommitted: the frame-top commit
// of the next frame puts them into the map, and the same pass is called
// again in that frame. `alloy` 21 means the computer pass is complete.
#pragma once

#include "state/state.h"

namespace sk {

constexpr int kAiWindows = 21;

// One row of the table of AI windows.
struct AiWindow {
  const char* name;
  int left, top;               // window origin, also the posture hex
  bool sector;                 // battleit with the sector's count; else battleline
                               // (either way that count, of the sector holding the
                               // origin, is lowered by 2)
  int hesitate_above;          // the hesitation fires on a 1..20 draw above this
  bool returns_on_hesitation;  // stop at once after the hesitation
  i32 GameState::*fire_flag;   // this window's fire flag; null: never fires
  int next;                    // `alloy` after a completed pass
  bool opens_pass;             // viv = 0 first, switch_ + 1 at hand-on
  bool closes_pass;            // back to (0,0) after the commit; viv untouched
};

extern const AiWindow kAiWindowTable[kAiWindows];

// Runs the window pass of the given index (0..20), normally `alloy`.
void window_pass(GameState& g, int index);
const char* window_name(int index);

// The computer's ranged fire over the view window in scan order `hv`,
// gated and closed by the given fire flag (null: nothing happens).
void fire_sweep(GameState& g, i32 GameState::*fire_flag);

// The whole-map pass: the window-pass steps at every origin of the map.
void computenaff(GameState& g);

}  // namespace sk
