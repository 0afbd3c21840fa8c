// Pictures and drawing over an SDL renderer, shared by both back ends.
#include "platform/render.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/platform.h"

// The two row loops of the direct draws are worth vectorising (clang does
// so at every optimising level already).
#if defined(__GNUC__) && !defined(__clang__)
#define ROW_LOOP __attribute__((optimize("tree-vectorize")))
#else
#define ROW_LOOP
#endif

namespace plat {

extern const unsigned char kFont8x16[95][16];

namespace {

// Largest picture side we keep (decoding stops there as well).
constexpr int kMaxSide = 16384;
// Scaled draws larger than this on a side are not drawn.
constexpr int kMaxScaled = 1 << 16;

bool on_screen(long long x, long long y, long long w, long long h) {
  return w > 0 && h > 0 && x < kScreenW && y < kScreenH && x + w > 0 && y + h > 0;
}

// Applies the load flags: masked pictures without alpha get black cut out;
// alpha is cut hard at one half, as every draw takes it.
void apply_flags(Image& img, int flags) {
  if (flags == -1) flags = 3;  // the framework's default flags
  const bool masked = (flags & kFlagMasked) != 0;
  for (auto& p : img.px) {
    if (!img.has_alpha)
      p = (masked && (p & 0xFFFFFFu) == 0) ? 0u : (p | 0xFF000000u);
    else
      p = (p >> 24) >= 128 ? (p | 0xFF000000u) : (p & 0xFFFFFFu);
  }
}

}  // namespace

bool load_image(const std::string& path, int flags, Image& img) {
  std::vector<unsigned char> bytes;
  if (!read_all(path, bytes)) return false;
  Image got;
  if (!decode_png(bytes, got) || got.w <= 0 || got.h <= 0) return false;
  apply_flags(got, flags);
  img = std::move(got);
  return true;
}

Canvas::~Canvas() { drop_textures(); }

void Canvas::attach(SDL_Renderer* r) {
  drop_textures();
  ren_ = r;
  if (font_.img.px.empty()) {
    font_.cw = 8, font_.ch = 16, font_.first = 0, font_.count = 95, font_.per_row = 95;
    font_.img.w = 95 * 8, font_.img.h = 16, font_.img.has_alpha = true;
    font_.img.px.assign(static_cast<size_t>(font_.img.w) * font_.img.h, 0u);
    for (int c = 0; c < 95; ++c)
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 8; ++col)
          if (kFont8x16[c][row] & (0x80 >> col))
            font_.img.px[static_cast<size_t>(row) * font_.img.w + c * 8 + col] = 0xFFFFFFFFu;
  }
}

void Canvas::drop_textures() {
  for (auto& p : pics_)
    if (p->tex) SDL_DestroyTexture(p->tex), p->tex = nullptr, p->stale = true;
  if (font_.tex) SDL_DestroyTexture(font_.tex), font_.tex = nullptr, font_.stale = true;
}

const Picture* Canvas::find(int handle) const {
  if (handle <= 0 || handle > static_cast<int>(pics_.size())) return nullptr;
  return pics_[static_cast<size_t>(handle) - 1].get();
}

Picture* Canvas::find(int handle) {
  return const_cast<Picture*>(static_cast<const Canvas*>(this)->find(handle));
}

int Canvas::add(std::unique_ptr<Picture> p) {
  pics_.push_back(std::move(p));
  return static_cast<int>(pics_.size());
}

int Canvas::load_picture(const std::string& path, int flags) {
  auto p = std::make_unique<Picture>();
  if (!load_image(path, flags, p->img)) return 0;
  p->cw = p->img.w, p->ch = p->img.h, p->first = 0, p->count = 1, p->per_row = 1;
  return add(std::move(p));
}

int Canvas::load_strip(const std::string& path, int cw, int ch, int first, int count, int flags) {
  if (cw <= 0 || ch <= 0 || first < 0 || count <= 0) return 0;
  auto p = std::make_unique<Picture>();
  if (!load_image(path, flags, p->img)) return 0;
  const long long per_row = p->img.w / cw, rows = p->img.h / ch;
  if (static_cast<long long>(first) + count > per_row * rows) return 0;
  p->cw = cw, p->ch = ch, p->first = first, p->count = count;
  p->per_row = static_cast<int>(per_row);
  return add(std::move(p));
}

int Canvas::create_picture(int w, int h, int frames) {
  if (w <= 0 || h <= 0 || frames <= 0 || w > kMaxSide || h > kMaxSide) return 0;
  const int per_row = std::min(frames, std::max(1, kMaxSide / w));
  const long long rows = (static_cast<long long>(frames) + per_row - 1) / per_row;
  if (rows * h > kMaxSide) return 0;
  auto p = std::make_unique<Picture>();
  p->img.w = per_row * w, p->img.h = static_cast<int>(rows) * h, p->img.has_alpha = true;
  p->img.px.assign(static_cast<size_t>(p->img.w) * p->img.h, 0u);
  p->cw = w, p->ch = h, p->first = 0, p->count = frames, p->per_row = per_row;
  return add(std::move(p));
}

void Canvas::grab(int handle, int x, int y, int frame) {
  Picture* p = find(handle);
  if (!p || !ren_ || frame < 0 || frame >= p->count) return;
  // The part of the rectangle that lies on the screen.
  const long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(x) + p->cw, kScreenW);
  const long long y1 = std::min<long long>(static_cast<long long>(y) + p->ch, kScreenH);
  std::vector<std::uint32_t> buf;
  SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0)};
  const bool any = x1 > x0 && y1 > y0;
  if (any) {
    buf.resize(static_cast<size_t>(r.w) * r.h);
    if (SDL_RenderReadPixels(ren_, &r, SDL_PIXELFORMAT_ARGB8888, buf.data(), r.w * 4) != 0)
      return;
  }
  const int cell = p->first + frame;
  const int ox = (cell % p->per_row) * p->cw, oy = (cell / p->per_row) * p->ch;
  for (int j = 0; j < p->ch; ++j) {
    std::uint32_t* out = &p->img.px[static_cast<size_t>(oy + j) * p->img.w + ox];
    const long long sy = static_cast<long long>(y) + j;
    for (int i = 0; i < p->cw; ++i) {
      const long long sx = static_cast<long long>(x) + i;
      if (any && sx >= x0 && sx < x1 && sy >= y0 && sy < y1) {
        // Created pictures are masked: pure black comes out transparent.
        const std::uint32_t v = buf[static_cast<size_t>(sy - y0) * r.w + static_cast<size_t>(sx - x0)];
        out[i] = (v & 0xFFFFFFu) == 0 ? 0u : v | 0xFF000000u;
      } else
        out[i] = 0;  // off the screen: nothing to take
    }
  }
  p->stale = true;
  p->spans_stale = true;
}

SDL_Texture* Canvas::texture(Picture& p) {
  if (!ren_) return nullptr;
  if (!p.tex) {
    p.tex = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.img.w,
                              p.img.h);
    if (!p.tex) return nullptr;
    SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);  // alpha is only ever 0 or 255
    SDL_SetTextureScaleMode(p.tex, SDL_ScaleModeNearest);
    p.stale = true;
  }
  if (p.stale) {
    if (SDL_UpdateTexture(p.tex, nullptr, p.img.px.data(), p.img.w * 4) != 0) return nullptr;
    p.stale = false;
  }
  return p.tex;
}

void Canvas::copy(Picture& p, int frame, const SDL_Rect& dst) {
  SDL_Texture* t = texture(p);
  if (!t) return;
  const int cell = p.first + frame;
  const SDL_Rect src{(cell % p.per_row) * p.cw, (cell / p.per_row) * p.ch, p.cw, p.ch};
  SDL_RenderCopy(ren_, t, &src, &dst);
}

// One row of a draw into the direct surface. Every picture's alpha is 0 or
// 255 (cut at load, at creation and at a grab), and blending such a pixel
// over an xRGB pixel keeps the destination for 0 and for 255 takes the
// source colour under the destination's own top byte; the mask from the
// alpha's top bit does the same without a branch.
ROW_LOOP
static void masked_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t m = static_cast<std::uint32_t>(static_cast<std::int32_t>(s[i]) >> 31);
    d[i] = (d[i] & (~m | 0xFF000000u)) | (s[i] & m & 0x00FFFFFFu);
  }
}

// A run of opaque pixels: the colour alone, the surface's unused top byte
// being 0 everywhere (the clear writes 0 and no draw changes it).
ROW_LOOP
static void opaque_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  for (int i = 0; i < n; ++i) d[i] = s[i] & 0x00FFFFFFu;
}

// Runs of opaque pixels closer than this are drawn as one.
constexpr int kSpanGap = 8;

static void make_spans(Picture& p) {
  const int cells = p.first + p.count;
  p.spans.clear();
  p.row_first.assign(static_cast<size_t>(cells) * p.ch + 1, 0u);
  for (int c = 0; c < cells; ++c) {
    const int ox = (c % p.per_row) * p.cw, oy = (c / p.per_row) * p.ch;
    for (int r = 0; r < p.ch; ++r) {
      const size_t at = static_cast<size_t>(c) * p.ch + r;
      p.row_first[at] = static_cast<std::uint32_t>(p.spans.size());
      const std::uint32_t* row = &p.img.px[static_cast<size_t>(oy + r) * p.img.w + ox];
      for (int x = 0; x < p.cw;) {
        if ((row[x] >> 31) == 0) {
          ++x;
          continue;
        }
        int end = x + 1;
        while (end < p.cw && (row[end] >> 31) != 0) ++end;
        if (p.spans.size() > p.row_first[at] && x - p.spans.back().x1 < kSpanGap)
          p.spans.back().x1 = end, p.spans.back().opaque = false;
        else
          p.spans.push_back(Picture::Span{x, end, true});
        x = end;
      }
    }
  }
  p.row_first.back() = static_cast<std::uint32_t>(p.spans.size());
  p.spans_stale = false;
}

// (x, y) is known to put part of the frame on the screen.
void Canvas::blit(Picture& p, int frame, int x, int y) {
  if (ren_) SDL_RenderFlush(ren_);
  if (p.spans_stale) make_spans(p);
  const int cell = p.first + frame;
  const int ox = (cell % p.per_row) * p.cw, oy = (cell / p.per_row) * p.ch;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + p.cw, std::min(direct_->w, kScreenW));
  const int y1 = std::min(y + p.ch, std::min(direct_->h, kScreenH));
  if (x1 <= x0) return;
  // The cell's columns [a, b) land on screen columns [x0, x1).
  const int a = x0 - x, b = x1 - x;
  auto* base = static_cast<unsigned char*>(direct_->pixels);
  for (int j = y0; j < y1; ++j) {
    const int r = j - y;
    const std::uint32_t* src = &p.img.px[static_cast<size_t>(oy + r) * p.img.w + ox];
    auto* dst = reinterpret_cast<std::uint32_t*>(base + static_cast<size_t>(j) * direct_->pitch);
    const size_t at = static_cast<size_t>(cell) * p.ch + r;
    for (std::uint32_t k = p.row_first[at]; k < p.row_first[at + 1]; ++k) {
      const Picture::Span& sp = p.spans[k];
      const int lo = std::max(sp.x0, a), hi = std::min(sp.x1, b);
      if (lo >= hi) continue;
      if (sp.opaque)
        opaque_row(dst + (x + lo), src + lo, hi - lo);
      else
        masked_row(dst + (x + lo), src + lo, hi - lo);
    }
  }
}

void Canvas::draw(int handle, int x, int y, int frame) {
  Picture* p = find(handle);
  if (!p || frame < 0 || frame >= p->count || !on_screen(x, y, p->cw, p->ch)) return;
  if (direct_)
    blit(*p, frame, x, y);
  else
    copy(*p, frame, SDL_Rect{x, y, p->cw, p->ch});
}

void Canvas::draw_scaled(int handle, int frame, int x, int y, int w, int h) {
  Picture* p = find(handle);
  if (!p || frame < 0 || frame >= p->count || w > kMaxScaled || h > kMaxScaled ||
      !on_screen(x, y, w, h))
    return;
  copy(*p, frame, SDL_Rect{x, y, w, h});
}

void Canvas::draw_text(int x, int y, const std::string& s) {
  if (!on_screen(x, y, static_cast<long long>(s.size()) * 8, 16)) return;
  for (size_t i = 0; i < s.size(); ++i) {
    const long long gx = static_cast<long long>(x) + 8 * static_cast<long long>(i);
    if (gx >= kScreenW) break;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 32 || c > 126 || gx + 8 <= 0) continue;
    if (direct_)
      blit(font_, c - 32, static_cast<int>(gx), y);
    else
      copy(font_, c - 32, SDL_Rect{static_cast<int>(gx), y, 8, 16});
  }
}

void Canvas::clear() {
  if (direct_) {
    // The renderer clears to opaque black, which an xRGB surface holds as 0.
    if (ren_) SDL_RenderFlush(ren_);
    auto* base = static_cast<unsigned char*>(direct_->pixels);
    for (int j = 0; j < direct_->h; ++j)
      std::memset(base + static_cast<size_t>(j) * direct_->pitch, 0,
                  static_cast<size_t>(direct_->w) * sizeof(std::uint32_t));
    return;
  }
  if (!ren_) return;
  SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
  SDL_RenderClear(ren_);
}

int Canvas::pic_width(int handle) const {
  const Picture* p = find(handle);
  return p ? p->cw : 0;
}
int Canvas::pic_height(int handle) const {
  const Picture* p = find(handle);
  return p ? p->ch : 0;
}
int Canvas::pic_frames(int handle) const {
  const Picture* p = find(handle);
  return p ? p->count : 0;
}

}  // namespace plat
