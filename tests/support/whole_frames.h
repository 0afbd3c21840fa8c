// Frames composed in part against the same frames composed whole: a back
// end of each kind, the first presented pixel where two frames differ, a
// small language of hand-made frames, and the same game played on both
// back ends at once.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/shell.h"
#include "state/state.h"
#include "tests/support/run_folder.h"

namespace support {

constexpr int kAllTiles = 32 * 24;  // the screen's tiles of 32 x 32

// A back end that composes every frame whole, call by call, with no kept
// drawings: the calls read back before the present make the back buffer
// draw them all.
template <class Base = plat::HeadlessPlatform>
struct Whole : Base {
  bool draw_kept(int, std::uint64_t) override { return false; }
  void begin_kept(int, std::uint64_t) override {}
  void end_kept() override {}
  void present() override {
    (void)this->pixel(0, 0);
    Base::present();
  }
};

// Whether a frame that composed `tiles` again did so in part only: some
// tiles, not the screen.
inline bool in_part(int tiles) { return tiles > 0 && tiles < kAllTiles; }

// The back end as the game uses it, telling how many tiles each present
// composed again.
template <class Base = plat::HeadlessPlatform>
struct Partial : Base {
  void present() override {
    Base::present();
    per_frame.push_back(this->damage().count());
  }
  // Presents that composed again in part only.
  int frames_in_part() const {
    int n = 0;
    for (int t : per_frame) n += in_part(t);
    return n;
  }
  std::vector<int> per_frame;  // tiles composed again, 0 for an unchanged frame
};

// The first pixel where two frames of 0xRRGGBB differ (the top byte means
// nothing), as "x,y: a not b"; "" when none does.
inline std::string first_difference(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  if (a.size() != b.size())
    return "a frame of " + std::to_string(a.size()) + " pixels, not " + std::to_string(b.size());
  if (std::memcmp(a.data(), b.data(), a.size_bytes()) == 0) return "";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (((a[i] ^ b[i]) & 0xFFFFFFu) != 0)
      return std::to_string(i % plat::kScreenW) + "," + std::to_string(i / plat::kScreenW) + ": " +
             std::to_string(a[i] & 0xFFFFFFu) + " not " + std::to_string(b[i] & 0xFFFFFFu);
  return "";
}
// The same for the frames two back ends presented last.
inline std::string first_difference(const plat::HeadlessPlatform& a, const plat::HeadlessPlatform& b) {
  return first_difference(std::span(a.presented(), plat::kScreenPixels), std::span(b.presented(), plat::kScreenPixels));
}

// Pixels of a picture w x h, 0xAARRGGBB: the upper half `upper`, the lower
// half `lower`.
inline std::vector<std::uint32_t> halves(int w, int h, std::uint32_t upper, std::uint32_t lower) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, lower);
  std::fill(px.begin(), px.begin() + static_cast<std::ptrdiff_t>(w) * (h / 2), upper);
  return px;
}

// One call or action of a hand-made frame:
//   C clear;
//   P picture `pic` at (x, y); Q cell 1 of strip `pic` at (x, y);
//   S cell 0 of `pic` scaled to w x h at (x, y); T `text` at (x, y);
//   X a pixel read back (the frame so far is composed);
//   G a grab of the screen at (x, y) into picture `pic`;
//   B a drawing begins in the frame's next slot (0, 1, ... in turn), L one
//     in slot 9, both with tag 0; E the drawing ends;
//   R kept drawing `pic` (slot `pic` % 10, tag `pic` + 1) begins, or is
//     drawn again whole from what the back end kept of it the last time
//     (then the calls up to its E are not made);
//   K the kept drawing of layer `pic` of the layers handed in (slot `pic`,
//     tag 1), drawn again when kept, else made anew from its calls.
struct Op {
  char what = 'C';
  int pic = 0, x = 0, y = 0, w = 0, h = 0;
  const char* text = "";
};

// Makes the calls of `ops`, then presents.
inline void draw_frame(plat::HeadlessPlatform& p, const std::vector<Op>& ops,
                       std::span<const std::vector<Op>> layers = {}) {
  std::function<void(const std::vector<Op>&)> calls = [&](const std::vector<Op>& list) {
    int slot = 0;
    for (std::size_t i = 0; i < list.size(); ++i) switch (const Op& o = list[i]; o.what) {
        case 'C': p.clear(); break;
        case 'P': p.draw(o.pic, o.x, o.y, 0); break;
        case 'Q': p.draw(o.pic, o.x, o.y, 1); break;
        case 'S': p.draw_scaled(o.pic, 0, o.x, o.y, o.w, o.h); break;
        case 'T': p.draw_text(o.x, o.y, std::string(o.text)); break;
        case 'X': (void)p.pixel(o.x & 1023, o.y & 511); break;
        case 'G': p.grab(o.pic, o.x, o.y, 0); break;
        case 'B': p.begin_kept(slot++, 0); break;
        case 'L': p.begin_kept(9, 0); break;
        case 'E': p.end_kept(); break;
        case 'R': {
          const std::uint64_t tag = 1 + static_cast<std::uint64_t>(o.pic);
          if (p.draw_kept(o.pic % 10, tag)) {
            while (list[i].what != 'E') ++i;
            break;
          }
          p.begin_kept(o.pic % 10, tag);
          break;
        }
        case 'K':
          if (p.draw_kept(o.pic, 1)) break;
          p.begin_kept(o.pic, 1);
          calls(layers[static_cast<std::size_t>(o.pic)]);
          p.end_kept();
          break;
      }
  };
  calls(ops);
  p.present();
}

// The back ends of the game played twice play as a player would where a
// wait of the game finds no scripted input left to end it: the player lets
// go of the buttons, then brings the pointer back onto the middle of the
// board (off the screen edges, over a hex of the view window).
struct Player : plat::HeadlessPlatform {
  void wait_tick() override {
    if (script_done()) {
      if (mouse_down(plat::BUTTON_LEFT))
        release(plat::BUTTON_LEFT, frames());
      else if (mouse_down(plat::BUTTON_RIGHT))
        release(plat::BUTTON_RIGHT, frames());
      else if (mouse_x() != kRestX || mouse_y() != kRestY)
        move(kRestX, kRestY, frames());
    }
    HeadlessPlatform::wait_tick();
  }
  static constexpr int kRestX = 400, kRestY = 300;
};

// The same game on both back ends, the same input given to each; after
// every frame the draws and the presented pixels are the same.
struct TwoGames {
  InRunFolder here;
  Partial<Player> part;
  Whole<Player> whole;
  std::unique_ptr<sk::GameState> a, b;
  int n = 0;
  int partial_frames = 0, unchanged_frames = 0;

  explicit TwoGames(sk::Edition ed = sk::Edition::Advanced)
      : a(sk::make_state(ed, &part)), b(sk::make_state(ed, &whole)) {
    sk::startup(*a);
    sk::startup(*b);
  }
  void both(const std::function<void(sk::GameState&, plat::HeadlessPlatform&)>& f) {
    f(*a, part);
    f(*b, whole);
  }
  void move(int x, int y) {
    both([&](sk::GameState&, plat::HeadlessPlatform& p) { p.move(x, y, p.frames()); });
  }
  void click(int x, int y, int button) {
    both([&](sk::GameState&, plat::HeadlessPlatform& p) { p.click(x, y, button, p.frames()); });
  }
  void key(int code) {
    both([&](sk::GameState&, plat::HeadlessPlatform& p) { p.key(code, p.frames()); });
  }
  void press(int x, int y, int button) {
    both([&](sk::GameState&, plat::HeadlessPlatform& p) {
      p.move(x, y, p.frames());
      p.press(button, p.frames());
    });
  }
  void release(int button) {
    both([&](sk::GameState&, plat::HeadlessPlatform& p) { p.release(button, p.frames()); });
  }
  void set(const std::function<void(sk::GameState&)>& f) {
    f(*a);
    f(*b);
  }
  void frames(int k) {
    for (int i = 0; i < k; ++i, ++n) {
      sk::frame(*a);
      sk::frame(*b);
      ASSERT_EQ(part.frame_draws(), whole.frame_draws()) << "frame " << n;
      const std::string d = first_difference(part, whole);
      ASSERT_EQ(d, "") << "frame " << n << " differs at " << d;
      const int t = part.per_frame.back();
      if (in_part(t)) ++partial_frames;
      if (t == 0) ++unchanged_frames;
    }
  }
};

}  // namespace support
