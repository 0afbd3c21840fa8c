// The canvas: pictures with their masks, strips, clipping, scaling, grabs
// and the built-in font on the headless back end, and the same pixels as
// SDL's own software renderer gives for the same draws.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/picture_canvas.h"
#include "tests/support/run_folder.h"

namespace plat {
extern const unsigned char kFont8x16[95][16];
}

// A reference drawer for these tests: the same pictures drawn through
// SDL's own software renderer (textures blended over an offscreen surface,
// nearest-pixel scaling), an independent way to the pixels a draw must
// give. Pictures are decoded and flagged by the platform's own loader.
namespace sdlref {

class Reference {
 public:
  Reference() {
    for (auto& b : buf_) b.assign(plat::kScreenPixels, 0u);
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(buf_[0].data(), plat::kScreenW, plat::kScreenH, 32,
                                                  plat::kScreenW * 4, SDL_PIXELFORMAT_RGB888);
    ren_ = SDL_CreateSoftwareRenderer(surface_);
    Pic font;
    font.img.w = 95 * 8, font.img.h = 16;
    font.img.px.assign(95 * 8 * 16, 0u);
    for (int c = 0; c < 95; ++c)
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 8; ++col)
          if (plat::kFont8x16[c][row] & (0x80 >> col)) font.img.px[static_cast<size_t>(row) * 760 + c * 8 + col] = 0xFFFFFFFFu;
    font.cw = 8, font.ch = 16, font.count = 95, font.per_row = 95;
    font_ = add(font);
  }
  ~Reference() {
    for (Pic& p : pics_)
      if (p.tex) SDL_DestroyTexture(p.tex);
    SDL_DestroyRenderer(ren_);
    SDL_FreeSurface(surface_);
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  bool ready() const { return ren_ != nullptr; }

  int load_picture(const std::string& path, int flags) {
    Pic p;
    if (!plat::load_image(path, flags, p.img)) return 0;
    p.cw = p.img.w, p.ch = p.img.h;
    return add(p);
  }
  int load_strip(const std::string& path, int cw, int ch, int first, int count, int flags) {
    Pic p;
    if (!plat::load_image(path, flags, p.img)) return 0;
    p.cw = cw, p.ch = ch, p.first = first, p.count = count, p.per_row = p.img.w / cw;
    return add(p);
  }
  int create_picture(int w, int h, int frames) {
    Pic p;
    p.img.w = w * frames, p.img.h = h, p.img.has_alpha = true;
    p.img.px.assign(static_cast<size_t>(w) * frames * h, 0u);
    p.cw = w, p.ch = h, p.count = frames, p.per_row = frames;
    return add(p);
  }
  void grab(int handle, int x, int y, int frame) {
    Pic* p = find(handle);
    if (!p || frame < 0 || frame >= p->count) return;
    catch_up();
    SDL_RenderFlush(ren_);
    const int cell = p->first + frame, ox = (cell % p->per_row) * p->cw, oy = (cell / p->per_row) * p->ch;
    for (int j = 0; j < p->ch; ++j)
      for (int i = 0; i < p->cw; ++i) {
        const int sx = x + i, sy = y + j;
        const bool on = sx >= 0 && sy >= 0 && sx < plat::kScreenW && sy < plat::kScreenH;
        const std::uint32_t v = on ? buf_[back_][static_cast<size_t>(sy) * plat::kScreenW + sx] & 0xFFFFFFu : 0u;
        p->img.px[static_cast<size_t>(oy + j) * p->img.w + ox + i] = v == 0 ? 0u : v | 0xFF000000u;
      }
    p->stale = true;
  }
  void draw(int handle, int x, int y, int frame = 0) {
    Pic* p = find(handle);
    if (p) copy(*p, frame, SDL_Rect{x, y, p->cw, p->ch});
  }
  void draw_scaled(int handle, int frame, int x, int y, int w, int h) {
    Pic* p = find(handle);
    if (p && w > 0 && h > 0 && w <= 65535 && h <= 65535) copy(*p, frame, SDL_Rect{x, y, w, h});
  }
  void draw_text(int x, int y, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (c < 32 || c > 126) continue;
      copy(pics_[static_cast<size_t>(font_)], c - 32, SDL_Rect{x + 8 * static_cast<int>(i), y, 8, 16});
    }
  }
  void clear() {
    behind_ = false;
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
    SDL_RenderClear(ren_);
  }
  void present() {
    SDL_RenderFlush(ren_);
    if (behind_) return;  // nothing drawn since the last present
    back_ = 1 - back_;
    surface_->pixels = buf_[back_].data();
    behind_ = true;
  }
  std::uint32_t pixel(int x, int y) {
    catch_up();
    SDL_RenderFlush(ren_);
    return buf_[back_][static_cast<size_t>(y) * plat::kScreenW + x] & 0xFFFFFFu;
  }
  std::uint32_t presented_pixel(int x, int y) const {
    return buf_[1 - back_][static_cast<size_t>(y) * plat::kScreenW + x] & 0xFFFFFFu;
  }

 private:
  struct Pic {
    plat::Image img;
    int cw = 0, ch = 0, first = 0, count = 1, per_row = 1;
    SDL_Texture* tex = nullptr;
    bool stale = true;
  };
  int add(const Pic& p) {
    pics_.push_back(p);
    return static_cast<int>(pics_.size()) - 1;
  }
  // The font takes slot 0, so picture handles count from 1 like the game's.
  Pic* find(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(pics_.size())) return nullptr;
    return &pics_[static_cast<size_t>(handle)];
  }
  void catch_up() {
    if (!behind_) return;
    behind_ = false;
    std::memcpy(buf_[back_].data(), buf_[1 - back_].data(), plat::kScreenPixels * 4);
  }
  void copy(Pic& p, int frame, const SDL_Rect& dst) {
    if (frame < 0 || frame >= p.count) return;
    catch_up();
    if (!p.tex) {
      p.tex = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.img.w, p.img.h);
      SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(p.tex, SDL_ScaleModeNearest);
    }
    if (p.stale) {
      SDL_RenderFlush(ren_);
      SDL_UpdateTexture(p.tex, nullptr, p.img.px.data(), p.img.w * 4);
      p.stale = false;
    }
    const int cell = p.first + frame;
    const SDL_Rect src{(cell % p.per_row) * p.cw, (cell / p.per_row) * p.ch, p.cw, p.ch};
    SDL_RenderCopy(ren_, p.tex, &src, &dst);
  }

  std::vector<std::uint32_t> buf_[2];
  int back_ = 0;
  bool behind_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  std::vector<Pic> pics_;
  int font_ = 0;
};

}  // namespace sdlref

namespace {

using plat::HeadlessPlatform;
namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class CanvasPictures : public support::PictureCanvas {};

TEST_F(CanvasPictures, MaskingAndAlphaCut) {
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

TEST_F(CanvasPictures, StripCutting) {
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

TEST_F(CanvasPictures, ClipsAtTheEdges) {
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

TEST_F(CanvasPictures, ScaledIsNearestPixel) {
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

// A scaled draw up to 65535 pixels on a side is drawn; a larger one is not
// drawn at all, not even its part on the screen.
TEST_F(CanvasPictures, ScaledDrawsUpToTheLargestSide) {
  const int q = p.load_picture(png("r.png", 1, 1, {0xFFFF0000}), 1);
  ASSERT_GT(q, 0);
  const struct {
    int w, h;
    bool drawn;
  } cases[] = {
      {65535, 1, true}, {1, 65535, true}, {65535, 65535, true}, {65536, 1, false}, {1, 65536, false},
  };
  for (const auto& c : cases) {
    p.clear();
    p.draw_scaled(q, 0, 10, 20, c.w, c.h);
    EXPECT_EQ(p.pixel(10, 20), c.drawn ? kRed : 0u) << c.w << " x " << c.h;
  }
}

TEST_F(CanvasPictures, GrabCopiesTheBackBuffer) {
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

TEST_F(CanvasPictures, TextUsesTheBuiltInFont) {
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


}  // namespace

namespace {

std::vector<std::uint32_t> text_pixels(const std::string& s) {
  plat::HeadlessPlatform p;
  p.clear();
  p.draw_text(100, 100, s);
  std::vector<std::uint32_t> out;
  for (int y = 96; y < 120; ++y)
    for (int x = 96; x < 100 + 8 * 6 + 4; ++x) out.push_back(p.pixel(x, y));
  return out;
}

TEST(CanvasText, CharactersOutsideThePrintableRangeTakeNoRoom) {
  struct Case {
    const char* what;
    std::string text, same_as;
  };
  const Case kCases[] = {
      {"control character", std::string("AB\x01" "CD"), "ABCD"},
      {"tab and newline", "A\tB\nC", "ABC"},
      {"NUL", std::string("AB\0CD", 5), "ABCD"},
      {"bytes above 127", "A\xC3\xA9" "B\xFF", "AB"},
      {"127 is a blank cell", "A\x7F" "B", "A B"},
      {"only unprintable", "\x01\x02\x80", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text_pixels(c.text), text_pixels(c.same_as));
  }
  EXPECT_NE(text_pixels("AB"), text_pixels("A B")) << "the comparison sees a shifted letter";
}

}  // namespace

namespace {

constexpr std::uint32_t kW = 0xFFFFFFu;  // white
constexpr std::uint32_t kR = 0xFF0000u, kG = 0x00FF00u, kB = 0x0000FFu, kY = 0xFFFF00u;

// A screen to grab from and a white block showing screen [0, 32) x [0, 16)
// to draw into, both owned by the test.
class CanvasGrabs : public ::testing::Test {
 protected:
  CanvasGrabs() : screen(plat::kScreenPixels, 0xFF000000u), block(32 * 16, 0xFFFFFFFFu) {}
  void put(int x, int y, std::uint32_t v) { screen[static_cast<size_t>(y) * plat::kScreenW + x] = v; }
  // The screen's row y from x on (alpha byte as given).
  void put_row(int x, int y, const std::vector<std::uint32_t>& px) {
    for (size_t i = 0; i < px.size(); ++i) put(x + static_cast<int>(i), y, px[i]);
  }
  plat::Target target() { return plat::Target{block.data(), 32, 0, 0, 32, 16}; }
  std::uint32_t at(int x, int y) const { return block[static_cast<size_t>(y) * 32 + x] & 0xFFFFFFu; }
  void expect_row(int y, const std::vector<std::uint32_t>& want, const std::string& what) {
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(at(static_cast<int>(i), y), want[i]) << what << ": column " << i;
  }
  static plat::DrawCall blit(int h, int x, int y) {
    plat::DrawCall c(plat::DrawCall::Blit);
    c.handle = h, c.x = x, c.y = y;
    return c;
  }
  static plat::DrawCall scaled(int h, int x, int y, int w, int hh) {
    plat::DrawCall c(plat::DrawCall::Scaled);
    c.handle = h, c.x = x, c.y = y, c.w = w, c.h = hh;
    return c;
  }
  std::vector<std::uint32_t> screen, block;
  plat::Canvas canvas;
};

// A grab makes pure black (whatever the alpha byte) transparent and keeps
// every other colour, the nearest blacks too, opaque.
TEST_F(CanvasGrabs, GrabCutsOutPureBlackOnly) {
  const int pic = canvas.create_picture(8, 1, 1);
  ASSERT_GT(pic, 0);
  put_row(100, 50, {0xFF000000u, 0xFF000001u, 0xFF000100u, 0xFF010000u, 0x00000000u, 0x00FF0000u,
                    0x7F00FF00u, 0xFF0000FFu});
  canvas.grab(screen.data(), pic, 100, 50, 0);
  canvas.draw(target(), blit(pic, 0, 0));
  expect_row(0, {kW, 0x000001u, 0x000100u, 0x010000u, kW, kR, kG, kB}, "grabbed row");
}

// The part of a grab off the screen is transparent, on every side.
TEST_F(CanvasGrabs, GrabOffTheScreenTakesNothingThere) {
  for (int y = 0; y < plat::kScreenH; ++y)
    for (int x = 0; x < plat::kScreenW; ++x) put(x, y, 0xFF000000u | static_cast<std::uint32_t>(x << 10 | y));
  struct Case {
    int x, y;
    std::vector<std::vector<std::uint32_t>> rows;  // 3 x 3, screen pixel (x << 10 | y) or white
  };
  const Case cases[] = {
      {-1, -1, {{kW, kW, kW}, {kW, 0x000000u + 0, (1u << 10) | 0}, {kW, 1u, (1u << 10) | 1}}},
      {1022, 766, {{(1022u << 10) | 766, (1023u << 10) | 766, kW}, {(1022u << 10) | 767, (1023u << 10) | 767, kW},
                   {kW, kW, kW}}},
      {-2, 767, {{kW, kW, 767u}, {kW, kW, kW}, {kW, kW, kW}}},
      {1023, -2, {{kW, kW, kW}, {kW, kW, kW}, {1023u << 10, kW, kW}}},
      {1024, 0, {{kW, kW, kW}, {kW, kW, kW}, {kW, kW, kW}}},
      {0, 768, {{kW, kW, kW}, {kW, kW, kW}, {kW, kW, kW}}},
  };
  for (const Case& c : cases) {
    const int pic = canvas.create_picture(3, 3, 1);
    canvas.grab(screen.data(), pic, c.x, c.y, 0);
    std::fill(block.begin(), block.end(), 0xFFFFFFFFu);
    canvas.draw(target(), blit(pic, 0, 0));
    // (0, 0) of the screen is pure black: cut out like the off-screen part.
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t want = c.rows[j][i] == 0 ? kW : c.rows[j][i];
        EXPECT_EQ(at(i, j), want) << "grab at " << c.x << "," << c.y << ": " << i << "," << j;
      }
  }
}

// A picture's runs are made again after a grab changed its pixels, for a
// draw at its own size and a scaled one alike.
TEST_F(CanvasGrabs, DrawsFollowAGrabThatChangedThePixels) {
  const int pic = canvas.create_picture(4, 1, 1);
  put_row(0, 0, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u});
  canvas.grab(screen.data(), pic, 0, 0, 0);
  canvas.draw(target(), blit(pic, 0, 0));
  expect_row(0, {kR, kG, kB, kY, kW}, "all opaque");
  put_row(0, 0, {0xFFFF0000u, 0xFF000000u, 0xFF0000FFu, 0xFF000000u});
  canvas.grab(screen.data(), pic, 0, 0, 0);
  canvas.draw(target(), blit(pic, 0, 1));
  expect_row(1, {kR, kW, kB, kW, kW}, "holes after the second grab");
  // Opaque again, drawn at its own size and scaled to twice the width;
  // then holes, drawn scaled.
  put_row(0, 0, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u});
  canvas.grab(screen.data(), pic, 0, 0, 0);
  canvas.draw(target(), blit(pic, 8, 2));
  canvas.draw(target(), scaled(pic, 0, 2, 8, 1));
  expect_row(2, {kR, kR, kG, kG, kB, kB, kY, kY, kR, kG, kB, kY, kW}, "scaled, all opaque");
  put_row(0, 0, {0xFF000000u, 0xFF00FF00u, 0xFF000000u, 0xFFFFFF00u});
  canvas.grab(screen.data(), pic, 0, 0, 0);
  canvas.draw(target(), scaled(pic, 0, 3, 8, 1));
  expect_row(3, {kW, kW, kG, kG, kW, kW, kY, kY, kW}, "scaled, holes after the grab");
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using plat::HeadlessPlatform;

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
Pictures load_all(P& p, const support::ScratchDir& t) {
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

TEST(CanvasAgainstSdl, SamePixelsAsTheRenderer) {
  support::ScratchDir t;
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

}  // namespace
