// Placeholder until this part is built.
#include "board/board.h"

namespace sk {

void roll(GameState&) {}

}  // namespace sk
