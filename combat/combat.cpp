// Placeholder until this part is built.
#include "combat/combat.h"

namespace sk {

void battleit(GameState&) {}
void battleline(GameState&) {}
void burn(GameState&) {}
void fireit(GameState&) {}
void fireit2(GameState&) {}

}  // namespace sk
