// The headless back end: real pixels from SDL's software renderer on an
// offscreen surface, input from a script, every draw call logged.
#include "platform/headless.h"

#include <cstring>

#include "platform/image.h"
#include "platform/render.h"

namespace plat {

struct HeadlessPlatform::Impl {
  // Two screen buffers, swapped at every present: the back buffer the
  // surface draws into and the presented frame.
  std::vector<std::uint32_t> buf[2];
  int back = 0;
  // Right after a present the back buffer is to hold the presented frame
  // (as a real back buffer keeps it until the next clear), but the copy is
  // made only when something reads or draws before that clear.
  bool behind = false;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* ren = nullptr;
  Canvas canvas;

  const std::vector<std::uint32_t>& shown() const { return buf[1 - back]; }
  void catch_up() {
    if (!behind) return;
    behind = false;
    std::memcpy(buf[back].data(), buf[1 - back].data(), buf[back].size() * sizeof(std::uint32_t));
  }
  std::uint32_t at(int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
    catch_up();
    if (ren) SDL_RenderFlush(ren);
    return buf[back][static_cast<size_t>(y) * kScreenW + x] & 0xFFFFFFu;
  }
  void swap() {
    if (ren) SDL_RenderFlush(ren);
    if (behind) return;  // nothing drawn since the last present: the same frame again
    back = 1 - back;
    if (surface) surface->pixels = buf[back].data();
    behind = true;
  }
};

HeadlessPlatform::HeadlessPlatform() : impl_(new Impl) {
  recording_ = true;
  for (auto& b : impl_->buf) b.assign(static_cast<size_t>(kScreenW) * kScreenH, 0u);
  impl_->surface = SDL_CreateRGBSurfaceWithFormatFrom(impl_->buf[0].data(), kScreenW, kScreenH, 32,
                                                      kScreenW * 4, SDL_PIXELFORMAT_RGB888);
  if (impl_->surface) impl_->ren = SDL_CreateSoftwareRenderer(impl_->surface);
  impl_->canvas.attach(impl_->ren);
  if (impl_->ren) impl_->canvas.set_direct(impl_->surface);
}

HeadlessPlatform::~HeadlessPlatform() {
  impl_->canvas.attach(nullptr);
  if (impl_->ren) SDL_DestroyRenderer(impl_->ren);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  delete impl_;
}

void HeadlessPlatform::set_direct_drawing(bool on) {
  impl_->canvas.set_direct(on && impl_->ren ? impl_->surface : nullptr);
}

// ---------------------------------------------------------------- script
void HeadlessPlatform::move(int x, int y, int frame) {
  ScriptEvent e{ScriptEvent::Move};
  e.x = x, e.y = y, e.frame = frame;
  push(e);
}
void HeadlessPlatform::press(int button, int frame) {
  ScriptEvent e{ScriptEvent::Down};
  e.button = button, e.frame = frame;
  push(e);
}
void HeadlessPlatform::release(int button, int frame, int pumps) {
  ScriptEvent e{ScriptEvent::Up};
  e.button = button, e.frame = frame, e.pumps = pumps;
  push(e);
}
void HeadlessPlatform::click(int x, int y, int button, int frame) {
  ScriptEvent m{ScriptEvent::Move};
  m.x = x, m.y = y, m.frame = frame, m.own_frame = true;
  push(m);
  press(button, frame);
  ScriptEvent e{ScriptEvent::Up};
  e.button = button, e.frame = frame, e.pumps = 1, e.at_wait = true;
  push(e);
}
void HeadlessPlatform::key(int code, int frame) {
  ScriptEvent e{ScriptEvent::Key};
  e.key = code, e.frame = frame;
  push(e);
}
void HeadlessPlatform::close_window(int frame) {
  ScriptEvent e{ScriptEvent::Close};
  e.frame = frame;
  push(e);
}

void HeadlessPlatform::reset_input() {
  script_.clear();
  since_last_ = 0;
  fired_frame_ = own_frame_ = -1;
  idle_waits_ = 0;
  mx_ = 512, my_ = 384;
  left_ = right_ = quit_ = false;
  for (int& h : hits_) h = 0;
}

void HeadlessPlatform::apply(const ScriptEvent& e) {
  switch (e.type) {
    case ScriptEvent::Move:
      mx_ = e.x < 0 ? 0 : e.x > kScreenW - 1 ? kScreenW - 1 : e.x;
      my_ = e.y < 0 ? 0 : e.y > kScreenH - 1 ? kScreenH - 1 : e.y;
      break;
    case ScriptEvent::Down:
    case ScriptEvent::Up:
      if (e.button == BUTTON_LEFT) left_ = e.type == ScriptEvent::Down;
      if (e.button == BUTTON_RIGHT) right_ = e.type == ScriptEvent::Down;
      break;
    case ScriptEvent::Key:
      if (e.key >= 0 && e.key < 128) ++hits_[e.key];
      break;
    case ScriptEvent::Close:
      quit_ = true;
      break;
  }
}

void HeadlessPlatform::pump(bool in_wait) {
  ++pumps_;
  ++since_last_;
  while (!script_.empty()) {
    const ScriptEvent& e = script_.front();
    if (frames_ < e.frame || since_last_ < e.pumps) break;
    if (e.at_wait && !in_wait && frames_ <= fired_frame_) break;
    if (e.own_frame && frames_ <= own_frame_) break;
    if (e.own_frame) own_frame_ = frames_;
    apply(e);
    script_.pop_front();
    since_last_ = 0;
    fired_frame_ = frames_;
    idle_waits_ = 0;
  }
}

int HeadlessPlatform::mouse_x() {
  pump();
  return mx_;
}
int HeadlessPlatform::mouse_y() {
  pump();
  return my_;
}
bool HeadlessPlatform::mouse_down(int button) {
  pump();
  return button == BUTTON_LEFT ? left_ : button == BUTTON_RIGHT ? right_ : false;
}
int HeadlessPlatform::key_hits(int code) {
  pump();
  if (code < 0 || code >= 128) return 0;
  const int n = hits_[code];
  hits_[code] = 0;
  return n;
}

void HeadlessPlatform::wait_tick() {
  const size_t before = script_.size();
  pump(true);
  if (script_.size() != before) return;
  // Frames do not advance inside a wait, so an event held for a later
  // frame can never end it.
  const bool stuck = script_.empty() || script_.front().frame > frames_;
  if (stuck && ++idle_waits_ > wait_budget_)
    throw ScriptExhausted("a wait polled " + std::to_string(idle_waits_) +
                          " times with no scripted input left to end it (frame " +
                          std::to_string(frames_) + ")");
}

// ---------------------------------------------------------------- display
bool HeadlessPlatform::open_display(int, int, int, int) { return impl_->ren != nullptr; }

void HeadlessPlatform::clear() {
  record(DrawCall(DrawCall::Clear));
  if (!painting_) return;
  impl_->behind = false;  // the clear overwrites it all
  impl_->canvas.clear();
}

void HeadlessPlatform::present() {
  record(DrawCall(DrawCall::Present));
  impl_->swap();
  ++frames_;
  idle_waits_ = 0;
  end_frame_log();
}

std::uint32_t HeadlessPlatform::pixel(int x, int y) const { return impl_->at(x, y); }

std::uint32_t HeadlessPlatform::presented_pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
  return impl_->shown()[static_cast<size_t>(y) * kScreenW + x] & 0xFFFFFFu;
}

bool HeadlessPlatform::save_png(const std::string& path) const {
  return write_png(path, kScreenW, kScreenH, impl_->shown(), false);  // alpha byte unused
}

// ---------------------------------------------------------------- pictures
int HeadlessPlatform::load_picture(const std::string& path, int flags) {
  return impl_->canvas.load_picture(path, flags);
}
int HeadlessPlatform::load_strip(const std::string& path, int cw, int ch, int first, int count,
                                 int flags) {
  return impl_->canvas.load_strip(path, cw, ch, first, count, flags);
}
int HeadlessPlatform::create_picture(int w, int h, int frames) {
  return impl_->canvas.create_picture(w, h, frames);
}
void HeadlessPlatform::grab(int handle, int x, int y, int frame) {
  if (!painting_) return;
  impl_->catch_up();
  impl_->canvas.grab(handle, x, y, frame);
}
void HeadlessPlatform::draw(int handle, int x, int y, int frame) {
  if (recording_) {
    DrawCall c(DrawCall::Picture);
    c.handle = handle, c.x = x, c.y = y, c.frame = frame;
    record(c);
  }
  if (!painting_) return;
  impl_->catch_up();
  impl_->canvas.draw(handle, x, y, frame);
}
void HeadlessPlatform::draw_scaled(int handle, int frame, int x, int y, int w, int h) {
  if (recording_) {
    DrawCall c(DrawCall::Scaled);
    c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
    record(c);
  }
  if (!painting_) return;
  impl_->catch_up();
  impl_->canvas.draw_scaled(handle, frame, x, y, w, h);
}
int HeadlessPlatform::pic_width(int handle) const { return impl_->canvas.pic_width(handle); }
int HeadlessPlatform::pic_height(int handle) const { return impl_->canvas.pic_height(handle); }
int HeadlessPlatform::pic_frames(int handle) const { return impl_->canvas.pic_frames(handle); }
void HeadlessPlatform::draw_text(int x, int y, const std::string& s) {
  if (recording_) {
    DrawCall c(DrawCall::Text);
    c.x = x, c.y = y, c.text = s;
    record(c);
  }
  if (!painting_) return;
  impl_->catch_up();
  impl_->canvas.draw_text(x, y, s);
}

}  // namespace plat
