// The overlay over the board (while no minimap is chosen) and the title
// banner.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

void step_overlay_and_banner(GameState& g) {
  plat::Platform& p = *g.pf;
  if (g.minisel == 0) p.draw(g.pic.screened, 0, 0, 0);
  p.draw_text(22, 0,
              g.advanced() ? "Advanced Skirmora v90.8 Created by Varnholt 480213 "
                             "!MOUSE TAP & KEEP TAPPING THE EDGES TO MOVE AROUND THE MAP"
                           : "Skirmora v9.8 Created by Varnholt 480213 "
                             "- You May Also be interested in the AdvSkirmora(bigger Maps)");
}

}  // namespace sk
