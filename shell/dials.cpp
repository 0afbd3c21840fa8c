// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_posture_and_fire(GameState&) {}

}  // namespace sk
