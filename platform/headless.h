// Headless back end for tests: the frames composed by the compositor the
// window uses (so pixels are real), input from a script scheduled by frame
// and pump count, and a recorded list of each frame's draw calls. It needs
// no display: SDL's video subsystem is never started.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/compositor.h"
#include "platform/input_records.h"
#include "platform/platform.h"

namespace plat {

// Thrown when a wait polls on after the input script has run out; a test
// then fails instead of hanging.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A scripted input event. It fires once the frame count (presents so far)
// is at least `frame` and at least `pumps` input queries have passed since
// the event before it fired. Every input query (mouse_x, mouse_y,
// mouse_down, key_hits, wait_tick) is one pump and fires the events then due.
struct ScriptEvent {
  enum Type { Move, Down, Up, Key, Close, Focus } type;
  int x = 0, y = 0;   // Move
  int button = 0;     // Down / Up
  int key = 0;        // Key (one hit)
  int frame = 0;
  int pumps = 0;
  // Held back further until a wait_tick polls or a later frame than the
  // one in which the event before fired has begun: a click's release, so
  // that a handler which tests the button and then waits sees it go up in
  // its wait whatever order it reads the mouse in.
  bool at_wait = false;
  // Held back further until a later frame than the one in which the last
  // event so marked fired: each click starts a frame of its own.
  bool own_frame = false;
  // Held back further until a wait for this button's release polls (0: no
  // such hold), so a button stays down through waits for another button.
  int wait_for = 0;
};

class HeadlessPlatform : public PumpedInput<ComposingPlatform> {
 public:
  HeadlessPlatform();

  // ---- script ----
  void push(const ScriptEvent& e) { script_.push_back(e); }
  // Convenience: all at frame `frame` (or as soon as the events before fire).
  void move(int x, int y, int frame = 0);
  void press(int button, int frame = 0);
  void release(int button, int frame = 0, int pumps = 1);
  // Move and press at `frame` (or, after an earlier click, in the first
  // frame after it: one click a frame); the release comes in the first
  // wait_tick after that (the handler's wait_release sees it go up), or at
  // the first query of the next frame when nothing waited.
  void click(int x, int y, int button = BUTTON_LEFT, int frame = 0);
  // Move and press at `frame` (one click a frame, as with click) and keep
  // the button down until a let_go of it.
  void hold(int x, int y, int button = BUTTON_LEFT, int frame = 0);
  // The button goes up in the next wait for its own release (a handler's
  // wait_release of that button), whatever other waits come first.
  void let_go(int button = BUTTON_LEFT);
  void key(int code, int frame = 0);
  void close_window(int frame = 0);
  // The window loses or regains the focus (the same to the game).
  void focus_change(int frame = 0);
  bool script_done() const { return script_.empty(); }
  // wait_ticks a wait may spend with no event able to fire (the script
  // empty, or its next event held for a later frame or for a wait on
  // another button) before it throws ScriptExhausted.
  void set_wait_budget(int n) { wait_budget_ = n; }
  std::size_t script_left() const { return script_.size(); }

  long long pumps() const { return pumps_; }

  // ---- pixels ----
  // 0xRRGGBB of the frame as it has drawn so far.
  std::uint32_t pixel(int x, int y) const;
  // 0xRRGGBB of the last presented frame.
  std::uint32_t presented_pixel(int x, int y) const;
  bool save_png(const std::string& path) const;  // last presented frame
  // Off: presents leave the pixels alone (the draw log is still kept). For
  // runs that look at the game's state rather than at the screen, such as
  // the fuzz targets.
  void set_painting(bool on) { painting_ = on; }
  // Back to no input: the script emptied, both buttons up, the mouse in the
  // middle, no key hits and no close asked for (the frame count runs on).
  void reset_input();

  // ---- Platform ----
  bool open_display(int w, int h, int depth, int hz) override;
  void present() override;
  void wait_tick() override;
  void wait_release(int button) override;
  bool quit_requested() const override { return quit_; }

  // The presented frame, 0xFFRRGGBB (the top byte means nothing).
  const std::uint32_t* presented() const { return shown_.data(); }

 private:
  void compose_and_show() override;
  void pump() override { fire_due(false); }
  // One pump (a wait's poll when in_wait): the events then due fire.
  void fire_due(bool in_wait);
  // What keeps an event from firing at a pump now (inside a wait or not):
  // nothing, a later frame, a wait for another button's release, or more
  // pumps. Every hold but the last outlasts a wait.
  enum class Hold { None, Frame, OtherWait, Pumps };
  Hold hold(const ScriptEvent& e, bool in_wait) const;
  void apply(const ScriptEvent& e);
  // The presented frame: at each present, the tiles the compositor changed
  // are copied here from the composed one, as the window back end puts them
  // on the window.
  std::vector<std::uint32_t> shown_;
  std::deque<ScriptEvent> script_;
  long long pumps_ = 0, since_last_ = 0;
  int fired_frame_ = -1, own_frame_ = -1;
  int wait_budget_ = 10000;
  int idle_waits_ = 0;
  int releasing_ = 0;  // the button whose release the innermost wait awaits
  bool quit_ = false;
  bool painting_ = true;
};

}  // namespace plat
