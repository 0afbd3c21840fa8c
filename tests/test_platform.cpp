// Pictures, drawing and text on the headless back end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "test_png_bytes.h"

namespace plat {
extern const unsigned char kFont8x16[95][16];
}

namespace {

using plat::HeadlessPlatform;
namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

using pngbytes::raw_png;

class PlatformPics : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skirmora_plat_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    p.clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a PNG; pixels are 0xAARRGGBB (alpha ignored unless `alpha`).
  std::string png(const std::string& name, int w, int h, std::vector<std::uint32_t> px,
                  bool alpha = false) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(plat::write_png(path, w, h, px, alpha));
    return path;
  }
  // An opaque white square to draw things over.
  int white(int size = 8) {
    return p.load_picture(png("white.png", size, size,
                              std::vector<std::uint32_t>(size * size, 0xFFFFFFFFu)),
                          1);
  }
  // No pixel of the rectangle differs from `c`.
  bool all(int x, int y, int w, int h, std::uint32_t c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (p.pixel(i, j) != c) return false;
    return true;
  }

  fs::path dir_;
  HeadlessPlatform p;
};

TEST_F(PlatformPics, MaskingAndAlphaCut) {
  const int bg = white();
  // Without alpha, loaded masked: exact black is cut out, near-black is not.
  const int rgb = p.load_picture(png("rgb.PNG", 3, 1, {0xFF000000, 0xFFFF0000, 0xFF010000}), 1);
  // The same file unmasked keeps its black.
  const int plain = p.load_picture(dir_ / "rgb.PNG", 0);
  // With alpha: a hard cut at 128, no blending; black with full alpha is drawn.
  const int rgba = p.load_picture(
      png("rgba.png", 4, 1, {0x7F00FF00, 0x8000FF00, 0xFF000000, 0x00FFFFFF}, true), 1);
  ASSERT_GT(rgb, 0);
  ASSERT_GT(plain, 0);
  ASSERT_GT(rgba, 0);
  for (int y : {0, 10, 20}) p.draw(bg, 0, y);
  p.draw(rgb, 0, 0);
  p.draw(plain, 0, 10);
  p.draw(rgba, 0, 20);
  EXPECT_EQ(p.pixel(0, 0), kWhite);
  EXPECT_EQ(p.pixel(1, 0), kRed);
  EXPECT_EQ(p.pixel(2, 0), 0x010000u);
  EXPECT_EQ(p.pixel(0, 10), 0u);
  EXPECT_EQ(p.pixel(0, 20), kWhite);  // alpha 127 skipped
  EXPECT_EQ(p.pixel(1, 20), kGreen);  // alpha 128 opaque, not blended
  EXPECT_EQ(p.pixel(2, 20), 0u);
  EXPECT_EQ(p.pixel(3, 20), kWhite);
}

TEST_F(PlatformPics, TransparencyChunksPalettesAndDeepChannels) {
  auto save = [&](const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = (dir_ / name).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  };
  // Grey with a transparent grey level: it has alpha, so its black stays.
  const int grey_trns = p.load_picture(
      save("g.png", raw_png(3, 1, 8, 0, {{"tRNS", {0, 128}}}, {{0, 128, 255}})), 1);
  // A palette without transparency is masked like any picture without alpha.
  const int pal = p.load_picture(
      save("p.png", raw_png(2, 1, 8, 3, {{"PLTE", {0, 0, 0, 0, 0, 255}}}, {{0, 1}})), 1);
  // A palette with a transparent entry (alpha 100, under one half).
  const int pal_trns = p.load_picture(
      save("pt.png", raw_png(2, 1, 8, 3, {{"PLTE", {0, 0, 0, 0, 0, 255}}, {"tRNS", {255, 100}}},
                              {{0, 1}})),
      1);
  // 16 bits a channel become 8.
  const int deep = p.load_picture(
      save("d.png", raw_png(1, 1, 16, 2, {}, {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}})), 1);
  ASSERT_GT(grey_trns, 0);
  ASSERT_GT(pal, 0);
  ASSERT_GT(pal_trns, 0);
  ASSERT_GT(deep, 0);
  const int bg = white();
  for (int y : {0, 10, 20}) p.draw(bg, 0, y);
  p.draw(grey_trns, 0, 0);
  p.draw(pal, 0, 10);
  p.draw(pal_trns, 0, 20);
  p.draw(deep, 0, 30);
  EXPECT_EQ(p.pixel(0, 0), 0u);
  EXPECT_EQ(p.pixel(1, 0), kWhite);
  EXPECT_EQ(p.pixel(2, 0), kWhite);
  EXPECT_EQ(p.pixel(0, 10), kWhite);
  EXPECT_EQ(p.pixel(1, 10), kBlue);
  EXPECT_EQ(p.pixel(0, 20), 0u);
  EXPECT_EQ(p.pixel(1, 20), kWhite);
  EXPECT_EQ(p.pixel(0, 30), 0x12ABFFu);
}

TEST_F(PlatformPics, HandlesAndFailedLoads) {
  EXPECT_EQ(p.load_picture(dir_ / "missing.PNG", 1), 0);
  const std::string junk = (dir_ / "junk.PNG").string();
  {
    plat::File f;
    ASSERT_TRUE(f.open_write(junk));
    f.write_i32(0x474E5089);  // a PNG signature's start, then nothing sound
    f.write_i32(1);
  }
  EXPECT_EQ(p.load_picture(junk, 1), 0);
  EXPECT_EQ(p.load_strip(junk, 1, 1, 0, 1, 1), 0);
  // Recognised by content whatever the name; failed loads take no handle.
  const std::string odd = png("picture.txt", 2, 3, std::vector<std::uint32_t>(6, 0xFF123456));
  EXPECT_EQ(p.load_picture(odd, 1), 1);
  EXPECT_EQ(p.create_picture(5, 4, 2), 2);  // one count for loaded and created pictures
  EXPECT_EQ(p.load_picture(odd, 1), 3);
  EXPECT_EQ(p.pic_width(1), 2);
  EXPECT_EQ(p.pic_height(1), 3);
  EXPECT_EQ(p.pic_frames(1), 1);
  EXPECT_EQ(p.pic_width(2), 5);
  EXPECT_EQ(p.pic_frames(2), 2);
  for (int bad : {0, -1, 4, INT_MAX}) {
    EXPECT_EQ(p.pic_width(bad), 0);
    EXPECT_EQ(p.pic_height(bad), 0);
    EXPECT_EQ(p.pic_frames(bad), 0);
  }
  // Drawing bad handles draws nothing and does not fail.
  p.draw(0, 0, 0);
  p.draw(99, 0, 0);
  p.draw_scaled(0, 0, 0, 0, 10, 10);
  EXPECT_TRUE(all(0, 0, 20, 20, 0));
}

TEST_F(PlatformPics, StripCutting) {
  // 3 x 2 cells of 2 x 2, plus a ragged column and row that hold no whole cell.
  const std::uint32_t cell[6] = {0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000};
  std::vector<std::uint32_t> px(7 * 5, 0xFFFFFFFF);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) px[y * 7 + x] = 0xFF000000 | cell[(y / 2) * 3 + x / 2];
  const std::string path = png("strip.PNG", 7, 5, px);
  EXPECT_EQ(p.load_strip(path, 2, 2, 0, 7, 1), 0);  // only 6 whole cells
  EXPECT_EQ(p.load_strip(path, 2, 2, 2, 5, 1), 0);
  EXPECT_EQ(p.load_strip(path, 8, 2, 0, 1, 1), 0);
  EXPECT_EQ(p.load_strip(path, 0, 2, 0, 1, 1), 0);
  const int all6 = p.load_strip(path, 2, 2, 0, 6, 1);
  const int from1 = p.load_strip(path, 2, 2, 1, 5, 1);
  ASSERT_EQ(all6, 1);
  ASSERT_EQ(from1, 2);
  EXPECT_EQ(p.pic_width(all6), 2);
  EXPECT_EQ(p.pic_height(all6), 2);
  EXPECT_EQ(p.pic_frames(all6), 6);
  EXPECT_EQ(p.pic_frames(from1), 5);
  for (int f = 0; f < 6; ++f) p.draw(all6, 10 * f, 0, f);
  for (int f = 0; f < 5; ++f) p.draw(from1, 10 * f, 10, f);
  for (int f = 0; f < 6; ++f) EXPECT_TRUE(all(10 * f, 0, 2, 2, cell[f])) << "frame " << f;
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(all(10 * f, 10, 2, 2, cell[f + 1])) << "frame " << f;
  EXPECT_EQ(p.pixel(2, 0), 0u);  // one cell only
  // Frames outside the strip draw nothing.
  p.clear();
  for (int f : {-1, 6, 100, INT_MIN}) {
    p.draw(all6, 0, 0, f);
    p.draw_scaled(all6, f, 0, 0, 8, 8);
  }
  p.draw(from1, 0, 0, 5);
  EXPECT_TRUE(all(0, 0, 10, 10, 0));
}

TEST_F(PlatformPics, ClipsAtTheEdges) {
  const int w = white(4);
  p.draw(w, -2, -3);
  p.draw(w, 1022, 766);
  p.draw(w, 1021, -1);
  EXPECT_TRUE(all(0, 0, 2, 1, kWhite));
  EXPECT_EQ(p.pixel(2, 0), 0u);
  EXPECT_EQ(p.pixel(0, 1), 0u);
  EXPECT_TRUE(all(1022, 766, 2, 2, kWhite));
  EXPECT_TRUE(all(1021, 0, 3, 3, kWhite));
  EXPECT_EQ(p.pixel(1021, 3), 0u);
  // Far off the screen, or with extreme coordinates: nothing, no fault.
  for (int v : {INT_MIN, -5, 1024, INT_MAX}) {
    p.draw(w, v, 400);
    p.draw(w, 400, v);
    p.draw_scaled(w, 0, v, v, INT_MAX, INT_MAX);
    p.draw_text(v, 400, "clip");
  }
  p.draw_text(1020, 500, "xy");  // half a glyph on, the rest cut off
  EXPECT_TRUE(all(300, 300, 200, 200, 0));
}

TEST_F(PlatformPics, ScaledIsNearestPixel) {
  const int q = p.load_picture(png("q.png", 2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}), 1);
  ASSERT_GT(q, 0);
  p.draw_scaled(q, 0, 100, 100, 6, 4);
  EXPECT_TRUE(all(100, 100, 3, 2, kRed));
  EXPECT_TRUE(all(103, 100, 3, 2, kGreen));
  EXPECT_TRUE(all(100, 102, 3, 2, kBlue));
  EXPECT_TRUE(all(103, 102, 3, 2, kWhite));
  EXPECT_EQ(p.pixel(106, 100), 0u);
  EXPECT_EQ(p.pixel(100, 104), 0u);
  // Shrunk to one pixel, and empty rectangles.
  p.draw_scaled(q, 0, 200, 200, 1, 1);
  EXPECT_NE(p.pixel(200, 200), 0u);
  p.draw_scaled(q, 0, 300, 300, 0, 5);
  p.draw_scaled(q, 0, 300, 300, 5, -5);
  EXPECT_TRUE(all(295, 295, 10, 10, 0));
}

TEST_F(PlatformPics, GrabCopiesTheBackBuffer) {
  const int q = p.load_picture(png("q.png", 2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}), 0);
  const int cap = p.create_picture(3, 2, 2);
  ASSERT_GT(cap, 0);
  // Empty at first: drawing it leaves the screen as it was.
  const int bg = white();
  p.draw(bg, 50, 50);
  p.draw(cap, 50, 50, 0);
  EXPECT_TRUE(all(50, 50, 8, 8, kWhite));
  p.clear();
  p.draw(q, 10, 10);
  p.grab(cap, 10, 10, 1);  // red green black / blue black black
  p.draw(q, 1022, 766);       // blue and black on the last row
  p.grab(cap, 1022, 767, 0);  // mostly off the screen
  p.clear();
  p.draw(bg, 100, 100);
  p.draw(cap, 100, 100, 1);
  EXPECT_EQ(p.pixel(100, 100), kRed);
  EXPECT_EQ(p.pixel(101, 100), kGreen);
  EXPECT_EQ(p.pixel(102, 100), kWhite);  // grabbed black is transparent
  EXPECT_EQ(p.pixel(100, 101), kBlue);
  EXPECT_EQ(p.pixel(101, 101), kWhite);  // the picture's own opaque black too
  p.draw(bg, 200, 200);
  p.draw(cap, 200, 200, 0);
  EXPECT_EQ(p.pixel(200, 200), kBlue);   // screen pixel (1022, 767)
  EXPECT_EQ(p.pixel(201, 200), kWhite);  // (1023, 767), black
  EXPECT_EQ(p.pixel(202, 200), kWhite);  // off-screen part stays empty
  EXPECT_EQ(p.pixel(200, 201), kWhite);
  // Bad frames and handles grab nothing.
  p.grab(cap, 0, 0, 2);
  p.grab(cap, 0, 0, -1);
  p.grab(0, 0, 0, 0);
}

TEST_F(PlatformPics, TextUsesTheBuiltInFont) {
  p.draw_text(200, 300, "A\x01" "A\x7f" "~");
  for (int i : {0, 1}) {  // the control character takes no room
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col) {
        const bool ink = plat::kFont8x16['A' - 32][row] & (0x80 >> col);
        ASSERT_EQ(p.pixel(200 + 8 * i + col, 300 + row), ink ? kWhite : 0u)
            << "glyph " << i << " row " << row << " col " << col;
      }
  }
  EXPECT_TRUE(all(216, 300, 8, 16, 0));  // 127: a blank cell
  int ink = 0;
  for (int y = 300; y < 316; ++y)
    for (int x = 224; x < 232; ++x) ink += p.pixel(x, y) == kWhite;
  EXPECT_GT(ink, 0);  // '~' after it
  EXPECT_TRUE(all(232, 296, 20, 24, 0));
  EXPECT_TRUE(all(190, 316, 60, 4, 0));
}

TEST_F(PlatformPics, DrawLogAndPresentedFrame) {
  const int w = white(2);
  p.present();
  p.clear();
  p.draw(w, 5, 6);
  p.draw_scaled(w, 0, 1, 2, 3, 4);
  p.draw_text(7, 8, "hi");
  EXPECT_EQ(p.current_draws().size(), 4u);
  p.present();
  const auto& log = p.frame_draws();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].kind, plat::DrawCall::Clear);
  EXPECT_EQ(log[1].kind, plat::DrawCall::Picture);
  EXPECT_EQ(log[1].handle, w);
  EXPECT_EQ(log[1].x, 5);
  EXPECT_EQ(log[1].y, 6);
  EXPECT_EQ(log[2].kind, plat::DrawCall::Scaled);
  EXPECT_EQ(log[2].h, 4);
  EXPECT_EQ(log[3].kind, plat::DrawCall::Text);
  EXPECT_EQ(log[3].text, "hi");
  EXPECT_EQ(log[4].kind, plat::DrawCall::Present);
  EXPECT_TRUE(p.current_draws().empty());
  EXPECT_EQ(p.frames(), 2);
  // The presented frame stays while the next one is drawn.
  p.clear();
  EXPECT_EQ(p.pixel(5, 6), 0u);
  EXPECT_EQ(p.presented_pixel(5, 6), kWhite);
  const std::string shot = (dir_ / "shot.png").string();
  ASSERT_TRUE(p.save_png(shot));
  const int back = p.load_picture(shot, 0);
  EXPECT_EQ(p.pic_width(back), 1024);
  EXPECT_EQ(p.pic_height(back), 768);
  p.draw(back, 0, 0);
  EXPECT_EQ(p.pixel(6, 7), kWhite);
  EXPECT_EQ(p.pixel(10, 10), 0u);
}

}  // namespace
