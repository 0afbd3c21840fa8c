// The draw log across frames: a frame that repeats the last one's calls in
// part or whole still reads back exactly as it was drawn, texts and kept
// drawings included, however the calls before it went; and a frame whose
// calls repeat the last frame's is not composed again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "platform/null.h"
#include "tests/support/run_folder.h"

namespace {

using plat::DrawCall;
using K = DrawCall::Kind;
using Frame = std::vector<DrawCall>;

DrawCall pic(int handle, int frame, int x, int y) {
  DrawCall c(K::Blit);
  c.handle = handle, c.frame = frame, c.x = x, c.y = y;
  return c;
}
DrawCall scaled(int handle, int frame, int x, int y, int w, int h) {
  DrawCall c(K::Scaled);
  c.handle = handle, c.frame = frame, c.x = x, c.y = y, c.w = w, c.h = h;
  return c;
}
DrawCall text(int x, int y, std::string s) {
  DrawCall c(K::Text);
  c.x = x, c.y = y, c.text = std::move(s);
  return c;
}
DrawCall clear() { return DrawCall(K::Clear); }
DrawCall present() { return DrawCall(K::Present); }

std::string show(const DrawCall& c) {
  return std::to_string(c.kind) + "(" + std::to_string(c.handle) + "," + std::to_string(c.frame) + "," +
         std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.w) + "," +
         std::to_string(c.h) + ",\"" + c.text + "\")";
}
std::string show(const Frame& f) {
  std::string s;
  for (const DrawCall& c : f) s += show(c) + " ";
  return s;
}

// Makes the calls of `f` (a Present among them presents).
void play(plat::Platform& p, const Frame& f) {
  for (const DrawCall& c : f) switch (c.kind) {
      case K::Blit: p.draw(c.handle, c.x, c.y, c.frame); break;
      case K::Scaled: p.draw_scaled(c.handle, c.frame, c.x, c.y, c.w, c.h); break;
      case K::Text: p.draw_text(c.x, c.y, c.text); break;
      case K::Clear: p.clear(); break;
      case K::Present: p.present(); break;
      case K::Kept: break;
    }
}

const std::string kLong = "a text too long for the string itself, on the heap";

// Each second frame differs from the first in one thing.
struct Pair {
  const char* what;
  Frame first, second;
};

// A picture file of 3 frames of 8 x 8, one colour each; removed again at
// the end.
struct StripPng {
  StripPng() {
    path = (std::filesystem::temp_directory_path() / ("skirmora_drawlog_" + std::to_string(::getpid()) + ".png"))
               .string();
    std::vector<std::uint32_t> px(24 * 8);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | (0x402010u << (i % 24 / 8));
    EXPECT_TRUE(plat::write_png(path, 24, 8, px, true));
  }
  ~StripPng() { std::filesystem::remove(path); }
  std::string path;
};

// The headless back end with pictures 1 .. 9 loaded (3 frames each),
// telling at each present whether the frame was left as the last one.
struct Peek : plat::HeadlessPlatform {
  Peek() {
    static const StripPng strip;
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(load_strip(strip.path, 8, 8, 0, 3, 1), k);
  }
  std::vector<bool> unchanged;
  void present() override {
    const long long before = repeated_frames();
    HeadlessPlatform::present();
    unchanged.push_back(repeated_frames() > before);
  }
};

const Frame kBase = {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ab"), present()};

TEST(DrawLog, ChangedCallsReadBackAsDrawn) {
  const std::vector<Pair> pairs = {
      {"same", kBase, kBase},
      {"handle", kBase, {clear(), pic(3, 0, 10, 20), scaled(5, 1, 5, 6, 7, 8), text(1, 2, "ab"), present()}},
      {"frame", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 2, 5, 6, 7, 8), text(1, 2, "ab"), present()}},
      {"x", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 6, 6, 7, 8), text(1, 2, "ab"), present()}},
      {"y", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 7, 7, 8), text(1, 2, "ab"), present()}},
      {"w", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 8, 8), text(1, 2, "ab"), present()}},
      {"h", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 9), text(1, 2, "ab"), present()}},
      {"kind", {clear(), pic(3, 2, 10, 20), present()}, {clear(), scaled(3, 2, 10, 20, 0, 0), present()}},
      {"kind back", {clear(), scaled(3, 2, 10, 20, 0, 0), present()}, {clear(), pic(3, 2, 10, 20), present()}},
      {"text", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ac"), present()}},
      {"text place", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 3, "ab"), present()}},
      {"long text", {clear(), text(0, 0, kLong), text(0, 16, kLong), present()},
       {clear(), text(0, 0, kLong), text(0, 16, kLong + "!"), present()}},
      {"first call", kBase, {pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ab"), present()}},
      {"one more", kBase,
       {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ab"), pic(9, 0, 0, 0), present()}},
      {"one fewer", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), present()}},
      {"empty", kBase, {present()}},
  };
  for (const Pair& c : pairs) {
    Peek p;
    // First, second, second again, first again: each reads back as drawn.
    for (const Frame* f : {&c.first, &c.second, &c.second, &c.first, &c.first}) {
      play(p, *f);
      EXPECT_EQ(p.frame_draws(), *f) << c.what << ": " << show(p.frame_draws()) << "not " << show(*f);
    }
    // Only a frame like the last is left as it was.
    const bool alike = c.first == c.second;
    EXPECT_EQ(p.unchanged, (std::vector<bool>{false, alike, true, alike, true})) << c.what;
  }
}

TEST(DrawLog, CallsSoFarWhileAFrameRepeatsTheLast) {
  plat::NullPlatform p;
  const Frame f = {clear(), text(0, 0, kLong), pic(1, 0, 2, 3), text(4, 5, "short"), text(6, 7, kLong),
                   present()};
  play(p, f);
  play(p, f);
  // The next frame so far: the calls like the last frame's, then one that differs.
  play(p, {clear(), text(0, 0, kLong)});
  EXPECT_EQ(p.current_draws(), (Frame{clear(), text(0, 0, kLong)}));
  play(p, {pic(1, 0, 2, 3), text(4, 5, "short"), text(6, 7, kLong)});
  EXPECT_EQ(p.current_draws(),
            (Frame{clear(), text(0, 0, kLong), pic(1, 0, 2, 3), text(4, 5, "short"), text(6, 7, kLong)}));
  play(p, {pic(8, 0, 0, 0)});
  EXPECT_EQ(p.current_draws(), (Frame{clear(), text(0, 0, kLong), pic(1, 0, 2, 3), text(4, 5, "short"),
                                      text(6, 7, kLong), pic(8, 0, 0, 0)}));
  // The last frame reads back as it was while the next is drawn.
  EXPECT_EQ(p.frame_draws(), f);
  p.present();
  EXPECT_EQ(p.frame_draws(), (Frame{clear(), text(0, 0, kLong), pic(1, 0, 2, 3), text(4, 5, "short"),
                                    text(6, 7, kLong), pic(8, 0, 0, 0), present()}));
  EXPECT_TRUE(p.current_draws().empty());
}

// Frames of long texts that change in turn: every text reads back whole,
// whichever earlier buffer it now lives in.
TEST(DrawLog, LongTextsOverManyFrames) {
  plat::NullPlatform p;
  const std::vector<std::string> words = {kLong + " one", kLong + " two", kLong + " three", "four"};
  for (int f = 0; f < 12; ++f) {
    Frame fr = {clear()};
    for (int k = 0; k < 4; ++k) fr.push_back(text(0, 16 * k, words[static_cast<size_t>((f / 2 + k) % 4)]));
    if (f % 3 == 0) fr.push_back(text(0, 100, kLong + std::to_string(f)));
    fr.push_back(present());
    play(p, fr);
    ASSERT_EQ(p.frame_draws(), fr) << "frame " << f << ": " << show(p.frame_draws());
  }
}

TEST(DrawLog, KeptDrawingsReadBackInPlace) {
  Peek p;
  auto with_kept = [&](bool again) {
    p.clear();
    p.draw(1, 0, 0);
    if (again) {
      EXPECT_TRUE(p.draw_kept(0, 7));
    } else {
      p.begin_kept(0, 7);
      p.draw(2, 3, 4, 1);
      p.draw_text(5, 6, kLong);
      p.draw_text(7, 8, "in");
      p.draw_scaled(3, 0, 1, 2, 3, 4);
      p.end_kept();
    }
    p.draw_text(9, 9, "after");
    p.present();
  };
  const Frame want = {clear(),           pic(1, 0, 0, 0),         pic(2, 1, 3, 4), text(5, 6, kLong),
                      text(7, 8, "in"), scaled(3, 0, 1, 2, 3, 4), text(9, 9, "after"), present()};
  with_kept(false);
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  with_kept(false);  // the same calls made again: the frame is as it was
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  EXPECT_TRUE(p.unchanged.back());
  with_kept(true);
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  EXPECT_TRUE(p.unchanged.back());
  EXPECT_FALSE(p.draw_kept(0, 8));  // not under another tag
  EXPECT_FALSE(p.draw_kept(1, 7));  // nor from another slot
  // A frame without it, then one with it again.
  play(p, {clear(), pic(1, 0, 0, 0), present()});
  EXPECT_EQ(p.frame_draws(), (Frame{clear(), pic(1, 0, 0, 0), present()}));
  EXPECT_FALSE(p.unchanged.back());
  with_kept(true);
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  EXPECT_FALSE(p.unchanged.back());
}

// Two kept drawings in one frame, both kept from the frame before: the
// second holds only its own calls.
TEST(DrawLog, TwoKeptDrawingsInAFrame) {
  plat::NullPlatform p;
  const Frame want = {clear(), pic(1, 0, 1, 1), pic(2, 0, 2, 2), text(3, 3, "b"), present()};
  for (int f = 0; f < 3; ++f) {
    p.clear();
    p.begin_kept(0, 1);
    p.draw(1, 1, 1);
    p.end_kept();
    p.begin_kept(1, 1);
    p.draw(2, 2, 2);
    p.draw_text(3, 3, "b");
    p.end_kept();
    p.present();
    EXPECT_EQ(p.frame_draws(), want) << "frame " << f << ": " << show(p.frame_draws());
  }
  p.clear();
  EXPECT_TRUE(p.draw_kept(0, 1));
  EXPECT_TRUE(p.draw_kept(1, 1));
  p.present();
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
}

// A frame of ten kept drawings, then frames that make all ten anew: while
// a frame is drawn, the last frame still reads back whole, every drawing
// of it in place.
TEST(DrawLog, TheLastFramesDrawingsOutliveNewOnes) {
  plat::NullPlatform p;
  auto frame_of = [&](int first) {
    Frame want = {clear()};
    p.clear();
    for (int k = 0; k < 10; ++k) {
      p.begin_kept(k, static_cast<std::uint64_t>(first));
      p.draw(first + k, k, 0);
      p.end_kept();
      want.push_back(pic(first + k, 0, k, 0));
    }
    want.push_back(present());
    return want;
  };
  Frame last = frame_of(100);
  p.present();
  for (int f = 1; f <= 4; ++f) {
    const Frame now = frame_of(100 + 100 * f);
    EXPECT_EQ(p.frame_draws(), last) << "frame " << f << ": " << show(p.frame_draws());
    p.present();
    EXPECT_EQ(p.frame_draws(), now) << "frame " << f << ": " << show(p.frame_draws());
    last = now;
  }
}

// A slot made twice in one frame with other calls: the frame reads back
// both drawings, and the slot keeps the second.
TEST(DrawLog, ASlotMadeTwiceInAFrame) {
  plat::NullPlatform p;
  for (int f = 0; f < 2; ++f) {
    p.clear();
    p.begin_kept(2, 1);
    p.draw(1, 1, 1);
    p.end_kept();
    p.begin_kept(2, 2);
    p.draw(5, 5, 5);
    p.draw_text(6, 6, kLong);
    p.end_kept();
    p.present();
    EXPECT_EQ(p.frame_draws(), (Frame{clear(), pic(1, 0, 1, 1), pic(5, 0, 5, 5), text(6, 6, kLong), present()}))
        << "frame " << f << ": " << show(p.frame_draws());
  }
  EXPECT_FALSE(p.draw_kept(2, 1));
  EXPECT_TRUE(p.draw_kept(2, 2));
  EXPECT_EQ(p.current_draws(), (Frame{pic(5, 0, 5, 5), text(6, 6, kLong)})) << show(p.current_draws());
  EXPECT_EQ(p.frame_draws(), (Frame{clear(), pic(1, 0, 1, 1), pic(5, 0, 5, 5), text(6, 6, kLong), present()}))
      << show(p.frame_draws());
  p.present();
  EXPECT_EQ(p.frame_draws(), (Frame{pic(5, 0, 5, 5), text(6, 6, kLong), present()})) << show(p.frame_draws());
}

// A drawing made anew in every frame, twice in some: the back end keeps
// the calls of only those drawings the last frame and this one hold, however
// long the session.
TEST(DrawLog, OnlyTheDrawingsFramesHoldAreKept) {
  struct Probe : plat::NullPlatform {
    // The slot's drawings whose calls are kept, of the first n generations.
    int kept(int slot, int n) const {
      int k = 0;
      for (int g = 1; g <= n; ++g) {
        DrawCall c(K::Kept);
        c.handle = slot, c.frame = g;
        k += kept_calls(c) != nullptr;
      }
      return k;
    }
  } p;
  for (int f = 0; f < 60; ++f) {
    p.clear();
    p.begin_kept(3, static_cast<std::uint64_t>(f));
    p.draw(1, f, 0);
    p.end_kept();
    if (f % 2 == 0) {
      p.begin_kept(3, static_cast<std::uint64_t>(f) + 100);
      p.draw(2, f, 0);
      p.end_kept();
    }
    // The last frame's (one or two) and this frame's (one or two).
    EXPECT_LE(p.kept(3, 200), 4) << "frame " << f;
    p.present();
    EXPECT_EQ(p.kept(3, 200), f % 2 == 0 ? 2 : 1) << "frame " << f;
  }
}

// A kept drawing still open when the frame is presented does not swallow
// the next frame's calls.
TEST(DrawLog, AKeptDrawingLeftOpenEndsWithTheFrame) {
  plat::NullPlatform p;
  play(p, kBase);
  p.clear();
  p.begin_kept(0, 1);
  p.draw(7, 1, 1);
  p.present();
  play(p, kBase);
  EXPECT_EQ(p.frame_draws(), kBase) << show(p.frame_draws());
  play(p, kBase);
  EXPECT_EQ(p.frame_draws(), kBase) << show(p.frame_draws());
  EXPECT_FALSE(p.draw_kept(0, 1));
}

constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(DrawLog, CallsOfAFrameAndThePresentedFrame) {
  support::ScratchDir dir;
  plat::HeadlessPlatform p;
  p.clear();
  const std::string white = dir.png("white.png", 2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu), false);
  ASSERT_FALSE(white.empty());
  const int w = p.load_picture(white, 1);
  p.present();
  p.clear();
  p.draw(w, 5, 6);
  p.draw_scaled(w, 0, 1, 2, 3, 4);
  p.draw_text(7, 8, "hi");
  EXPECT_EQ(p.current_draws().size(), 4u);
  p.present();
  const auto& log = p.frame_draws();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].kind, plat::DrawCall::Clear);
  EXPECT_EQ(log[1].kind, plat::DrawCall::Blit);
  EXPECT_EQ(log[1].handle, w);
  EXPECT_EQ(log[1].x, 5);
  EXPECT_EQ(log[1].y, 6);
  EXPECT_EQ(log[2].kind, plat::DrawCall::Scaled);
  EXPECT_EQ(log[2].h, 4);
  EXPECT_EQ(log[3].kind, plat::DrawCall::Text);
  EXPECT_EQ(log[3].text, "hi");
  EXPECT_EQ(log[4].kind, plat::DrawCall::Present);
  EXPECT_TRUE(p.current_draws().empty());
  EXPECT_EQ(p.frames(), 2);
  // The presented frame stays while the next one is drawn.
  p.clear();
  EXPECT_EQ(p.pixel(5, 6), 0u);
  EXPECT_EQ(p.presented_pixel(5, 6), kWhite);
  const std::string shot = dir.path("shot.png").string();
  ASSERT_TRUE(p.save_png(shot));
  const int back = p.load_picture(shot, 0);
  EXPECT_EQ(p.pic_width(back), 1024);
  EXPECT_EQ(p.pic_height(back), 768);
  p.draw(back, 0, 0);
  EXPECT_EQ(p.pixel(6, 7), kWhite);
  EXPECT_EQ(p.pixel(10, 10), 0u);
}
}  // namespace
