// The SDL window's input events into the input records: each event in its
// place, so that a focus change clears the presses before it and keeps the
// ones after it; a key held through the change and back is no new press.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input_records.h"
#include "platform/platform.h"
#include "platform/sdl_input.h"
// Last: under X it brings in the X headers' macros.
#include <SDL_syswm.h>

namespace {

using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event focus_gained() { return window_event(SDL_WINDOWEVENT_FOCUS_GAINED); }
SDL_Event focus_lost() { return window_event(SDL_WINDOWEVENT_FOCUS_LOST); }

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}
SDL_Event key_down(SDL_Keycode sym, bool repeat = false) { return key(SDL_KEYDOWN, sym, repeat); }

SDL_Event button(Uint32 type, Uint8 which) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}
SDL_Event down(Uint8 which) { return button(SDL_MOUSEBUTTONDOWN, which); }
SDL_Event up(Uint8 which) { return button(SDL_MOUSEBUTTONUP, which); }

bool dummy_driver() {
  const char* drv = std::getenv("SDL_VIDEODRIVER");
  return drv && std::string(drv) == "dummy";
}

// Through the window's own event handling: events pushed onto SDL's queue
// are taken in at the next query.
TEST(SdlInput, AFocusChangeClearsTheKeysBeforeItInTheQueue) {
  if (!dummy_driver()) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  auto p = plat::make_sdl_platform();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    int escape, up;
  };
  const Case kCases[] = {
      {"Escape, then the focus goes", {key_down(SDLK_ESCAPE), focus_lost()}, 0, 0},
      {"the first focus gain, then Escape", {focus_gained(), key_down(SDLK_ESCAPE)}, 1, 0},
      {"Escape, focus, Escape", {key_down(SDLK_ESCAPE), focus_gained(), key_down(SDLK_ESCAPE)}, 1, 0},
      {"Up before both changes, Up after them",
       {key_down(SDLK_UP), focus_lost(), key_down(SDLK_ESCAPE), focus_gained(), key_down(SDLK_UP)}, 0, 1},
      {"auto-repeat after the change", {key_down(SDLK_UP), focus_gained(), key_down(SDLK_UP, true)}, 0, 0},
      {"no change", {key_down(SDLK_UP), key_down(SDLK_UP, true), key_down(SDLK_UP)}, 0, 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    p->key_hits(plat::KEY_ESCAPE);  // whatever the window itself sent first
    p->key_hits(plat::KEY_UP);
    for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), c.escape);
    EXPECT_EQ(p->key_hits(plat::KEY_UP), c.up);
    EXPECT_FALSE(p->quit_requested());
  }
}

// The buttons follow their events in order: a press before a focus change
// reads up until let go and pressed anew, one after it reads down. SDL's
// buttons 1 and 3 are the game's left and right; the middle one is none.
TEST(SdlInput, ButtonsTakeTheFocusChangeInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    bool left, right;
  };
  const Case kCases[] = {
      {"left down", {down(SDL_BUTTON_LEFT)}, true, false},
      {"right down", {down(SDL_BUTTON_RIGHT)}, false, true},
      {"middle down", {down(SDL_BUTTON_MIDDLE)}, false, false},
      {"left down and up", {down(SDL_BUTTON_LEFT), up(SDL_BUTTON_LEFT)}, false, false},
      {"held through the change", {down(SDL_BUTTON_LEFT), focus_lost()}, false, false},
      {"the click that brings the window back", {focus_gained(), down(SDL_BUTTON_LEFT)}, true, false},
      {"held through, let go", {down(SDL_BUTTON_LEFT), focus_gained(), up(SDL_BUTTON_LEFT)}, false, false},
      {"held through, pressed anew",
       {down(SDL_BUTTON_LEFT), focus_gained(), up(SDL_BUTTON_LEFT), down(SDL_BUTTON_LEFT)},
       true,
       false},
      {"one held through, the other pressed after",
       {down(SDL_BUTTON_LEFT), focus_lost(), down(SDL_BUTTON_RIGHT)},
       false,
       true},
      {"the middle let go", {down(SDL_BUTTON_LEFT), focus_lost(), up(SDL_BUTTON_MIDDLE)}, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    plat::InputRecords r;
    plat::SdlInput in;
    for (const SDL_Event& e : c.events) in.take(e, r);
    EXPECT_EQ(r.button_down(BUTTON_LEFT), c.left);
    EXPECT_EQ(r.button_down(BUTTON_RIGHT), c.right);
  }
}

// After the events, SDL's own levels: a release whose event was lost does
// not leave the button down, and a level the records already hold changes
// nothing (a button held through a change stays up).
TEST(SdlInput, TheBatchEndsAtSdlsButtonLevels) {
  plat::InputRecords r;
  plat::SdlInput in;
  in.take(down(SDL_BUTTON_LEFT), r);
  in.take(down(SDL_BUTTON_RIGHT), r);
  plat::SdlInput::settle(r, SDL_BUTTON_LMASK);
  EXPECT_TRUE(r.button_down(BUTTON_LEFT));
  EXPECT_FALSE(r.button_down(BUTTON_RIGHT));
  plat::SdlInput::settle(r, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK);
  EXPECT_TRUE(r.button_down(BUTTON_RIGHT));
  in.take(focus_lost(), r);
  plat::SdlInput::settle(r, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK);
  EXPECT_FALSE(r.button_down(BUTTON_LEFT));
  EXPECT_FALSE(r.button_down(BUTTON_RIGHT));
  plat::SdlInput::settle(r, SDL_BUTTON_RMASK);
  plat::SdlInput::settle(r, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK);
  EXPECT_TRUE(r.button_down(BUTTON_LEFT)) << "let go and pressed anew";
  EXPECT_FALSE(r.button_down(BUTTON_RIGHT)) << "still held through the change";
  plat::SdlInput::settle(r, 0);
  EXPECT_FALSE(r.button_down(BUTTON_LEFT));
}

#if defined(SDL_VIDEO_DRIVER_X11)
// The X server's events as SDL hands them on, each just before SDL's own.
struct XEvents {
  std::vector<SDL_SysWMmsg> msgs = std::vector<SDL_SysWMmsg>(64);
  std::size_t n = 0;
  SDL_Event next(int type, unsigned keycode, std::vector<int> keymap = {}) {
    SDL_SysWMmsg& m = msgs.at(n++);
    m = SDL_SysWMmsg{};
    m.subsystem = SDL_SYSWM_X11;
    XEvent& x = m.msg.x11.event;
    x.type = type;
    if (type == KeymapNotify) {
      char* v = x.xkeymap.key_vector;
      std::fill(v, v + 32, 0);
      v[0] = static_cast<char>(0xFF);  // key codes 0..7 name no key
      for (int k : keymap) v[k / 8] = static_cast<char>(v[k / 8] | (1 << (k % 8)));
    } else {
      x.xkey.keycode = keycode;
    }
    SDL_Event e{};
    e.type = SDL_SYSWMEVENT;
    e.syswm.msg = &m;
    return e;
  }
};

constexpr unsigned kXEscape = 9, kXUp = 111, kXRight = 114, kXLeft = 113;

// Under X, SDL takes every key as up when the focus goes, and the keyboard's
// auto-repeat of a key still held when the focus is back then comes as a
// fresh press: as the Xvfb server does with xdotool, a key held down through
// the loss and the gain and one pressed while the window had no focus. The
// key map sent with the focus gain says which keys are down; their presses
// count again only after the window system lets them go.
TEST(SdlInput, AKeyHeldThroughAFocusChangeCountsOnlyWhenPressedAnew) {
  plat::InputRecords r;
  plat::SdlInput in;
  XEvents x;
  const std::vector<SDL_Event> events = {
      x.next(KeyPress, kXEscape), key_down(SDLK_ESCAPE),                      // counts: 1
      key(SDL_KEYUP, SDLK_ESCAPE), focus_lost(),                              // SDL lets it go
      focus_gained(), x.next(KeymapNotify, 0, {kXEscape, kXUp}),  // Escape, Up held
      x.next(KeyPress, kXEscape), key_down(SDLK_ESCAPE),                      // auto-repeat: dropped
      x.next(KeyPress, kXEscape), key_down(SDLK_ESCAPE, true),                // dropped
      x.next(KeyPress, kXUp), key_down(SDLK_UP),                              // dropped
      x.next(KeyPress, kXRight), key_down(SDLK_RIGHT),                        // a new press: 1
      x.next(KeyRelease, kXEscape), key(SDL_KEYUP, SDLK_ESCAPE),              // let go
      x.next(KeyPress, kXEscape), key_down(SDLK_ESCAPE),                      // pressed anew: 1
      x.next(KeyPress, kXUp), key_down(SDLK_UP),                              // still held: dropped
      x.next(KeyPress, kXLeft), key_down(SDLK_LEFT),                          // 1
  };
  int at = 0;
  for (const SDL_Event& e : events) {
    in.take(e, r);
    if (++at == 3) {
      EXPECT_EQ(r.take_hits(plat::KEY_ESCAPE), 1);
    }
  }
  EXPECT_EQ(r.take_hits(plat::KEY_ESCAPE), 1);
  EXPECT_EQ(r.take_hits(plat::KEY_UP), 0);
  EXPECT_EQ(r.take_hits(plat::KEY_RIGHT), 1);
  EXPECT_EQ(r.take_hits(plat::KEY_LEFT), 1);

  // Up let go while the window had no focus: the next gain's map lacks it,
  // and its press counts.
  for (const SDL_Event& e : {focus_lost(), focus_gained(), x.next(KeymapNotify, 0, {}), x.next(KeyPress, kXUp),
                             key_down(SDLK_UP)})
    in.take(e, r);
  EXPECT_EQ(r.take_hits(plat::KEY_UP), 1);

  // A key map that does not follow a focus gain (the pointer coming into
  // the window) holds nothing back; nor does a map's key whose press comes
  // with no window system's event just before it.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  for (const SDL_Event& e : {x.next(KeymapNotify, 0, {kXUp}), x.next(KeyPress, kXUp), key_down(SDLK_UP)})
    in.take(e, r);
  EXPECT_EQ(r.take_hits(plat::KEY_UP), 1);
  for (const SDL_Event& e : {focus_gained(), x.next(KeymapNotify, 0, {kXUp}), key_down(SDLK_UP),
                             x.next(KeyPress, kXUp), motion, key_down(SDLK_UP)})
    in.take(e, r);
  EXPECT_EQ(r.take_hits(plat::KEY_UP), 2);
}

// The same through the window's event handling, the window system's events
// pushed onto SDL's queue as its X back end would.
TEST(SdlInput, TheWindowDropsTheRepeatOfAKeyHeldThroughAFocusChange) {
  if (!dummy_driver()) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  auto p = plat::make_sdl_platform();
  ASSERT_NE(p, nullptr);
  p->key_hits(plat::KEY_ESCAPE);
  XEvents x;
  auto push = [](std::vector<SDL_Event> events) {
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  // The focus comes back with Escape held; its auto-repeat follows later.
  push({focus_gained(), x.next(KeymapNotify, 0, {kXEscape})});
  EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), 0);
  push({x.next(KeyPress, kXEscape), key_down(SDLK_ESCAPE)});
  EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), 0);
  push({x.next(KeyPress, kXEscape), key_down(SDLK_ESCAPE, true)});
  EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), 0);
  push({x.next(KeyRelease, kXEscape), key(SDL_KEYUP, SDLK_ESCAPE), x.next(KeyPress, kXEscape),
        key_down(SDLK_ESCAPE)});
  EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), 1);
}
#endif

}  // namespace
