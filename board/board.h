// Board view, hex picking and map editing: drawing of the board and the
// view window, mouse-to-hex picking, palettes and the tile painter,
// scrolling and the dice roll.
#pragma once

#include "state/state.h"

namespace sk {

// ---- geometry and picking ----
void initit(GameState& g);   // screen positions of the window cells
void getsq(GameState& g);    // mouse y - 31, result in flag
void getsq2(GameState& g);   // mouse y - 31, result in flag2
void getsqk(GameState& g);   // mouse y - 21, result in flag
// The first window cell (column by column) at screen position (x, y), or null.
i32* cell_at(GameState& g, int x, int y);
// Wipes the shooter and target marks of every window cell.
void clear_fire_marks(GameState& g);

// ---- the frame's board drawing, in this order ----
void dispbd(GameState& g);
void dispicons(GameState& g);
void dispgrid(GameState& g);  // grid, icon bar, Save and Load buttons
void dispbits(GameState& g);  // the frame's refresh, then chits and marks

// ---- scrolling (advanced edition; do nothing in the standard one) ----
void dodown(GameState& g);
void doup(GameState& g);
void doright(GameState& g);
void doleft(GameState& g);

// ---- palettes and tile painter ----
void getchit(GameState& g);    // open the chit palette
void getchit2(GameState& g);   // open the ground palette
void selchit(GameState& g);    // pick a chit from the open palette
void selchit2(GameState& g);   // pick a ground from the open palette
void dispchits(GameState& g);  // draw the chit palette
void dispchits2(GameState& g); // draw the ground palette
void getile(GameState& g);     // the hex-tile painter

// ---- dice ----
void roll(GameState& g);

// ---- minimaps and small maps ----
void dispoverview(GameState& g);   // the whole map at 20 pixels, with marks
void dispminibd(GameState& g);
void disptinibd3rt(GameState& g);
void disptinibd3(GameState& g);
void disptinibd(GameState& g);     // top-left quadrant map alone
void disptinibd2(GameState& g);    // top-right quadrant map alone
void disptinibdrt(GameState& g);   // bottom-right quadrant map alone
void disptinibdm7(GameState& g);
void disptinibdm8(GameState& g);

}  // namespace sk
