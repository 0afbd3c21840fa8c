// The real back end: a full-screen SDL window showing a 1024 x 768 logical
// screen, drawn through an OpenGL renderer where there is one.
#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/render.h"

namespace plat {

namespace {

constexpr int kFrameHz = 60;

int driver_index(const char* name) {
  const int n = SDL_GetNumRenderDrivers();
  for (int i = 0; i < n; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, name) == 0)
      return i;
  }
  return -2;
}

class SdlPlatform : public Platform {
 public:
  SdlPlatform(SDL_Window* w, SDL_Renderer* r) : win_(w), ren_(r) {
    SDL_RenderSetLogicalSize(ren_, kScreenW, kScreenH);
    // Draw into a screen-sized texture so the back buffer is always 1024 x 768
    // pixels (grab reads it exactly); present scales it onto the window.
    if (SDL_RenderTargetSupported(ren_)) {
      target_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kScreenW, kScreenH);
      if (target_) {
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
        if (SDL_SetRenderTarget(ren_, target_) != 0) {
          SDL_DestroyTexture(target_);
          target_ = nullptr;
        }
      }
    }
    SDL_RendererInfo info;
    bool vsync = SDL_GetRendererInfo(ren_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(win_);
    const bool sixty = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 &&
                       mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
    pace_ = !(vsync && sixty);  // keep 60 frames a second when vsync can't
    canvas_.attach(ren_);
    canvas_.clear();
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_SetWindowGrab(win_, SDL_TRUE);  // the pointer stays on this screen
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win_, &ww, &wh);
    SDL_WarpMouseInWindow(win_, ww / 2, wh / 2);
  }

  ~SdlPlatform() override {
    canvas_.attach(nullptr);
    if (target_) SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(ren_);
    SDL_DestroyWindow(win_);
    SDL_Quit();
  }

  bool open_display(int, int, int, int) override { return true; }
  void clear() override { canvas_.clear(); }

  void present() override {
    if (target_) {
      SDL_SetRenderTarget(ren_, nullptr);
      SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
      SDL_RenderClear(ren_);
      SDL_RenderCopy(ren_, target_, nullptr, nullptr);
      SDL_RenderPresent(ren_);
      SDL_SetRenderTarget(ren_, target_);
    } else {
      SDL_RenderPresent(ren_);
    }
    if (pace_) pace();
    pump();
  }

  int load_picture(const std::string& path, int flags) override {
    return canvas_.load_picture(path, flags);
  }
  int load_strip(const std::string& path, int cw, int ch, int first, int count,
                 int flags) override {
    return canvas_.load_strip(path, cw, ch, first, count, flags);
  }
  int create_picture(int w, int h, int frames) override {
    return canvas_.create_picture(w, h, frames);
  }
  void grab(int handle, int x, int y, int frame) override { canvas_.grab(handle, x, y, frame); }
  void draw(int handle, int x, int y, int frame) override { canvas_.draw(handle, x, y, frame); }
  void draw_scaled(int handle, int frame, int x, int y, int w, int h) override {
    canvas_.draw_scaled(handle, frame, x, y, w, h);
  }
  int pic_width(int handle) const override { return canvas_.pic_width(handle); }
  int pic_height(int handle) const override { return canvas_.pic_height(handle); }
  int pic_frames(int handle) const override { return canvas_.pic_frames(handle); }
  void draw_text(int x, int y, const std::string& s) override { canvas_.draw_text(x, y, s); }

  int mouse_x() override {
    pump();
    return mx_;
  }
  int mouse_y() override {
    pump();
    return my_;
  }
  bool mouse_down(int button) override {
    pump();
    if (button == BUTTON_LEFT) return (buttons_ & SDL_BUTTON_LMASK) != 0;
    if (button == BUTTON_RIGHT) return (buttons_ & SDL_BUTTON_RMASK) != 0;
    return false;
  }
  int key_hits(int code) override {
    pump();
    if (code < 0 || code >= 128) return 0;
    const int n = hits_[code];
    hits_[code] = 0;
    return n;
  }
  void wait_tick() override {
    pump();
    SDL_Delay(1);
  }
  bool quit_requested() const override { return quit_; }

 private:
  void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
          break;
        case SDL_KEYDOWN:
          if (!e.key.repeat) {
            const int k = key_code(e.key.keysym.sym);
            if (k >= 0) ++hits_[k];
          }
          break;
        case SDL_MOUSEMOTION:
          seen_mouse_ = true;
          break;
        default:
          break;
      }
    }
    int wx = 0, wy = 0;
    buttons_ = SDL_GetMouseState(&wx, &wy);
    if (seen_mouse_) to_screen(wx, wy);
  }

  // Window coordinates to the 1024 x 768 screen, the way the logical size
  // letterboxes it. Clamped, and the last window pixel of the picture area
  // counts as the screen's last pixel, so every edge can be reached even
  // on a display smaller than the screen.
  void to_screen(int wx, int wy) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return;
    const double sx = static_cast<double>(ww) / kScreenW, sy = static_cast<double>(wh) / kScreenH;
    const double s = sx < sy ? sx : sy;
    mx_ = axis(wx, ww, static_cast<int>(std::floor(kScreenW * s)), s, kScreenW);
    my_ = axis(wy, wh, static_cast<int>(std::floor(kScreenH * s)), s, kScreenH);
  }
  static int axis(int w, int window, int shown, double s, int n) {
    const int rel = w - (window - shown) / 2;
    if (rel <= 0) return 0;
    if (rel >= shown - 1) return n - 1;
    const int v = static_cast<int>(std::floor(rel / s));
    return v < 0 ? 0 : v > n - 1 ? n - 1 : v;
  }

  void pace() {
    const Uint64 freq = SDL_GetPerformanceFrequency(), period = freq / kFrameHz;
    Uint64 now = SDL_GetPerformanceCounter();
    if (next_ == 0 || now > next_ + 4 * period) next_ = now;  // first frame, or fell far behind
    next_ += period;
    while (now < next_) {
      const Uint64 ms = (next_ - now) * 1000 / freq;
      SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 1);
      now = SDL_GetPerformanceCounter();
    }
  }

  SDL_Window* win_;
  SDL_Renderer* ren_;
  SDL_Texture* target_ = nullptr;
  Canvas canvas_;
  bool quit_ = false, pace_ = false, seen_mouse_ = false;
  Uint32 buttons_ = 0;
  int mx_ = kScreenW / 2, my_ = kScreenH / 2;
  int hits_[128] = {};
  Uint64 next_ = 0;
};

}  // namespace

std::unique_ptr<Platform> make_sdl_platform() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_Window* win = SDL_CreateWindow("Skirmora", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                     kScreenW, kScreenH, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!win) {
    SDL_Quit();
    return nullptr;
  }
  const Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* ren = nullptr;
  const int gl = driver_index("opengl");
  if (gl >= 0) ren = SDL_CreateRenderer(win, gl, accel);
  if (!ren) ren = SDL_CreateRenderer(win, -1, accel);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!ren) {
    SDL_DestroyWindow(win);
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<SdlPlatform>(win, ren);
}

}  // namespace plat
