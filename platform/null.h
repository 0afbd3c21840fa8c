// A platform with no display and no input, for game-logic tests: drawing
// does nothing, the mouse rests at (512, 384) with no button down.
#pragma once

#include "platform/platform.h"

namespace plat {

class NullPlatform : public Platform {
 public:
  bool open_display(int, int, int, int) override { return true; }
  void clear() override {}
  void present() override {}
  int load_picture(const std::string&, int) override { return 0; }
  int load_strip(const std::string&, int, int, int, int, int) override { return 0; }
  int create_picture(int, int, int) override { return 0; }
  void grab(int, int, int, int) override {}
  void draw(int, int, int, int) override {}
  void draw_scaled(int, int, int, int, int, int) override {}
  int pic_width(int) const override { return 0; }
  int pic_height(int) const override { return 0; }
  int pic_frames(int) const override { return 0; }
  void draw_text(int, int, const std::string&) override {}
  int mouse_x() override { return 512; }
  int mouse_y() override { return 384; }
  bool mouse_down(int) override { return false; }
  int key_hits(int) override { return 0; }
  void wait_tick() override {}
  bool quit_requested() const override { return false; }
};

}  // namespace plat
