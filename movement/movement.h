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

// What one movement routine moves, toward what, and where it may step.
struct MoverRow {
  const char* name;
  bool random;        // movers picked by a fresh draw per visited chit (codes 55..98)
  int mover_lo, mover_hi;  // fixed mover codes (unused when random)
  bool marker;        // goal is a ground marker rather than a friendly chit
  int goal_lo, goal_hi;    // goal chit codes, or the marker code in goal_lo
  bool ignores_obstacles;  // no obstacle test: may step onto ground 97 and above
  bool down_refusal;  // standard edition: no step from row 8 into row 9 of an odd column
};
const MoverRow& mover_row(Mover m);

// The fixed-class routines in calling order; the random routine of the
// posture (rand1 / qrand1) runs before them on the window pass's draw.
constexpr Mover kChaseOrder[9] = {Mover::skirmishers1, Mover::infantry1, Mover::infantry2,
                                  Mover::infantry3,    Mover::cav1,      Mover::cav2,
                                  Mover::cav3,         Mover::art1,      Mover::hunt1};
constexpr Mover kMarkerOrder[9] = {Mover::qskirmishers1, Mover::qinfantry1, Mover::qinfantry2,
                                   Mover::qinfantry3,    Mover::qcav1,      Mover::qcav2,
                                   Mover::qcav3,         Mover::qart1,      Mover::qhunt1};

// Runs one movement routine over the view window: four sweeps (left, right,
// up, down), at most one chit one hex per sweep, then the claim counter.
void run_mover(GameState& g, Mover m);
const char* mover_name(Mover m);

}  // namespace sk
