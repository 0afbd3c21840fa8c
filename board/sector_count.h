// The count of enemy artillery in each of the nine sectors.
#pragma once

#include "state/state.h"

namespace sk {

// Counts each sector's enemy artillery into its count (leaves the view
// window at the last sector).
void countcbt(GameState& g);

}  // namespace sk
