// The window system's keys as the game numbers them.
#pragma once

namespace plat {

// The game's code (13 Return, 27 Escape, ...) of an SDL key, or -1 for a
// key the game never asks about. The keypad's Enter counts as Return.
int key_code(int sdl_key);

}  // namespace plat
