// Whole played sessions: the window and the headless back end show the very
// same frames, and kept map drawings change no pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/frame_session.h"
#include "tests/support/run_folder.h"
#include "tests/support/whole_frames.h"

namespace {

struct HeadlessDriver : session::Driver {
  explicit HeadlessDriver(plat::HeadlessPlatform& p) : p(p) {}
  void move(int x, int y) override { p.move(x, y, p.frames()); }
  void key(int code) override { p.key(code, p.frames()); }
  plat::HeadlessPlatform& p;
};

// The window's input through SDL itself: the pointer warped, keys queued.
struct WindowDriver : session::Driver {
  WindowDriver() {
    for (Uint32 id = 1; id < 16 && !win; ++id) win = SDL_GetWindowFromID(id);
  }
  void move(int x, int y) override { SDL_WarpMouseInWindow(win, x, y); }
  void key(int code) override {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code == plat::KEY_RIGHT ? SDLK_RIGHT : code == plat::KEY_DOWN ? SDLK_DOWN : SDLK_UNKNOWN;
    SDL_PushEvent(&e);
  }
  SDL_Window* win = nullptr;
};

// Every frame of a session, as presented (0xRRGGBB; the top byte means
// nothing).
struct Frames {
  std::vector<std::vector<std::uint32_t>> px;
  std::vector<std::vector<plat::DrawCall>> calls;
};

Frames headless_session(plat::HeadlessPlatform& p) {
  support::InRunFolder here;
  Frames f;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  HeadlessDriver d(p);
  session::play(*g, d, [&](int) {
    f.px.emplace_back(p.presented(), p.presented() + plat::kScreenPixels);
    f.calls.push_back(p.frame_draws());
  });
  return f;
}

TEST(SdlBackEnd, WindowShowsEveryFrameTheHeadlessBackEndDraws) {
  const char* drv = std::getenv("SDL_VIDEODRIVER");
  if (!drv || std::string(drv) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  plat::HeadlessPlatform hp;
  const Frames want = headless_session(hp);
  ASSERT_GT(want.px.size(), 80u);

  support::InRunFolder here;
  auto wp = plat::make_sdl_platform();
  ASSERT_NE(wp, nullptr);
  auto g = sk::make_state(sk::Edition::Advanced, wp.get());
  WindowDriver d;
  ASSERT_NE(d.win, nullptr);
  size_t n = 0;
  std::vector<std::uint32_t> shown;
  session::play(*g, d, [&](int i) {
    ASSERT_LT(static_cast<size_t>(i), want.px.size());
    int w = 0, h = 0;
    ASSERT_TRUE(plat::read_window(*wp, shown, w, h));
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    EXPECT_EQ(wp->frame_draws(), want.calls[static_cast<size_t>(i)]) << "frame " << i;
    const std::string at = support::first_difference(shown, want.px[static_cast<size_t>(i)]);
    EXPECT_EQ(at, "") << "frame " << i << " differs at " << at;
    ++n;
  });
  EXPECT_EQ(n, want.px.size());
}

// The map drawings kept between frames against the same calls drawn one by
// one every frame, composed whole, over minimaps whose map changes under
// them.
TEST(WholeFrames, KeptMapDrawingsGiveThePixelsOfTheirCalls) {
  plat::HeadlessPlatform kept;
  support::Whole<> plain;
  const Frames a = headless_session(kept), b = headless_session(plain);
  ASSERT_EQ(a.px.size(), b.px.size());
  for (size_t i = 0; i < a.px.size(); ++i) {
    EXPECT_EQ(a.calls[i], b.calls[i]) << "frame " << i;
    const std::string at = support::first_difference(a.px[i], b.px[i]);
    EXPECT_EQ(at, "") << "frame " << i << " differs at " << at;
  }
}

}  // namespace
