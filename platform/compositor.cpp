// Composing the recorded frame: only what shows, only when it changed.
#include "platform/compositor.h"

#include <algorithm>
#include <cstring>

namespace plat {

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
  canvas_.grab(back_pixels(), handle, x, y, frame);
}

void ComposingPlatform::flush() {
  compose(done_, current_.size());
  done_ = current_.size();
}

bool ComposingPlatform::compose_frame() {
  const bool repeat = done_ == 0 && composed_with_ == canvas_.changes() && current_ == last_frame_;
  if (!repeat) compose(done_, current_.size());
  done_ = 0;
  ++(repeat ? repeated_ : composed_);
  return !repeat;
}

void ComposingPlatform::compose(std::size_t from, std::size_t to) {
  // The pictures as this frame's composing finds them: a frame that repeats
  // this one later is the same only if none has changed since.
  if (from == 0) composed_with_ = canvas_.changes();
  if (from >= to) return;
  // Nothing drawn before a call that covers the whole screen shows.
  std::size_t start = from;
  bool covered = false;
  for (std::size_t i = to; i-- > from;)
    if (canvas_.covers_screen(current_[i])) {
      start = i, covered = true;
      break;
    }
  if (behind_ && !covered) std::memcpy(back_, shown_, kScreenPixels * sizeof(std::uint32_t));
  behind_ = false;
  const Target screen{back_, kScreenW, 0, 0, kScreenW, kScreenH};
  std::size_t li = 0;
  for (std::size_t i = start; i < to;) {
    while (li < layers_.size() && layers_[li].begin < i) ++li;
    if (li < layers_.size() && layers_[li].begin == i && layers_[li].end <= to) {
      draw_layer(screen, layers_[li]);
      i = layers_[li].end;
      continue;
    }
    canvas_.draw(screen, current_[i]);
    ++i;
  }
}

void ComposingPlatform::draw_layer(const Target& screen, const Layer& l) {
  const auto first = current_.begin() + static_cast<std::ptrdiff_t>(l.begin);
  const auto last = current_.begin() + static_cast<std::ptrdiff_t>(l.end);
  const std::size_t n = l.end - l.begin;
  Kept* hit = nullptr;
  for (Kept& k : kept_) {
    if (k.calls.size() != n || !std::equal(k.calls.begin(), k.calls.end(), first)) continue;
    // A picture the layer draws changed since: the kept pixels are old.
    if (k.built != canvas_.changes() &&
        std::any_of(first, last, [&](const DrawCall& c) { return canvas_.changed_after(c, k.built); }))
      continue;
    hit = &k;
    break;
  }
  if (!hit) {
    hit = &*std::min_element(kept_.begin(), kept_.end(),
                             [](const Kept& a, const Kept& b) { return a.used < b.used; });
    build(*hit, l);
  }
  hit->used = ++uses_;
  if (!hit->blank) canvas_.draw_picture(screen, hit->pic, 0, hit->x, hit->y);
}

void ComposingPlatform::build(Kept& k, const Layer& l) {
  const auto first = current_.begin() + static_cast<std::ptrdiff_t>(l.begin);
  const auto last = current_.begin() + static_cast<std::ptrdiff_t>(l.end);
  k.calls.assign(first, last);
  k.built = canvas_.changes();
  int x0 = kScreenW, y0 = kScreenH, x1 = 0, y1 = 0;
  for (const DrawCall& c : k.calls) {
    int a, b, e, f;
    if (!canvas_.bounds(c, a, b, e, f)) continue;
    x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, e), y1 = std::max(y1, f);
  }
  k.blank = x0 >= x1 || y0 >= y1;
  if (k.blank) return;
  const int w = x1 - x0, h = y1 - y0;
  Picture& p = k.pic;
  p.img.w = p.cw = w, p.img.h = p.ch = h, p.img.has_alpha = true;
  p.first = 0, p.count = 1, p.per_row = 1;
  p.img.px.assign(static_cast<std::size_t>(w) * h, 0u);
  const Target t{p.img.px.data(), w, x0, y0, x1, y1};
  for (const DrawCall& c : k.calls) canvas_.draw(t, c);
  make_spans(p);
  k.x = x0, k.y = y0;
}

}  // namespace plat
