// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_hover(GameState&) {}

}  // namespace sk
