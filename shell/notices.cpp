// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_minimap_half(GameState&) {}
void step_notices_half(GameState&) {}

}  // namespace sk
