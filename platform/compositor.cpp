// Composing the recorded frame: only what shows, only when it changed.
#include "platform/compositor.h"

#include <algorithm>

namespace plat {

ComposingPlatform::ComposingPlatform() : frame_(kScreenPixels, kBlack) {}

int ComposingPlatform::load_picture(const std::string& path, int flags) {
  return canvas_.load_picture(path, flags);
}

int ComposingPlatform::load_strip(const std::string& path, int cw, int ch, int first, int count,
                                  int flags) {
  return canvas_.load_strip(path, cw, ch, first, count, flags);
}

int ComposingPlatform::create_picture(int w, int h, int frames) {
  return canvas_.create_picture(w, h, frames);
}

void ComposingPlatform::grab(int handle, int x, int y, int frame) {
  flush();
  canvas_.grab(frame_.data(), handle, x, y, frame);
}

void ComposingPlatform::flush() {
  if (current_.size() == done_) return;
  compose(done_, current_.size());
  done_ = current_.size();
}

bool ComposingPlatform::skip_frame() {
  const bool drawn = done_ != 0;
  done_ = 0;
  valid_ = false;
  return drawn;
}

namespace {
constexpr Rect kScreenRect{0, 0, kScreenW, kScreenH};
}

bool ComposingPlatform::compose_frame() {
  const std::vector<DrawCall>& calls = current_;
  const std::size_t n = calls.size();
  damage_.clear();
  if (done_ != 0 || !valid_) {
    // frame_ is not the last frame's: all of the frame is drawn.
    if (done_ != 0) {
      compose(done_, n);
    } else {
      composed_with_ = canvas_.changes();
      measure(calls);
      compose_rect(kScreenRect, calls);
    }
    done_ = 0;
    valid_ = true;
    damage_.fill();
    ++composed_;
    return true;
  }
  if (!find_damage(calls)) damage_.fill();
  composed_with_ = canvas_.changes();
  if (!damage_.any()) {
    ++repeated_;
    return false;
  }
  ++composed_;
  measure(calls);
  damage_.each_rect([&](const Rect& r) { compose_rect(r, calls); });
  return true;
}

void ComposingPlatform::measure(const std::vector<DrawCall>& calls, std::size_t from) {
  boxes_.resize(calls.size());
  for (std::size_t i = from; i < calls.size(); ++i) {
    Box& b = boxes_[i];
    b.drawn = box_of(calls[i], b.r, b.solid);
    b.solid = b.drawn && b.solid;
  }
}

std::size_t ComposingPlatform::last_cover(std::size_t from, std::size_t to, const Rect& r) const {
  for (std::size_t i = to; i-- > from;)
    if (boxes_[i].solid && boxes_[i].r.contains(r)) return i;
  return to;
}

bool ComposingPlatform::find_damage(const std::vector<DrawCall>& calls) {
  // A picture whose pixels changed since the last frame was composed
  // draws other pixels with the same call.
  Diff d{8 * static_cast<long long>(calls.size()) + 4096, 0, composed_with_ != canvas_.changes()};
  return diff(last_frame_, calls, d) && damage_.count() * 4 <= TileMask::kCols * TileMask::kRows * 3;
}

bool ComposingPlatform::diff(const std::vector<DrawCall>& was, const std::vector<DrawCall>& calls, Diff& d) {
  auto same = [&](std::size_t i, std::size_t j) {
    return was[i] == calls[j] && !(d.pictures_changed && changed_after(calls[j], composed_with_));
  };
  auto mark = [&](const DrawCall& c) {
    Rect r;
    bool solid;
    if (box_of(c, r, solid)) damage_.add(r), ++d.marks;
  };
  auto gone = [&](std::size_t i) { mark(was[i]); };
  auto added = [&](std::size_t j) { mark(calls[j]); };
  std::size_t i = 0, j = 0, ie = was.size(), je = calls.size();
  while (i < ie && j < je && same(i, j)) ++i, ++j;
  while (ie > i && je > j && same(ie - 1, je - 1)) --ie, --je;
  // Between the common head and tail: matched greedily, each mismatch
  // resolved by the nearest call further on that lines the lists up again.
  constexpr std::size_t kLook = 24;
  while (i < ie && j < je) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    // The same slot's drawing made anew: only the calls that changed in it
    // change pixels.
    if (was[i].kind == DrawCall::Kept && calls[j].kind == DrawCall::Kept && was[i].handle == calls[j].handle) {
      const std::vector<DrawCall>* before = kept_calls(was[i]);
      const std::vector<DrawCall>* now = kept_calls(calls[j]);
      if (before && now) {
        if (!diff(*before, *now, d)) return false;
        ++i, ++j;
        continue;
      }
    }
    std::size_t skip_i = 0, skip_j = 0;
    for (std::size_t k = 1; k <= kLook && (i + k < ie || j + k < je); ++k) {
      d.budget -= 3;
      if (j + k < je && same(i, j + k)) {
        skip_j = k;
        break;
      }
      if (i + k < ie && same(i + k, j)) {
        skip_i = k;
        break;
      }
      if (i + k < ie && j + k < je && same(i + k, j + k)) {
        skip_i = skip_j = k;
        break;
      }
    }
    if (skip_i == 0 && skip_j == 0) skip_i = skip_j = 1;
    for (std::size_t k = 0; k < skip_i; ++k) gone(i + k);
    for (std::size_t k = 0; k < skip_j; ++k) added(j + k);
    i += skip_i, j += skip_j;
    if (d.budget < 0 || (d.marks > 64 && damage_.count() * 4 > TileMask::kCols * TileMask::kRows * 3)) return false;
  }
  for (; i < ie; ++i) gone(i);
  for (; j < je; ++j) added(j);
  return true;
}

void ComposingPlatform::compose_rect(const Rect& r, const std::vector<DrawCall>& calls) {
  const std::size_t n = calls.size();
  const Target t{frame_.data() + static_cast<std::ptrdiff_t>(r.y0) * kScreenW + r.x0, kScreenW, r.x0, r.y0, r.x1, r.y1};
  const std::size_t cover = last_cover(0, n, r);
  for (std::size_t i = cover < n ? cover : 0; i < n; ++i)
    if (boxes_[i].drawn && boxes_[i].r.meets(r)) draw_call(t, calls[i]);
}

void ComposingPlatform::compose(std::size_t from, std::size_t to) {
  if (from >= to) return;
  // The pictures as this frame's composing finds them: a frame that repeats
  // this one later is the same only if none has changed since.
  if (from == 0) composed_with_ = canvas_.changes();
  measure(current_, from);
  const std::size_t cover = last_cover(from, to, kScreenRect);
  const Target screen{frame_.data(), kScreenW, 0, 0, kScreenW, kScreenH};
  for (std::size_t i = cover < to ? cover : from; i < to; ++i)
    if (boxes_[i].drawn) draw_call(screen, current_[i]);
}

bool ComposingPlatform::box_of(const DrawCall& c, Rect& r, bool& solid) {
  if (c.kind != DrawCall::Kept) return canvas_.box(c, r, solid);
  solid = false;
  const std::vector<DrawCall>* calls = kept_calls(c);
  if (!calls) return false;
  if (c.frame != kept_generation(c.handle)) return bounds(*calls, r);  // an older drawing of the slot
  const SlotPicture& k = slot_box(c.handle, c.frame, *calls);
  r = k.box;
  return k.drawn;
}

ComposingPlatform::SlotPicture& ComposingPlatform::slot_box(int slot, int generation,
                                                            const std::vector<DrawCall>& calls) {
  SlotPicture& k = pictures_[static_cast<std::size_t>(slot)];
  if (k.boxed != generation) k.boxed = generation, k.drawn = bounds(calls, k.box);
  return k;
}

void ComposingPlatform::draw_call(const Target& t, const DrawCall& c) {
  if (c.kind != DrawCall::Kept) return canvas_.draw(t, c);
  if (const SlotPicture* k = picture_for(c)) {
    if (k->drawn) canvas_.draw_picture(t, k->pic, 0, k->box.x0, k->box.y0);
  } else if (const std::vector<DrawCall>* calls = kept_calls(c)) {
    // An older drawing of the slot, or one not composed yet: drawn call by
    // call.
    for (const DrawCall& d : *calls) canvas_.draw(t, d);
  }
}

bool ComposingPlatform::changed_after(const DrawCall& c, std::uint64_t since) {
  if (c.kind != DrawCall::Kept) return canvas_.changed_after(c, since);
  const std::vector<DrawCall>* calls = kept_calls(c);
  return calls && std::any_of(calls->begin(), calls->end(),
                              [&](const DrawCall& d) { return canvas_.changed_after(d, since); });
}

const ComposingPlatform::SlotPicture* ComposingPlatform::picture_for(const DrawCall& c) {
  if (c.kind != DrawCall::Kept || c.handle < 0 || c.handle >= kKeptSlots || c.frame != kept_generation(c.handle))
    return nullptr;
  const std::vector<DrawCall>* calls = kept_calls(c);
  if (!calls) return nullptr;
  SlotPicture& k = slot_box(c.handle, c.frame, *calls);
  // Made for another drawing, or a picture the drawing draws changed since
  // it was made: the kept pixels are old.
  const bool fresh =
      k.generation == c.frame &&
      (k.built == canvas_.changes() ||
       std::none_of(calls->begin(), calls->end(), [&](const DrawCall& d) { return canvas_.changed_after(d, k.built); }));
  if (fresh) return &k;
  // A drawing made anew is drawn call by call in the frame it first shows
  // in, and composed only when a later frame draws it again: one made anew
  // every frame (the map changing under its minimap) is never composed
  // whole, only where its calls changed.
  if (k.generation != c.frame && (k.met != c.frame || k.met_in == frames())) {
    k.met = c.frame;
    k.met_in = frames();
    return nullptr;
  }
  k.generation = c.frame;
  build(k, *calls);
  return &k;
}

bool ComposingPlatform::bounds(const std::vector<DrawCall>& calls, Rect& out) {
  Rect u{kScreenW, kScreenH, 0, 0};
  for (const DrawCall& c : calls) {
    Rect r;
    bool solid;
    if (!canvas_.box(c, r, solid)) continue;
    u = Rect{std::min(u.x0, r.x0), std::min(u.y0, r.y0), std::max(u.x1, r.x1), std::max(u.y1, r.y1)};
  }
  out = u;
  return !u.empty();
}

void ComposingPlatform::build(SlotPicture& k, const std::vector<DrawCall>& calls) {
  k.built = canvas_.changes();
  if (!k.drawn) return;
  const Rect& r = k.box;
  const int w = r.x1 - r.x0, h = r.y1 - r.y0;
  Picture& p = k.pic;
  p.img.w = p.cw = w, p.img.h = p.ch = h, p.img.has_alpha = true;
  p.first = 0, p.count = 1, p.per_row = 1;
  p.img.px.assign(static_cast<std::size_t>(w) * h, 0u);
  const Target t{p.img.px.data(), w, r.x0, r.y0, r.x1, r.y1};
  for (const DrawCall& c : calls) canvas_.draw(t, c);
  make_spans(p);
}

}  // namespace plat
