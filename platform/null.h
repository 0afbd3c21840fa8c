// A platform with no display, for game-logic tests: drawing is only logged
// (current_draws()), and the mouse, buttons and key hits are plain fields a
// test sets. Waits return at once when the button is up; a wait on a held
// button releases it (as if the player let go) so nothing can hang.
#pragma once

#include "platform/platform.h"

namespace plat {

class NullPlatform : public Platform {
 public:
  NullPlatform() { recording_ = true; }
  int mx = 512, my = 384;
  bool left = false, right = false;
  int hits[128] = {};
  int waits = 0;  // busy-wait turns taken

  bool open_display(int, int, int, int) override { return true; }
  void clear() override { record(DrawCall(DrawCall::Clear)); }
  void present() override {
    record(DrawCall(DrawCall::Present));
    end_frame_log();
  }
  int load_picture(const std::string&, int) override { return 0; }
  int load_strip(const std::string&, int, int, int, int, int) override { return 0; }
  int create_picture(int, int, int) override { return 0; }
  void grab(int, int, int, int) override {}
  void draw(int handle, int x, int y, int frame) override {
    DrawCall c(DrawCall::Picture);
    c.handle = handle, c.x = x, c.y = y, c.frame = frame;
    record(c);
  }
  void draw_scaled(int handle, int frame, int x, int y, int w, int h) override {
    DrawCall c(DrawCall::Scaled);
    c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
    record(c);
  }
  int pic_width(int) const override { return 0; }
  int pic_height(int) const override { return 0; }
  int pic_frames(int) const override { return 0; }
  void draw_text(int x, int y, const std::string& s) override {
    DrawCall c(DrawCall::Text);
    c.x = x, c.y = y, c.text = s;
    record(c);
  }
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
