// Start-up, the frame opening and the loop's end: the platform calls of
// start-up in their order, the state the first frame finds, the random
// draws that start-up and every frame spend, the victory-flag capture over
// the whole map, and the loop ending on Escape or on a closed window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "tests/test_picture_list.h"
#include "tests/run_dir.h"
#include "tests/test_posture_spots.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

// Every platform call start-up makes, as one line of text each, random
// draws included.
struct CallLog {
  std::vector<std::string> lines;
  void add(std::string s) { lines.push_back(std::move(s)); }
};

class LoggedRandom : public plat::RandomSource {
 public:
  explicit LoggedRandom(CallLog& log) : log_(log) {}
  int draw(int a, int b) override {
    log_.add("rand " + std::to_string(a) + " " + std::to_string(b));
    return inner_.draw(a, b);
  }

 private:
  CallLog& log_;
  plat::DefaultRandom inner_;
};

class LoggingPlatform : public plat::NullPlatform {
 public:
  LoggingPlatform() { set_random(std::make_unique<LoggedRandom>(log)); }
  CallLog log;
  int next = 0;
  std::string n(int v) { return " " + std::to_string(v); }
  bool open_display(int w, int h, int d, int hz) override {
    log.add("open" + n(w) + n(h) + n(d) + n(hz));
    return true;
  }
  void clear() override { log.add("clear"); }
  void present() override { log.add("present"); }
  int load_picture(const std::string& path, int flags) override {
    log.add("load " + path + n(flags));
    return ++next;
  }
  int load_strip(const std::string& path, int cw, int ch, int first, int count, int flags) override {
    log.add("strip " + path + n(cw) + n(ch) + n(first) + n(count) + n(flags));
    return ++next;
  }
  int create_picture(int w, int h, int frames) override {
    log.add("create" + n(w) + n(h) + n(frames));
    return ++next;
  }
  void grab(int handle, int x, int y, int frame) override { log.add("grab" + n(handle) + n(x) + n(y) + n(frame)); }
  void draw(int handle, int x, int y, int frame) override { log.add("draw" + n(handle) + n(x) + n(y) + n(frame)); }
  void draw_scaled(int handle, int, int, int, int, int) override { log.add("scaled" + n(handle)); }
  void draw_text(int, int, const std::string& s) override { log.add("text " + s); }
  int create_timer(int hz) override {
    log.add("timer" + n(hz));
    return 1;
  }
};

// The load line start-up should make for picture i of the load order.
std::string load_line(int i) {
  const picture_list::Picture& e = picture_list::kPictures[i];
  if (e.count > 0)
    return "strip " + std::string(e.path) + " " + std::to_string(e.cw) + " " + std::to_string(e.ch) + " 0 " +
           std::to_string(e.count) + " 1";
  return "load " + std::string(e.path) + " 1";
}

// The posture hexes as the advanced edition marks them, in order.
const auto& kAdvancedPostures = posturetest::kPostureSpots;

bool is_posture(Edition ed, int x, int y) {
  if (ed == Edition::Standard) return x == 0 && y == 0;
  for (const auto& h : kAdvancedPostures)
    if (h[0] == x && h[1] == y) return true;
  return false;
}

bool all_zero(const MapArray& a) {
  for (auto& col : a)
    for (auto& hex : col)
      for (i32 v : hex)
        if (v != 0) return false;
  return true;
}

plat::RecordingRandom& record_draws(plat::Platform& p) {
  auto r = std::make_unique<plat::RecordingRandom>();
  plat::RecordingRandom* raw = r.get();
  p.set_random(std::move(r));
  return *raw;
}

}  // namespace

TEST(Foundation, StartUpCallsThePlatformInItsOrder) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    LoggingPlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    std::vector<std::string> want = {"open 1024 768 32 60"};
    for (int i = 0; i < 66; ++i) want.push_back(load_line(i));
    want.push_back("draw 26 0 0 0");  // bd, the 26th picture loaded
    want.push_back("create 980 682 1");
    want.push_back("grab 67 22 20 0");
    want.push_back("rand 0 1");
    want.push_back("rand 0 1");
    for (int i = 67; i < 90; ++i) want.push_back(load_line(i));
    want.push_back("timer 1000");
    EXPECT_EQ(p.log.lines, want);
    // Each handle holds what its own load returned, ampz the 67th.
    for (int i = 0; i < 90; ++i) EXPECT_EQ(g->pic.*(picture_list::kPictures[i].handle), i + 1) << "picture " << i + 1;
    EXPECT_EQ(g->pic.bd, 26);
    EXPECT_EQ(g->pic.ampz, 67);
  }
}

TEST(Foundation, StartUpLeavesTheMapAndWindowForTheFirstFrame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::NullPlatform p;
    auto g = make_state(ed, &p);
    g->obigstore[7][7][7] = 5;  // start-up zeroes it
    startup(*g);
    int markers = 0;
    for (int x = 0; x < MAPW; ++x)
      for (int y = 0; y < MAPH; ++y)
        for (int k = 0; k < LAYERS; ++k) {
          const i32 want = (k == L_GROUND && is_posture(ed, x, y)) ? 10 : 0;
          ASSERT_EQ(g->bigstore[x][y][k], want) << x << "," << y << " layer " << k;
          markers += want == 10;
        }
    EXPECT_EQ(markers, ed == Edition::Advanced ? 21 : 1);
    EXPECT_TRUE(all_zero(g->obigstore));
    EXPECT_TRUE(all_zero(g->restore2));
    EXPECT_TRUE(all_zero(g->bigrestore));
    // The window mirrors the map's top-left 16 x 11 and knows its screen places.
    for (int j = 0; j < VIEWCOLS; ++j)
      for (int r = 0; r < VIEWROWS; ++r) {
        const i32* c = g->store[slot(j)][r];
        EXPECT_EQ(c[L_X], 34 + 60 * j) << j;
        EXPECT_EQ(c[L_Y], 23 + 62 * r + (j % 2 ? 31 : 0)) << j << "," << r;
        for (int k = 2; k < LAYERS; ++k) ASSERT_EQ(c[k], g->bigstore[j][r][k]) << j << "," << r << " " << k;
      }
    EXPECT_EQ(g->store[4][0][L_GROUND], ed == Edition::Advanced ? 10 : 0);  // map (8,0)
    EXPECT_EQ(g->store[0][6][L_GROUND], ed == Edition::Advanced ? 10 : 0);  // map (0,6)
    EXPECT_EQ(g->cupstate, 1);
    EXPECT_EQ(g->minisel, 0);
    EXPECT_EQ(g->ontim, 0);
    EXPECT_EQ(g->mapleft, 0);
    EXPECT_EQ(g->maptop, 0);
  }
}

// With the real pictures: the loads get handles 1..90 in table order and
// ampz holds the board picture's area under (22, 20).
TEST(Foundation, StartUpWithThePicturesGrabsTheBoardIntoAmpz) {
  InRunDir here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  for (int i = 0; i < 90; ++i) EXPECT_EQ(g->pic.*(picture_list::kPictures[i].handle), i + 1) << "picture " << i + 1;
  ASSERT_EQ(p.pic_width(g->pic.ampz), 980);
  ASSERT_EQ(p.pic_height(g->pic.ampz), 682);
  ASSERT_EQ(p.pic_frames(g->pic.ampz), 1);
  // The only picture start-up draws is bd, and nothing is presented.
  int draws = 0;
  for (const plat::DrawCall& c : p.current_draws()) {
    EXPECT_EQ(c.kind, plat::DrawCall::Picture);
    EXPECT_EQ(c.handle, g->pic.bd);
    ++draws;
  }
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(p.frames(), 0);
  std::vector<std::uint32_t> board;
  p.clear();
  p.draw(g->pic.bd, 0, 0, 0);
  for (int y = 20; y < 702; y += 11)
    for (int x = 22; x < 1002; x += 13) board.push_back(p.pixel(x, y));
  p.clear();
  p.draw(g->pic.ampz, 22, 20, 0);
  size_t i = 0;
  for (int y = 20; y < 702; y += 11)
    for (int x = 22; x < 1002; x += 13) ASSERT_EQ(p.pixel(x, y), board[i++]) << x << "," << y;
}

// Start-up spends two draws from 0..1; each frame then spends one between
// the mouse x and the mouse y, so the first frame's is the third of the
// sequence.
TEST(Foundation, RandomDrawsOfStartUpAndOfEveryFrame) {
  InRunDir here;
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    plat::RecordingRandom& rec = record_draws(p);
    auto g = make_state(ed, &p);
    startup(*g);
    ASSERT_EQ(rec.log().size(), 2u);
    const int at[4][2] = {{300, 200}, {700, 100}, {40, 650}, {512, 512}};
    for (int f = 0; f < 4; ++f) p.move(at[f][0], at[f][1], f);
    EXPECT_EQ(run_loop(*g, 4), 4);
    ASSERT_EQ(rec.log().size(), 6u);
    plat::DefaultRandom fresh;
    for (int i = 0; i < 6; ++i) {
      const plat::DrawRecord& d = rec.log()[static_cast<size_t>(i)];
      const int a = i < 2 ? 0 : at[i - 2][0], b = i < 2 ? 1 : at[i - 2][1];
      EXPECT_EQ(d.a, a) << "draw " << i;
      EXPECT_EQ(d.b, b) << "draw " << i;
      EXPECT_EQ(d.value, fresh.draw(a, b)) << "draw " << i;
    }
  }
}

// The four rules, each hex on its own, over the whole map: the corners,
// column 50 and rows 33..35 (which no window shows) alike.
TEST(Foundation, VictoryFlagCaptureBothRuleSets) {
  struct Case {
    i32 swapped, chit, ground, want;
  };
  const Case cases[] = {
      // sides as they are
      {0, 5, 13, 12}, {0, 1, 13, 12}, {0, 49, 13, 12}, {0, 50, 12, 13}, {0, 99, 12, 13}, {0, 75, 12, 13},
      {0, 5, 12, 12}, {0, 60, 13, 13}, {0, 0, 12, 12}, {0, 0, 13, 13}, {0, 100, 12, 12}, {0, -1, 13, 13},
      {0, 5, 10, 10}, {0, 60, 11, 11}, {0, 5, 0, 0}, {0, 60, 96, 96},
      {0, 50, 13, 13}, {0, 49, 12, 12},
      // sides swapped (Move For Me): the codes stand for the other side
      {1, 5, 12, 13}, {1, 49, 12, 13}, {1, 50, 13, 12}, {1, 99, 13, 12}, {2, 7, 12, 13}, {2, 88, 13, 12},
      {1, 5, 13, 13}, {1, 60, 12, 12}, {1, 0, 12, 12}, {1, 100, 13, 13}, {1, -7, 12, 12}, {1, 5, 11, 11},
      {1, 1, 12, 13}, {1, 50, 12, 12}, {1, 49, 13, 13},
  };
  std::vector<std::pair<int, int>> hexes = {{0, 0},   {50, 35}, {50, 0},  {0, 35},  {50, 17}, {10, 33},
                                            {20, 34}, {30, 35}, {48, 33}, {49, 34}, {50, 33}, {47, 32}};
  for (int x = 1; hexes.size() < 40; x += 3) hexes.push_back({x, (x * 7) % MAPH});
  for (i32 swapped : {0, 1, 2}) {
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    g->aicon2 = swapped;
    size_t n = 0;
    for (const Case& c : cases) {
      if (c.swapped != swapped) continue;
      i32* h = g->bigstore[hexes[n].first][hexes[n].second];
      h[L_CHIT] = c.chit, h[L_GROUND] = c.ground, h[L_STR] = 4, h[L_TRENCH] = 1, h[L_TILE] = 9;
      ++n;
    }
    for (int pass = 0; pass < 2; ++pass) {  // a flag once turned is not turned back
      victory_capture(*g);
      n = 0;
      for (const Case& c : cases) {
        if (c.swapped != swapped) continue;
        const auto [x, y] = hexes[n++];
        const i32* h = g->bigstore[x][y];
        EXPECT_EQ(h[L_GROUND], c.want) << "aicon2 " << swapped << " chit " << c.chit << " ground " << c.ground
                                       << " at " << x << "," << y;
        EXPECT_EQ(h[L_CHIT], c.chit);
        EXPECT_EQ(h[L_STR], 4);
        EXPECT_EQ(h[L_TRENCH], 1);
        EXPECT_EQ(h[L_TILE], 9);
      }
    }
    EXPECT_EQ(g->store[0][0][L_GROUND], 0);  // only the map is written
  }
}

// The frame commits the window before it captures: a chit dropped on an
// enemy flag in the window takes the flag in the map in the next frame,
// and a frame remembers the origin it opened with.
TEST(Foundation, FrameCommitsBeforeItCaptures) {
  InRunDir here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->store[slot(3)][4][L_CHIT] = 12;
  g->store[slot(3)][4][L_GROUND] = 13;
  g->bigstore[40][34][L_CHIT] = 70;  // outside every window
  g->bigstore[40][34][L_GROUND] = 12;
  g->zml = 9, g->zmt = 9;
  EXPECT_EQ(run_loop(*g, 1), 1);
  EXPECT_EQ(g->bigstore[3][4][L_CHIT], 12);
  EXPECT_EQ(g->bigstore[3][4][L_GROUND], 12);
  EXPECT_EQ(g->bigstore[40][34][L_GROUND], 13);
  EXPECT_EQ(g->zml, 0);
  EXPECT_EQ(g->zmt, 0);
  EXPECT_EQ(g->alloy, 0);
  EXPECT_EQ(g->alloy2, 0);
}

TEST(Foundation, LoopEndsOnEscapeAfterTheFrameRunning) {
  InRunDir here;
  struct Case {
    const char* what;
    int escape_frame;  // Escape hit once this many frames were presented
    bool hold_swt;     // Escape comes while the swt spot's wait holds the frame
    long frames;
  };
  const Case cases[] = {
      {"before the first frame", 0, false, 0},
      {"after five frames", 5, false, 5},
      {"during a held button in frame 2", 2, true, 3},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Case& c : cases) {
      plat::HeadlessPlatform p;
      p.set_wait_budget(200);
      auto g = make_state(ed, &p);
      startup(*g);
      if (c.hold_swt) {
        p.move(580, 715, c.escape_frame);
        p.press(plat::BUTTON_LEFT, c.escape_frame);
        plat::ScriptEvent k{plat::ScriptEvent::Key};
        k.key = plat::KEY_ESCAPE, k.frame = c.escape_frame, k.pumps = 3, k.at_wait = true;
        p.push(k);
        plat::ScriptEvent up{plat::ScriptEvent::Up};
        up.button = plat::BUTTON_LEFT, up.frame = c.escape_frame, up.pumps = 5, up.at_wait = true;
        p.push(up);
      } else {
        p.key(plat::KEY_ESCAPE, c.escape_frame);
      }
      EXPECT_EQ(run_loop(*g), c.frames) << c.what;
      EXPECT_EQ(p.frames(), c.frames) << c.what;
      EXPECT_TRUE(p.script_done()) << c.what;
      EXPECT_EQ(g->swt, c.hold_swt ? 0 : 1) << c.what;
    }
}

// Closing the window while a click holds the frame in a wait lets that
// frame finish and ends the loop; nothing waits on a button that is never
// released.
TEST(Foundation, ClosingTheWindowInAButtonWaitEndsTheLoop) {
  InRunDir here;
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    p.set_wait_budget(200);  // a wait that ignored the close would throw
    auto g = make_state(ed, &p);
    startup(*g);
    p.move(580, 715, 2);
    p.press(plat::BUTTON_LEFT, 2);
    plat::ScriptEvent e{plat::ScriptEvent::Close};
    e.frame = 2, e.pumps = 4, e.at_wait = true;
    p.push(e);
    long n = -1;
    EXPECT_NO_THROW(n = run_loop(*g));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(p.frames(), 3);
    EXPECT_TRUE(p.quit_requested());
    EXPECT_TRUE(p.mouse_down(plat::BUTTON_LEFT));  // never released
  }
}

TEST(Foundation, WholeGameReturnsZeroOnEscape) {
  InRunDir here;
  plat::HeadlessPlatform p;
  p.key(plat::KEY_ESCAPE, 3);
  auto g = make_state(Edition::Standard, &p);
  EXPECT_EQ(run_game(*g), 0);
  EXPECT_EQ(p.frames(), 3);
  EXPECT_NE(g->pic.screened, 0);
}
