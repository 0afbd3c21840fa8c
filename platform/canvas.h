// The canvas: the picture store and every drawing routine, on the CPU, into
// a block of the 1024 x 768 screen. The compositor (compositor.h) draws each
// frame's calls through it for the window back end and the headless one
// alike, so what a test reads back is what the screen shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/damage.h"
#include "platform/image.h"
#include "platform/platform.h"
#include "platform/preload.h"

namespace plat {

// Screen size every drawing works in.
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr std::size_t kScreenPixels = static_cast<std::size_t>(kScreenW) * kScreenH;

// Frame buffer pixels are 0xFFRRGGBB; a cleared screen is opaque black.
constexpr std::uint32_t kBlack = 0xFF000000u;

struct Picture {
  Image img;                 // whole sheet; alpha already cut to 0 or 255
  int cw = 0, ch = 0;        // one frame
  int first = 0, count = 1;  // frames are cells first .. first + count - 1
  int per_row = 1;           // cells per row of the sheet
  // Set whenever the pixels change, from the compositor's change count.
  std::uint64_t changed = 0;

  // The opaque pixels of every cell, row by row, as runs of the cell's
  // columns [x0, x1): what a draw copies. Short gaps of transparent pixels
  // are taken into a run, which is then `mixed` and drawn through its
  // alpha. Made at the first draw after the pixels changed.
  struct Span {
    std::int32_t x0, x1;
    bool mixed;
  };
  std::vector<Span> spans;
  // Row r of cell c: spans[row_first[c * ch + r] .. row_first[c * ch + r + 1]).
  std::vector<std::uint32_t> row_first;
  bool solid = false;  // every pixel of every cell opaque (valid with the spans)
  bool spans_stale = true;

  const std::uint32_t* cell_row(int cell, int r) const {
    const int ox = (cell % per_row) * cw, oy = (cell / per_row) * ch;
    return &img.px[static_cast<std::size_t>(oy + r) * img.w + ox];
  }
};

// Where a draw lands: a block of pixels showing the screen rectangle
// [x0, x1) x [y0, y1), row pitch `pitch` pixels, px at screen (x0, y0).
struct Target {
  std::uint32_t* px = nullptr;
  int pitch = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::uint32_t* at(int x, int y) const {
    return px + static_cast<std::ptrdiff_t>(y - y0) * pitch + (x - x0);
  }
};

class Canvas {
 public:
  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Starts reading and decoding these loads ahead (see Platform::preload).
  void preload(const std::vector<PictureLoad>& loads);
  int load_picture(const std::string& path, int flags);
  int load_strip(const std::string& path, int cw, int ch, int first, int count, int flags);
  int create_picture(int w, int h, int frames);
  int pic_width(int handle) const;
  int pic_height(int handle) const;
  int pic_frames(int handle) const;

  // Takes the screen rectangle at (x, y) from `screen` into a frame.
  void grab(const std::uint32_t* screen, int handle, int x, int y, int frame);

  // One recorded call drawn into t (Present draws nothing).
  void draw(const Target& t, const DrawCall& c);
  // A frame of a picture whose spans are fresh (see make_spans).
  void draw_picture(const Target& t, const Picture& p, int frame, int x, int y);
  void draw_text(const Target& t, int x, int y, std::string_view s);
  // The part of the screen the call can change, clipped to the screen, and
  // whether it paints every pixel of it with opaque pixels; false when it
  // changes nothing.
  bool box(const DrawCall& c, Rect& r, bool& solid);

  // Counts every change of any picture's pixels.
  std::uint64_t changes() const { return changes_; }
  // Pictures the call reads changed after `since`.
  bool changed_after(const DrawCall& c, std::uint64_t since) const;

  const Picture* find(int handle) const;
  Picture* find(int handle);

 private:
  int add(std::unique_ptr<Picture> p);
  // The picture the Blit or Scaled call `c` draws, its spans fresh, and
  // the size it takes on the screen; null when the call draws nothing (no
  // such picture or frame, or a scaled size past the largest drawn).
  Picture* drawn(const DrawCall& c, long long& w, long long& h);
  // A picture file as a load reads it: taken from the loads given ahead, or
  // read now.
  bool load(const std::string& path, int flags, Image& img);

  std::unique_ptr<Preloader> ahead_;

  std::vector<std::unique_ptr<Picture>> pics_;  // handle n is pics_[n - 1]
  Picture font_;
  std::uint64_t changes_ = 0;
};

// Makes the spans of a picture whose pixels changed.
void make_spans(Picture& p);

}  // namespace plat
