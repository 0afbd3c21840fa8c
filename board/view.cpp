// Placeholder until this part is built.
#include "board/board.h"

namespace sk {

void getsq(GameState&) {}
void getsq2(GameState&) {}
void getsqk(GameState&) {}
void dispbd(GameState&) {}
void dispicons(GameState&) {}
void dispgrid(GameState&) {}
void dispbits(GameState&) {}

}  // namespace sk
