// The start of a frame: the back buffer cleared and, during the player's
// turn, the window origin remembered.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_clear(GameState& g) { g.pf->clear(); }

void step_origin_memo(GameState& g) {
  if (g.da == 2) {
    g.zmt = g.maptop;
    g.zml = g.mapleft;
  }
}

}  // namespace sk
