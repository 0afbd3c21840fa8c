// The frame on a window that is not 1024 x 768: the picture area and its
// bars, where the mouse points, and scaling by area: every frame pixel
// covers the same window area, a window pixel across two frame pixels
// blends them by their shares, whole multiples are exact copies, and a
// changed rectangle gives the window what scaling the whole frame gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/window_scale.h"

namespace {

using Frame = std::vector<std::uint32_t>;

// The frame's pixel (x, y) as the tests colour it (never black).
std::uint32_t coded(int x, int y) { return static_cast<std::uint32_t>(0x800000 | x << 12 | y); }
Frame coded_frame() {
  Frame f(plat::kScreenPixels);
  for (int y = 0; y < plat::kScreenH; ++y)
    for (int x = 0; x < plat::kScreenW; ++x) f[static_cast<size_t>(y) * plat::kScreenW + x] = 0xFF000000u | coded(x, y);
  return f;
}

std::uint32_t channel(std::uint32_t v, int c) { return v >> (16 - 8 * c) & 0xFFu; }  // 0 red, 1 green, 2 blue

// ------------------------------------------------------ the picture area
// fit: the largest scale that shows all of the screen, centred.
TEST(WindowScale, PictureAreaOfEachWindowSize) {
  struct Case {
    int ww, wh, w, h, left, top;
  };
  const Case cases[] = {
      {1024, 768, 1024, 768, 0, 0},    {1280, 1024, 1280, 960, 0, 32}, {1920, 1080, 1440, 1080, 240, 0},
      {800, 600, 800, 600, 0, 0},      {1366, 768, 1024, 768, 171, 0}, {640, 480, 640, 480, 0, 0},
      {1025, 2000, 1025, 768, 0, 616}, {2000, 769, 1025, 769, 487, 0}, {3000, 10, 13, 10, 1493, 0},
      {1, 1, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const plat::Fit f = plat::fit(c.ww, c.wh);
    EXPECT_EQ(f.shown_w, c.w) << c.ww << "x" << c.wh;
    EXPECT_EQ(f.shown_h, c.h) << c.ww << "x" << c.wh;
    EXPECT_EQ(f.left, c.left) << c.ww << "x" << c.wh;
    EXPECT_EQ(f.top, c.top) << c.ww << "x" << c.wh;
  }
}

// fit_axis: a window offset to the screen pixel the mouse points at:
// nearest, clamped, the last shown pixel the screen's last.
TEST(WindowScale, WindowOffsetsToScreenPixels) {
  struct Case {
    int rel, shown;
    double s;
    int n, want;
  };
  const Case cases[] = {
      {-5, 1280, 1.25, 1024, 0},  {0, 1280, 1.25, 1024, 0},     {1, 1280, 1.25, 1024, 0},
      {4, 1280, 1.25, 1024, 3},   {5, 1280, 1.25, 1024, 4},     {1277, 1280, 1.25, 1024, 1021},
      {1278, 1280, 1.25, 1024, 1022}, {1279, 1280, 1.25, 1024, 1023}, {1300, 1280, 1.25, 1024, 1023},
      {958, 960, 1.25, 768, 766}, {957, 960, 1.25, 768, 765},   {1, 640, 0.625, 1024, 1},
      {637, 640, 0.625, 1024, 1019}, {638, 640, 0.625, 1024, 1020}, {639, 640, 0.625, 1024, 1023},
      {478, 480, 0.625, 768, 764}, {477, 480, 0.625, 768, 763},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::fit_axis(c.rel, c.shown, c.s, c.n), c.want) << c.rel << " of " << c.shown;
}

// Windows wider than the picture area get black bars left and right, taller
// ones above and below; a window pixel lying wholly inside one frame pixel
// shows that pixel. The weights kept between calls follow the window when
// its size changes.
TEST(WindowScale, BarsAndPixelsOfWindowsOfOtherShapes) {
  const Frame frame = coded_frame();
  plat::WindowScale scale;
  constexpr int kBar = -1, kBlended = -2;
  struct Probe {
    int wx, wy, sx, sy;  // window pixel showing screen pixel (sx, sy), a bar, or a blend of several
  };
  struct Case {
    int ww, wh;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {1366, 768, {{0, 0, kBar, 0}, {170, 767, kBar, 0}, {171, 0, 0, 0}, {1194, 767, 1023, 767},
                   {1195, 0, kBar, 0}, {1365, 767, kBar, 0}, {600, 300, 429, 300}}},
      {1920, 1080, {{239, 0, kBar, 0}, {240, 0, 0, 0}, {243, 3, 2, 2}, {1679, 1079, 1023, 767}, {1680, 500, kBar, 0},
                    {1001, 1000, 541, 711}, {241, 1, kBlended, 0}}},
      {2000, 769, {{486, 0, kBar, 0}, {487, 0, 0, 0}, {1511, 768, 1023, 767}, {1512, 0, kBar, 0}}},
      {1025, 2000, {{0, 615, kBar, 0}, {0, 616, 0, 0}, {1024, 1383, 1023, 767}, {1024, 1382, 1023, 766},
                    {0, 1384, kBar, 0}}},
      {1100, 768, {{37, 0, kBar, 0}, {38, 0, 0, 0}, {538, 766, 500, 766}, {1061, 767, 1023, 767}, {1062, 767, kBar, 0}}},
      {3000, 1, {{1498, 0, kBar, 0}, {1499, 0, kBlended, 0}, {1500, 0, kBar, 0}}},
      {640, 480, {{0, 0, kBlended, 0}, {639, 479, kBlended, 0}}},
  };
  for (int pass = 0; pass < 2; ++pass)  // the second time with the weights of the size before
    for (const Case& c : cases) {
      // One row more than the window: it must stay as it was.
      Frame out(static_cast<size_t>(c.ww) * (c.wh + 1), 0x12345678u);
      scale.whole(frame.data(), out.data(), c.ww, c.ww, c.wh);
      for (int x = 0; x < c.ww; ++x)
        ASSERT_EQ(out[static_cast<size_t>(c.wh) * c.ww + x], 0x12345678u) << c.ww << "x" << c.wh << " below the window";
      for (const Probe& p : c.probes) {
        const std::uint32_t got = out[static_cast<size_t>(p.wy) * c.ww + p.wx];
        const std::string at = std::to_string(c.ww) + "x" + std::to_string(c.wh) + " at " + std::to_string(p.wx) +
                               "," + std::to_string(p.wy);
        if (p.sx == kBar)
          EXPECT_EQ(got, 0u) << at << ": a bar";
        else if (p.sx == kBlended)
          EXPECT_TRUE(got != 0x12345678u && (got & 0xFFFFFFu) != 0) << at << ": written";
        else
          EXPECT_EQ(got & 0xFFFFFFu, coded(p.sx, p.sy)) << at;
      }
    }
}

// ------------------------------------------------------ weights
// The window at 1 x, 2 x and 3 x (with bars) is an exact copy of each
// pixel, k x k window pixels for each frame pixel.
TEST(WindowScale, WholeMultiplesCopyEachPixel) {
  const Frame frame = coded_frame();
  struct Case {
    int ww, wh, k, left, top;
  };
  const Case cases[] = {{1024, 768, 1, 0, 0}, {2048, 1536, 2, 0, 0}, {2100, 1536, 2, 26, 0}, {2048, 1600, 2, 0, 32},
                      {3072, 2304, 3, 0, 0}};
  plat::WindowScale scale;
  for (const Case& c : cases) {
    Frame out(static_cast<size_t>(c.ww) * c.wh, 0x12345678u);
    scale.whole(frame.data(), out.data(), c.ww, c.ww, c.wh);
    int bad = 0;
    for (int y = 0; y < c.wh && bad < 5; ++y)
      for (int x = 0; x < c.ww && bad < 5; ++x) {
        const int sx = x - c.left, sy = y - c.top;
        const bool bar = sx < 0 || sy < 0 || sx >= 1024 * c.k || sy >= 768 * c.k;
        const std::uint32_t want = bar ? 0u : 0xFF000000u | coded(sx / c.k, sy / c.k);
        const std::uint32_t got = out[static_cast<size_t>(y) * c.ww + x];
        if (got != want)
          ++bad, ADD_FAILURE() << c.ww << "x" << c.wh << " at " << x << "," << y << ": " << std::hex << got
                               << " not " << want;
      }
  }
}

// Frame columns (rows) coloured red, green, blue in turn: on a window pixel
// each colour tells how much of it one frame column covers. Summed over the
// window, every column covers the same width, however the scale falls on
// the window's pixels; nearest pixels would give 1 or 2 at 1.40625. And
// every window pixel is covered wholly.
TEST(WindowScale, EveryFrameColumnAndRowCoversTheSameWindowArea) {
  struct Case {
    int ww, wh;
    double share;  // window pixels each frame pixel covers
  };
  const Case cases[] = {{1440, 1080, 1.40625}, {1920, 1080, 1.40625}, {1280, 1024, 1.25}, {640, 480, 0.625},
                        {2048, 1536, 2.0}};
  plat::WindowScale scale;
  for (const Case& c : cases)
    for (int across = 1; across >= 0; --across) {  // columns, then rows
      const int n = across ? plat::kScreenW : plat::kScreenH;
      Frame frame(plat::kScreenPixels);
      for (int y = 0; y < plat::kScreenH; ++y)
        for (int x = 0; x < plat::kScreenW; ++x)
          frame[static_cast<size_t>(y) * plat::kScreenW + x] = 0xFF000000u | 0xFF0000u >> 8 * ((across ? x : y) % 3);
      Frame out(static_cast<size_t>(c.ww) * c.wh);
      scale.whole(frame.data(), out.data(), c.ww, c.ww, c.wh);
      const plat::Fit f = plat::fit(c.ww, c.wh);
      const int m = across ? f.shown_w : f.shown_h;
      // Along the middle line of the picture area and along its first one.
      for (int line : {0, (across ? f.shown_h : f.shown_w) / 2}) {
        SCOPED_TRACE(std::to_string(c.ww) + "x" + std::to_string(c.wh) + (across ? " columns" : " rows") +
                     " line " + std::to_string(line));
        std::vector<double> cover(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < m; ++i) {
          const int wx = f.left + (across ? i : line), wy = f.top + (across ? line : i);
          const std::uint32_t v = out[static_cast<size_t>(wy) * c.ww + wx];
          // The frame pixels window pixel i reaches into: [i, i+1) * n / m.
          const int lo = static_cast<int>(static_cast<long long>(i) * n / m);
          const int hi = static_cast<int>((static_cast<long long>(i + 1) * n - 1) / m);
          ASSERT_LE(hi - lo, 2) << "window pixel " << i;
          std::uint32_t whole = 0;
          for (int k = 0; k < 3; ++k) {
            whole += channel(v, k);
            if (channel(v, k) == 0) continue;
            int g = lo;
            while (g <= hi && g % 3 != k) ++g;
            ASSERT_LE(g, hi) << "window pixel " << i << " shows a frame pixel it does not reach";
            cover[static_cast<size_t>(g)] += channel(v, k) / 255.0;
          }
          EXPECT_NEAR(whole, 255u, 1u) << "window pixel " << i;
        }
        int bad = 0;
        for (int g = 0; g < n && bad < 5; ++g)
          if (std::abs(cover[static_cast<size_t>(g)] - c.share) > 0.006)
            ++bad, ADD_FAILURE() << "frame pixel " << g << " covers " << cover[static_cast<size_t>(g)];
      }
    }
}

// At 1.25 every four frame pixels make five window pixels: the first and
// the last a copy, the three between shared 1/4 : 3/4, 1/2 : 1/2, 3/4 :
// 1/4. Odd columns are red, odd rows green, so each window pixel's red is
// the share of the even column in it; the picture sits between bars of 32
// rows.
TEST(WindowScale, AStraddlingPixelBlendsByTheShares) {
  Frame frame(plat::kScreenPixels);
  for (int y = 0; y < plat::kScreenH; ++y)
    for (int x = 0; x < plat::kScreenW; ++x)
      frame[static_cast<size_t>(y) * plat::kScreenW + x] =
          0xFF000000u | (x % 2 ? 0u : 0xFF0000u) | (y % 2 ? 0u : 0x00FF00u);
  const std::uint32_t even_share[5] = {255, 64, 128, 191, 0};  // 255 x 4/4, 1/4, 2/4, 3/4, 0/4, rounded
  const int ww = 1280, wh = 1024;
  Frame out(static_cast<size_t>(ww) * wh, 0x12345678u);
  plat::WindowScale scale;
  scale.whole(frame.data(), out.data(), ww, ww, wh);
  int bad = 0;
  for (int y = 0; y < wh && bad < 5; ++y)
    for (int x = 0; x < ww && bad < 5; ++x) {
      const std::uint32_t got = out[static_cast<size_t>(y) * ww + x];
      std::uint32_t want = 0;
      if (y >= 32 && y < 992) want = 0xFF000000u | even_share[x % 5] << 16 | even_share[(y - 32) % 5] << 8;
      if (got != want)
        ++bad, ADD_FAILURE() << "window pixel " << x << "," << y << ": " << std::hex << got << " not " << want;
    }
}

// ------------------------------------------------------ changed rectangles
// A changed screen rectangle goes to the window pixels that show any of it,
// the blended ones at its edges included; they read the frame around it,
// so they hold what scaling the whole frame gives, and nothing else of the
// window is written.
TEST(WindowScale, ChangedRectangleLandsOnItsWindowPixels) {
  const Frame frame = coded_frame();
  struct Case {
    int ww, wh;
    plat::Rect r, want;
  };
  const Case cases[] = {
      {1280, 1024, {0, 0, 32, 32}, {0, 32, 40, 72}},
      {1280, 1024, {992, 736, 1024, 768}, {1240, 952, 1280, 992}},
      {1366, 768, {64, 32, 96, 64}, {235, 32, 267, 64}},
      {640, 480, {32, 64, 64, 96}, {20, 40, 40, 60}},
      {640, 480, {33, 65, 34, 66}, {20, 40, 22, 42}},
      {1920, 1080, {0, 0, 1, 1}, {240, 0, 242, 2}},
      {1920, 1080, {1023, 767, 1024, 768}, {1678, 1078, 1680, 1080}},
      {1920, 1080, {100, 200, 132, 232}, {380, 281, 426, 327}},
      {3000, 1, {0, 0, 1024, 768}, {1499, 0, 1500, 1}},
  };
  plat::WindowScale scale;
  for (const Case& c : cases) {
    Frame whole(static_cast<size_t>(c.ww) * (c.wh + 1), 0x12345678u);
    scale.whole(frame.data(), whole.data(), c.ww, c.ww, c.wh);
    Frame out(static_cast<size_t>(c.ww) * (c.wh + 1), 0x12345678u);
    const plat::Rect got = scale.part(frame.data(), out.data(), c.ww, c.ww, c.wh, c.r);
    const std::string what = std::to_string(c.ww) + "x" + std::to_string(c.wh) + " rect " + std::to_string(c.r.x0) +
                             "," + std::to_string(c.r.y0);
    EXPECT_EQ(got.x0, c.want.x0) << what;
    EXPECT_EQ(got.y0, c.want.y0) << what;
    EXPECT_EQ(got.x1, c.want.x1) << what;
    EXPECT_EQ(got.y1, c.want.y1) << what;
    for (int y = 0; y <= c.wh; ++y)  // and the row below the window
      for (int x = 0; x < c.ww; ++x) {
        const std::size_t i = static_cast<size_t>(y) * c.ww + x;
        const bool inside = x >= c.want.x0 && x < c.want.x1 && y >= c.want.y0 && y < c.want.y1;
        if (!inside)
          ASSERT_EQ(out[i], 0x12345678u) << what << " outside at " << x << "," << y;
        else
          ASSERT_EQ(out[i], whole[i]) << what << " at " << x << "," << y;
      }
  }
  // An empty rectangle changes nothing.
  Frame out(1280 * 1024, 0x12345678u);
  EXPECT_TRUE(scale.part(frame.data(), out.data(), 1280, 1280, 1024, plat::Rect{10, 10, 10, 20}).empty());
  for (std::uint32_t v : out) ASSERT_EQ(v, 0x12345678u);
}

}  // namespace
