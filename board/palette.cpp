// Placeholder until this part is built.
#include "board/board.h"

namespace sk {

void getchit(GameState&) {}
void getchit2(GameState&) {}
void selchit(GameState&) {}
void selchit2(GameState&) {}
void dispchits(GameState&) {}
void dispchits2(GameState&) {}
void getile(GameState&) {}

}  // namespace sk
