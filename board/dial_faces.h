// The faces of the two panel dials, as the panel and the computer-turn
// screen draw them.
#pragma once

#include "state/state.h"

namespace sk {

// The turn dial by `da`.
void draw_turn_dial(GameState& g);
// The posture dial by `defence2`.
void draw_posture_dial(GameState& g);

}  // namespace sk
