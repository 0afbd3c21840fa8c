// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_targeting(GameState&) {}

}  // namespace sk
