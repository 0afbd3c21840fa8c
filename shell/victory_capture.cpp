// The capture of the victory flags over the whole map.
#include "shell/steps.h"
#include "state/codes.h"

namespace sk {

// Ground 12 is the friendly victory flag, 13 the enemy one. While the
// sides are swapped (Move For Me) codes 1..49 are the computer's chits, so
// the rules turn round and the flags still go to the side that holds them.
void victory_capture(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32* h = g.bigstore[x][y];
      const i32 c = h[L_CHIT];
      i32& gr = h[L_GROUND];
      if (gr != G_FRIENDLY_FLAG && gr != G_ENEMY_FLAG) continue;
      if (g.aicon2 == 0 && c > 0 && c < 50 && gr == G_ENEMY_FLAG) gr = G_FRIENDLY_FLAG;
      if (g.aicon2 == 0 && c > 49 && c < 100 && gr == G_FRIENDLY_FLAG) gr = G_ENEMY_FLAG;
      if (g.aicon2 > 0 && c > 0 && c < 50 && gr == G_FRIENDLY_FLAG) gr = G_ENEMY_FLAG;
      if (g.aicon2 > 0 && c > 49 && c < 100 && gr == G_ENEMY_FLAG) gr = G_FRIENDLY_FLAG;
    }
}

}  // namespace sk
