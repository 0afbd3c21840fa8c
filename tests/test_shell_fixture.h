// A started game on the logic-test platform, driven frame by frame, with
// every picture given its own handle so the draw log tells them apart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"

namespace shelltest {

using namespace sk;
using plat::DrawCall;

struct Shell {
  explicit Shell(Edition ed = Edition::Advanced) : g(make_state(ed, &p)), s(*g) {
    startup(s);
    for (const PictureEntry& e : kPictureTable) s.pic.*e.handle = 1000 + static_cast<int>(&e - kPictureTable);
  }

  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  GameState& s;

  // One frame with the mouse at (x, y) and the left button held as the
  // frame begins (the first wait lets it go).
  void click(int x, int y) { press_frame(x, y, &plat::NullPlatform::left); }
  void click(std::pair<int, int> at) { click(at.first, at.second); }
  // The same with the right button.
  void right_click(int x, int y) { press_frame(x, y, &plat::NullPlatform::right); }
  void right_click(std::pair<int, int> at) { right_click(at.first, at.second); }
  void press_frame(int x, int y, bool plat::NullPlatform::*button) {
    p.mx = x, p.my = y, p.*button = true;
    frame(s);
    p.*button = false;
  }
  void idle(int x = 512, int y = 420) {
    p.mx = x, p.my = y, p.left = false;
    frame(s);
  }

  // The map hex shown in window cell (slot, row) at origin (0, 0).
  static int column(int slot) { return slot < 8 ? 2 * slot : 2 * (slot - 8) + 1; }
  i32* map_hex(int slot, int row) { return s.bigstore[column(slot)][row]; }
  // Sets a layer of a window hex in the window and in the map alike (the
  // frame's commit copies the window into the map before anything else).
  void set(int slot, int row, int layer, i32 v) { map_hex(slot, row)[layer] = cell(slot, row)[layer] = v; }
  i32* cell(int slot, int row) { return s.store[slot][row]; }
  // A mouse point that the board pick (offset 31) or the hover pick
  // (offset 21) snaps to window cell (slot, row).
  std::pair<int, int> on(int slot, int row, int yoff = 31) {
    return {s.store[slot][row][L_X] + 20, s.store[slot][row][L_Y] + yoff + 5};
  }
  // One idle frame with the mouse hovering over window cell (slot, row).
  void hover(int slot, int row) {
    const auto [x, y] = on(slot, row, 21);
    idle(x, y);
  }

  const std::vector<DrawCall>& draws() const { return p.frame_draws(); }
  int pic(std::int32_t Pictures::*h) const { return s.pic.*h; }
  // Draws of picture `h` in the last frame.
  std::vector<DrawCall> of(std::int32_t Pictures::*h) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : draws())
      if ((c.kind == DrawCall::Picture || c.kind == DrawCall::Scaled) && c.handle == s.pic.*h) out.push_back(c);
    return out;
  }
  // Texts of the last frame drawn at (x, y).
  std::vector<std::string> texts_at(int x, int y) const {
    std::vector<std::string> out;
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Text && c.x == x && c.y == y) out.push_back(c.text);
    return out;
  }
  bool has_text(const std::string& t) const {
    for (const DrawCall& c : draws())
      if (c.kind == DrawCall::Text && c.text == t) return true;
    return false;
  }
  plat::RecordingRandom& record_draws() {
    auto r = std::make_unique<plat::RecordingRandom>();
    plat::RecordingRandom* raw = r.get();
    p.set_random(std::move(r));
    return *raw;
  }
  plat::ScriptedRandom& script(std::vector<int> v) {
    auto r = std::make_unique<plat::ScriptedRandom>(std::move(v));
    plat::ScriptedRandom* raw = r.get();
    p.set_random(std::move(r));
    return *raw;
  }
};

// A skirmisher of strength 1 at one window cell picked as the shooter,
// with an enemy chit of strength 4 at another: the next board click shoots.
inline void skirmisher_aims(Shell& t, int shooter_slot, int shooter_row, int target_slot, int target_row) {
  t.set(shooter_slot, shooter_row, L_CHIT, 2);
  t.set(shooter_slot, shooter_row, L_STR, 1);
  t.set(target_slot, target_row, L_CHIT, 70);
  t.set(target_slot, target_row, L_STR, 4);
  t.click(t.on(shooter_slot, shooter_row));
}

// Runs the frame's steps from `first` through `last`, in the frame's order.
inline void run_steps(GameState& g, FrameStep first, FrameStep last) {
  const FrameStep* b = std::find(std::begin(kFrameSteps), std::end(kFrameSteps), first);
  const FrameStep* e = std::find(b, std::end(kFrameSteps), last);
  ASSERT_NE(e, std::end(kFrameSteps)) << "steps not in frame order";
  for (const FrameStep* s = b; s <= e; ++s) (*s)(g);
}

// The frame's late screens: the turn counter, the minimap, the screens over
// the board and the return of the Save and Load buttons.
inline void run_late_screens(GameState& g) { run_steps(g, step_turn_counter, step_move_for_me_screen); }
// The frame's last steps: the notices with their timers and the report lock.
inline void run_notices(GameState& g) { run_steps(g, step_notices, step_report_lock); }

}  // namespace shelltest
