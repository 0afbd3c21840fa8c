// Placeholder until this part is built.
#include "shell/steps.h"

namespace sk {

void step_report(GameState&) {}

}  // namespace sk
