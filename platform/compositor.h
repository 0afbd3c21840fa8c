// What both drawing back ends share: the pictures, and the frame's recorded
// calls composed into the back buffer when the frame is read or presented.
// A frame whose calls repeat the last frame's is not composed again, and a
// layer (begin_layer .. end_layer) whose calls repeat a kept one is drawn
// as the one picture it made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/render.h"

namespace plat {

class ComposingPlatform : public RecordingPlatform {
 public:
  void preload(const std::vector<PictureLoad>& loads) override { canvas_.preload(loads); }
  int load_picture(const std::string& path, int flags) override;
  int load_strip(const std::string& path, int cw, int ch, int first, int count,
                 int flags) override;
  int create_picture(int w, int h, int frames) override;
  void grab(int handle, int x, int y, int frame) override;
  int pic_width(int handle) const override { return canvas_.pic_width(handle); }
  int pic_height(int handle) const override { return canvas_.pic_height(handle); }
  int pic_frames(int handle) const override { return canvas_.pic_frames(handle); }

  // Frames composed and frames that repeated the last one (not composed).
  long long composed_frames() const { return composed_; }
  long long repeated_frames() const { return repeated_; }

 protected:
  // `back` is the buffer the calls are composed into; `shown` is what the
  // back buffer stands for while `behind_` is set (a back end with one
  // buffer passes the same buffer twice).
  void set_buffers(std::uint32_t* back, const std::uint32_t* shown) {
    back_ = back;
    shown_ = shown;
  }
  // Composes the calls of this frame not drawn yet.
  void flush();
  // At present: composes the rest of the frame and returns true, or
  // returns false when the frame repeats the last one and nothing of it
  // was drawn (the pixels are those of the last frame).
  bool compose_frame();
  // The back buffer as the frame has drawn it so far (after a flush).
  const std::uint32_t* back_pixels() const { return behind_ ? shown_ : back_; }

  Canvas canvas_;
  std::uint32_t* back_ = nullptr;
  const std::uint32_t* shown_ = nullptr;
  // The back buffer is to hold `shown_` but does not yet: copied only when
  // a frame draws on top of it.
  bool behind_ = false;

 private:
  void compose(std::size_t from, std::size_t to);
  void draw_layer(const Target& screen, const Layer& l);

  // A layer composed once: its calls, and what they drew as one picture
  // (transparent where no call drew) at (x, y).
  struct Kept {
    std::vector<DrawCall> calls;
    Picture pic;
    int x = 0, y = 0;
    bool blank = true;
    std::uint64_t built = 0, used = 0;
  };
  void build(Kept& k, const Layer& l);
  std::array<Kept, 8> kept_;
  std::uint64_t uses_ = 0;

  std::size_t done_ = 0;  // calls of this frame composed so far
  // The canvas's change count when the last composed frame began composing.
  std::uint64_t composed_with_ = ~0ULL;
  long long composed_ = 0, repeated_ = 0;
};

}  // namespace plat
