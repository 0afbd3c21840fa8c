// The draw log shared by every back end. A frame that draws what the last
// one drew is only compared, call by call, with the last frame's list; its
// calls are written out from the first one that differs.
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
  layer_open_ = calls_so_far();
  in_layer_ = true;
}

std::uint64_t RecordingPlatform::end_layer() {
  std::uint64_t mark = 0;
  if (in_layer_ && calls_so_far() > layer_open_) {
    mark = ++marks_;
    layers_.push_back(Layer{layer_open_, calls_so_far(), mark});
  }
  in_layer_ = false;
  return mark;
}

bool RecordingPlatform::repeat_layer(std::uint64_t mark) {
  if (mark == 0 || in_layer_) return false;
  const Layer* was = nullptr;
  for (const Layer& l : last_layers_)
    if (l.mark == mark) was = &l;
  if (!was) return false;
  // Still following the last frame call by call: the layer comes next.
  if (repeating_ && same_ == was->begin) {
    same_ = was->end;
    layers_.push_back(*was);
    return true;
  }
  write_out();
  const std::size_t begin = current_.size();
  for (std::size_t i = was->begin; i < was->end; ++i) copy_call(last_frame_[i]);
  layers_.push_back(Layer{begin, current_.size(), mark});
  return true;
}

void RecordingPlatform::restart_log() {
  if (long_texts_ != 0)
    for (DrawCall& c : current_)
      if (c.text.capacity() > kInline) spare_text_.push_back(std::move(c.text));
  long_texts_ = 0;
  current_.clear();
  layers_.clear();
  in_layer_ = false;
  repeating_ = true;
  same_ = 0;
  differs_at_ = 0;
}

void RecordingPlatform::present() {
  add(DrawCall::Present, 0, 0, 0, 0, 0, 0);
  show();
  // A frame that repeats the last one leaves the last frame's list as it
  // is; its layers, at the same places, take the marks of this frame's.
  if (!frame_repeats()) {
    write_out();
    last_frame_.swap(current_);
    std::swap(long_texts_, last_long_texts_);
  }
  last_layers_.swap(layers_);
  restart_log();
}

}  // namespace plat
