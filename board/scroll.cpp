// Placeholder until this part is built.
#include "board/board.h"

namespace sk {

void dodown(GameState&) {}
void doup(GameState&) {}
void doright(GameState&) {}
void doleft(GameState&) {}
void countcbt(GameState&) {}

}  // namespace sk
