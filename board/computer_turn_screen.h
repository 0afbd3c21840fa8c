// The screen shown while the computer plays its turn.
#pragma once

#include "state/state.h"

namespace sk {

// The board picture, the panel's notes and dials, the progress marks and
// the whole map at 20 pixels.
void disptinibd4rt(GameState& g);

}  // namespace sk
