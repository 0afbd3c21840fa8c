// The part of the screen a frame changed, as a grid of 32 x 32 tiles: 32
// columns (one bit each of a row word) by 24 rows.
#pragma once

#include <bit>
#include <cstdint>

namespace plat {

struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool contains(const Rect& r) const { return x0 <= r.x0 && y0 <= r.y0 && x1 >= r.x1 && y1 >= r.y1; }
  bool meets(const Rect& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
};

class TileMask {
 public:
  static constexpr int kTile = 32, kCols = 32, kRows = 24;

  void clear() {
    for (auto& r : row_) r = 0;
  }
  void fill() {
    for (auto& r : row_) r = ~0u;
  }
  // Every tile the screen rectangle r (clipped to the screen) touches.
  void add(const Rect& r) {
    if (r.empty()) return;
    const int c0 = r.x0 / kTile, c1 = (r.x1 - 1) / kTile;
    const std::uint32_t bits = (c1 - c0 == 31 ? ~0u : ((1u << (c1 - c0 + 1)) - 1u)) << c0;
    for (int t = r.y0 / kTile; t <= (r.y1 - 1) / kTile; ++t) row_[t] |= bits;
  }
  bool any() const {
    std::uint32_t a = 0;
    for (auto r : row_) a |= r;
    return a != 0;
  }
  bool all() const {
    std::uint32_t a = ~0u;
    for (auto r : row_) a &= r;
    return a == ~0u;
  }
  int count() const {
    int n = 0;
    for (auto r : row_) n += std::popcount(r);
    return n;
  }
  // The marked tiles as screen rectangles that do not overlap: runs of a
  // row, each carried down while the rows below have the same run.
  template <class F>
  void each_rect(F&& f) const {
    std::uint32_t left[kRows];
    for (int t = 0; t < kRows; ++t) left[t] = row_[t];
    for (int t = 0; t < kRows; ++t)
      while (left[t] != 0) {
        const int c0 = std::countr_zero(left[t]);
        const int c1 = c0 + std::countr_one(left[t] >> c0);
        const std::uint32_t run = (c1 - c0 == 32 ? ~0u : ((1u << (c1 - c0)) - 1u)) << c0;
        int t1 = t + 1;
        while (t1 < kRows && (left[t1] & run) == run) left[t1] &= ~run, ++t1;
        left[t] &= ~run;
        f(Rect{c0 * kTile, t * kTile, c1 * kTile, t1 * kTile});
      }
  }

 private:
  std::uint32_t row_[kRows] = {};
};

}  // namespace plat
