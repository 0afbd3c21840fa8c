// The composed frame at the places a sequence of frames leaves: frames the
// headless back end does not paint, frames read back half-way, grabs,
// kept drawings, and frames that repeat the last one, each checked at named
// pixels; the tiles an edited frame composes again; and many edited frames
// against the same frames drawn whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/run_folder.h"
#include "tests/support/whole_frames.h"

namespace {

using support::Op;

constexpr std::uint32_t kRed = 0xFF0000u, kGreen = 0x00FF00u, kBlue = 0x0000FFu, kNone = 0u;

struct Shot {
  int x, y;
  std::uint32_t rgb;
};
// A frame's calls and actions are hand-made frame ops (support::Op).
struct Step {
  bool paint;               // the back end paints this frame
  std::vector<Op> ops;      // then the present
  std::vector<Shot> shown;  // presented pixels after it
  int composed;             // frames composed by it: 0 or 1, -1 unchecked
};
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

// Pictures: 1 solid red 40 x 40, 2 solid green 40 x 40, 3 a made picture of
// 40 x 40 (black, so transparent, until a grab), 4 solid blue 1024 x 768.
// 5 is 40 x 40 yellow above and clear below.
struct Files {
  support::ScratchDir dir;
  std::string red = dir.png("red.png", 40, 40, std::vector<std::uint32_t>(40 * 40, 0xFFFF0000u), true),
              green = dir.png("green.png", 40, 40, std::vector<std::uint32_t>(40 * 40, 0xFF00FF00u), true),
              blue = dir.png("blue.png", 1024, 768, std::vector<std::uint32_t>(1024 * 768, 0xFF0000FFu), true),
              yellow = dir.png("yellow.png", 40, 40, support::halves(40, 40, 0xFFFFFF00u, 0x00FF00FFu), true);
};
const Files& files() {
  static const Files f;
  return f;
}
void load_pictures(plat::HeadlessPlatform& p) {
  EXPECT_EQ(p.load_picture(files().red, 1), 1);
  EXPECT_EQ(p.load_picture(files().green, 1), 2);
  EXPECT_EQ(p.create_picture(40, 40, 1), 3);
  EXPECT_EQ(p.load_picture(files().blue, 1), 4);
  EXPECT_EQ(p.load_picture(files().yellow, 1), 5);
}
struct Fixture {
  plat::HeadlessPlatform p;
  Fixture() { load_pictures(p); }
  void frame(const Step& s) {
    p.set_painting(s.paint);
    support::draw_frame(p, s.ops);
  }
};

void run(const Sequence& q) {
  SCOPED_TRACE(q.name);
  Fixture f;
  for (std::size_t i = 0; i < q.steps.size(); ++i) {
    const Step& s = q.steps[i];
    const long long before = f.p.composed_frames();
    f.frame(s);
    for (const Shot& w : s.shown) {
      EXPECT_EQ(f.p.presented_pixel(w.x, w.y), w.rgb) << "frame " << i << " at " << w.x << "," << w.y;
    }
    if (s.composed >= 0) {
      EXPECT_EQ(f.p.composed_frames() - before, s.composed) << "frame " << i;
    }
  }
}

const Sequence kUnpainted[] = {
    {"a frame not painted, then the same calls painted",
     {{true, {{'C'}}, {}, -1},
      {true, {{'C'}, {'P', 1, 10, 10}}, {{20, 20, kRed}, {60, 60, kNone}}, 1},
      {false, {{'C'}, {'P', 1, 50, 50}}, {{20, 20, kRed}, {60, 60, kNone}}, 0},
      {true, {{'C'}, {'P', 1, 50, 50}}, {{20, 20, kNone}, {60, 60, kRed}}, 1}}},
    {"a frame read back while not painted leaves nothing under a frame without a clear",
     {{true, {{'C'}}, {}, -1},
      {true, {{'C'}, {'P', 1, 10, 10}}, {{20, 20, kRed}}, 1},
      {false, {{'C'}, {'P', 2, 300, 300}, {'X'}}, {{20, 20, kRed}, {310, 310, kNone}}, 0},
      {true, {{'P', 1, 100, 100}}, {{20, 20, kRed}, {110, 110, kRed}, {310, 310, kNone}, {500, 500, kNone}}, 1}}},
    {"a frame read back while not painted, then a painted frame drawn whole",
     {{true, {{'C'}, {'P', 2, 600, 600}}, {{610, 610, kGreen}}, 1},
      {false, {{'C'}, {'P', 1, 50, 50}, {'X'}}, {{610, 610, kGreen}, {60, 60, kNone}}, 0},
      {true, {{'C'}, {'P', 2, 200, 200}, {'P', 1, 400, 400}},
       {{60, 60, kNone}, {210, 210, kGreen}, {410, 410, kRed}, {610, 610, kNone}}, 1}}},
};

TEST(ComposedFrames, FramesTheHeadlessBackEndDoesNotPaint) {
  for (const Sequence& q : kUnpainted) run(q);
}

const Sequence kReadBack[] = {
    {"a repeated frame read back before its calls is still not composed",
     {{true, {{'C'}, {'P', 1, 10, 10}}, {{20, 20, kRed}}, 1},
      {true, {{'X'}, {'C'}, {'P', 1, 10, 10}}, {{20, 20, kRed}}, 0},
      {true, {{'X'}, {'X'}, {'C'}, {'P', 1, 10, 10}}, {{20, 20, kRed}}, 0},
      {true, {{'C'}, {'X'}, {'P', 1, 12, 10}, {'X'}}, {{11, 20, kNone}, {20, 20, kRed}, {51, 20, kRed}}, 1}}},
};

TEST(ComposedFrames, FramesReadBackHalfWay) {
  for (const Sequence& q : kReadBack) run(q);
}

// A grab takes what the frame has drawn so far; a call drawn before it
// shows the picture as it was, and the next frame the picture as grabbed.
const Sequence kGrabs[] = {
    {"a grab after the frame's first call",
     {{true, {{'C'}, {'P', 1, 20, 10}}, {{21, 11, kRed}}, 1},
      {true, {{'P', 3, 100, 100}, {'G', 3, 20, 10}, {'P', 1, 20, 10}}, {{21, 11, kRed}, {101, 101, kNone}}, 1},
      {true, {{'P', 3, 100, 100}, {'P', 1, 20, 10}}, {{21, 11, kRed}, {101, 101, kRed}, {141, 101, kNone}}, 1},
      {true, {{'P', 3, 100, 100}, {'P', 1, 20, 10}}, {{21, 11, kRed}, {101, 101, kRed}}, 0}}},
    {"a grab into a picture the frame does not draw, then the frame again",
     {{true, {{'C'}, {'P', 1, 20, 10}, {'G', 3, 20, 10}}, {{21, 11, kRed}, {101, 101, kNone}}, 1},
      {true, {{'C'}, {'P', 1, 20, 10}}, {{21, 11, kRed}, {101, 101, kNone}}, -1},
      {true, {{'C'}, {'P', 1, 20, 10}, {'P', 3, 100, 100}}, {{21, 11, kRed}, {101, 101, kRed}}, 1}}},
    {"a grab into a picture a kept drawing draws",
     {{true, {{'C'}, {'B'}, {'P', 3, 100, 100}, {'E'}}, {{110, 110, kNone}}, 1},
      {true, {{'C'}, {'P', 1, 0, 0}, {'G', 3, 0, 0}, {'B'}, {'P', 3, 100, 100}, {'E'}},
       {{10, 10, kRed}, {110, 110, kRed}}, 1},
      {true, {{'C'}, {'B'}, {'P', 3, 100, 100}, {'E'}}, {{10, 10, kNone}, {110, 110, kRed}}, 1}}},
    {"a clear put in front of a frame after a grab",
     {{true, {{'C'}, {'P', 1, 300, 300}}, {{310, 310, kRed}}, 1},
      {true, {{'P', 1, 10, 10}, {'G', 3, 600, 600}, {'P', 2, 500, 500}},
       {{310, 310, kRed}, {11, 11, kRed}, {510, 510, kGreen}}, 1},
      {true, {{'C'}, {'P', 1, 10, 10}, {'P', 2, 500, 500}},
       {{310, 310, kNone}, {11, 11, kRed}, {510, 510, kGreen}}, 1}}},
};

TEST(ComposedFrames, GrabsShowTheNextFrame) {
  for (const Sequence& q : kGrabs) run(q);
}

// Calls that differ from the last frame's but change no pixel: the frame
// shown stays the last one, not the one before it.
const Sequence kNoPixelChanged[] = {
    {"a picture off the screen put in",
     {{true, {{'C'}, {'P', 1, 10, 10}}, {{11, 11, kRed}}, 1},
      {true, {{'C'}, {'P', 1, 50, 50}}, {{11, 11, kNone}, {51, 51, kRed}}, 1},
      {true, {{'C'}, {'P', 1, 50, 50}, {'P', 2, 2000, 2000}}, {{11, 11, kNone}, {51, 51, kRed}}, -1},
      {true, {{'C'}, {'P', 1, 50, 50}, {'P', 2, 2000, 2100}}, {{11, 11, kNone}, {51, 51, kRed}}, -1}}},
};

TEST(ComposedFrames, CallsThatChangeNoPixel) {
  for (const Sequence& q : kNoPixelChanged) run(q);
}

// After a frame of five red pictures, each on 2 x 2 tiles of its own, the
// next frame's edits are composed again on the tiles of the calls they
// touch and no others (and the pixels are those of the frame drawn whole).
TEST(ComposedFrames, OnlyTheTilesOfChangedCallsAreComposedAgain) {
  struct Edit {
    const char* name;
    std::vector<Op> next;
    int tiles;
  };
  const std::vector<Op> first = {{'C'},         {'P', 1, 64, 64},  {'P', 1, 192, 64},
                                 {'P', 1, 320, 64}, {'P', 1, 448, 64}, {'P', 1, 576, 64}};
  const Edit edits[] = {
      {"the same calls", first, 0},
      {"one taken out", {{'C'}, {'P', 1, 64, 64}, {'P', 1, 320, 64}, {'P', 1, 448, 64}, {'P', 1, 576, 64}}, 4},
      {"one put in",
       {{'C'}, {'P', 1, 64, 64}, {'P', 1, 192, 64}, {'P', 1, 64, 320}, {'P', 1, 320, 64}, {'P', 1, 448, 64},
        {'P', 1, 576, 64}},
       4},
      {"one moved",
       {{'C'}, {'P', 1, 64, 64}, {'P', 1, 192, 64}, {'P', 1, 320, 320}, {'P', 1, 448, 64}, {'P', 1, 576, 64}},
       8},
      {"one taken out and a later one moved",
       {{'C'}, {'P', 1, 64, 64}, {'P', 1, 320, 64}, {'P', 1, 448, 320}, {'P', 1, 576, 64}},
       12},
      {"two swapped",
       {{'C'}, {'P', 1, 192, 64}, {'P', 1, 64, 64}, {'P', 1, 320, 64}, {'P', 1, 448, 64}, {'P', 1, 576, 64}},
       4},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    support::Partial<> p;
    load_pictures(p);
    for (const std::vector<Op>* f : {&first, &e.next}) support::draw_frame(p, *f);
    ASSERT_EQ(p.per_frame.size(), 2u);
    EXPECT_EQ(p.per_frame.back(), e.tiles);
    Fixture whole;  // the first frame of a back end is composed whole
    whole.frame(Step{true, e.next, {}, -1});
    for (int y = 0; y < 768; y += 8)
      for (int x = 0; x < 1024; x += 8)
        ASSERT_EQ(p.presented_pixel(x, y), whole.p.presented_pixel(x, y)) << x << "," << y;
  }
}

// A solid picture one pixel short of the screen's left or top edge covers
// all but that line: a frame without a clear keeps the last frame there.
const Sequence kAlmostCovered[] = {
    {"all but the left column",
     {{true, {{'C'}, {'P', 1, 0, 100}}, {{0, 120, kRed}}, 1},
      {true, {{'C'}}, {{0, 120, kNone}}, 1},
      {true, {{'P', 4, 1, 0}, {'P', 2, 300, 300}}, {{0, 120, kNone}, {1, 120, kBlue}, {310, 310, kGreen}}, 1}}},
    {"all but the top row",
     {{true, {{'C'}, {'P', 1, 100, 0}}, {{120, 0, kRed}}, 1},
      {true, {{'C'}}, {{120, 0, kNone}}, 1},
      {true, {{'P', 4, 0, 1}, {'P', 2, 300, 300}}, {{120, 0, kNone}, {120, 1, kBlue}, {310, 310, kGreen}}, 1}}},
    {"all but the left column, painted again after frames not painted",
     {{true, {{'C'}, {'P', 1, 0, 100}}, {{0, 120, kRed}}, 1},
      {true, {{'C'}}, {{0, 120, kNone}}, 1},
      {false, {{'C'}, {'P', 2, 0, 200}, {'X'}}, {{0, 220, kNone}}, 0},
      {true, {{'P', 4, 1, 0}}, {{0, 120, kNone}, {0, 220, kNone}, {1, 120, kBlue}}, 1}}},
};

TEST(ComposedFrames, SolidPicturesAlmostCoveringTheScreen) {
  for (const Sequence& q : kAlmostCovered) run(q);
}

// A kept drawing's box takes in tiles it leaves clear in part: what is drawn
// before it shows there when such a tile is composed again (also where
// the frame before had a solid picture in the drawing's place in the list).
const Sequence kUnderLayers[] = {
    {"a picture under a kept drawing's clear part moves",
     {{true, {{'C'}, {'P', 1, 40, 0}, {'P', 1, 600, 600}}, {{50, 10, kRed}, {610, 610, kRed}}, 1},
      {true, {{'C'}, {'P', 1, 40, 0}, {'B'}, {'P', 2, 0, 0}, {'P', 2, 200, 200}, {'E'}},
       {{50, 10, kRed}, {10, 10, kGreen}, {210, 210, kGreen}, {10, 50, kNone}, {610, 610, kNone}}, 1},
      {true, {{'C'}, {'P', 1, 41, 0}, {'B'}, {'P', 2, 0, 0}, {'P', 2, 200, 200}, {'E'}},
       {{40, 10, kNone}, {41, 10, kRed}, {50, 10, kRed}, {80, 10, kRed}, {50, 39, kRed}, {10, 10, kGreen},
        {210, 210, kGreen}, {10, 50, kNone}},
       -1}}},
};

TEST(ComposedFrames, KeptDrawingsOverOtherCalls) {
  for (const Sequence& q : kUnderLayers) run(q);
}

// Eight kept drawings, then one with nothing on the screen in the first
// one's slot, read back half-way: it shows nothing, not what the slot held.
const Sequence kEvicted[] = {
    {"eight kept drawings, then one off the screen",
     {{true, {{'C'}, {'B'}, {'P', 1, 0, 0}, {'E'}, {'B'}, {'P', 1, 100, 0}, {'E'}, {'B'}, {'P', 1, 200, 0}, {'E'}, {'B'}, {'P', 1, 300, 0}, {'E'}, {'B'}, {'P', 1, 400, 0}, {'E'}, {'B'}, {'P', 1, 500, 0}, {'E'}, {'B'}, {'P', 1, 600, 0}, {'E'}, {'B'}, {'P', 1, 700, 0}, {'E'}}, {{10, 10, kRed}, {710, 10, kRed}}, 1},
      {true, {{'C'}, {'B'}, {'P', 1, 2000, 2000}, {'E'}, {'X'}}, {{10, 10, kNone}, {710, 10, kNone}}, 1},
      {true, {{'C'}, {'B'}, {'P', 1, 2000, 2000}, {'E'}, {'P', 2, 500, 500}}, {{10, 10, kNone}, {510, 510, kGreen}}, 1}}},
};

TEST(ComposedFrames, KeptDrawingWithNothingOnTheScreen) {
  for (const Sequence& q : kEvicted) run(q);
}

// ------------------------------------------------------------ many frames
// Each frame made from the last by a few edits (a call put in, taken out,
// moved or swapped with the next), now and then a new frame or one that
// repeats; against the same frames composed whole, call by call, with no
// kept drawings. The kept drawing of layer k draws kLayers[k].
const std::vector<Op> kLayers[] = {
    {{'P', 1, 10, 10}, {'P', 5, 30, 30}, {'P', 3, 60, 12}}, {{'P', 2, 500, 384}, {'P', 2, 520, 400}},
    {{'P', 3, 984, 728}},                                   {{'P', 5, -30, 0}, {'P', 1, 1000, 750}},
    {{'P', 4, 0, 0}, {'P', 5, 100, 200}},                   {{'P', 1, 31, 32}, {'P', 3, 32, 31}, {'P', 2, 0, 0}},
};
constexpr int kLayerCount = static_cast<int>(std::size(kLayers));

void play(plat::HeadlessPlatform& p, const std::vector<Op>& ops) { support::draw_frame(p, ops, kLayers); }

struct Maker {
  std::mt19937 rng;
  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  Op any() {
    static const int xs[] = {-30, 0, 10, 30, 31, 32, 100, 480, 500, 984, 1000, 1023, 2000};
    static const int ys[] = {-30, 0, 12, 32, 200, 384, 400, 728, 750, 767};
    Op o;
    o.x = xs[pick(13)], o.y = ys[pick(10)];
    const int r = pick(100);
    o.what = r < 70 ? 'P' : r < 82 ? 'T' : r < 97 ? 'K' : r < 98 ? 'C' : 'B';
    if (o.what == 'P') o.pic = 1 + pick(4) % 3 + (pick(4) == 0 ? 2 : 0);  // 1, 2, 3 and 5 (3 and 5 more seldom)
    if (o.what == 'T') o.text = "Turn 12";
    if (o.what == 'K') o.pic = pick(kLayerCount);
    if (o.what == 'K' && o.pic == 4 && pick(3) != 0) o.pic = 5;  // the one over all the screen more seldom
    if (o.what == 'B') o = Op{'P', 4, pick(4) == 0 ? 1 : 0, pick(4) == 0 ? 1 : 0};
    return o;
  }
  std::vector<Op> fresh() {
    std::vector<Op> f;
    if (pick(5) != 0) f.push_back({'C'});
    for (int k = 2 + pick(10); k > 0; --k) f.push_back(any());
    return f;
  }
  void edit(std::vector<Op>& f) {
    for (int k = 1 + pick(3); k > 0; --k) {
      const int at = pick(static_cast<int>(f.size()) + 1);
      switch (pick(4)) {
        case 0: f.insert(f.begin() + at, any()); break;
        case 1:
          if (at < static_cast<int>(f.size())) f.erase(f.begin() + at);
          break;
        case 2:
          if (at < static_cast<int>(f.size()) && f[at].what != 'K') {
            const Op o = any();
            (pick(2) ? f[at].x : f[at].y) = pick(2) ? o.x : o.y;
          }
          break;
        case 3:
          if (at + 1 < static_cast<int>(f.size())) std::swap(f[at], f[at + 1]);
          break;
      }
    }
  }
};

TEST(WholeFrames, EditedFramesGiveTheWholeFramesPixels) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Maker m{std::mt19937(seed)};
    support::Partial<> a;
    load_pictures(a);
    support::Whole<> whole;
    load_pictures(whole);
    std::vector<Op> f;
    for (int n = 0; n < 64; ++n) {
      const int r = m.pick(16);
      if (f.empty() || r == 0) f = m.fresh();
      else if (r < 13) m.edit(f);
      // Now and then a frame read back or grabbed from half-way.
      std::vector<Op> g = f;
      if (m.pick(8) == 0) {
        Op o = m.any();
        o.what = m.pick(2) ? 'X' : 'G';
        o.pic = 3;  // grabs go into the made picture
        g.insert(g.begin() + m.pick(static_cast<int>(g.size()) + 1), o);
      }
      const bool paint = m.pick(30) != 0;
      a.set_painting(paint), whole.set_painting(paint);
      play(a, g);
      play(whole, g);
      ASSERT_EQ(a.frame_draws(), whole.frame_draws()) << "frame " << n;
      const std::string d = support::first_difference(a, whole);
      ASSERT_EQ(d, "") << "frame " << n << " differs at " << d;
    }
    // A good part of the frames is composed again in part only.
    EXPECT_GE(a.frames_in_part(), 12);
  }
}

// ------------------------------------------------------------ repeated frames
// A frame that repeats the last one is not composed; a picture changed by a
// grab in between, or a different call, makes it composed again, and the
// pixels are right either way.
TEST(ComposedFrames, RepeatedFrameIsNotComposedAgain) {
  plat::HeadlessPlatform p;
  const support::ScratchDir dir;
  const int pic = p.load_picture(dir.png("red.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000u), false), 1);
  const int cap = p.create_picture(4, 4, 1);
  auto frame = [&](int x) {
    p.clear();
    p.draw(pic, x, 10);
    p.draw(cap, 100, 100);
    p.present();
  };
  frame(10);
  const long long first = p.composed_frames();
  frame(10);
  frame(10);
  EXPECT_EQ(p.composed_frames(), first);
  EXPECT_EQ(p.repeated_frames(), 2);
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  frame(20);  // one call moved
  EXPECT_EQ(p.composed_frames(), first + 1);
  EXPECT_EQ(p.presented_pixel(11, 11), 0u);
  EXPECT_EQ(p.presented_pixel(21, 11), 0xFF0000u);
  EXPECT_EQ(p.presented_pixel(101, 101), 0u);
  // The same calls again, with a grab at the end that puts red into cap:
  // the frame after shows cap red although its calls repeat these.
  p.clear();
  p.draw(pic, 20, 10);
  p.draw(cap, 100, 100);
  p.grab(cap, 20, 10, 0);
  p.present();
  EXPECT_EQ(p.presented_pixel(101, 101), 0u);
  frame(20);
  EXPECT_EQ(p.presented_pixel(101, 101), 0xFF0000u);
  frame(20);
  EXPECT_EQ(p.presented_pixel(101, 101), 0xFF0000u);
}

}  // namespace
