// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_right_panel(GameState&) {}
void step_bulldozer_and_strike(GameState&) {}

}  // namespace sk
