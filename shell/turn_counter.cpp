// The turn counter in the panel strip.
#include <string>

#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_turn_counter(GameState& g) {
  plat::Platform& p = *g.pf;
  p.draw(g.pic.tblack, 640, 747);
  p.draw_text(644, 749, "Turn " + std::to_string(g.turn));
}

}  // namespace sk
