// Only the changed part of a frame is put on a window of any size: the
// window then holds what scaling the whole new frame gives.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/window_scale.h"

namespace {

// Only the changed part of a frame is put on a window of any size: the
// window then holds what scaling the whole new frame gives, and the
// rectangle returned holds every window pixel that changed.
TEST(WindowScale, ChangedRectanglesScaleIntoTheWindowAsTheWholeFrameDoes) {
  const int sizes[][2] = {{1024, 768}, {1280, 1024}, {1920, 1080}, {800, 600}, {1366, 768}, {2048, 1536}, {2000, 769}};
  const plat::Rect rects[] = {{0, 0, 32, 32},    {992, 736, 1024, 768}, {64, 32, 160, 96}, {0, 0, 1024, 768},
                              {512, 0, 544, 768}, {0, 384, 1024, 416},  {33, 65, 34, 66}};
  std::vector<std::uint32_t> a(plat::kScreenPixels), b;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) a[static_cast<std::size_t>(y) * 1024 + x] = 0xFF000000u | (x << 12) | y;
  for (const auto& s : sizes)
    for (const plat::Rect& r : rects) {
      SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]) + " rect " + std::to_string(r.x0) + "," +
                   std::to_string(r.y0));
      b = a;
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) b[static_cast<std::size_t>(y) * 1024 + x] ^= 0x00FFFFFFu;
      const int ww = s[0], wh = s[1];
      std::vector<std::uint32_t> before(static_cast<std::size_t>(ww) * wh), want(before.size());
      plat::WindowScale scale;
      scale.whole(a.data(), before.data(), ww, ww, wh);
      scale.whole(b.data(), want.data(), ww, ww, wh);
      std::vector<std::uint32_t> got = before;
      const plat::Rect w = scale.part(b.data(), got.data(), ww, ww, wh, r);
      int bad = 0;
      for (int y = 0; y < wh && bad < 3; ++y)
        for (int x = 0; x < ww && bad < 3; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * ww + x;
          if (got[i] != want[i]) ++bad, ADD_FAILURE() << "window pixel " << x << "," << y;
          const bool inside = x >= w.x0 && x < w.x1 && y >= w.y0 && y < w.y1;
          if (before[i] != want[i] && !inside) ++bad, ADD_FAILURE() << "changed outside " << x << "," << y;
        }
    }
}

}  // namespace
