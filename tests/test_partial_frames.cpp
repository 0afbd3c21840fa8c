// A frame is composed again only where its calls differ from the last
// frame's, over the pixels kept from it: after every frame of a played
// session, and of hand-made call lists, the presented pixels are those of
// the same calls composed whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/render.h"
#include "shell/shell.h"
#include "shell/turn.h"
#include "state/state.h"
#include "tests/frame_session.h"

namespace {

namespace fs = std::filesystem;
using plat::DrawCall;
using plat::HeadlessPlatform;

struct InRunDir {
  InRunDir() : old(fs::current_path()) { fs::current_path(SKIRMORA_RUN_DIR); }
  ~InRunDir() { fs::current_path(old); }
  fs::path old;
};

// Composes every frame whole, call by call, with no kept drawings: the
// calls read back before the present make the back buffer draw them all.
struct Whole : HeadlessPlatform {
  bool draw_kept(int, std::uint64_t) override { return false; }
  void begin_kept(int, std::uint64_t) override {}
  void end_kept() override {}
  void present() override {
    (void)pixel(0, 0);
    HeadlessPlatform::present();
  }
};

// The back end as the game uses it, telling how much of each frame it
// composed again.
struct Partial : HeadlessPlatform {
  int tiles() const { return damage().count(); }
  void present() override {
    HeadlessPlatform::present();
    per_frame.push_back(tiles());
  }
  std::vector<int> per_frame;  // tiles composed again, 0 for an unchanged frame
};

constexpr int kAllTiles = 32 * 24;

// First presented pixel where the two differ, as "x,y: a b", or "".
std::string difference(const HeadlessPlatform& a, const HeadlessPlatform& b) {
  const std::uint32_t* p = a.presented();
  const std::uint32_t* q = b.presented();
  for (std::size_t i = 0; i < plat::kScreenPixels; ++i)
    if ((p[i] & 0xFFFFFFu) != (q[i] & 0xFFFFFFu))
      return std::to_string(i % 1024) + "," + std::to_string(i / 1024) + ": " + std::to_string(p[i] & 0xFFFFFFu) +
             " not " + std::to_string(q[i] & 0xFFFFFFu);
  return "";
}

// ------------------------------------------------------------ the game
// The same game on both back ends, the same input given to each.
struct TwoGames {
  InRunDir here;
  Partial part;
  Whole whole;
  std::unique_ptr<sk::GameState> a = sk::make_state(sk::Edition::Advanced, &part);
  std::unique_ptr<sk::GameState> b = sk::make_state(sk::Edition::Advanced, &whole);
  int n = 0;
  int partial_frames = 0, unchanged_frames = 0;

  TwoGames() {
    sk::startup(*a);
    sk::startup(*b);
  }
  void both(const std::function<void(sk::GameState&, HeadlessPlatform&)>& f) {
    f(*a, part);
    f(*b, whole);
  }
  void move(int x, int y) {
    both([&](sk::GameState&, HeadlessPlatform& p) { p.move(x, y, p.frames()); });
  }
  void click(int x, int y, int button) {
    both([&](sk::GameState&, HeadlessPlatform& p) { p.click(x, y, button, p.frames()); });
  }
  void key(int code) {
    both([&](sk::GameState&, HeadlessPlatform& p) { p.key(code, p.frames()); });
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
      const std::string d = difference(part, whole);
      ASSERT_EQ(d, "") << "frame " << n << " differs at " << d;
      const int t = part.per_frame.back();
      if (t > 0 && t < kAllTiles) ++partial_frames;
      if (t == 0) ++unchanged_frames;
    }
  }
};

TEST(PartialFrames, EveryFrameOfAPlayedSessionIsTheWholeFrame) {
  TwoGames t;
  t.frames(3);
  t.set([](sk::GameState& g) {
    session::fill_window(g);
    for (int x = 0; x < 50; ++x) g.bigstore[x][30][sk::L_TILE] = 1 + x % 90, g.bigstore[x][31][sk::L_CHIT] = 60 + x % 30;
    sk::refresh(g);
  });
  t.frames(3);
  // Hover panels come and go over the board, the panels and the corners.
  const int hover[][2] = {{100, 100}, {300, 250}, {302, 250}, {620, 480}, {900, 600}, {60, 720},
                          {500, 730}, {990, 710}, {1022, 766}, {1, 1},    {512, 420}};
  for (const auto& h : hover) {
    t.move(h[0], h[1]);
    t.frames(2);
  }
  // A chit taken up with the right button, carried about and set down.
  t.click(60, 55, plat::BUTTON_RIGHT);
  t.frames(2);
  EXPECT_EQ(t.a->gotit, 1);
  const int carry[][2] = {{90, 80}, {200, 200}, {201, 203}, {480, 330}, {700, 500}, {5, 5}};
  for (const auto& c : carry) {
    t.move(c[0], c[1]);
    t.frames(1);
  }
  t.click(420, 300, plat::BUTTON_LEFT);
  t.frames(2);
  EXPECT_EQ(t.a->gotit, 0);
  // One strength numeral after another changes.
  for (int k = 0; k < 6; ++k) {
    t.set([&](sk::GameState& g) {
      g.store[k % 8][k][sk::L_STR] = 1 + (k * 5) % 15;
      g.bigstore[2 * (k % 8)][k][sk::L_STR] = g.store[k % 8][k][sk::L_STR];
    });
    t.frames(1);
  }
  // Scrolling changes all of the board.
  t.key(plat::KEY_RIGHT);
  t.frames(2);
  t.key(plat::KEY_DOWN);
  t.frames(2);
  t.key(plat::KEY_LEFT);
  t.frames(1);
  // The minimaps, with the map changing under them and the pointer moving.
  for (int m = 1; m <= 3; ++m) {
    t.set([&](sk::GameState& g) { g.minisel = m; });
    t.frames(2);
    t.set([&](sk::GameState& g) {
      g.bigstore[7 + m][9][sk::L_CHIT] = 12 + m;
      g.bigstore[20][20 + m][sk::L_TILE] = 40 + m;
    });
    t.frames(2);
    t.move(200 + 100 * m, 300);
    t.frames(1);
  }
  t.set([](sk::GameState& g) { g.minisel = 0; });
  t.frames(2);
  // The battle report, with the pointer over it.
  t.set([](sk::GameState& g) { g.itsreported = 1; });
  t.frames(2);
  t.move(400, 200);
  t.frames(2);
  t.set([](sk::GameState& g) { g.itsreported = 0; });
  t.frames(2);
  // The info screen, and tags and notices whose timers run out.
  t.set([](sk::GameState& g) { g.nfo = 1; });
  t.frames(2);
  t.set([](sk::GameState& g) {
    g.nfo = 0;
    g.htim = 100, g.gx = 300, g.gy = 200;
    g.rtim = 130, g.stim = 70, g.btim = 160, g.ntim = 40, g.maptim = 100;
  });
  t.frames(7);
  // A whole computer turn, as the turn dial starts it, and the frames after.
  t.set([](sk::GameState& g) {
    g.da = 3;
    sk::end_player_turn(g, false);
  });
  for (int i = 0; i < 400 && t.a->da != 2; ++i) t.frames(1);
  EXPECT_EQ(t.a->da, 2);
  t.move(640, 500);
  t.frames(3);
  // The session is a test of composing in part only if it did so often.
  EXPECT_GE(t.partial_frames, 30);
  EXPECT_GE(t.unchanged_frames, 5);
}

// One numeral of a full window changing composes a few tiles, not the
// screen; the frame after, the same again, composes nothing.
TEST(PartialFrames, OneNumeralComposesAFewTiles) {
  TwoGames t;
  t.set([](sk::GameState& g) {
    session::fill_window(g);
    sk::refresh(g);
  });
  t.frames(3);
  t.set([](sk::GameState& g) {
    g.store[3][4][sk::L_STR] = 9;
    g.bigstore[6][4][sk::L_STR] = 9;
  });
  t.frames(1);
  EXPECT_GT(t.part.per_frame.back(), 0);
  EXPECT_LE(t.part.per_frame.back(), 4);
  t.frames(1);
  EXPECT_EQ(t.part.per_frame.back(), 0);
}

// ------------------------------------------------------------ call lists
struct TempPng {
  TempPng(std::uint32_t rgba_top, std::uint32_t rgba_bottom, int w, int h, int tag) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = y < h / 2 ? rgba_top : rgba_bottom;
    path = (fs::temp_directory_path() /
            ("skirmora_partial_" + std::to_string(::getpid()) + "_" + std::to_string(tag) + ".png"))
               .string();
    EXPECT_TRUE(plat::write_png(path, w, h, px, true));
  }
  ~TempPng() { fs::remove(path); }
  std::string path;
};

// One call of a hand-made frame.
struct Op {
  // C clear, P picture, S scaled, T text, L a drawing of slot 9 begins, E
  // the drawing ends; R kept drawing `pic` (slot `pic` % 10) begins, or is
  // drawn again whole from what the back end kept of it the last time
  // (then the calls up to its E are not made).
  char what = 'C';
  int pic = 0, x = 0, y = 0, w = 0, h = 0;
  const char* text = "";
};

// Frames one after another; each is drawn on both back ends and the
// presented pixels compared after it.
struct ListCase {
  const char* name;
  std::vector<std::vector<Op>> frames;
};

// Pictures: 1 a solid red square 40 x 40, 2 a green one with a clear lower
// half, 3 a solid blue 1024 x 768 background, 4 a strip of two solid cells.
const ListCase kLists[] = {
    {"a picture moves and comes back",
     {{{'C'}, {'P', 1, 10, 10}}, {{'C'}, {'P', 1, 50, 10}}, {{'C'}, {'P', 1, 10, 10}}}},
    {"two overlapping pictures change order",
     {{{'C'}, {'P', 1, 100, 100}, {'P', 2, 110, 110}}, {{'C'}, {'P', 2, 110, 110}, {'P', 1, 100, 100}}}},
    {"a picture is put in and taken out between others",
     {{{'C'}, {'P', 1, 0, 0}, {'P', 1, 300, 300}},
      {{'C'}, {'P', 1, 0, 0}, {'P', 2, 290, 290}, {'P', 1, 300, 300}},
      {{'C'}, {'P', 1, 0, 0}, {'P', 1, 300, 300}}}},
    {"a text changes and moves across tile edges",
     {{{'C'}, {'T', 0, 30, 30, 0, 0, "Turn 1"}},
      {{'C'}, {'T', 0, 30, 30, 0, 0, "Turn 12"}},
      {{'C'}, {'T', 0, 1000, 760, 0, 0, "Turn 12"}}}},
    {"the background, then pictures over it",
     {{{'C'}, {'P', 3, 0, 0}, {'P', 1, 500, 400}},
      {{'C'}, {'P', 3, 0, 0}, {'P', 1, 501, 400}},
      {{'C'}, {'P', 3, 0, 0}}}},
    {"frames without a clear draw over the last",
     {{{'P', 1, 10, 10}}, {{'P', 2, 30, 30}}, {{'P', 1, 60, 10}}, {{'C'}}}},
    {"scaled pictures grow and shrink",
     {{{'C'}, {'S', 4, 20, 20, 90, 30}}, {{'C'}, {'S', 4, 20, 20, 91, 30}}, {{'C'}, {'S', 4, 20, 20, 30, 90}}}},
    {"a drawing changes in one call",
     {{{'C'}, {'L'}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}, {'P', 1, 200, 10}},
      {{'C'}, {'L'}, {'P', 1, 10, 10}, {'P', 2, 41, 40}, {'E'}, {'P', 1, 200, 10}},
      {{'C'}, {'P', 1, 200, 10}}}},
    {"a change just past a drawing's edge",
     {{{'C'}, {'L'}, {'P', 1, -7, 0}, {'E'}, {'P', 2, 40, 0}},
      {{'C'}, {'L'}, {'P', 1, -7, 0}, {'E'}, {'P', 2, 41, 0}},
      {{'C'}, {'L'}, {'P', 1, -7, 0}, {'E'}, {'P', 2, 41, 64}}}},
    {"off the screen and at its edges",
     {{{'C'}, {'P', 1, -20, -20}, {'P', 1, 1004, 748}},
      {{'C'}, {'P', 1, -30, -20}, {'P', 1, 1010, 748}},
      {{'C'}, {'P', 1, 2000, 2000}}}},
    {"a kept drawing drawn again",
     {{{'C'}, {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}, {'P', 1, 200, 10}},
      {{'C'}, {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}, {'P', 1, 201, 10}},
      {{'C'}, {'P', 2, 300, 300}, {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}},
      {{'C'}, {'P', 2, 300, 300}},
      {{'C'}, {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}},
      {{'C'}, {'R', 1}, {'P', 4, 500, 500}, {'T', 0, 520, 500, 0, 0, "kept text"}, {'E'},
       {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}},
      {{'C'}, {'R', 1}, {'P', 4, 500, 500}, {'T', 0, 520, 500, 0, 0, "kept text"}, {'E'},
       {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}},
      {{'C'}, {'R', 2}, {'P', 1, 10, 10}, {'P', 2, 40, 41}, {'E'}, {'R', 1}, {'P', 4, 500, 500},
       {'T', 0, 520, 500, 0, 0, "kept text"}, {'E'}}}},
    {"a slot made twice in a frame",
     {{{'C'}, {'L'}, {'P', 1, 10, 10}, {'E'}, {'L'}, {'P', 2, 100, 100}, {'T', 0, 90, 90, 0, 0, "kept"}, {'E'}},
      {{'C'}, {'L'}, {'P', 1, 12, 10}, {'E'}, {'L'}, {'P', 2, 100, 100}, {'T', 0, 90, 90, 0, 0, "kept"}, {'E'}},
      {{'C'}, {'L'}, {'P', 2, 100, 100}, {'T', 0, 90, 90, 0, 0, "kept"}, {'E'}}}},
    {"many pictures move at once",
     {{{'C'}, {'P', 1, 0, 0}, {'P', 1, 100, 0}, {'P', 1, 200, 0}, {'P', 1, 300, 0}, {'P', 2, 0, 100}},
      {{'C'}, {'P', 1, 5, 0}, {'P', 1, 105, 0}, {'P', 1, 205, 0}, {'P', 1, 305, 0}, {'P', 2, 0, 100}},
      {{'C'}, {'P', 2, 0, 100}, {'P', 1, 5, 0}, {'P', 1, 105, 0}}}},
};

void draw_ops(plat::Platform& p, const std::vector<Op>& ops) {
  for (std::size_t i = 0; i < ops.size(); ++i) switch (const Op& o = ops[i]; o.what) {
      case 'R': {
        const std::uint64_t tag = 1 + static_cast<std::uint64_t>(o.pic);
        if (p.draw_kept(o.pic % 10, tag)) {
          while (ops[i].what != 'E') ++i;
          break;
        }
        p.begin_kept(o.pic % 10, tag);
        break;
      }
      case 'E': p.end_kept(); break;
      case 'C': p.clear(); break;
      case 'P': p.draw(o.pic, o.x, o.y, o.pic == 4 ? 1 : 0); break;
      case 'S': p.draw_scaled(o.pic, 0, o.x, o.y, o.w, o.h); break;
      case 'T': p.draw_text(o.x, o.y, std::string(o.text)); break;
      case 'L': p.begin_kept(9, 0); break;
    }
  p.present();
}

// Each frame of the cases on both back ends: the same pixels and the same
// log, and the frame drawn once more composes nothing.
void same_on_both(const std::vector<ListCase>& cases) {
  const TempPng red(0xFFFF0000u, 0xFFFF0000u, 40, 40, 1), green(0xFF00FF00u, 0x0000FF00u, 40, 40, 2),
      blue(0xFF0000FFu, 0xFF0000FFu, 1024, 768, 3), strip(0xFF00FFFFu, 0xFFFFFF00u, 20, 20, 4);
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    Partial part;
    Whole whole;
    for (HeadlessPlatform* p : {static_cast<HeadlessPlatform*>(&part), static_cast<HeadlessPlatform*>(&whole)}) {
      ASSERT_EQ(p->load_picture(red.path, 1), 1);
      ASSERT_EQ(p->load_picture(green.path, 1), 2);
      ASSERT_EQ(p->load_picture(blue.path, 1), 3);
      ASSERT_EQ(p->load_strip(strip.path, 20, 10, 0, 2, 1), 4);
    }
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      draw_ops(part, c.frames[f]);
      draw_ops(whole, c.frames[f]);
      EXPECT_EQ(difference(part, whole), "") << "frame " << f;
      EXPECT_EQ(part.frame_draws(), whole.frame_draws()) << "frame " << f;
      // The same frame once more changes nothing.
      draw_ops(part, c.frames[f]);
      EXPECT_EQ(part.per_frame.back(), 0) << "frame " << f;
      EXPECT_EQ(difference(part, whole), "") << "frame " << f << " again";
    }
  }
}

TEST(PartialFrames, HandMadeCallListsGiveTheWholeFramesPixels) {
  same_on_both(std::vector<ListCase>(std::begin(kLists), std::end(kLists)));
}

// More kept drawings than there are slots: frames of fourteen drawings,
// then fourteen others, then the first ones again, some in another order.
TEST(PartialFrames, MoreDrawingsThanSlots) {
  auto drawings = [](int first, bool reversed) {
    std::vector<Op> f{{'C'}};
    for (int k = 0; k < 14; ++k) {
      const int id = first + (reversed ? 13 - k : k);
      f.push_back({'R', id});
      f.push_back({'P', 1 + id % 2, 30 + 60 * (id % 16), 40 + 50 * (id / 16)});
      f.push_back({'P', 4, 40 + 60 * (id % 16), 70 + 50 * (id / 16)});
      f.push_back({'E'});
    }
    return f;
  };
  same_on_both({{"more drawings than slots",
                 {drawings(0, false), drawings(0, false), drawings(14, false), drawings(0, false),
                  drawings(0, true), drawings(14, true), {{'C'}}, drawings(0, false)}}});
}

// A long session remakes its map drawings many times: a slot holds only
// the latest of them, which can be drawn again as it was, never an older one.
TEST(PartialFrames, ASlotHoldsItsLatestDrawingOnly) {
  const TempPng red(0xFFFF0000u, 0xFFFF0000u, 40, 40, 5);
  Partial p;
  ASSERT_EQ(p.load_picture(red.path, 1), 1);
  auto place = [](int f) { return std::pair{10 + 25 * f, 10 + 50 * (f % 3)}; };
  for (int f = 0; f < 40; ++f) {
    p.clear();
    p.begin_kept(f % 3, 1 + static_cast<std::uint64_t>(f));
    p.draw(1, place(f).first, place(f).second, 0);
    p.end_kept();
    p.present();
  }
  p.clear();
  int kept = 0;
  for (int f = 0; f < 40; ++f) {
    const bool has = p.draw_kept(f % 3, 1 + static_cast<std::uint64_t>(f));
    kept += has;
    if (f >= 37) {
      EXPECT_TRUE(has) << "drawing of frame " << f;
    }
  }
  p.present();
  EXPECT_EQ(kept, 3);
  for (int f = 0; f < 40; ++f) {
    const auto [x, y] = place(f);
    EXPECT_EQ(p.presented_pixel(x + 1, y + 1), f >= 37 ? 0xFF0000u : 0u) << "drawing of frame " << f;
  }
}

// Pixels at places the cases above leave: the swap of two overlapping
// pictures shows the later one on top.
TEST(PartialFrames, ReorderedPicturesShowTheLaterOnTop) {
  const TempPng red(0xFFFF0000u, 0xFFFF0000u, 40, 40, 5), green(0xFF00FF00u, 0xFF00FF00u, 40, 40, 6);
  Partial p;
  ASSERT_EQ(p.load_picture(red.path, 1), 1);
  ASSERT_EQ(p.load_picture(green.path, 1), 2);
  draw_ops(p, {{'C'}, {'P', 1, 100, 100}, {'P', 2, 120, 120}});
  EXPECT_EQ(p.presented_pixel(130, 130), 0x00FF00u);
  draw_ops(p, {{'C'}, {'P', 2, 120, 120}, {'P', 1, 100, 100}});
  EXPECT_EQ(p.presented_pixel(130, 130), 0xFF0000u);
  EXPECT_EQ(p.presented_pixel(150, 150), 0x00FF00u);
  EXPECT_EQ(p.presented_pixel(99, 99), 0u);
  draw_ops(p, {{'C'}, {'P', 2, 120, 120}});
  EXPECT_EQ(p.presented_pixel(110, 110), 0u);
  EXPECT_EQ(p.presented_pixel(130, 130), 0x00FF00u);
}

// ------------------------------------------------------------ the window
// Only the changed part of a frame is put on a window of any size: the
// window then holds what scaling the whole new frame gives, and the
// rectangle returned holds every window pixel that changed.
TEST(PartialFrames, ChangedRectanglesScaleIntoTheWindowAsTheWholeFrameDoes) {
  const int sizes[][2] = {{1024, 768}, {1280, 1024}, {1920, 1080}, {800, 600}, {1366, 768}};
  const plat::Rect rects[] = {{0, 0, 32, 32},       {992, 736, 1024, 768}, {64, 32, 160, 96},
                              {0, 0, 1024, 768},    {512, 0, 544, 768},    {0, 384, 1024, 416}};
  std::vector<std::uint32_t> a(plat::kScreenPixels), b;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) a[static_cast<std::size_t>(y) * 1024 + x] = 0xFF000000u | (x << 12) | y;
  for (const auto& s : sizes)
    for (const plat::Rect& r : rects) {
      SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]) + " rect " + std::to_string(r.x0) + "," +
                   std::to_string(r.y0));
      b = a;
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) b[static_cast<std::size_t>(y) * 1024 + x] ^= 0x00FFFFFFu;
      const int ww = s[0], wh = s[1];
      std::vector<std::uint32_t> before(static_cast<std::size_t>(ww) * wh), want(before.size());
      std::vector<int> cols, rows;
      plat::scale_to_window(a.data(), before.data(), ww, ww, wh, cols, rows);
      plat::scale_to_window(b.data(), want.data(), ww, ww, wh, cols, rows);
      std::vector<std::uint32_t> got = before;
      const plat::Rect w = plat::scale_rect_to_window(b.data(), got.data(), ww, ww, wh, cols, rows, r);
      int bad = 0;
      for (int y = 0; y < wh && bad < 3; ++y)
        for (int x = 0; x < ww && bad < 3; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * ww + x;
          if (got[i] != want[i]) ++bad, ADD_FAILURE() << "window pixel " << x << "," << y;
          const bool inside = x >= w.x0 && x < w.x1 && y >= w.y0 && y < w.y1;
          if (before[i] != want[i] && !inside) ++bad, ADD_FAILURE() << "changed outside " << x << "," << y;
        }
    }
}

}  // namespace
