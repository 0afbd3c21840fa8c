// The computer's turn: one window-pass routine driven by the table of the
// 21 AI windows, and the fire sweep.
#pragma once

#include "state/state.h"

namespace sk {

constexpr int kAiWindows = 21;

// Runs the window pass whose index equals `alloy` (0..20).
void window_pass(GameState& g, int index);
const char* window_name(int index);

}  // namespace sk
