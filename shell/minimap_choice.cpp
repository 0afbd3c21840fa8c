// The minimap the selector chooses: the selector handed over to `mini2`
// after the board drawing, and the chosen minimap with the window's place
// marked on it near the end of the frame.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_minimap_handover(GameState& g) { g.mini2 = g.minisel; }

void step_minimap(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  if (g.minisel == 1) {
    dispminibd(g);
    p.draw(pic.jump, 22 + 20 * g.mapleft, 20 + 20 * g.maptop);
  } else if (g.minisel == 2) {
    disptinibd3rt(g);
    p.draw(pic.jump, 22 + 20 * g.mapleft, 20 + 20 * g.maptop);
  } else if (g.minisel == 3) {
    disptinibd3(g);
    p.draw(pic.mjump, 22 + 10 * g.mapleft, 20 + 10 * g.maptop);
    p.draw(pic.mjump, 22 + 10 * g.mapleft, 360 + 10 * g.maptop);
    p.draw(pic.mjump, 512 + 10 * g.mapleft, 20 + 10 * g.maptop);
    p.draw(pic.mjump, 512 + 10 * g.mapleft, 360 + 10 * g.maptop);
  }
}

}  // namespace sk
