// The draw log shared by every back end. A frame that draws what the last
// one drew is only compared, call by call, with the last frame's list; its
// calls are written out from the first one that differs.
#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace plat {

namespace {
// What a string holds without a buffer of its own.
const std::size_t kInline = std::string().capacity();

bool same_call(const DrawCall& c, DrawCall::Kind k, int handle, int frame, int x, int y, int w,
               int h) {
  return c.kind == k && c.handle == handle && c.frame == frame && c.x == x && c.y == y && c.w == w &&
         c.h == h;
}
// The busiest frames (a whole map of chits and marks) make some thousands
// of calls. Both lists are given room for that many from the start, their
// memory already touched, so that no frame waits while a list grows.
constexpr std::size_t kFrameCalls = 8192;
void make_room(std::vector<DrawCall>& v) {
  v.resize(kFrameCalls);
  v.clear();
}
}  // namespace

RecordingPlatform::RecordingPlatform() {
  repeating_ = true;
  make_room(current_);
  make_room(last_frame_);
}

DrawCall& RecordingPlatform::push() {
  current_.emplace_back();
  return current_.back();
}

void RecordingPlatform::copy_call(const DrawCall& o) {
  DrawCall& c = push();
  c.kind = o.kind, c.handle = o.handle, c.frame = o.frame, c.x = o.x, c.y = o.y, c.w = o.w, c.h = o.h;
  if (o.text.size() > kInline && !spare_text_.empty()) {
    c.text = std::move(spare_text_.back());
    spare_text_.pop_back();
  }
  c.text.assign(o.text);
  if (c.text.capacity() > kInline) ++long_texts_;
}

void RecordingPlatform::write_out() {
  if (!repeating_) return;
  repeating_ = false;
  differs_at_ = same_;
  for (std::size_t i = 0; i < same_; ++i) copy_call(last_frame_[i]);
}

void RecordingPlatform::add(DrawCall::Kind k, int handle, int frame, int x, int y, int w, int h) {
  if (in_layer_) {
    DrawCall& c = layer_.emplace_back(k);
    c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
    return;
  }
  if (k == DrawCall::Layer) marks_now_.push_back(handle);
  if (repeating_) {
    if (same_ < last_frame_.size() && last_frame_[same_].text.empty() &&
        same_call(last_frame_[same_], k, handle, frame, x, y, w, h)) {
      ++same_;
      return;
    }
    write_out();
  }
  DrawCall& c = push();
  c.kind = k, c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
}

void RecordingPlatform::clear() { add(DrawCall::Clear, 0, 0, 0, 0, 0, 0); }

void RecordingPlatform::draw(int handle, int x, int y, int frame) {
  add(DrawCall::Picture, handle, frame, x, y, 0, 0);
}

void RecordingPlatform::draw_scaled(int handle, int frame, int x, int y, int w, int h) {
  add(DrawCall::Scaled, handle, frame, x, y, w, h);
}

void RecordingPlatform::draw_text(int x, int y, const std::string& s) { draw_line(x, y, s); }

void RecordingPlatform::draw_line(int x, int y, std::string_view s) {
  if (in_layer_) {
    add(DrawCall::Text, 0, 0, x, y, 0, 0);
    layer_.back().text.assign(s);
    return;
  }
  if (repeating_) {
    if (same_ < last_frame_.size() && last_frame_[same_].text == s &&
        same_call(last_frame_[same_], DrawCall::Text, 0, 0, x, y, 0, 0)) {
      ++same_;
      return;
    }
    write_out();
  }
  add(DrawCall::Text, 0, 0, x, y, 0, 0);
  std::string& t = current_.back().text;
  if (s.size() > kInline && !spare_text_.empty()) {
    t = std::move(spare_text_.back());
    spare_text_.pop_back();
  }
  t.assign(s);
  if (t.capacity() > kInline) ++long_texts_;
}

void RecordingPlatform::begin_layer() {
  layer_.clear();
  in_layer_ = true;
}

std::uint64_t RecordingPlatform::end_layer() {
  if (!in_layer_) return 0;
  in_layer_ = false;
  if (layer_.empty()) return 0;
  KeptLayer* k = nullptr;
  for (KeptLayer& l : kept_layers_)
    if (l.mark != 0 && l.calls == layer_) k = &l;
  if (!k) {
    // A free place, else the one not shown that was used longest ago.
    for (KeptLayer& l : kept_layers_)
      if (!l.shown && (!k || l.mark == 0 || (k->mark != 0 && l.used < k->used))) k = &l;
    if (!k || (k->mark != 0 && kept_layers_.size() < kKeptLayers)) k = &kept_layers_.emplace_back();
    do marks_ = marks_ == INT_MAX ? 1 : marks_ + 1;
    while (kept_layer(marks_));
    k->mark = marks_;
    k->calls.swap(layer_);
  }
  show(*k);
  return static_cast<std::uint64_t>(k->mark);
}

// The kept layer goes into this frame as one Layer call.
void RecordingPlatform::show(KeptLayer& l) {
  l.shown = true;
  l.used = ++layer_uses_;
  add(DrawCall::Layer, l.mark, 0, 0, 0, 0, 0);
}

bool RecordingPlatform::repeat_layer(std::uint64_t mark) {
  if (in_layer_ || mark > INT_MAX) return false;
  KeptLayer* l = kept_layer(static_cast<int>(mark));
  if (l) show(*l);
  return l != nullptr;
}

RecordingPlatform::KeptLayer* RecordingPlatform::kept_layer(int mark) {
  if (mark != 0)
    for (KeptLayer& l : kept_layers_)
      if (l.mark == mark) return &l;
  return nullptr;
}

const std::vector<DrawCall>* RecordingPlatform::layer_calls(int mark) const {
  const KeptLayer* l = const_cast<RecordingPlatform*>(this)->kept_layer(mark);
  return l ? &l->calls : nullptr;
}

const std::vector<DrawCall>& RecordingPlatform::with_layers(const std::vector<DrawCall>& calls,
                                                            std::vector<DrawCall>& out) const {
  if (std::none_of(calls.begin(), calls.end(), [](const DrawCall& c) { return c.kind == DrawCall::Layer; }))
    return calls;
  out.clear();
  for (const DrawCall& c : calls) {
    const std::vector<DrawCall>* l = c.kind == DrawCall::Layer ? layer_calls(c.handle) : nullptr;
    if (l)
      out.insert(out.end(), l->begin(), l->end());
    else if (c.kind != DrawCall::Layer)
      out.push_back(c);
  }
  return out;
}

const std::vector<DrawCall>& RecordingPlatform::frame_draws() const {
  return with_layers(last_frame_, shown_log_);
}

const std::vector<DrawCall>& RecordingPlatform::current_draws() const {
  if (repeating_) const_cast<RecordingPlatform*>(this)->write_out();
  return with_layers(current_, current_log_);
}

void RecordingPlatform::restart_log() {
  if (long_texts_ != 0)
    for (DrawCall& c : current_)
      if (c.text.capacity() > kInline) spare_text_.push_back(std::move(c.text));
  long_texts_ = 0;
  current_.clear();
  layer_.clear();
  in_layer_ = false;
  repeating_ = true;
  same_ = 0;
  differs_at_ = 0;
}

void RecordingPlatform::present() {
  add(DrawCall::Present, 0, 0, 0, 0, 0, 0);
  show();
  // A frame that repeats the last one leaves the last frame's list as it is.
  if (!frame_repeats()) {
    write_out();
    last_frame_.swap(current_);
    std::swap(long_texts_, last_long_texts_);
  }
  // The layers this frame has are the ones shown now.
  for (KeptLayer& l : kept_layers_)
    l.shown = l.mark != 0 && std::find(marks_now_.begin(), marks_now_.end(), l.mark) != marks_now_.end();
  marks_now_.clear();
  restart_log();
}

}  // namespace plat
