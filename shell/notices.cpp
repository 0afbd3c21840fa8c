// The notices: the ranged-fire tags and the other notices under their
// timers, which count down here.
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

namespace {

void fix_tag_place(i32& x, i32& y) {
  if (x == 0 && y == 0) x = 535, y = 707;
  if (x == 934 && y == 674) x = 535, y = 707;
}

}  // namespace

void step_notices(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  if (g.hitit == 1) {
    g.htim = g.hangon;
    g.hitit = 0;
  }
  if (g.tggyyt == 1) {
    g.ontim = g.hangon;
    g.tggyyt = 0;
  }
  if (g.tggyyt == 2) {
    g.gxytim = g.hangon;
    g.ontim = 0;
    g.tggyyt = 0;
  }
  i32* timers[10] = {&g.gxytim, &g.htim, &g.stim, &g.btim, &g.rtim,
                     &g.ntim, &g.ontim, &g.maptim, &g.rptim, &g.nrptim};
  for (i32* t : timers)
    if (*t > 0) *t -= 30;
  fix_tag_place(g.gx, g.gy);
  fix_tag_place(g.tgxt, g.tgyt);
  fix_tag_place(g.tgxt2, g.tgyt2);
  if (g.htim > 1) p.draw(pic.notag, g.gx, g.gy);
  if (g.ontim > 1) p.draw(pic.ontag, g.tgxt, g.tgyt);
  if (g.gxytim > 1) p.draw(pic.hittag, g.tgxt2, g.tgyt2);
  if (g.rptim > 1) p.draw(pic.nnoottdd, 335, 724);
  if (g.rtim > 1) p.draw(pic.ddoonnee, 957, 736);
  if (g.stim > 1) p.draw(pic.ddoonnee, 957, 705);
  if (g.btim > 1) p.draw(pic.ddoonnee, 22, 736);
  if (g.nrptim > 1) p.draw(pic.ngoodit, 335, 724);
  if (g.ntim > 1) p.draw(pic.ngoodit2, 22, 736);
  if (g.advanced() && g.maptim > 1) p.draw(pic.minimap2, 720, 707);
}

}  // namespace sk
