// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_arrow_keys(GameState&) {}
void step_return_key(GameState&) {}
void step_screen_edges(GameState&) {}
void step_delay_dots(GameState&) {}
void step_overlay(GameState&) {}

}  // namespace sk
