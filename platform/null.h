// A platform with no display, for game-logic tests: drawing is only logged
// (current_draws()), and the mouse, buttons and key hits are plain fields a
// test sets. Waits return at once when the button is up; a wait on a held
// button releases it (as if the player let go) so nothing can hang.
#pragma once

#include "platform/platform.h"

namespace plat {

class NullPlatform : public RecordingPlatform {
 public:
  int mx = 512, my = 384;
  bool left = false, right = false;
  int hits[128] = {};
  int waits = 0;  // busy-wait turns taken

  bool open_display(int, int, int, int) override { return true; }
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
  int key_hits(int code) override {
    if (code < 0 || code >= 128) return 0;
    const int n = hits[code];
    hits[code] = 0;
    return n;
  }
  void wait_tick() override {
    ++waits;
    left = right = false;
  }
  bool quit_requested() const override { return false; }
  void clear_log() { current_.clear(); }
};

}  // namespace plat
