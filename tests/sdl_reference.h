// A reference drawer for compositor tests: the same pictures drawn through
// SDL's own software renderer (textures blended over an offscreen surface,
// nearest-pixel scaling), an independent way to the pixels a draw must
// give. Pictures are decoded and flagged by the platform's own loader.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/render.h"

namespace plat {
extern const unsigned char kFont8x16[95][16];
}

namespace sdlref {

// Draws into one of two screen buffers through a software renderer over a surface that wraps it;
// present swaps which buffer the surface wraps, and the first draw after a present copies the
// shown buffer in, so unchanged pixels carry over between frames.
class Reference {
 public:
  Reference() {
    for (auto& b : buf_) b.assign(plat::kScreenPixels, 0u);
    // The surface borrows buf_[0]'s memory; present later repoints it at the other buffer.
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(buf_[0].data(), plat::kScreenW, plat::kScreenH, 32,
                                                  plat::kScreenW * 4, SDL_PIXELFORMAT_RGB888);
    ren_ = SDL_CreateSoftwareRenderer(surface_);
    Pic font;
    font.img.w = 95 * 8, font.img.h = 16;
    font.img.px.assign(95 * 8 * 16, 0u);
    // Glyph c sits at x = c * 8 in one 760-pixel row; each row byte's high bit is column 0, set
    // bits become opaque white and clear ones stay transparent zero.
    for (int c = 0; c < 95; ++c)
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 8; ++col)
          if (plat::kFont8x16[c][row] & (0x80 >> col)) font.img.px[static_cast<size_t>(row) * 760 + c * 8 + col] = 0xFFFFFFFFu;
    font.cw = 8, font.ch = 16, font.count = 95, font.per_row = 95;
    // Added first, the font gets handle 0, which find refuses.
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

  // Drawing needs the renderer; callers check this before using the reference.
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
    // An out-of-range frame leaves the picture untouched.
    if (!p || frame < 0 || frame >= p->count) return;
    catch_up();
    // Queued copies are flushed so the buffer holds them before it is read.
    SDL_RenderFlush(ren_);
    const int cell = p->first + frame, ox = (cell % p->per_row) * p->cw, oy = (cell / p->per_row) * p->ch;
    for (int j = 0; j < p->ch; ++j)
      for (int i = 0; i < p->cw; ++i) {
        const int sx = x + i, sy = y + j;
        const bool on = sx >= 0 && sy >= 0 && sx < plat::kScreenW && sy < plat::kScreenH;
        // Off-screen pixels read as black; black becomes transparent zero and any other colour
        // opaque, so drawing the grab back lets black areas show what lies beneath.
        const std::uint32_t v = on ? buf_[back_][static_cast<size_t>(sy) * plat::kScreenW + sx] & 0xFFFFFFu : 0u;
        p->img.px[static_cast<size_t>(oy + j) * p->img.w + ox + i] = v == 0 ? 0u : v | 0xFF000000u;
      }
    // The texture is uploaded again on the picture's next draw.
    p->stale = true;
  }
  void draw(int handle, int x, int y, int frame = 0) {
    Pic* p = find(handle);
    if (p) copy(*p, frame, SDL_Rect{x, y, p->cw, p->ch});
  }
  void draw_scaled(int handle, int frame, int x, int y, int w, int h) {
    Pic* p = find(handle);
    // Widths or heights of zero, below zero or above 65535 draw nothing.
    if (p && w > 0 && h > 0 && w <= 65535 && h <= 65535) copy(*p, frame, SDL_Rect{x, y, w, h});
  }
  void draw_text(int x, int y, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (c < 32 || c > 126) continue;
      // Placement follows the index i, so a skipped character still leaves its 8-pixel gap;
      // character c is font frame c - 32.
      copy(pics_[static_cast<size_t>(font_)], c - 32, SDL_Rect{x + 8 * static_cast<int>(i), y, 8, 16});
    }
  }
  void clear() {
    // A clear overwrites every pixel, so the pending copy of the shown frame is dropped.
    behind_ = false;
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
    SDL_RenderClear(ren_);
  }
  void present() {
    SDL_RenderFlush(ren_);
    // With nothing drawn since the last present, no swap happens and the same frame stays shown.
    if (behind_) return;  // nothing drawn since the last present
    // The drawn buffer becomes the shown one; the other, now drawn into, is stale until catch_up
    // or clear.
    back_ = 1 - back_;
    surface_->pixels = buf_[back_].data();
    behind_ = true;
  }
  std::uint32_t pixel(int x, int y) {
    catch_up();
    SDL_RenderFlush(ren_);
    // The top byte is masked off; the RGB888 surface does not use it.
    return buf_[back_][static_cast<size_t>(y) * plat::kScreenW + x] & 0xFFFFFFu;
  }
  std::uint32_t presented_pixel(int x, int y) const {
    // Reads the buffer last swapped out, with no catching up.
    return buf_[1 - back_][static_cast<size_t>(y) * plat::kScreenW + x] & 0xFFFFFFu;
  }

 private:
  struct Pic {
    plat::Image img;
    // cw and ch are one cell; cells count row by row, per_row to a row, and frame k is cell first
    // + k.
    int cw = 0, ch = 0, first = 0, count = 1, per_row = 1;
    SDL_Texture* tex = nullptr;
    // Starting stale makes the first draw upload the pixels.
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
      // Copies already queued with this texture are flushed before its pixels change, so earlier
      // draws keep the old picture.
      SDL_RenderFlush(ren_);
      SDL_UpdateTexture(p.tex, nullptr, p.img.px.data(), p.img.w * 4);
      p.stale = false;
    }
    const int cell = p.first + frame;
    // With per_row 4, cw 32 and ch 16, cell 5 reads from (32, 16).
    const SDL_Rect src{(cell % p.per_row) * p.cw, (cell / p.per_row) * p.ch, p.cw, p.ch};
    SDL_RenderCopy(ren_, p.tex, &src, &dst);
  }

  std::vector<std::uint32_t> buf_[2];
  // back_ is the buffer drawn into; 1 - back_ is the one shown.
  int back_ = 0;
  // True while the draw buffer does not yet hold the shown frame.
  bool behind_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  std::vector<Pic> pics_;
  int font_ = 0;
};

}  // namespace sdlref
