// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_left_panel(GameState&) {}
void step_palette_click(GameState&) {}

}  // namespace sk
