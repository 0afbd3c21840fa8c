// The computer's movement passes: one pass routine driven by a table of
// the twenty movement routines.
#pragma once

#include "state/state.h"

namespace sk {

enum class Mover {
  skirmishers1, infantry1, infantry2, infantry3, cav1, cav2, cav3, art1, hunt1, rand1,
  qskirmishers1, qinfantry1, qinfantry2, qinfantry3, qcav1, qcav2, qcav3, qart1, qhunt1, qrand1,
};
constexpr int kMoverCount = 20;

// Runs one movement routine over the view window.
void run_mover(GameState& g, Mover m);
const char* mover_name(Mover m);

}  // namespace sk
