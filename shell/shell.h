// The game's program body: start-up, one frame, and the loop until Escape.
#pragma once

#include "state/state.h"

namespace sk {

// Opens the display, loads the pictures, sets up the arrays and the window.
void startup(GameState& g);
// The part of start-up after the pictures: the arrays, the posture hexes
// and the window. A state renewed with its pictures kept starts from here.
void startup_board(GameState& g);
// One pass of the frame loop (clear ... present).
void frame(GameState& g);
// Escape test before every frame; runs frames until Escape or a close.
// max_frames < 0: no limit. Returns the number of frames run.
long run_loop(GameState& g, long max_frames = -1);
// Whole program: start-up and loop. Returns the exit status.
int run_game(GameState& g);

}  // namespace sk
