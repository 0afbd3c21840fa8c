// The headless back end: real pixels from SDL's software renderer on an
// offscreen surface, input from a script, every draw call logged.
#include "platform/headless.h"

#include <cstring>

#include "platform/image.h"
#include "platform/render.h"

namespace plat {

struct HeadlessPlatform::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* ren = nullptr;
  Canvas canvas;
  std::vector<std::uint32_t> presented;  // as the surface holds them; mask to 0xRRGGBB

  std::uint32_t at(int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
    if (ren) SDL_RenderFlush(ren);
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    return row[x] & 0xFFFFFFu;
  }
  void snapshot() {
    presented.assign(static_cast<size_t>(kScreenW) * kScreenH, 0u);
    if (!surface) return;
    if (ren) SDL_RenderFlush(ren);
    for (int y = 0; y < kScreenH; ++y)
      std::memcpy(&presented[static_cast<size_t>(y) * kScreenW],
                  static_cast<const unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                  kScreenW * sizeof(std::uint32_t));
  }
};

HeadlessPlatform::HeadlessPlatform() : impl_(new Impl) {
  recording_ = true;
  impl_->surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
  if (impl_->surface) {
    SDL_FillRect(impl_->surface, nullptr, 0);
    impl_->ren = SDL_CreateSoftwareRenderer(impl_->surface);
  }
  impl_->canvas.attach(impl_->ren);
  impl_->presented.assign(static_cast<size_t>(kScreenW) * kScreenH, 0u);
}

HeadlessPlatform::~HeadlessPlatform() {
  impl_->canvas.attach(nullptr);
  if (impl_->ren) SDL_DestroyRenderer(impl_->ren);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  delete impl_;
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
  impl_->canvas.clear();
}

void HeadlessPlatform::present() {
  record(DrawCall(DrawCall::Present));
  impl_->snapshot();
  ++frames_;
  idle_waits_ = 0;
  end_frame_log();
}

std::uint32_t HeadlessPlatform::pixel(int x, int y) const { return impl_->at(x, y); }

std::uint32_t HeadlessPlatform::presented_pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
  return impl_->presented[static_cast<size_t>(y) * kScreenW + x] & 0xFFFFFFu;
}

bool HeadlessPlatform::save_png(const std::string& path) const {
  return write_png(path, kScreenW, kScreenH, impl_->presented, false);  // alpha byte unused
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
  impl_->canvas.grab(handle, x, y, frame);
}
void HeadlessPlatform::draw(int handle, int x, int y, int frame) {
  DrawCall c(DrawCall::Picture);
  c.handle = handle, c.x = x, c.y = y, c.frame = frame;
  record(c);
  impl_->canvas.draw(handle, x, y, frame);
}
void HeadlessPlatform::draw_scaled(int handle, int frame, int x, int y, int w, int h) {
  DrawCall c(DrawCall::Scaled);
  c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
  record(c);
  impl_->canvas.draw_scaled(handle, frame, x, y, w, h);
}
int HeadlessPlatform::pic_width(int handle) const { return impl_->canvas.pic_width(handle); }
int HeadlessPlatform::pic_height(int handle) const { return impl_->canvas.pic_height(handle); }
int HeadlessPlatform::pic_frames(int handle) const { return impl_->canvas.pic_frames(handle); }
void HeadlessPlatform::draw_text(int x, int y, const std::string& s) {
  DrawCall c(DrawCall::Text);
  c.x = x, c.y = y, c.text = s;
  record(c);
  impl_->canvas.draw_text(x, y, s);
}

}  // namespace plat
