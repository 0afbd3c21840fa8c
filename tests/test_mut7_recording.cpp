// The draw log across frames: a frame that repeats the last one's calls in
// part or whole still reads back exactly as it was drawn, texts and layers
// included, however the calls before it went.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/null.h"

namespace {

using plat::DrawCall;
using K = DrawCall::Kind;
using Frame = std::vector<DrawCall>;

DrawCall pic(int handle, int frame, int x, int y) {
  DrawCall c(K::Picture);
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
void play(plat::NullPlatform& p, const Frame& f) {
  for (const DrawCall& c : f) switch (c.kind) {
      case K::Picture: p.draw(c.handle, c.x, c.y, c.frame); break;
      case K::Scaled: p.draw_scaled(c.handle, c.frame, c.x, c.y, c.w, c.h); break;
      case K::Text: p.draw_text(c.x, c.y, c.text); break;
      case K::Clear: p.clear(); break;
      case K::Present: p.present(); break;
      case K::Layer: break;
    }
}

const std::string kLong = "a text too long for the string itself, on the heap";

// Each second frame differs from the first in one thing, after `same`
// calls like the first frame's.
struct Pair {
  const char* what;
  Frame first, second;
  std::size_t same;
};

// What the back end is told at each present: whether the frame repeats the
// last one whole, and how many of its calls from the start do.
struct Peek : plat::NullPlatform {
  struct Seen {
    bool repeats;
    std::size_t same;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& s, std::ostream* os) { *os << "{" << s.repeats << ", " << s.same << "}"; }
  };
  std::vector<Seen> seen;
  void show() override { seen.push_back({frame_repeats(), same_prefix()}); }
};

const Frame kBase = {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ab"), present()};

TEST(DrawLog, ChangedCallsReadBackAsDrawn) {
  const std::vector<Pair> pairs = {
      {"same", kBase, kBase, 5},
      {"handle", kBase, {clear(), pic(3, 0, 10, 20), scaled(5, 1, 5, 6, 7, 8), text(1, 2, "ab"), present()}, 2},
      {"frame", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 2, 5, 6, 7, 8), text(1, 2, "ab"), present()}, 2},
      {"x", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 6, 6, 7, 8), text(1, 2, "ab"), present()}, 2},
      {"y", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 7, 7, 8), text(1, 2, "ab"), present()}, 2},
      {"w", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 8, 8), text(1, 2, "ab"), present()}, 2},
      {"h", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 9), text(1, 2, "ab"), present()}, 2},
      {"kind", {clear(), pic(3, 2, 10, 20), present()}, {clear(), scaled(3, 2, 10, 20, 0, 0), present()}, 1},
      {"kind back", {clear(), scaled(3, 2, 10, 20, 0, 0), present()}, {clear(), pic(3, 2, 10, 20), present()}, 1},
      {"text", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ac"), present()}, 3},
      {"text place", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 3, "ab"), present()}, 3},
      {"long text", {clear(), text(0, 0, kLong), text(0, 16, kLong), present()},
       {clear(), text(0, 0, kLong), text(0, 16, kLong + "!"), present()}, 2},
      {"first call", kBase, {pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ab"), present()}, 0},
      {"one more", kBase,
       {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), text(1, 2, "ab"), pic(9, 0, 0, 0), present()}, 4},
      {"one fewer", kBase, {clear(), pic(3, 0, 10, 20), scaled(4, 1, 5, 6, 7, 8), present()}, 3},
      {"empty", kBase, {present()}, 0},
  };
  for (const Pair& c : pairs) {
    Peek p;
    // First, second, second again, first again: each reads back as drawn.
    for (const Frame* f : {&c.first, &c.second, &c.second, &c.first, &c.first}) {
      play(p, *f);
      EXPECT_EQ(p.frame_draws(), *f) << c.what << ": " << show(p.frame_draws()) << "not " << show(*f);
    }
    const bool alike = c.first == c.second;
    const std::vector<Peek::Seen> want = {{false, 0},
                                          {alike, c.same},
                                          {true, c.second.size()},
                                          {alike, c.same},
                                          {true, c.first.size()}};
    EXPECT_EQ(p.seen, want) << c.what;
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

TEST(DrawLog, LayersReadBackInPlace) {
  plat::NullPlatform p;
  auto with_layer = [&](bool again, std::uint64_t mark) {
    p.clear();
    p.draw(1, 0, 0);
    if (again) {
      EXPECT_TRUE(p.repeat_layer(mark));
    } else {
      p.begin_layer();
      p.draw(2, 3, 4, 1);
      p.draw_text(5, 6, kLong);
      p.draw_text(7, 8, "in");
      p.draw_scaled(3, 0, 1, 2, 3, 4);
      mark = p.end_layer();
    }
    p.draw_text(9, 9, "after");
    p.present();
    return mark;
  };
  const Frame want = {clear(),           pic(1, 0, 0, 0),         pic(2, 1, 3, 4), text(5, 6, kLong),
                      text(7, 8, "in"), scaled(3, 0, 1, 2, 3, 4), text(9, 9, "after"), present()};
  const std::uint64_t mark = with_layer(false, 0);
  EXPECT_NE(mark, 0u);
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  EXPECT_EQ(with_layer(false, 0), mark);  // the same calls keep their mark
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  EXPECT_EQ(with_layer(true, mark), mark);
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
  // A frame without it, then one with it again.
  play(p, {clear(), pic(1, 0, 0, 0), present()});
  EXPECT_EQ(p.frame_draws(), (Frame{clear(), pic(1, 0, 0, 0), present()}));
  EXPECT_EQ(with_layer(true, mark), mark);
  EXPECT_EQ(p.frame_draws(), want) << show(p.frame_draws());
}

// Two layers in one frame, both kept from the frame before: the second
// holds only its own calls.
TEST(DrawLog, TwoLayersInAFrame) {
  plat::NullPlatform p;
  for (int f = 0; f < 3; ++f) {
    p.clear();
    p.begin_layer();
    p.draw(1, 1, 1);
    const std::uint64_t a = p.end_layer();
    p.begin_layer();
    p.draw(2, 2, 2);
    p.draw_text(3, 3, "b");
    const std::uint64_t b = p.end_layer();
    p.present();
    EXPECT_NE(a, b);
    EXPECT_EQ(p.frame_draws(), (Frame{clear(), pic(1, 0, 1, 1), pic(2, 0, 2, 2), text(3, 3, "b"), present()}))
        << "frame " << f << ": " << show(p.frame_draws());
  }
}

// A frame of a dozen layers, then frames of a dozen new ones each: while
// a frame is drawn, the last frame still reads back whole, every layer of
// it in place.
TEST(DrawLog, TheLastFramesLayersOutliveNewOnes) {
  plat::NullPlatform p;
  auto frame_of = [&](int first) {
    Frame want = {clear()};
    p.clear();
    for (int k = 0; k < 12; ++k) {
      p.begin_layer();
      p.draw(first + k, k, 0);
      EXPECT_NE(p.end_layer(), 0u);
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

// A layer still open when the frame is presented does not swallow the
// next frame's calls.
TEST(DrawLog, ALayerLeftOpenEndsWithTheFrame) {
  plat::NullPlatform p;
  play(p, kBase);
  p.clear();
  p.begin_layer();
  p.draw(7, 1, 1);
  p.present();
  play(p, kBase);
  EXPECT_EQ(p.frame_draws(), kBase) << show(p.frame_draws());
  play(p, kBase);
  EXPECT_EQ(p.frame_draws(), kBase) << show(p.frame_draws());
}

}  // namespace
