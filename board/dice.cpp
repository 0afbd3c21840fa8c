// The dice roll: three six-sided dice (and a fourth nobody reads) and two
// ten-sided ones.
#include "board/board.h"
#include "platform/platform.h"

namespace sk {

void roll(GameState& g) {
  plat::Platform& p = *g.pf;
  // The pointer's y is read first, then its x.
  const int y = p.mouse_y();
  const int x = p.mouse_x();
  (void)g.rnd(x, y);
  g.fir = 0;
  g.toss1 = g.rnd(1, 6);
  g.toss2 = g.rnd(1, 6);
  g.toss3 = g.rnd(1, 6);
  g.toss4 = g.rnd(1, 6);
  g.toss10a = g.rnd(1, 10);
  g.toss10b = g.rnd(1, 10);
}

}  // namespace sk
