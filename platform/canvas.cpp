// The canvas: pictures and the pixel routines, shared by both back ends.
// Every picture's alpha is 0 or 255 (cut at load, at creation and at a
// grab), and drawing never blends: a pixel is either taken or left.
#include "platform/canvas.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace plat {

extern const unsigned char kFont8x16[95][16];

namespace {

// Scaled draws larger than this on a side are not drawn.
constexpr long long kMaxScaled = 65535;
// Runs of opaque pixels closer than this are drawn as one mixed run.
constexpr int kSpanGap = 8;

// All-ones where the pixel is opaque, zero where it is transparent.
inline std::uint32_t opaque_mask(std::uint32_t s) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(s) >> 31);
}

// A run with transparent pixels in it: each pixel taken by its own alpha,
// through a mask rather than a branch.
void masked_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t m = opaque_mask(s[i]);
    d[i] = (d[i] & ~m) | (s[i] & m);
  }
}

// A scaled row: source columns from the column map.
void scaled_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
                const std::int32_t* __restrict xs, int n) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t v = s[xs[i]];
    const std::uint32_t m = opaque_mask(v);
    d[i] = (d[i] & ~m) | (v & m);
  }
}
void scaled_row_solid(std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
                      const std::int32_t* __restrict xs, int n) {
  for (int i = 0; i < n; ++i) d[i] = s[xs[i]];
}

// The on-screen part of a rectangle in a target; false (and c untouched)
// when none.
bool clip(const Target& t, long long x, long long y, long long w, long long h, Rect& c) {
  const long long x0 = std::max<long long>(x, t.x0), y0 = std::max<long long>(y, t.y0);
  const long long x1 = std::min<long long>(x + w, t.x1), y1 = std::min<long long>(y + h, t.y1);
  if (w <= 0 || h <= 0 || x0 >= x1 || y0 >= y1) return false;
  c = Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
  return true;
}

const Target kScreen{nullptr, kScreenW, 0, 0, kScreenW, kScreenH};

// Nearest-pixel scaling of a frame into w x h at (x, y): destination
// column i takes source column (inc / 2 + i * inc) >> 16, inc being the
// source width over the destination width in 16.16 fixed point, and the
// same for rows; the samples do not depend on the clipping.
void draw_scaled(const Target& t, const Picture& p, int cell, long long x, long long y,
                 long long w, long long h) {
  Rect c;
  if (!clip(t, x, y, w, h, c)) return;
  const std::uint64_t incx = (static_cast<std::uint64_t>(p.cw) << 16) / static_cast<std::uint64_t>(w);
  const std::uint64_t incy = (static_cast<std::uint64_t>(p.ch) << 16) / static_cast<std::uint64_t>(h);
  std::int32_t xs[kScreenW];
  const int n = c.x1 - c.x0;
  for (int k = 0; k < n; ++k) {
    const std::uint64_t i = static_cast<std::uint64_t>(c.x0 - x + k);
    xs[k] = static_cast<std::int32_t>((incx / 2 + i * incx) >> 16);
  }
  for (int Y = c.y0; Y < c.y1; ++Y) {
    const std::uint64_t j = static_cast<std::uint64_t>(Y - y);
    const std::uint32_t* src = p.cell_row(cell, static_cast<int>((incy / 2 + j * incy) >> 16));
    if (p.solid)
      scaled_row_solid(t.at(c.x0, Y), src, xs, n);
    else
      scaled_row(t.at(c.x0, Y), src, xs, n);
  }
}

void fill(const Target& t, std::uint32_t v) {
  for (int y = t.y0; y < t.y1; ++y) std::fill_n(t.at(t.x0, y), t.x1 - t.x0, v);
}

}  // namespace

void make_spans(Picture& p) {
  const int cells = p.first + p.count;
  p.spans.clear();
  p.row_first.assign(static_cast<size_t>(cells) * p.ch + 1, 0u);
  bool solid = true;
  for (int c = 0; c < cells; ++c) {
    for (int r = 0; r < p.ch; ++r) {
      const size_t at = static_cast<size_t>(c) * p.ch + r;
      p.row_first[at] = static_cast<std::uint32_t>(p.spans.size());
      const std::uint32_t* row = p.cell_row(c, r);
      for (int x = 0; x < p.cw;) {
        if ((row[x] >> 31) == 0) {
          ++x;
          continue;
        }
        int end = x + 1;
        while (end < p.cw && (row[end] >> 31) != 0) ++end;
        if (p.spans.size() > p.row_first[at] && x - p.spans.back().x1 < kSpanGap)
          p.spans.back().x1 = end, p.spans.back().mixed = true;
        else
          p.spans.push_back(Picture::Span{x, end, false});
        x = end;
      }
      const size_t n = p.spans.size() - p.row_first[at];
      if (c >= p.first)
        solid = solid && n == 1 && p.spans.back().x0 == 0 && p.spans.back().x1 == p.cw &&
                !p.spans.back().mixed;
    }
  }
  p.row_first.back() = static_cast<std::uint32_t>(p.spans.size());
  p.solid = solid;
  p.spans_stale = false;
}

Canvas::Canvas() {
  font_.cw = 8, font_.ch = 16, font_.first = 0, font_.count = 95, font_.per_row = 95;
  font_.img.w = 95 * 8, font_.img.h = 16, font_.img.has_alpha = true;
  font_.img.px.assign(static_cast<size_t>(font_.img.w) * font_.img.h, 0u);
  for (int c = 0; c < 95; ++c)
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col)
        if (kFont8x16[c][row] & (0x80 >> col))
          font_.img.px[static_cast<size_t>(row) * font_.img.w + c * 8 + col] = 0xFFFFFFFFu;
  make_spans(font_);
}

const Picture* Canvas::find(int handle) const {
  if (handle <= 0 || handle > static_cast<int>(pics_.size())) return nullptr;
  return pics_[static_cast<size_t>(handle) - 1].get();
}

Picture* Canvas::find(int handle) {
  return const_cast<Picture*>(static_cast<const Canvas*>(this)->find(handle));
}

int Canvas::add(std::unique_ptr<Picture> p) {
  p->changed = ++changes_;
  pics_.push_back(std::move(p));
  return static_cast<int>(pics_.size());
}

Canvas::~Canvas() = default;

void Canvas::preload(const std::vector<PictureLoad>& loads) {
  ahead_.reset();
  if (!loads.empty()) ahead_ = std::make_unique<Preloader>(loads);
}

bool Canvas::load(const std::string& path, int flags, Image& img) {
  if (ahead_) {
    bool loaded = false;
    if (ahead_->take(path, flags, loaded, img)) {
      if (ahead_->all_taken()) ahead_.reset();
      return loaded;
    }
  }
  return load_image(path, flags, img);
}

int Canvas::load_picture(const std::string& path, int flags) {
  auto p = std::make_unique<Picture>();
  if (!load(path, flags, p->img)) return 0;
  p->cw = p->img.w, p->ch = p->img.h, p->first = 0, p->count = 1, p->per_row = 1;
  return add(std::move(p));
}

int Canvas::load_strip(const std::string& path, int cw, int ch, int first, int count, int flags) {
  if (cw <= 0 || ch <= 0 || first < 0 || count <= 0) return 0;
  auto p = std::make_unique<Picture>();
  if (!load(path, flags, p->img)) return 0;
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

void Canvas::grab(const std::uint32_t* screen, int handle, int x, int y, int frame) {
  Picture* p = find(handle);
  if (!p || frame < 0 || frame >= p->count) return;
  const int cell = p->first + frame;
  const int ox = (cell % p->per_row) * p->cw, oy = (cell / p->per_row) * p->ch;
  for (int j = 0; j < p->ch; ++j) {
    std::uint32_t* out = &p->img.px[static_cast<size_t>(oy + j) * p->img.w + ox];
    const long long sy = static_cast<long long>(y) + j;
    for (int i = 0; i < p->cw; ++i) {
      const long long sx = static_cast<long long>(x) + i;
      if (sx >= 0 && sx < kScreenW && sy >= 0 && sy < kScreenH) {
        // Created pictures are masked.
        out[i] = masked_pixel(screen[static_cast<size_t>(sy) * kScreenW + static_cast<size_t>(sx)]);
      } else
        out[i] = 0;  // off the screen: nothing to take
    }
  }
  p->changed = ++changes_;
  p->spans_stale = true;
}

void Canvas::draw_picture(const Target& t, const Picture& p, int frame, int x, int y) {
  assert(!p.spans_stale);
  Rect c;
  if (!clip(t, x, y, p.cw, p.ch, c)) return;
  const int cell = p.first + frame;
  // The cell's columns [a, b) land on columns [c.x0, c.x1). What the loop
  // reads of the picture and the target is read once: the pixel stores
  // could otherwise change it for all the compiler knows.
  const int a = c.x0 - x, b = c.x1 - x;
  const std::uint32_t* const src0 = p.cell_row(cell, 0);
  const std::ptrdiff_t src_pitch = p.img.w, dst_pitch = t.pitch;
  std::uint32_t* const dst0 = t.at(c.x0, c.y0);  // cell column a
  if (p.solid) {
    for (int Y = c.y0; Y < c.y1; ++Y)
      std::memcpy(dst0 + (Y - c.y0) * dst_pitch, src0 + (Y - y) * src_pitch + a,
                  static_cast<size_t>(b - a) * sizeof(std::uint32_t));
    return;
  }
  const Picture::Span* const spans = p.spans.data();
  const std::uint32_t* const row_first = p.row_first.data() + static_cast<size_t>(cell) * p.ch;
  for (int Y = c.y0; Y < c.y1; ++Y) {
    const int r = Y - y;
    const std::uint32_t* src = src0 + r * src_pitch;
    std::uint32_t* dst = dst0 + (Y - c.y0) * dst_pitch;
    for (std::uint32_t k = row_first[r], end = row_first[r + 1]; k < end; ++k) {
      const Picture::Span& sp = spans[k];
      const int lo = std::max(sp.x0, a), hi = std::min(sp.x1, b);
      if (lo >= hi) continue;
      if (sp.mixed)
        masked_row(dst + (lo - a), src + lo, hi - lo);
      else
        std::memcpy(dst + (lo - a), src + lo, static_cast<size_t>(hi - lo) * sizeof(std::uint32_t));
    }
  }
}

// A character outside 32..127 draws nothing and takes no room; 127 is a
// blank cell.
void Canvas::draw_text(const Target& t, int x, int y, std::string_view s) {
  long long gx = x;
  for (const char c : s) {
    const unsigned char ch = static_cast<unsigned char>(c);
    if (ch < 32 || ch > 127) continue;
    if (gx >= t.x1) break;
    if (ch < 127 && gx + 8 > t.x0) draw_picture(t, font_, ch - 32, static_cast<int>(gx), y);
    gx += 8;
  }
}

inline Picture* Canvas::drawn(const DrawCall& c, long long& w, long long& h) {
  Picture* p = find(c.handle);
  if (!p || c.frame < 0 || c.frame >= p->count) return nullptr;
  if (c.kind == DrawCall::Blit) {
    w = p->cw, h = p->ch;
  } else {
    if (c.w > kMaxScaled || c.h > kMaxScaled) return nullptr;
    w = c.w, h = c.h;
  }
  // The spans are made from the pixels as they are now, at the first draw
  // or measure after a change.
  if (p->spans_stale) make_spans(*p);
  return p;
}

void Canvas::draw(const Target& t, const DrawCall& c) {
  long long w = 0, h = 0;
  switch (c.kind) {
    case DrawCall::Blit:
      if (const Picture* p = drawn(c, w, h)) draw_picture(t, *p, c.frame, c.x, c.y);
      break;
    case DrawCall::Scaled:
      if (const Picture* p = drawn(c, w, h)) draw_scaled(t, *p, p->first + c.frame, c.x, c.y, w, h);
      break;
    case DrawCall::Text:
      draw_text(t, c.x, c.y, c.text);
      break;
    case DrawCall::Clear:
      fill(t, kBlack);
      break;
    case DrawCall::Present:
    case DrawCall::Kept:
      break;
  }
}

bool Canvas::box(const DrawCall& c, Rect& r, bool& solid) {
  long long w = 0, h = 0;
  solid = false;
  switch (c.kind) {
    case DrawCall::Blit:
    case DrawCall::Scaled: {
      const Picture* p = drawn(c, w, h);
      if (!p) return false;
      solid = p->solid;
      break;
    }
    case DrawCall::Text:
      w = 8 * static_cast<long long>(c.text.size()), h = 16;
      break;
    case DrawCall::Clear:
      r = Rect{0, 0, kScreenW, kScreenH};
      solid = true;
      return true;
    case DrawCall::Present:
    case DrawCall::Kept:  // drawn by the back end that keeps it
      return false;
  }
  if (!clip(kScreen, c.x, c.y, w, h, r)) return solid = false;
  return true;
}

bool Canvas::changed_after(const DrawCall& c, std::uint64_t since) const {
  if (c.kind != DrawCall::Blit && c.kind != DrawCall::Scaled) return false;
  const Picture* p = find(c.handle);
  return p && p->changed > since;
}

}  // namespace plat
