// A platform with no display, for game-logic tests: drawing is only logged
// (current_draws()), and the mouse, buttons and key hits are plain fields a
// test sets. Waits return at once when the button is up; a wait on a held
// button releases it (as if the player let go). A wait that nothing the
// test set up can end (the pointer left off every hex, or on a screen edge)
// throws StuckWait once a frame has spent its wait budget, so the test
// fails instead of hanging.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/input_records.h"
#include "platform/platform.h"

namespace plat {

struct StuckWait : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NullPlatform : public RecordingPlatform {
 public:
  int mx = 512, my = 384;
  bool left = false, right = false;
  KeyHits hits;
  int waits = 0;  // busy-wait turns taken
  int wait_budget = 200000;  // busy-wait turns one frame may take

  bool open_display(int, int, int, int) override { return true; }
  void present() override {
    frame_waits_ = 0;
    RecordingPlatform::present();
  }
  int load_picture(const std::string&, int) override { return 0; }
  int load_strip(const std::string&, int, int, int, int, int) override { return 0; }
  int create_picture(int, int, int) override { return 0; }
  void grab(int, int, int, int) override {}
  int pic_width(int) const override { return 0; }
  int pic_height(int) const override { return 0; }
  int pic_frames(int) const override { return 0; }
  int mouse_x() override { return mx; }
  int mouse_y() override { return my; }
  bool mouse_down(int b) override { return b == BUTTON_LEFT ? left : b == BUTTON_RIGHT ? right : false; }
  int key_hits(int code) override { return hits.take(code); }
  void wait_tick() override {
    ++waits;
    left = right = false;
    if (++frame_waits_ > wait_budget)
      throw StuckWait("a wait polled " + std::to_string(frame_waits_) +
                      " times in one frame with nothing able to end it (mouse at " +
                      std::to_string(mx) + "," + std::to_string(my) + ")");
  }
  bool quit_requested() const override { return false; }
  void clear_log() { restart_log(); }

 private:
  int frame_waits_ = 0;
};

}  // namespace plat
