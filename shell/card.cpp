// The playing card: the card button (right panel) asks for a card, which is
// drawn here once and then shown until the button puts it away.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_card(GameState& g) {
  if (g.cardy == 2) {
    g.drw = g.rnd(0, 51);
    g.cardy = 3;
  }
  if (g.cardy == 3) g.pf->draw(g.pic.cq, 530, 705, g.drw);
}

}  // namespace sk
