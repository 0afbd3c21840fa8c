// Mouse tests shared by the panel handlers.
#pragma once

#include "platform/platform.h"

namespace sk {

// Button down inside the rectangle (strict bounds), each term a fresh query,
// tested in that order; the first false term ends the test.
inline bool pressed_in(plat::Platform& p, int button, int x0, int x1, int y0, int y1) {
  if (!p.mouse_down(button)) return false;
  if (!(p.mouse_x() > x0)) return false;
  if (!(p.mouse_x() < x1)) return false;
  if (!(p.mouse_y() > y0)) return false;
  return p.mouse_y() < y1;
}

inline bool left_in(plat::Platform& p, int x0, int x1, int y0, int y1) {
  return pressed_in(p, plat::BUTTON_LEFT, x0, x1, y0, y1);
}

}  // namespace sk
