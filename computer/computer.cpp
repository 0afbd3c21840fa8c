// Placeholder until this part is built.
#include "computer/computer.h"

namespace sk {

void window_pass(GameState&, int) {}
const char* window_name(int) { return ""; }

}  // namespace sk
