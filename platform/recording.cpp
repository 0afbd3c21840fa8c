// The draw log shared by every back end.
#include <string>

#include "platform/platform.h"

namespace plat {

namespace {
// What a string holds without a buffer of its own.
const std::size_t kInline = std::string().capacity();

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
  recording_ = true;
  make_room(current_);
  make_room(last_frame_);
}

void RecordingPlatform::add(DrawCall::Kind k, int handle, int frame, int x, int y, int w, int h) {
  current_.emplace_back(k);
  DrawCall& c = current_.back();
  c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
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
  add(DrawCall::Text, 0, 0, x, y, 0, 0);
  std::string& t = current_.back().text;
  if (s.size() > kInline && !spare_text_.empty()) {
    t = std::move(spare_text_.back());
    spare_text_.pop_back();
  }
  t.assign(s);
}

void RecordingPlatform::begin_layer() {
  layer_open_ = current_.size();
  in_layer_ = true;
}

void RecordingPlatform::end_layer() {
  if (in_layer_ && current_.size() > layer_open_) layers_.push_back(Layer{layer_open_, current_.size()});
  in_layer_ = false;
}

void RecordingPlatform::present() {
  add(DrawCall::Present, 0, 0, 0, 0, 0, 0);
  show();
  last_frame_.swap(current_);
  for (DrawCall& c : current_)
    if (c.text.capacity() > kInline) spare_text_.push_back(std::move(c.text));
  current_.clear();
  layers_.clear();
  in_layer_ = false;
}

}  // namespace plat
