// A started game on the logic-test platform, driven frame by frame with the
// mouse, for the left-panel, palette and placing tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "board/board.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"

namespace sktest {

// A recorded draw's picture, frame and place, compared in one line.
struct Drawn {
  int handle, frame, x, y;
  bool operator==(const Drawn&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Drawn& d) {
    return o << "picture " << d.handle << " frame " << d.frame << " at (" << d.x << ", " << d.y << ")";
  }
};
inline Drawn drawn(const plat::DrawCall& c) { return {c.handle, c.frame, c.x, c.y}; }

// The null platform, with an optional place the mouse moves to while a
// handler waits for the release.
class Pad : public plat::NullPlatform {
 public:
  int rel_x = -1, rel_y = -1;
  void wait_tick() override {
    NullPlatform::wait_tick();
    if (rel_x >= 0) mx = rel_x, my = rel_y, rel_x = rel_y = -1;
  }
};

struct Game {
  Pad p;
  std::unique_ptr<sk::GameState> gp;
  sk::GameState& g;

  explicit Game(sk::Edition ed = sk::Edition::Advanced)
      : gp(sk::make_state(ed, &p)), g(*gp) {
    sk::startup(g);
  }

  // One frame with the mouse at (x, y) and the given buttons held; the
  // player lets go afterwards unless `hold`.
  void frame(int x, int y, bool left = false, bool right = false, bool hold = false) {
    p.mx = x, p.my = y, p.left = left, p.right = right;
    sk::frame(g);
    if (!hold) p.left = p.right = false;
  }
  void left_click(int x, int y) { frame(x, y, true); }
  void right_click(int x, int y) { frame(x, y, false, true); }
  void idle() { frame(600, 600); }

  // Where the mouse picks the window cell at column slot c, row r (the
  // hidden cells are reached just above the panel strip).
  std::pair<int, int> at(int c, int r) const {
    const int x = g.store[c][r][sk::L_X] + 20, y = g.store[c][r][sk::L_Y];
    return {x, sk::hidden_cell(c, r) ? y + 11 : y + 41};
  }
  void left_on(int c, int r) { auto [x, y] = at(c, r); left_click(x, y); }
  void right_on(int c, int r, bool hold = false) {
    auto [x, y] = at(c, r);
    frame(x, y, false, true, hold);
  }

  // Opens a palette from its button and picks cell n.
  void take_chit(int n) {
    left_click(40, 720);
    left_click(55 * (n % 10) + 20, 55 * (n / 10) + 20);
  }
  void take_ground(int n) {
    left_click(90, 720);
    left_click(55 * (n % 10) + 20, 55 * (n / 10) + 20);
  }

  sk::i32* cell(int c, int r) { return g.store[c][r]; }
  // The map hex shown at column slot c, row r.
  sk::i32* map_of(int c, int r) {
    return g.bigstore[g.mapleft + sk::slot_col(c)][g.maptop + r];
  }
  // Writes a layer in the window and the map alike.
  void put(int c, int r, int k, sk::i32 v) { cell(c, r)[k] = v, map_of(c, r)[k] = v; }
};

}  // namespace sktest
