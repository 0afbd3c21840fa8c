// The turn counter in the panel strip.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_turn_counter(GameState& g) {
  plat::Platform& p = *g.pf;
  p.draw(g.pic.tblack, 640, 747);
  p.draw_text(644, 749, plat::Line() << "Turn " << g.turn);
}

}  // namespace sk
