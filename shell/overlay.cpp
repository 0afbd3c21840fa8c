// After the board drawing: the minimap hand-over, the overlay and the title
// banner.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_overlay(GameState& g) {
  plat::Platform& p = *g.pf;
  g.mini2 = g.minisel;
  if (g.minisel == 0) p.draw(g.pic.screened, 0, 0, 0);
  p.draw_text(22, 0,
              g.advanced() ? "Advanced Skirmora v90.8 Created by Varnholt 480213 "
                             "!MOUSE TAP & KEEP TAPPING THE EDGES TO MOVE AROUND THE MAP"
                           : "Skirmora v9.8 Created by Varnholt 480213 "
                             "- You May Also be interested in the AdvSkirmora(bigger Maps)");
}

}  // namespace sk
