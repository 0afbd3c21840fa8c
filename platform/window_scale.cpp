// Scaling by area. Along each axis the frame pixels' edges are placed on
// the window in 256ths of a window pixel (rounded once, so the weights of a
// window pixel always sum to a whole pixel and every frame pixel gets its
// share); a window pixel takes each frame pixel by the length of it that
// lies inside. The two axes are done one after the other: each frame row
// the window needs is scaled across once, then window rows blend those.
#include "platform/window_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/canvas.h"

namespace plat {

namespace {

constexpr int kWhole = 256;  // a whole window pixel, in weights

// Weighted sums of pixels, channel by channel (blue and red in rb, green
// and alpha in ga), rounded to the nearest when taken; the weights of one
// window pixel sum to 256, so no channel runs into the next.
struct Sums {
  std::uint32_t rb = 0x800080u, ga = 0x800080u;
  void add(std::uint32_t v, std::uint32_t w) {
    rb += (v & 0xFF00FFu) * w;
    ga += (v >> 8 & 0xFF00FFu) * w;
  }
  std::uint32_t pixel() const { return (rb >> 8 & 0xFF00FFu) | (ga & 0xFF00FF00u); }
};

std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t wa) {
  Sums s;
  s.add(a, wa);
  s.add(b, kWhole - wa);
  return s.pixel();
}

// Two rows blended channel by channel with one pair of weights.
void mix_rows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int n, unsigned wa) {
  int i = 0;
#if defined(__SSE2__)
  const unsigned wb = kWhole - wa;
  // Four pixels at a time, each channel widened to 16 bits (255 x 256 + 128 fits).
  const __m128i va = _mm_set1_epi16(static_cast<short>(wa)), vb = _mm_set1_epi16(static_cast<short>(wb));
  const __m128i half = _mm_set1_epi16(128), zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(x, zero), va),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(y, zero), vb));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(x, zero), va),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(y, zero), vb));
    lo = _mm_srli_epi16(_mm_add_epi16(lo, half), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, half), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) out[i] = blend(a[i], b[i], wa);
}

}  // namespace

Fit fit(int ww, int wh) {
  const double sx = static_cast<double>(ww) / kScreenW, sy = static_cast<double>(wh) / kScreenH;
  const double s = sx < sy ? sx : sy;
  const int w = static_cast<int>(std::floor(kScreenW * s)), h = static_cast<int>(std::floor(kScreenH * s));
  return Fit{w, h, (ww - w) / 2, (wh - h) / 2, s};
}

int fit_axis(int rel, int shown, double s, int n) {
  if (rel <= 0) return 0;
  if (rel >= shown - 1) return n - 1;
  const int v = static_cast<int>(std::floor(rel / s));
  return v < 0 ? 0 : v > n - 1 ? n - 1 : v;
}

void WindowScale::Axis::make(int n, int m) {
  // Where frame pixel g begins on the window, in 256ths.
  auto edge = [n, m](int g) {
    return (static_cast<std::int64_t>(g) * m * kWhole + n / 2) / n;
  };
  px.assign(static_cast<std::size_t>(m), Px{0, 0, 0, 0});
  w.clear();
  most = 1;
  copies = true;
  int g = 0;
  for (int i = 0; i < m; ++i) {
    const std::int64_t lo = static_cast<std::int64_t>(i) * kWhole, hi = lo + kWhole;
    while (edge(g + 1) <= lo) ++g;
    Px& p = px[static_cast<std::size_t>(i)];
    p.first = g;
    p.at = static_cast<std::uint32_t>(w.size());
    for (int k = g; k < n && edge(k) < hi; ++k) {
      w.push_back(static_cast<std::uint16_t>(std::min(edge(k + 1), hi) - std::max(edge(k), lo)));
      ++p.taps;
    }
    p.w0 = w[p.at];
    most = std::max<int>(most, p.taps);
    copies = copies && p.taps == 1;
  }
  pair_at.clear();
  pair_w.clear();
  if (copies || most > 2 || n < 2) return;
  for (const Px& p : px) {
    // The pair stays inside the row: a copy of its last pixel pairs it
    // with the one before.
    const bool last = p.first == n - 1;
    const std::uint16_t wa = last ? 0 : p.w0, wb = static_cast<std::uint16_t>(kWhole - wa);
    pair_at.push_back(last ? n - 2 : p.first);
    for (int k = 0; k < 8; ++k) pair_w.push_back(k < 4 ? wa : wb);
  }
}

void WindowScale::Axis::span(int a, int b, int& i0, int& i1) const {
  i0 = static_cast<int>(std::partition_point(px.begin(), px.end(), [a](const Px& p) {
                          return p.first + p.taps <= a;
                        }) - px.begin());
  i1 = static_cast<int>(std::partition_point(px.begin(), px.end(), [b](const Px& p) { return p.first < b; }) -
                        px.begin());
}

void WindowScale::Axis::line(const std::uint32_t* src, std::uint32_t* dst, int i0, int i1) const {
  const Px* p = px.data();
  if (copies) {
    if (px.size() == static_cast<std::size_t>(kScreenW) && p[0].first == 0)  // one to one
      std::memcpy(dst + i0, src + i0, static_cast<std::size_t>(i1 - i0) * sizeof(std::uint32_t));
    else
      for (int i = i0; i < i1; ++i) dst[i] = src[p[i].first];
    return;
  }
  if (!pair_at.empty()) {
    pairs(src, dst, i0, i1);
    return;
  }
  for (int i = i0; i < i1; ++i) {
    const std::uint32_t* s = src + p[i].first;
    if (p[i].taps == 1) {
      dst[i] = s[0];
      continue;
    }
    Sums sum;
    for (int k = 0; k < p[i].taps; ++k) sum.add(s[k], w[p[i].at + k]);
    dst[i] = sum.pixel();
  }
}

void WindowScale::Axis::pairs(const std::uint32_t* src, std::uint32_t* dst, int i0, int i1) const {
  int i = i0;
#if defined(__SSE2__)
  // Two window pixels at a time: each pair's channels widened to 16 bits,
  // weighted, the two halves added.
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  auto one = [&](int k) {
    const __m128i ab = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + pair_at[static_cast<std::size_t>(k)]));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&pair_w[static_cast<std::size_t>(k) * 8]));
    const __m128i x = _mm_mullo_epi16(_mm_unpacklo_epi8(ab, zero), w);
    return _mm_add_epi16(x, _mm_srli_si128(x, 8));
  };
  for (; i + 2 <= i1; i += 2) {
    const __m128i v = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(one(i), one(i + 1)), half), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(v, v));
  }
#endif
  for (; i < i1; ++i) {
    const std::uint32_t* ab = src + pair_at[static_cast<std::size_t>(i)];
    dst[i] = blend(ab[0], ab[1], pair_w[static_cast<std::size_t>(i) * 8]);
  }
}

bool WindowScale::size_for(int ww, int wh) {
  if (ww == ww_ && wh == wh_) return fit_.shown_w > 0 && fit_.shown_h > 0;
  ww_ = ww, wh_ = wh;
  fit_ = fit(ww, wh);
  if (fit_.shown_w <= 0 || fit_.shown_h <= 0) return false;
  cols_.make(kScreenW, fit_.shown_w);
  rows_.make(kScreenH, fit_.shown_h);
  lines_.assign(static_cast<std::size_t>(rows_.most) * fit_.shown_w, 0u);
  held_.assign(static_cast<std::size_t>(rows_.most), -1);
  return true;
}

void WindowScale::scale(const std::uint32_t* frame, std::uint32_t* out, int pitch, int i0, int i1, int j0,
                        int j1) {
  const int shown = fit_.shown_w;
  auto window_row = [&](int j) { return out + static_cast<std::ptrdiff_t>(j + fit_.top) * pitch + fit_.left; };
  auto frame_row = [&](int y) { return frame + static_cast<std::ptrdiff_t>(y) * kScreenW; };
  if (rows_.copies) {
    for (int j = j0; j < j1; ++j) cols_.line(frame_row(rows_.px[static_cast<std::size_t>(j)].first), window_row(j), i0, i1);
    return;
  }
  // Frame row y scaled across, made when first needed.
  std::fill(held_.begin(), held_.end(), -1);
  const int most = rows_.most;
  auto across = [&](int y) {
    std::uint32_t* l = &lines_[static_cast<std::size_t>(y % most) * shown];
    if (held_[static_cast<std::size_t>(y % most)] != y) {
      cols_.line(frame_row(y), l, i0, i1);
      held_[static_cast<std::size_t>(y % most)] = y;
    }
    return l;
  };
  for (int j = j0; j < j1; ++j) {
    const Axis::Px& p = rows_.px[static_cast<std::size_t>(j)];
    std::uint32_t* o = window_row(j);
    if (p.taps == 1) {
      std::memcpy(o + i0, across(p.first) + i0, static_cast<std::size_t>(i1 - i0) * sizeof(std::uint32_t));
    } else if (p.taps == 2) {
      const std::uint32_t* a = across(p.first);
      const std::uint32_t* b = across(p.first + 1);
      mix_rows(a + i0, b + i0, o + i0, i1 - i0, p.w0);
    } else {
      for (int k = 0; k < p.taps; ++k) across(p.first + k);  // each held at its row % most
      const std::uint16_t* w = &rows_.w[p.at];
      for (int i = i0; i < i1; ++i) {
        Sums sum;
        for (int k = 0; k < p.taps; ++k)
          sum.add(lines_[static_cast<std::size_t>((p.first + k) % most) * shown + i], w[k]);
        o[i] = sum.pixel();
      }
    }
  }
}

void WindowScale::whole(const std::uint32_t* frame, std::uint32_t* out, int pitch, int ww, int wh) {
  if (!size_for(ww, wh)) return;
  const Fit& f = fit_;
  for (int y = 0; y < wh; ++y) {
    std::uint32_t* o = out + static_cast<std::ptrdiff_t>(y) * pitch;
    if (y < f.top || y >= f.top + f.shown_h) {
      std::fill_n(o, ww, 0u);
      continue;
    }
    std::fill_n(o, f.left, 0u);
    std::fill_n(o + f.left + f.shown_w, ww - f.left - f.shown_w, 0u);
  }
  scale(frame, out, pitch, 0, f.shown_w, 0, f.shown_h);
}

Rect WindowScale::part(const std::uint32_t* frame, std::uint32_t* out, int pitch, int ww, int wh, const Rect& r) {
  if (!size_for(ww, wh) || r.empty()) return Rect{};
  int i0, i1, j0, j1;
  cols_.span(r.x0, r.x1, i0, i1);
  rows_.span(r.y0, r.y1, j0, j1);
  if (i0 >= i1 || j0 >= j1) return Rect{};
  scale(frame, out, pitch, i0, i1, j0, j1);
  return Rect{fit_.left + i0, fit_.top + j0, fit_.left + i1, fit_.top + j1};
}

}  // namespace plat
