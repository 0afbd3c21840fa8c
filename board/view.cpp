// Placeholder until this part is built.
#include "board/board.h"

namespace sk {

void dispbd(GameState&) {}
void dispicons(GameState&) {}
void dispgrid(GameState&) {}
void dispbits(GameState&) {}

}  // namespace sk
