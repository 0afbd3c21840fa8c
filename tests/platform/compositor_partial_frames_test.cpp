// A frame is composed again only where its calls differ from the last
// frame's, over the pixels kept from it: after every frame of a played
// session, and of hand-made call lists, the presented pixels are those of
// the same calls composed whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/canvas.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "shell/turn.h"
#include "state/state.h"
#include "tests/support/frame_session.h"
#include "tests/support/random_battle.h"
#include "tests/support/run_folder.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/whole_frames.h"

namespace {

using plat::HeadlessPlatform;
using support::Op;
using support::TwoGames;

TEST(WholeFrames, EveryFrameOfAPlayedSessionIsTheWholeFrame) {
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
TEST(ComposedFrames, OneNumeralComposesAFewTiles) {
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

// One chit off the view window changing under minimap 3 makes its map
// drawings anew, yet composes only the few tiles around that hex: a frame
// after frame, and the frame after, once the map stays, nothing.
TEST(ComposedFrames, OneChitUnderAMinimapComposesAFewTiles) {
  TwoGames t;
  t.set([](sk::GameState& g) {
    session::fill_window(g);
    sk::refresh(g);
    g.minisel = 3;
  });
  t.frames(3);
  for (int code : {7, 8, 7}) {
    t.set([&](sk::GameState& g) { g.bigstore[40][30][sk::L_CHIT] = code; });
    t.frames(1);
    EXPECT_GT(t.part.per_frame.back(), 0) << "chit " << code;
    EXPECT_LE(t.part.per_frame.back(), 4) << "chit " << code;
  }
  t.frames(1);
  EXPECT_EQ(t.part.per_frame.back(), 0);
}

// ------------------------------------------------------------ random play
// Seeded random sessions over a laid-out battle in both editions: clicks
// of either button anywhere and on the panel's controls, drags with a
// button held, both buttons down at once, key hits, the pointer run into
// the screen edges, the palettes opened and clicked into, and frames with
// nothing new. After every frame the draws and the pixels are those of the
// same frame composed whole (TwoGames::frames). Saves and loads go to a
// folder of the test's own.

// A point inside each of the panel's controls, and the button it takes.
struct Aim {
  int x, y, button;
};
constexpr Aim kControls[] = {
    {44, 719, plat::BUTTON_LEFT},    {92, 719, plat::BUTTON_LEFT},   {12, 734, plat::BUTTON_LEFT},
    {1012, 734, plat::BUTTON_LEFT},  {140, 720, plat::BUTTON_LEFT},  {190, 720, plat::BUTTON_LEFT},
    {140, 750, plat::BUTTON_RIGHT},  {140, 750, plat::BUTTON_LEFT},  {33, 750, plat::BUTTON_LEFT},
    {55, 750, plat::BUTTON_LEFT},    {236, 720, plat::BUTTON_LEFT},  {92, 750, plat::BUTTON_LEFT},
    {295, 733, plat::BUTTON_LEFT},   {370, 737, plat::BUTTON_LEFT},  {422, 727, plat::BUTTON_LEFT},
    {486, 740, plat::BUTTON_LEFT},   {180, 750, plat::BUTTON_LEFT},  {200, 750, plat::BUTTON_LEFT},
    {222, 750, plat::BUTTON_LEFT},   {243, 750, plat::BUTTON_LEFT},  {583, 715, plat::BUTTON_LEFT},
    {632, 717, plat::BUTTON_LEFT},   {677, 736, plat::BUTTON_LEFT},  {677, 716, plat::BUTTON_LEFT},
    {740, 717, plat::BUTTON_LEFT},   {787, 717, plat::BUTTON_LEFT},  {764, 737, plat::BUTTON_LEFT},
    {764, 757, plat::BUTTON_LEFT},   {980, 720, plat::BUTTON_LEFT},  {980, 750, plat::BUTTON_LEFT},
};
constexpr int kKeys[] = {plat::KEY_RETURN, plat::KEY_ESCAPE, plat::KEY_SPACE, plat::KEY_LEFT, plat::KEY_UP,
                         plat::KEY_RIGHT,  plat::KEY_DOWN,   plat::KEY_X,     plat::KEY_Z};

// Over all sessions: how many reached each place (the first six), and how
// many drags, presses of both buttons and runs into an edge they made.
struct Seen {
  int palettes = 0, painter = 0, minimaps = 0, carried = 0, computer = 0, scrolled = 0, drags = 0, both = 0,
      edges = 0;
};

// The input of one session, frame by frame: each action is a run of
// frames, each frame's input scheduled as that frame begins.
class RandomPlay {
 public:
  RandomPlay(TwoGames& t, unsigned seed, Seen& seen) : t_(t), r_(seed), seen_(seen) {}
  void next_frame() {
    if (plan_.empty()) choose();
    plan_.front()();
    plan_.pop_front();
  }

 private:
  int pick(int lo, int hi) { return battle::pick(r_, lo, hi); }
  void then(std::function<void()> f) { plan_.push_back(std::move(f)); }
  void idle(int k) {
    for (int i = 0; i < k; ++i) then([] {});
  }
  bool palette_open() const { return t_.a->chitit == 1 || t_.a->chitit2 == 1 || t_.a->vdrop == 1; }
  // Where a click lands: mostly the board, else the panel strip; into an
  // open palette more often than not.
  void point(int& x, int& y) {
    if (palette_open() && pick(0, 9) < 6) {
      x = pick(0, 549), y = pick(0, 549);
    } else {
      x = pick(0, 1023);
      y = pick(0, 9) < 7 ? pick(0, 699) : pick(700, 767);
    }
  }
  void choose() {
    const int what = pick(0, 99);
    int x, y;
    point(x, y);
    if (t_.a->minisel > 0 && pick(0, 3) == 0) {  // a look at the minimap is short
      then([this] { t_.key(plat::KEY_RETURN); });
    } else if (what < 20) {  // the pointer moves
      then([=, this] { t_.move(x, y); });
    } else if (what < 40) {  // a left click
      then([=, this] { t_.click(x, y, plat::BUTTON_LEFT); });
    } else if (what < 54) {  // a click on a control of the panel
      const Aim a = kControls[pick(0, static_cast<int>(std::size(kControls)) - 1)];
      then([=, this] { t_.click(a.x, a.y, a.button); });
    } else if (what < 62) {  // a right click
      then([=, this] { t_.click(x, y, plat::BUTTON_RIGHT); });
    } else if (what < 71) {  // a drag with either button
      const int button = pick(0, 2) == 0 ? plat::BUTTON_RIGHT : plat::BUTTON_LEFT;
      int x1, y1;
      point(x1, y1);
      const int steps = pick(1, 6);
      ++seen_.drags;
      then([=, this] { t_.press(x, y, button); });
      for (int k = 1; k <= steps; ++k)
        then([=, this] { t_.move(x + (x1 - x) * k / steps, y + (y1 - y) * k / steps); });
      then([=, this] { t_.release(button); });
    } else if (what < 76) {  // one button held while the other clicks
      const bool right_held = pick(0, 1) == 0;
      const int held = right_held ? plat::BUTTON_RIGHT : plat::BUTTON_LEFT;
      ++seen_.both;
      then([=, this] {
        t_.press(x, y, held);
        t_.click(x, y, right_held ? plat::BUTTON_LEFT : plat::BUTTON_RIGHT);
      });
      then([=, this] { t_.release(held); });
    } else if (what < 85) {  // a key
      const int k = kKeys[pick(0, static_cast<int>(std::size(kKeys)) - 1)];
      then([=, this] { t_.key(k); });
    } else if (what < 90) {  // the pointer into an edge or a corner
      const int e = pick(0, 5);
      const int ex = e == 0 || e == 4 ? 0 : e == 1 || e == 5 ? 1023 : x;
      const int ey = e == 2 || e == 4 ? 0 : e == 3 || e == 5 ? 767 : y;
      ++seen_.edges;
      then([=, this] { t_.move(ex, ey); });
    } else {
      idle(pick(1, 4));
    }
  }

  TwoGames& t_;
  battle::Rng r_;
  Seen& seen_;
  std::deque<std::function<void()>> plan_;
};

// Frames a session plays; the sanitizer and unoptimised builds play fewer.
// SKIRMORA_RANDOM_PLAY_FRAMES overrides it.
int session_frames() {
  if (const char* e = std::getenv("SKIRMORA_RANDOM_PLAY_FRAMES")) return std::atoi(e);
#if defined(SKIRMORA_TEST_SANITIZED) || !defined(NDEBUG)
  return 75;
#else
  return 500;
#endif
}

class WholeFramesOfRandomPlay : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

TEST_F(WholeFramesOfRandomPlay, EveryFrameIsTheWholeFrameInBothEditions) {
  struct Scratch {  // saved files need not reach the disk
    Scratch() { plat::set_durable_writes(false); }
    ~Scratch() { plat::set_durable_writes(true); }
  } scratch;
  struct Session {
    sk::Edition ed;
    unsigned seed;
  };
  const Session sessions[] = {
      {sk::Edition::Advanced, 11}, {sk::Edition::Standard, 12}, {sk::Edition::Advanced, 13},
      {sk::Edition::Standard, 14}};
  Seen seen;
  int partial = 0, unchanged = 0, frames = 0;
  for (const Session& s : sessions) {
    SCOPED_TRACE(std::string(s.ed == sk::Edition::Advanced ? "advanced" : "standard") + " edition, seed " +
                 std::to_string(s.seed));
    TwoGames t(s.ed);
    std::filesystem::current_path(folder.path());  // the pictures are loaded: Save and Load here
    t.both([&](sk::GameState&, HeadlessPlatform& p) {
      auto r = std::make_unique<plat::DefaultRandom>();
      r->state_ = 0x9E3779B97F4A7C15ULL * s.seed | 1ULL;
      p.set_random(std::move(r));
    });
    t.set([&](sk::GameState& g) {
      battle::Rng r(s.seed);
      battle::random_battle(g, r);
      if (g.advanced()) g.mapleft = 2 * battle::pick(r, 0, 16), g.maptop = battle::pick(r, 0, 22);
      g.strok = battle::pick(r, 0, 1);
      sk::refresh(g);
    });
    RandomPlay play(t, s.seed, seen);
    const int ml = t.a->mapleft, mt = t.a->maptop;
    bool palette = false, painter = false, minimap = false, carried = false, computer = false, scrolled = false;
    for (int f = 0; f < session_frames(); ++f) {
      play.next_frame();
      t.frames(1);
      if (HasFatalFailure()) return;
      const sk::GameState& g = *t.a;
      palette |= g.chitit == 1 || g.chitit2 == 1;
      painter |= g.vdrop == 1;
      minimap |= g.minisel > 0;
      carried |= g.gotit == 1;
      computer |= g.da == 1;
      scrolled |= g.mapleft != ml || g.maptop != mt;
    }
    seen.palettes += palette, seen.painter += painter, seen.minimaps += minimap, seen.carried += carried;
    seen.computer += computer, seen.scrolled += scrolled;
    partial += t.partial_frames, unchanged += t.unchanged_frames, frames += t.n;
  }
  // The sessions composed in part often, and the whole ones went where a
  // player goes: the palettes and the tile painter open, a chit carried,
  // a minimap up, the view scrolled and a computer turn played over frames
  // (both only in the advanced edition), in most sessions.
  EXPECT_GE(partial, frames / 4);
  EXPECT_GE(unchanged, frames / 20);
  EXPECT_GE(seen.drags, frames / 40);
  EXPECT_GE(seen.both, frames / 60);
  EXPECT_GE(seen.edges, frames / 80);
  if (session_frames() >= 500) {
    EXPECT_GE(seen.palettes, 3);
    EXPECT_GE(seen.painter, 2);
    EXPECT_GE(seen.carried, 3);
    EXPECT_GE(seen.minimaps, 2);
    EXPECT_GE(seen.scrolled, 2);
    EXPECT_GE(seen.computer, 2);
  }
  std::printf("random play: %d frames, %d composed in part, %d unchanged\n", frames, partial, unchanged);
}

// ------------------------------------------------------------ call lists
// Hand-made frames (support::Op), one after another; each is drawn on both
// back ends and the presented pixels compared after it.
struct ListCase {
  const char* name;
  std::vector<std::vector<Op>> frames;
};

// Pictures: 1 a solid red square 40 x 40, 2 a green one with a clear lower
// half, 3 a solid blue 1024 x 768 background, 4 a strip of two solid cells
// (Q draws the second).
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
    {"a drawing made anew frame after frame, then kept under a moving picture",
     {{{'C'}, {'R', 3}, {'P', 1, 10, 10}, {'Q', 4, 30, 30}, {'E'}},
      {{'C'}, {'R', 4}, {'P', 1, 12, 10}, {'Q', 4, 30, 30}, {'E'}},
      {{'C'}, {'R', 5}, {'P', 1, 12, 10}, {'Q', 4, 30, 31}, {'E'}},
      {{'C'}, {'R', 5}, {'P', 1, 12, 10}, {'Q', 4, 30, 31}, {'E'}, {'P', 2, 20, 20}},
      {{'C'}, {'R', 5}, {'P', 1, 12, 10}, {'Q', 4, 30, 31}, {'E'}, {'P', 2, 25, 20}},
      {{'C'}, {'R', 5}, {'P', 1, 12, 10}, {'Q', 4, 30, 31}, {'E'}}}},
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
      {{'C'}, {'R', 1}, {'Q', 4, 500, 500}, {'T', 0, 520, 500, 0, 0, "kept text"}, {'E'},
       {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}},
      {{'C'}, {'R', 1}, {'Q', 4, 500, 500}, {'T', 0, 520, 500, 0, 0, "kept text"}, {'E'},
       {'R', 0}, {'P', 1, 10, 10}, {'P', 2, 40, 40}, {'E'}},
      {{'C'}, {'R', 2}, {'P', 1, 10, 10}, {'P', 2, 40, 41}, {'E'}, {'R', 1}, {'Q', 4, 500, 500},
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

// A picture file written in `dir`, 0xAARRGGBB: the upper half `upper`, the
// lower half `lower`.
std::string picture(const support::ScratchDir& dir, const std::string& name, int w, int h, std::uint32_t upper,
                    std::uint32_t lower) {
  return dir.png(name, w, h, support::halves(w, h, upper, lower), true);
}

// Each frame of the cases on both back ends: the same pixels and the same
// log, and the frame drawn once more composes nothing.
void same_on_both(const std::vector<ListCase>& cases) {
  const support::ScratchDir dir;
  const std::string red = picture(dir, "red.png", 40, 40, 0xFFFF0000u, 0xFFFF0000u),
                    green = picture(dir, "green.png", 40, 40, 0xFF00FF00u, 0x0000FF00u),
                    blue = picture(dir, "blue.png", 1024, 768, 0xFF0000FFu, 0xFF0000FFu),
                    strip = picture(dir, "strip.png", 20, 20, 0xFF00FFFFu, 0xFFFFFF00u);
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    support::Partial<> part;
    support::Whole<> whole;
    for (HeadlessPlatform* p : {static_cast<HeadlessPlatform*>(&part), static_cast<HeadlessPlatform*>(&whole)}) {
      ASSERT_EQ(p->load_picture(red, 1), 1);
      ASSERT_EQ(p->load_picture(green, 1), 2);
      ASSERT_EQ(p->load_picture(blue, 1), 3);
      ASSERT_EQ(p->load_strip(strip, 20, 10, 0, 2, 1), 4);
    }
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      support::draw_frame(part, c.frames[f]);
      support::draw_frame(whole, c.frames[f]);
      EXPECT_EQ(support::first_difference(part, whole), "") << "frame " << f;
      EXPECT_EQ(part.frame_draws(), whole.frame_draws()) << "frame " << f;
      // The same frame once more changes nothing.
      support::draw_frame(part, c.frames[f]);
      EXPECT_EQ(part.per_frame.back(), 0) << "frame " << f;
      EXPECT_EQ(support::first_difference(part, whole), "") << "frame " << f << " again";
    }
  }
}

TEST(WholeFrames, HandMadeCallListsGiveTheWholeFramesPixels) {
  same_on_both(std::vector<ListCase>(std::begin(kLists), std::end(kLists)));
}

// More kept drawings than there are slots: frames of fourteen drawings,
// then fourteen others, then the first ones again, some in another order.
TEST(WholeFrames, MoreDrawingsThanSlots) {
  auto drawings = [](int first, bool reversed) {
    std::vector<Op> f{{'C'}};
    for (int k = 0; k < 14; ++k) {
      const int id = first + (reversed ? 13 - k : k);
      f.push_back({'R', id});
      f.push_back({'P', 1 + id % 2, 30 + 60 * (id % 16), 40 + 50 * (id / 16)});
      f.push_back({'Q', 4, 40 + 60 * (id % 16), 70 + 50 * (id / 16)});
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
TEST(ComposedFrames, ASlotHoldsItsLatestDrawingOnly) {
  const support::ScratchDir dir;
  support::Partial<> p;
  ASSERT_EQ(p.load_picture(picture(dir, "red.png", 40, 40, 0xFFFF0000u, 0xFFFF0000u), 1), 1);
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
TEST(ComposedFrames, ReorderedPicturesShowTheLaterOnTop) {
  const support::ScratchDir dir;
  support::Partial<> p;
  ASSERT_EQ(p.load_picture(picture(dir, "red.png", 40, 40, 0xFFFF0000u, 0xFFFF0000u), 1), 1);
  ASSERT_EQ(p.load_picture(picture(dir, "green.png", 40, 40, 0xFF00FF00u, 0xFF00FF00u), 1), 2);
  support::draw_frame(p, {{'C'}, {'P', 1, 100, 100}, {'P', 2, 120, 120}});
  EXPECT_EQ(p.presented_pixel(130, 130), 0x00FF00u);
  support::draw_frame(p, {{'C'}, {'P', 2, 120, 120}, {'P', 1, 100, 100}});
  EXPECT_EQ(p.presented_pixel(130, 130), 0xFF0000u);
  EXPECT_EQ(p.presented_pixel(150, 150), 0x00FF00u);
  EXPECT_EQ(p.presented_pixel(99, 99), 0u);
  support::draw_frame(p, {{'C'}, {'P', 2, 120, 120}});
  EXPECT_EQ(p.presented_pixel(110, 110), 0u);
  EXPECT_EQ(p.presented_pixel(130, 130), 0x00FF00u);
}

}  // namespace
