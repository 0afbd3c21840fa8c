// How the window shows the 1024 x 768 frame on a desktop of another size:
// scaled by area into the largest centred picture area of the frame's
// shape, with black bars around it. Every frame pixel covers the same
// window area; a window pixel that straddles two frame pixels blends them
// by how much of it each covers, so a whole multiple stays an exact copy of
// each pixel and a stroke one pixel wide is equally heavy everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/damage.h"

namespace plat {

// The window's picture area: the screen scaled by the largest factor that
// fits in a window of ww x wh, centred.
struct Fit {
  int shown_w, shown_h, left, top;
  double s;
};
Fit fit(int ww, int wh);
// An offset inside the picture area (shown pixels wide) to a screen pixel
// (0 .. n - 1): nearest, clamped, and the area's last pixel is the
// screen's last pixel. The mouse goes by it.
int fit_axis(int rel, int shown, double s, int n);

// Scales frames (kScreenW x kScreenH, 0xFFRRGGBB) into a window. The
// weights of every window column and row are worked out when the window's
// size is first seen and kept; scaling allocates nothing after that.
class WindowScale {
 public:
  // The whole frame into a ww x wh window, bars included; out has `pitch`
  // pixels a row.
  void whole(const std::uint32_t* frame, std::uint32_t* out, int pitch, int ww, int wh);
  // Only the window pixels that show some of the screen rectangle r (no
  // bars): the blended pixels at its edges read their other frame pixel
  // from `frame`. Returns the window rectangle it wrote.
  Rect part(const std::uint32_t* frame, std::uint32_t* out, int pitch, int ww, int wh, const Rect& r);

 private:
  // One axis: n frame pixels shown on m window pixels. Window pixel i takes
  // frame pixels first .. first + taps - 1, weighted in 256ths of it.
  struct Axis {
    struct Px {
      std::int32_t first;
      std::uint16_t taps, w0;  // w0: the first one's weight
      std::uint32_t at;        // its weights are w[at .. at + taps)
    };
    std::vector<Px> px;
    std::vector<std::uint16_t> w;
    int most = 1;        // the largest number of taps
    bool copies = true;  // every window pixel takes one frame pixel
    // Where no window pixel takes more than two: window pixel i blends the
    // two frame pixels from pair_at[i] by pair_w[8i .. 8i + 8), each weight
    // once per channel (a copy is a pair with one weight 0).
    std::vector<std::int32_t> pair_at;
    std::vector<std::uint16_t> pair_w;
    void make(int n, int m);
    // The window pixels [i0, i1) showing some of frame pixels [a, b).
    void span(int a, int b, int& i0, int& i1) const;
    // Window pixels [i0, i1) of one frame row.
    void line(const std::uint32_t* src, std::uint32_t* dst, int i0, int i1) const;
    void pairs(const std::uint32_t* src, std::uint32_t* dst, int i0, int i1) const;
  };

  bool size_for(int ww, int wh);
  // Window pixels [i0, i1) x [j0, j1) of the picture area.
  void scale(const std::uint32_t* frame, std::uint32_t* out, int pitch, int i0, int i1, int j0, int j1);

  int ww_ = -1, wh_ = -1;
  Fit fit_{0, 0, 0, 0, 0.0};
  Axis cols_, rows_;
  // Frame rows scaled across, for blending down: rows_.most of them, frame
  // row y in line y % rows_.most, held_ saying which row each holds.
  std::vector<std::uint32_t> lines_;
  std::vector<int> held_;
};

}  // namespace plat
