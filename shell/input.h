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

// Draws frame 0 of a cursor picture with its top-left corner (dx, dy) up and
// left of the pointer. The pointer's y is read first, then its x.
inline void draw_at_pointer(plat::Platform& p, int handle, int dx = 0, int dy = 0) {
  const int y = p.mouse_y();
  const int x = p.mouse_x();
  p.draw(handle, x - dx, y - dy, 0);
}

}  // namespace sk
