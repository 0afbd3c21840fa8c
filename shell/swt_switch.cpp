// The swt switch: a left press on its spot in the panel strip is waited out
// and toggles `swt`, which nothing else reads.
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"

namespace sk {

void step_swt(GameState& g) {
  plat::Platform& p = *g.pf;
  if (left_in(p, 573, 593, 705, 725)) {
    p.wait_release(plat::BUTTON_LEFT);
    g.swt += 1;
    if (g.swt == 2) g.swt = 0;
  }
}

}  // namespace sk
