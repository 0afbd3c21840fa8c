// The compositor gives exactly the pixels that SDL's software renderer
// gives for the same draws (unscaled and scaled pictures, text, the clear,
// grabs), and the presented frame and the back buffer keep their meaning
// across presents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "tests/sdl_reference.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessPlatform;

struct TempDir {
  TempDir() {
    dir = fs::temp_directory_path() / ("skirmora_draw_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~TempDir() { fs::remove_all(dir); }
  std::string png(const std::string& name, int w, int h, const std::vector<std::uint32_t>& px, bool alpha) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(plat::write_png(path, w, h, px, alpha));
    return path;
  }
  fs::path dir;
};

// The same pictures loaded on both platforms get the same handles.
struct Pictures {
  int opaque = 0, holes = 0, alpha = 0, strip = 0, grabbed = 0;
};

std::vector<std::uint32_t> pattern(int w, int h, unsigned seed, bool with_alpha) {
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  unsigned s = seed;
  for (auto& v : px) {
    s = s * 1103515245u + 12345u;
    const std::uint32_t rgb = (s >> 8) & 0xFFFFFFu;
    // Black (the mask colour) in runs and single pixels, and every kind of alpha.
    const unsigned k = (s >> 28) & 15u;
    if (!with_alpha) {
      v = 0xFF000000u | (k < 4 ? 0u : rgb);
    } else {
      static const std::uint32_t kAlphas[] = {0, 1, 50, 127, 128, 129, 200, 254, 255, 255, 255, 255, 0, 0, 255, 255};
      v = (kAlphas[k] << 24) | rgb;
    }
  }
  // A wide transparent band, so rows split into several runs.
  for (int y = 0; y < h; ++y)
    for (int x = w / 3; x < w / 3 + 9 && x < w; ++x) px[static_cast<size_t>(y) * w + x] &= with_alpha ? 0x00FFFFFFu : 0xFF000000u;
  return px;
}

template <class P>
Pictures load_all(P& p, TempDir& t) {
  Pictures q;
  q.opaque = p.load_picture(t.png("opaque.png", 37, 23, std::vector<std::uint32_t>(37 * 23, 0xFF3366CCu), false), 1);
  q.holes = p.load_picture(t.png("holes.png", 61, 45, pattern(61, 45, 7, false), false), 1);
  q.alpha = p.load_picture(t.png("alpha.png", 50, 40, pattern(50, 40, 11, true), true), 1);
  q.strip = p.load_strip(t.png("strip.png", 5 * 13, 3 * 17, pattern(65, 51, 13, true), true), 13, 17, 2, 12, 1);
  q.grabbed = p.create_picture(90, 70, 2);
  return q;
}

// A frame's worth of draws of every kind, clipped at every edge.
template <class P>
void scene(P& p, const Pictures& q, int round) {
  const int xs[] = {-70, -36, -1, 0, 3, 500, 987, 1000, 1023, 1024};
  const int ys[] = {-50, -22, -1, 0, 5, 300, 745, 760, 767, 768};
  int n = 0;
  for (int x : xs)
    for (int y : ys) {
      const int pick = (n++ + round) % 5;
      if (pick == 0) p.draw(q.opaque, x, y, 0);
      if (pick == 1) p.draw(q.holes, x, y, 0);
      if (pick == 2) p.draw(q.alpha, x, y, 0);
      if (pick == 3) p.draw(q.strip, x, y, n % 12);
      if (pick == 4) p.draw_scaled(q.alpha, 0, x, y, 77, 31);
    }
  for (int f = -1; f <= 12; ++f) p.draw(q.strip, 200 + 15 * f, 200, f);  // bad frames draw nothing
  p.draw(q.holes, 100, 100, 1);
  p.draw_text(-5, 400, "Artilary ready \x7f~ STR 12");
  p.draw_text(1000, 766, "edge");
  p.grab(q.grabbed, 480, 290, round % 2);
  p.draw(q.grabbed, 610, 420, round % 2);
  p.draw_scaled(q.strip, 3, 620, 500, 26, 50);
  p.draw(q.alpha, 630, 510, 0);
}

template <class A, class B>
void expect_same(A& a, B& b, bool presented, const char* what) {
  int bad = 0;
  for (int y = 0; y < 768 && bad < 5; ++y)
    for (int x = 0; x < 1024 && bad < 5; ++x) {
      const std::uint32_t pa = presented ? a.presented_pixel(x, y) : a.pixel(x, y);
      const std::uint32_t pb = presented ? b.presented_pixel(x, y) : b.pixel(x, y);
      if (pa != pb) {
        ++bad;
        ADD_FAILURE() << what << " differs at " << x << "," << y << ": " << std::hex << pa << " vs " << pb;
      }
    }
}

}  // namespace

TEST(DirectDrawing, SamePixelsAsTheRenderer) {
  TempDir t;
  HeadlessPlatform fast;
  sdlref::Reference slow;
  ASSERT_TRUE(slow.ready());
  const Pictures qf = load_all(fast, t), qs = load_all(slow, t);
  ASSERT_EQ(qf.grabbed, qs.grabbed);
  ASSERT_NE(qf.strip, 0);
  ASSERT_NE(qf.grabbed, 0);
  for (int round = 0; round < 3; ++round) {
    fast.clear();
    scene(fast, qf, round);
    slow.clear();
    scene(slow, qf, round);
    expect_same(fast, slow, false, "back buffer");
    fast.present();
    slow.present();
    expect_same(fast, slow, true, "presented frame");
  }
  // Drawing on after a present, with no clear, draws over the presented
  // frame, which itself stays as it was presented.
  std::vector<std::uint32_t> before;
  for (int y = 0; y < 768; y += 7)
    for (int x = 0; x < 1024; x += 5) before.push_back(fast.presented_pixel(x, y));
  scene(fast, qf, 4);
  scene(slow, qf, 4);
  expect_same(fast, slow, false, "back buffer drawn over the presented frame");
  size_t i = 0;
  for (int y = 0; y < 768; y += 7)
    for (int x = 0; x < 1024; x += 5) ASSERT_EQ(fast.presented_pixel(x, y), before[i++]) << x << "," << y;
}

TEST(DirectDrawing, BackBufferAndPresentedFrameAcrossPresents) {
  TempDir t;
  HeadlessPlatform p;
  const int red = p.load_picture(t.png("red.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000u), false), 1);
  const int blue = p.load_picture(t.png("blue.png", 4, 4, std::vector<std::uint32_t>(16, 0xFF0000FFu), false), 1);
  p.clear();
  p.draw(red, 10, 10);
  p.present();
  EXPECT_EQ(p.pixel(11, 11), 0xFF0000u);  // the back buffer still holds the frame
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  p.draw(blue, 20, 20);  // drawn on without a clear
  EXPECT_EQ(p.pixel(11, 11), 0xFF0000u);
  EXPECT_EQ(p.pixel(21, 21), 0x0000FFu);
  EXPECT_EQ(p.presented_pixel(21, 21), 0u);
  p.present();
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  EXPECT_EQ(p.presented_pixel(21, 21), 0x0000FFu);
  p.clear();
  EXPECT_EQ(p.pixel(11, 11), 0u);
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  p.present();
  p.present();  // two presents with nothing between: still the cleared frame
  EXPECT_EQ(p.presented_pixel(11, 11), 0u);
  EXPECT_EQ(p.pixel(21, 21), 0u);
  // A change of a picture's pixels (a grab) reaches the next direct draw.
  const int cap = p.create_picture(4, 4, 1);
  p.draw(red, 100, 100);
  p.grab(cap, 100, 100, 0);
  p.draw(cap, 200, 200);
  p.draw(blue, 100, 100);
  p.grab(cap, 100, 100, 0);
  p.draw(cap, 300, 300);
  EXPECT_EQ(p.pixel(201, 201), 0xFF0000u);
  EXPECT_EQ(p.pixel(301, 301), 0x0000FFu);
}
