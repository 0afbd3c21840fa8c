// Placeholder until this part is built.
#include "movement/movement.h"

namespace sk {

void run_mover(GameState&, Mover) {}
const char* mover_name(Mover) { return ""; }

}  // namespace sk
