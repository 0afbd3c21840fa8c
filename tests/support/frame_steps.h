// Parts of one frame run alone: the frame's steps from one to another in
// the frame's order, the late screens and the notices.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "shell/steps.h"
#include "state/state.h"

namespace support {

// Runs the frame's steps from `first` through `last`, in the frame's order.
inline void run_steps(sk::GameState& g, sk::FrameStep first, sk::FrameStep last) {
  const sk::FrameStep* b = std::find(std::begin(sk::kFrameSteps), std::end(sk::kFrameSteps), first);
  const sk::FrameStep* e = std::find(b, std::end(sk::kFrameSteps), last);
  ASSERT_NE(e, std::end(sk::kFrameSteps)) << "steps not in frame order";
  for (const sk::FrameStep* s = b; s <= e; ++s) (*s)(g);
}

// The frame's late screens: the turn counter, the minimap, the screens over
// the board and the return of the Save and Load buttons.
inline void run_late_screens(sk::GameState& g) { run_steps(g, sk::step_turn_counter, sk::step_move_for_me_screen); }

// The frame's last steps: the notices with their timers and the report lock.
inline void run_notices(sk::GameState& g) { run_steps(g, sk::step_notices, sk::step_report_lock); }

}  // namespace support
