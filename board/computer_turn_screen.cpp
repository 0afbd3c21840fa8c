// The screen shown while the computer plays its turn.
#include "board/computer_turn_screen.h"

#include "board/board.h"
#include "board/dial_faces.h"
#include "platform/platform.h"

namespace sk {

// The panel notes depend on aicon2: zero shows the early-exit warning, a positive value the Move
// For Me notes, a negative value neither.
void disptinibd4rt(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.draw(pic.bd, 0, 0);
  if (g.aicon2 == 0) {
    p.draw_text(22, 704, "Click Dial again to EXIT Early");
    p.draw_text(22, 719, "Before Computer is Finished");
    p.draw_text(22, 734, "!NOT! !RECOMENDED!");
  }
  if (g.aicon2 > 0) {
    p.draw_text(22, 704, "After useing 'Move For Me' some");
    p.draw_text(22, 719, "Options will be unavailable");
    p.draw_text(22, 734, "Untill Next Computer Turn");
  }
  draw_turn_dial(g);
  draw_posture_dial(g);
  // One progress mark per unit of viv, capped at ten, 15 pixels apart: viv 3 draws at 630, 645 and
  // 660.
  for (int k = 0; k < 10; ++k)
    if (g.viv > k) p.draw(pic.ruh, 630 + 15 * k, 714);
  p.draw_text(630, 740, "Control will Return To You Shortly");
  // The overview comes last, so it is drawn over the board picture.
  dispoverview(g);
}

}  // namespace sk
