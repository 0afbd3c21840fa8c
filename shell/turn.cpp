// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_turn_dial(GameState&) {}
void step_move_for_me(GameState&) {}
void step_computer_turn(GameState&) {}

}  // namespace sk
