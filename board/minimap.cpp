// Placeholder until this part is built.
#include "board/board.h"

namespace sk {

void dispminibd(GameState&) {}
void disptinibd3rt(GameState&) {}
void disptinibd3(GameState&) {}
void disptinibdm7(GameState&) {}
void disptinibdm8(GameState&) {}
void disptinibd4rt(GameState&) {}

}  // namespace sk
