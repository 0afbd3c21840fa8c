// The frame's dropped random draw: one number between the pointer's y and
// x, so the generator moves on once in every frame.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_dropped_draw(GameState& g) {
  plat::Platform& p = *g.pf;
  const int y = p.mouse_y();
  const int x = p.mouse_x();
  (void)g.rnd(x, y);
}

}  // namespace sk
