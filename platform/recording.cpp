// The draw log shared by every back end: each frame's calls written out as
// they are made, and the kept drawings, each in its slot.
#include <algorithm>
#include <string>
#include <utility>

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
  make_room(current_);
  make_room(last_frame_);
}

DrawCall& RecordingPlatform::push() {
  current_.emplace_back();
  return current_.back();
}

void RecordingPlatform::add(DrawCall::Kind k, int handle, int frame, int x, int y, int w, int h) {
  DrawCall& c = open_ >= 0 ? making_.emplace_back() : push();
  c.kind = k, c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
}

void RecordingPlatform::clear() { add(DrawCall::Clear, 0, 0, 0, 0, 0, 0); }

void RecordingPlatform::draw(int handle, int x, int y, int frame) {
  add(DrawCall::Blit, handle, frame, x, y, 0, 0);
}

void RecordingPlatform::draw_scaled(int handle, int frame, int x, int y, int w, int h) {
  add(DrawCall::Scaled, handle, frame, x, y, w, h);
}

void RecordingPlatform::draw_text(int x, int y, const std::string& s) { draw_line(x, y, s); }

void RecordingPlatform::draw_line(int x, int y, std::string_view s) {
  if (open_ >= 0) {
    add(DrawCall::Text, 0, 0, x, y, 0, 0);
    making_.back().text.assign(s);
    return;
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

bool RecordingPlatform::draw_kept(int slot, std::uint64_t tag) {
  if (open_ >= 0 || slot < 0 || slot >= kKeptSlots) return false;
  KeptSlot& s = slots_[slot];
  if (!s.made || s.tag != tag) return false;
  s.in_this = true;
  add(DrawCall::Kept, slot, s.generation, 0, 0, 0, 0);
  return true;
}

void RecordingPlatform::begin_kept(int slot, std::uint64_t tag) {
  end_kept();
  if (slot < 0 || slot >= kKeptSlots) return;
  making_.clear();
  open_ = slot;
  open_tag_ = tag;
}

void RecordingPlatform::end_kept() {
  if (open_ < 0) return;
  const int slot = open_;
  KeptSlot& s = slots_[slot];
  open_ = -1;
  if (!s.made || s.calls != making_) {
    const bool held = s.in_last || s.in_this;
    std::size_t same = 0;
    while (same < s.live && s.older[same].calls != making_) ++same;
    if (same < s.live) {
      // The slot's drawing of a frame that still holds it: the two trade
      // places, and the drawing keeps its generation.
      Older& o = s.older[same];
      std::swap(o.generation, s.generation);
      std::swap(o.in_last, s.in_last);
      std::swap(o.in_this, s.in_this);
      o.calls.swap(s.calls);
      if (!held) std::swap(o, s.older[--s.live]);
    } else {
      // The drawing as it was stays while a frame holds it.
      if (held) {
        if (s.live == s.older.size()) s.older.emplace_back();
        Older& o = s.older[s.live++];
        o.generation = s.generation;
        o.in_last = s.in_last, o.in_this = s.in_this;
        o.calls.swap(s.calls);
      }
      s.calls.swap(making_);
      s.generation = ++s.generations;
      s.in_last = false;
    }
    s.made = true;
  }
  s.tag = open_tag_;
  s.in_this = true;
  add(DrawCall::Kept, slot, s.generation, 0, 0, 0, 0);
}

const std::vector<DrawCall>* RecordingPlatform::kept_calls(const DrawCall& c) const {
  if (c.kind != DrawCall::Kept || c.handle < 0 || c.handle >= kKeptSlots) return nullptr;
  const KeptSlot& s = slots_[c.handle];
  if (s.made && c.frame == s.generation) return &s.calls;
  for (std::size_t i = 0; i < s.live; ++i)
    if (s.older[i].generation == c.frame) return &s.older[i].calls;
  return nullptr;
}

const std::vector<DrawCall>& RecordingPlatform::with_kept(const std::vector<DrawCall>& calls,
                                                          std::vector<DrawCall>& out) const {
  if (std::none_of(calls.begin(), calls.end(), [](const DrawCall& c) { return c.kind == DrawCall::Kept; }))
    return calls;
  out.clear();
  for (const DrawCall& c : calls) {
    const std::vector<DrawCall>* k = kept_calls(c);
    if (k)
      out.insert(out.end(), k->begin(), k->end());
    else if (c.kind != DrawCall::Kept)
      out.push_back(c);
  }
  return out;
}

const std::vector<DrawCall>& RecordingPlatform::frame_draws() const { return with_kept(last_frame_, shown_log_); }

const std::vector<DrawCall>& RecordingPlatform::current_draws() const { return with_kept(current_, current_log_); }

void RecordingPlatform::restart_log() {
  if (long_texts_ != 0)
    for (DrawCall& c : current_)
      if (c.text.capacity() > kInline) spare_text_.push_back(std::move(c.text));
  long_texts_ = 0;
  current_.clear();
  making_.clear();
  open_ = -1;
  for (KeptSlot& s : slots_) {
    s.in_this = false;
    for (std::size_t i = 0; i < s.live; ++i) s.older[i].in_this = false;
  }
}

void RecordingPlatform::present() {
  open_ = -1;  // a drawing left open ends unmade with the frame
  add(DrawCall::Present, 0, 0, 0, 0, 0, 0);
  compose_and_show();
  // What this frame holds becomes what the last frame holds; an older
  // drawing neither holds is let go.
  for (KeptSlot& s : slots_) {
    s.in_last = s.in_this;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.live; ++i) {
      Older& o = s.older[i];
      o.in_last = o.in_this;
      if (o.in_last) std::swap(o, s.older[kept++]);
    }
    s.live = kept;
  }
  last_frame_.swap(current_);
  std::swap(long_texts_, last_long_texts_);
  restart_log();
  ++frames_;
}

}  // namespace plat
