// The 60 Hz pacing of the shown frames, where the display cannot wait for
// its own refresh.
#pragma once

#include <cstdint>

namespace plat {

// When a frame is shown: one period after the last frame's slot, or at once
// (`now`) when that time has already passed, which starts the slots again
// from there, so nothing makes up for the lost time. `last` 0: no frame has
// been shown yet.
inline std::uint64_t frame_slot(std::uint64_t last, std::uint64_t now, std::uint64_t period) {
  const std::uint64_t next = last + period;
  return last == 0 || now >= next ? now : next;
}

}  // namespace plat
