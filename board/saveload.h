// Saved battles: the map file and the option file.
#pragma once

#include "state/state.h"

namespace sk {

// The Save and Load buttons of the icon bar (called from dispgrid).
void saveload_buttons(GameState& g);

}  // namespace sk
