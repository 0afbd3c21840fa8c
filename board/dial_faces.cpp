// The faces of the two panel dials.
#include "board/dial_faces.h"

#include "platform/platform.h"

namespace sk {

void draw_turn_dial(GameState& g) {
  if (g.da == 1) g.pf->draw(g.pic.dil1, 330, 704);
  if (g.da == 2) g.pf->draw(g.pic.dil2, 330, 704);
}

void draw_posture_dial(GameState& g) {
  if (g.defence2 == 2) g.pf->draw(g.pic.dil1d, 444, 725);
  if (g.defence2 == 1) g.pf->draw(g.pic.dil2d, 444, 725);
}

}  // namespace sk
