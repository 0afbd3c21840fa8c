// The real back end: a full-screen SDL window showing the 1024 x 768 frame
// the compositor made, scaled to the desktop by area (platform/window_scale).
// Only the tiles of the frame that changed go to the window surface, and
// nothing when none did; the loop is paced at 60 frames a second, as the
// window surface cannot wait for the display.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas.h"
#include "platform/compositor.h"
#include "platform/input_records.h"
#include "platform/pacing.h"
#include "platform/platform.h"
#include "platform/sdl_input.h"
#include "platform/window_scale.h"

namespace plat {

namespace {

constexpr int kFrameHz = 60;

bool is_xrgb(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
}

class SdlPlatform;
SdlPlatform* g_window = nullptr;  // the one window, for read_window

class SdlPlatform : public PumpedInput<ComposingPlatform> {
 public:
  explicit SdlPlatform(SDL_Window* w) : win_(w) {
    SdlInput::listen();
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_SetWindowGrab(win_, SDL_TRUE);  // the pointer stays on this screen
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win_, &ww, &wh);
    SDL_WarpMouseInWindow(win_, ww / 2, wh / 2);
  }

  ~SdlPlatform() override {
    if (g_window == this) g_window = nullptr;
    if (convert_) SDL_FreeSurface(convert_);
    SDL_DestroyWindow(win_);
    SDL_Quit();
  }

  // The screen is black from here until the first frame is shown.
  bool open_display(int, int, int, int) override {
    upload(nullptr);
    return true;
  }

  void wait_tick() override {
    pump();
    SDL_Delay(1);
  }
  bool quit_requested() const override { return quit_; }

  // What the window shows, 0xRRGGBB, row by row.
  bool read_window(std::vector<std::uint32_t>& out, int& w, int& h) {
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    if (!s || s->format->BytesPerPixel != 4) return false;
    w = s->w, h = s->h;
    out.resize(static_cast<size_t>(w) * h);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) +
                                                              static_cast<size_t>(y) * s->pitch);
      for (int x = 0; x < w; ++x) {
        Uint8 r, g, b;
        SDL_GetRGB(row[x], s->format, &r, &g, &b);
        out[static_cast<size_t>(y) * w + x] = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
      }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
  }

 private:
  void compose_and_show() override {
    const bool changed = compose_frame();
    pace();
    if (window_stale_)
      upload(nullptr);
    else if (changed)
      upload(&damage());
    pump();
  }

  // Puts the frame on the window surface, scaled by area when the window is
  // not 1024 x 768, with black bars around it: all of it, or only the tiles
  // of `part`.
  void upload(const TileMask* part) {
    SDL_Surface* ws = SDL_GetWindowSurface(win_);
    if (!ws) return;
    SDL_Surface* s = ws;
    if (!is_xrgb(ws)) {
      if (convert_ && (convert_->w != ws->w || convert_->h != ws->h)) SDL_FreeSurface(convert_), convert_ = nullptr;
      if (!convert_) convert_ = SDL_CreateRGBSurfaceWithFormat(0, ws->w, ws->h, 32, SDL_PIXELFORMAT_RGB888);
      if (!convert_) return;
      s = convert_;
    }
    if (part && part->all()) part = nullptr;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    int n = 0;
    if (!part) {
      scale_.whole(frame_.data(), px, s->pitch / 4, s->w, s->h);
      rects_[n++] = SDL_Rect{0, 0, s->w, s->h};
    } else {
      part->each_rect([&](const Rect& r) {
        const Rect w = scale_.part(frame_.data(), px, s->pitch / 4, s->w, s->h, r);
        if (!w.empty()) rects_[n++] = SDL_Rect{w.x0, w.y0, w.x1 - w.x0, w.y1 - w.y0};
      });
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (s != ws)
      for (int i = 0; i < n; ++i) {
        SDL_Rect r = rects_[i];
        SDL_BlitSurface(s, &rects_[i], ws, &r);
      }
    if (n > 0) SDL_UpdateWindowSurfaceRects(win_, rects_, n);
    window_stale_ = false;
  }

  // Takes in the events at hand, each input event in its place.
  void pump() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      feed_.take(e, input_);
      switch (e.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
            window_stale_ = true;  // the window's pixels are to be put there again
          break;
        case SDL_MOUSEMOTION:
          seen_mouse_ = true;
          break;
        default:
          break;
      }
    }
    int wx = 0, wy = 0;
    SdlInput::settle(input_, SDL_GetMouseState(&wx, &wy));
    if (seen_mouse_) to_screen(wx, wy);
  }

  void to_screen(int wx, int wy) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return;
    const Fit f = fit(ww, wh);
    input_.move_to(fit_axis(wx - f.left, f.shown_w, f.s, kScreenW), fit_axis(wy - f.top, f.shown_h, f.s, kScreenH));
  }

  // Sleeps until the frame's slot.
  void pace() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    slot_ = frame_slot(slot_, now, freq / kFrameHz);
    while (now < slot_) {
      const Uint64 ms = (slot_ - now) * 1000 / freq;
      SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 1);
      now = SDL_GetPerformanceCounter();
    }
  }

  SDL_Window* win_;
  SDL_Surface* convert_ = nullptr;  // the frame in the screen's format, where it is not xRGB
  WindowScale scale_;  // the frame's pixels to the window's
  // The window rectangles an upload changed (no more than the tiles).
  SDL_Rect rects_[TileMask::kCols * TileMask::kRows];
  bool quit_ = false, seen_mouse_ = false, window_stale_ = true;
  SdlInput feed_;
  Uint64 slot_ = 0;  // when the last frame was shown
};

}  // namespace

std::unique_ptr<Platform> make_sdl_platform() {
  // The frame is composed here; the window surface is to be plain memory
  // the X server (or whatever shows it) copies, not a GPU texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // Made as large as the desktop from the start, so the window covers it
  // even where nothing grants the full-screen request (no window manager).
  SDL_DisplayMode desk;
  int w = kScreenW, h = kScreenH;
  if (SDL_GetDesktopDisplayMode(0, &desk) == 0 && desk.w > 0 && desk.h > 0) w = desk.w, h = desk.h;
  SDL_Window* win = SDL_CreateWindow("Skirmora", 0, 0, w, h, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!win) {
    SDL_Quit();
    return nullptr;
  }
  auto p = std::make_unique<SdlPlatform>(win);
  g_window = p.get();
  return p;
}

bool read_window(const Platform& window, std::vector<std::uint32_t>& out, int& w, int& h) {
  if (&window != g_window || !g_window) return false;
  return g_window->read_window(out, w, h);
}

}  // namespace plat
