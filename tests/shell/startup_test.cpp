// Start-up: the platform calls of start-up in their order, the state the
// first frame finds, the random draws that start-up and every frame spend,
// the board snapshot, and the pictures followed from their files to the
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "platform/logged_random.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "tests/support/game_fixture.h"
#include "tests/support/picture_list.h"
#include "tests/support/posture_spots.h"
#include "tests/support/run_folder.h"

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
  const support::Picture& e = support::kPictures[i];
  if (e.count > 0)
    return "strip " + std::string(e.path) + " " + std::to_string(e.cw) + " " + std::to_string(e.ch) + " 0 " +
           std::to_string(e.count) + " 1";
  return "load " + std::string(e.path) + " 1";
}

// The posture hexes as the advanced edition marks them, in order.
const auto& kAdvancedPostures = support::kPostureSpots;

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

class FilePlatform : public plat::NullPlatform {
 public:
  std::map<std::string, int> handle_of;  // path -> handle
  int next = 100;
  int load_picture(const std::string& path, int) override { return handle_of[path] = ++next; }
  int load_strip(const std::string& path, int, int, int, int, int) override { return handle_of[path] = ++next; }
  int create_picture(int, int, int) override { return ++next; }
};

std::vector<plat::DrawCall> at(const std::vector<plat::DrawCall>& v, int x, int y) {
  std::vector<plat::DrawCall> out;
  for (const auto& c : v)
    if (c.kind == plat::DrawCall::Blit && c.x == x && c.y == y) out.push_back(c);
  return out;
}


class StartUpBoardSnapshot : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

}  // namespace

TEST(StartUp, CallsThePlatformInItsOrder) {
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
    for (int i = 0; i < 90; ++i) EXPECT_EQ(g->pic.*(support::kPictures[i].handle), i + 1) << "picture " << i + 1;
    EXPECT_EQ(g->pic.bd, 26);
    EXPECT_EQ(g->pic.ampz, 67);
  }
}

TEST(StartUp, LeavesTheMapAndWindowForTheFirstFrame) {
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
TEST(StartUp, WithThePicturesGrabsTheBoardIntoAmpz) {
  support::InRunFolder here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  for (int i = 0; i < 90; ++i) EXPECT_EQ(g->pic.*(support::kPictures[i].handle), i + 1) << "picture " << i + 1;
  ASSERT_EQ(p.pic_width(g->pic.ampz), 980);
  ASSERT_EQ(p.pic_height(g->pic.ampz), 682);
  ASSERT_EQ(p.pic_frames(g->pic.ampz), 1);
  // The only picture start-up draws is bd, and nothing is presented.
  int draws = 0;
  for (const plat::DrawCall& c : p.current_draws()) {
    EXPECT_EQ(c.kind, plat::DrawCall::Blit);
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
TEST(StartUp, RandomDrawsOfStartUpAndOfEveryFrame) {
  support::InRunFolder here;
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

TEST(StartUp, PostureHexesPerEdition) {
  support::NullGame adv(Edition::Advanced), std_(Edition::Standard);
  int na = 0, ns = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      na += adv.g.bigstore[x][y][L_GROUND] == 10;
      ns += std_.g.bigstore[x][y][L_GROUND] == 10;
    }
  EXPECT_EQ(na, 21);
  EXPECT_EQ(ns, 1);
  EXPECT_EQ(adv.g.store[0][0][L_GROUND], 10);
  EXPECT_EQ(adv.g.store[4][0][L_GROUND], 10);  // map (8,0)
  EXPECT_EQ(adv.g.store[0][6][L_GROUND], 10);  // map (0,6)
  EXPECT_EQ(std_.g.store[4][0][L_GROUND], 0);
  EXPECT_EQ(adv.g.store[9][3][L_X], 94 + 120);
  EXPECT_EQ(adv.g.store[9][3][L_Y], 54 + 62 * 3);
}

// A 600 x 400 board in four bands of 100 columns: opaque colour, pure black,
// colour at alpha 128 and colour at alpha 127. Drawn over white at (22, 20),
// the snapshot shows the board's own colours, opaque, and white wherever the
// board was black, was skipped or does not reach.
TEST_F(StartUpBoardSnapshot, BlackSkippedAndUncoveredPixelsAreTransparent) {
  std::vector<std::uint32_t> board(600 * 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) {
      const std::uint32_t band[4] = {0xFF336699u, 0xFF000000u, 0x80CC8844u, 0x7F44CC88u};
      board[static_cast<size_t>(y) * 600 + x] = x < 400 ? band[x / 100] : 0xFF112233u;
    }
  ASSERT_TRUE(plat::write_png("userstuff/board.PNG", 600, 400, board, true));
  ASSERT_TRUE(plat::write_png("white.png", 980, 682, std::vector<std::uint32_t>(980 * 682, 0xFFFFFFFFu),
                              false));
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    ASSERT_GT(g->pic.bd, 0);
    ASSERT_GT(g->pic.ampz, 0);
    const int white = p.load_picture("white.png", 1);
    p.clear();
    p.draw(white, 22, 20, 0);
    p.draw(g->pic.ampz, 22, 20, 0);
    const struct {
      int x, y;  // screen = board pixel
      std::uint32_t want;
      const char* what;
    } kCases[] = {
        {22, 20, 0x336699, "the snapshot's first pixel, opaque colour"},
        {99, 399, 0x336699, "last row of the board"},
        {150, 50, 0xFFFFFF, "pure black"},
        {250, 50, 0xCC8844, "alpha 128: drawn, then fully opaque"},
        {350, 50, 0xFFFFFF, "alpha 127: skipped, so black underneath"},
        {599, 50, 0x112233, "last column of the board"},
        {600, 50, 0xFFFFFF, "right of the board"},
        {50, 400, 0xFFFFFF, "below the board"},
        {1001, 701, 0xFFFFFF, "the snapshot's last pixel"},
    };
    for (const auto& c : kCases) EXPECT_EQ(p.pixel(c.x, c.y), c.want) << c.what;
  }
}

// The grid's right edge: basehex2.PNG ten times down x 920, the top corner
// from basehex4.PNG at (922, -10), the bottom corner from basehex3.PNG at
// (920, 671); the board picture at (0, 0) first of all. Both editions.
TEST(StartUpPictures, GridEdgePiecesShowTheirFiles) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    FilePlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    const int b4 = p.handle_of.at(".\\grafix\\basehex4.PNG");
    const int b3 = p.handle_of.at(".\\grafix\\basehex3.PNG");
    const int b2 = p.handle_of.at(".\\grafix\\basehex2.PNG");
    const int bd = p.handle_of.at(".\\userstuff\\board.PNG");
    ASSERT_NE(b3, b4);
    frame(*g);  // the first frame's log also holds start-up's draw
    frame(*g);
    const auto& d = p.frame_draws();
    const auto top = at(d, 922, -10);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].handle, b4);
    EXPECT_EQ(top[0].frame, 0);
    const auto bottom = at(d, 920, 671);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].handle, b3);
    EXPECT_EQ(bottom[0].frame, 0);
    for (int k = 0; k < 10; ++k) {
      const auto edge = at(d, 920, 51 + 62 * k);
      ASSERT_EQ(edge.size(), 1u) << k;
      EXPECT_EQ(edge[0].handle, b2) << k;
    }
    // The frame opens with the clear and the board picture.
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0].kind, plat::DrawCall::Clear);
    EXPECT_EQ(d[1].kind, plat::DrawCall::Blit);
    EXPECT_EQ(d[1].handle, bd);
    EXPECT_EQ(d[1].x, 0);
    EXPECT_EQ(d[1].y, 0);
  }
}

// A chit, its ground and its hex tile come from the three strips of the
// battle module, framed by their codes at the hex's place.
TEST(StartUpPictures, WindowHexDrawsFromTheModuleStrips) {
  FilePlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  const int chits = p.handle_of.at(".\\userstuff\\55x55chits.PNG");
  const int ground = p.handle_of.at(".\\userstuff\\55x55ground.PNG");
  const int tiles = p.handle_of.at(".\\userstuff\\hextiles.PNG");
  const int trench = p.handle_of.at(".\\userstuff\\trench.PNG");
  i32* h = g->bigstore[5][3];  // window column 5, row 3: x 334, y 240
  h[L_CHIT] = 42;
  h[L_GROUND] = 17;
  h[L_TILE] = 33;
  h[L_TRENCH] = 1;
  refresh(*g);
  frame(*g);
  const auto& d = p.frame_draws();
  auto find = [&](int handle, int x, int y) {
    for (const auto& c : at(d, x, y))
      if (c.handle == handle) return c.frame;
    return -1;
  };
  EXPECT_EQ(find(chits, 334, 240), 42);
  EXPECT_EQ(find(ground, 334, 240), 17);
  EXPECT_EQ(find(tiles, 322, 236), 33);
  EXPECT_EQ(find(trench, 334, 240), 0);
}

namespace {

// Every pixel of a w x h picture drawn at (0, 0) over picture `under`
// (none: 0), so that what it leaves out shows.
std::vector<std::uint32_t> pixels_drawn(plat::HeadlessPlatform& p, int handle, int w, int h, int under = 0) {
  p.clear();
  if (under) p.draw_scaled(under, 0, 0, 0, w, h);
  p.draw(handle, 0, 0, 0);
  std::vector<std::uint32_t> v;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) v.push_back(p.pixel(x, y));
  return v;
}

// The game's own start-up: the same handles and the same screen as the
// loads of the picture list made one by one.
TEST(StartUpPictures, StartUpShowsWhatOneByOneLoadsShow) {
  support::InRunFolder here;
  plat::HeadlessPlatform fast;
  auto g = make_state(Edition::Advanced, &fast);
  startup(*g);
  frame(*g);
  plat::HeadlessPlatform slow;
  auto h = make_state(Edition::Advanced, &slow);
  Pictures& pic = h->pic;
  for (int i = 0; i < 90; ++i) {
    const support::Picture& e = support::kPictures[i];
    if (e.path[0] == '\0') {
      pic.*(e.handle) = slow.create_picture(980, 682, 1);
      continue;
    }
    pic.*(e.handle) = e.count > 0 ? slow.load_strip(e.path, e.cw, e.ch, 0, e.count, 1) : slow.load_picture(e.path, 1);
    EXPECT_EQ(pic.*(e.handle), g->pic.*(e.handle)) << e.path;
  }
  for (int i = 0; i < 90; ++i) {
    const support::Picture& e = support::kPictures[i];
    if (e.path[0] == '\0') continue;
    const int w = slow.pic_width(pic.*(e.handle)), hh = slow.pic_height(pic.*(e.handle));
    ASSERT_EQ(fast.pic_width(g->pic.*(e.handle)), w) << e.path;
    ASSERT_EQ(fast.pic_height(g->pic.*(e.handle)), hh) << e.path;
    const int fw = std::min(w, 1024), fh = std::min(hh, 768);
    EXPECT_EQ(pixels_drawn(fast, g->pic.*(e.handle), fw, fh), pixels_drawn(slow, pic.*(e.handle), fw, fh)) << e.path;
  }
}

}  // namespace
