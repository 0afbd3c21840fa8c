// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_placing(GameState&) {}
void step_hand(GameState&) {}

}  // namespace sk
