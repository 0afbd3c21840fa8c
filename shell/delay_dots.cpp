// The delay dots: a press on one of the ten dots sets the tag time level.
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"

namespace sk {

// Dot k takes 440 + 8k < x < 446 + 8k, 759 < y < 765. No wait: a held button
// sets the level again in every frame.
void step_delay_dots(GameState& g) {
  plat::Platform& p = *g.pf;
  for (int k = 1; k <= 10; ++k)
    if (left_in(p, 440 + 8 * k, 446 + 8 * k, 759, 765)) g.laggy = k;
}

}  // namespace sk
