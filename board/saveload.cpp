// Placeholder until this part is built.
#include "board/saveload.h"

namespace sk {

void saveload_buttons(GameState&) {}

}  // namespace sk
