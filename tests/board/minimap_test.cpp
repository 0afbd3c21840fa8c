// The overviews of the whole map: the three minimap modes, the quadrant maps
// on their own, the small report maps and the computer-turn screen, each
// checked draw by draw against the layout worked out here from the map, and
// the window markers, which the frame loop puts over the minimaps at the
// window origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/computer_turn_screen.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;

namespace {

// One draw as text: "P handle frame x y", "S handle frame x y w h",
// "T x y text".
std::string str(const DrawCall& c) {
  switch (c.kind) {
    case DrawCall::Blit:
      return "P " + std::to_string(c.handle) + " " + std::to_string(c.frame) + " " + std::to_string(c.x) + " " +
             std::to_string(c.y);
    case DrawCall::Scaled:
      return "S " + std::to_string(c.handle) + " " + std::to_string(c.frame) + " " + std::to_string(c.x) + " " +
             std::to_string(c.y) + " " + std::to_string(c.w) + " " + std::to_string(c.h);
    case DrawCall::Text:
      return "T " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + c.text;
    default:
      return "?";
  }
}

struct Want {
  std::vector<std::string> v;
  void pic(int h, int x, int y) { v.push_back("P " + std::to_string(h) + " 0 " + std::to_string(x) + " " + std::to_string(y)); }
  void scaled(int h, int f, int x, int y, int w, int hh) {
    v.push_back("S " + std::to_string(h) + " " + std::to_string(f) + " " + std::to_string(x) + " " + std::to_string(y) +
                " " + std::to_string(w) + " " + std::to_string(hh));
  }
  void text(int x, int y, const std::string& s) { v.push_back("T " + std::to_string(x) + " " + std::to_string(y) + " " + s); }
};

// Compares two draw lists; reports the first place they part.
void expect_same(const std::vector<std::string>& got, const std::vector<std::string>& want, const char* what) {
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  if (i == got.size() && i == want.size()) return;
  ADD_FAILURE() << what << ": " << got.size() << " draws, want " << want.size() << "; first difference at " << i
                << ": got '" << (i < got.size() ? got[i] : "<end>") << "' want '" << (i < want.size() ? want[i] : "<end>")
                << "'";
}

std::vector<std::string> run(support::NullGame& t, void (*f)(GameState&)) {
  t.p.clear_log();
  f(t.g);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws()) out.push_back(str(c));
  return out;
}

// A map with something in every layer the overviews read, in even and odd
// columns, at the last shown column and row and just beyond them.
void fill(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) g.bigstore[x][y][L_GROUND] = 0;  // no posture markers
  auto h = [&](int x, int y) { return g.bigstore[x][y]; };
  h(0, 0)[L_TILE] = 5;
  h(3, 4)[L_TILE] = 7, h(3, 4)[L_GROUND] = 20, h(3, 4)[L_TRENCH] = 1, h(3, 4)[L_CHIT] = 70;
  h(3, 4)[L_SHOOTER] = 7, h(3, 4)[L_TARGET] = 2, h(3, 4)[L_MARK] = 1;
  h(4, 4)[L_CHIT] = 10, h(4, 4)[L_MARK] = 2, h(4, 4)[L_TRENCH] = 1, h(4, 4)[L_GROUND] = 12;
  h(49, 32)[L_CHIT] = 5, h(49, 32)[L_TILE] = 95, h(49, 32)[L_GROUND] = 13;
  h(48, 0)[L_CHIT] = 99, h(48, 0)[L_TARGET] = 1, h(48, 0)[L_MARK] = 3;
  h(7, 1)[L_MARK] = 1;  // a mark without a chit
  h(10, 9)[L_CHIT] = 49, h(11, 9)[L_CHIT] = 50;
  h(12, 20)[L_GROUND] = 13, h(13, 20)[L_GROUND] = 12;
  h(6, 6)[L_TILE] = -1, h(6, 6)[L_GROUND] = -2, h(6, 6)[L_CHIT] = -3, h(6, 6)[L_TRENCH] = -1;
  h(6, 6)[L_SHOOTER] = -1, h(6, 6)[L_TARGET] = -1, h(6, 6)[L_MARK] = -1;
  // never shown: column 50, rows 33..35
  h(50, 3)[L_CHIT] = 20, h(50, 3)[L_TILE] = 3, h(50, 3)[L_GROUND] = 12;
  h(2, 33)[L_CHIT] = 60, h(2, 33)[L_TILE] = 3, h(2, 33)[L_GROUND] = 13, h(2, 35)[L_MARK] = 1;
}

// Visits columns 0, 2, .., 48, then 1, 3, .., 49, rows 0..32 in each.
void sweep(const std::function<void(int, int)>& f) {
  for (int x = 0; x <= 48; x += 2)
    for (int y = 0; y <= 32; ++y) f(x, y);
  for (int x = 1; x <= 49; x += 2)
    for (int y = 0; y <= 32; ++y) f(x, y);
}

void header(Want& w, const support::NullGame& t, int mode) {
  w.pic(t.pic(&Pictures::bd), 0, 0);
  w.pic(t.pic(&Pictures::minimap), 720, 707);
  w.pic(t.pic(&Pictures::moveme), 640, 707);
  w.text(22, 710, "MiniMap = " + std::to_string(mode) + " MiniMaps are slow Press MAP & hold a second");
  w.text(22, 740,
         "Press RETURN to Exit miniMaps, OR Cycle Through 3 different Types Of minimap with the Map Button !USE "
         "CURSOR KEYS!");
}

// The 20-pixel map: grid, then tiles, ground, [trenches], chits [with marks].
void twenty(Want& w, const support::NullGame& t, bool fire_marks) {
  const GameState& g = t.g;
  for (int r = 0; r <= 32; ++r)
    for (int k = 0; k <= 23; ++k) w.pic(t.pic(&Pictures::mhexbase), 22 + 40 * k, 20 + 20 * r);
  auto o = [](int x) { return x % 2 ? 10 : 0; };
  sweep([&](int x, int y) {
    if (g.bigstore[x][y][L_TILE] > 0)
      w.scaled(t.pic(&Pictures::thehextiles), g.bigstore[x][y][L_TILE], 23 + 20 * x, 20 + 20 * y + o(x), 25, 21);
  });
  sweep([&](int x, int y) {
    if (g.bigstore[x][y][L_GROUND] > 0)
      w.scaled(t.pic(&Pictures::ground), g.bigstore[x][y][L_GROUND], 25 + 20 * x, 20 + 20 * y + o(x), 20, 20);
  });
  if (fire_marks)
    sweep([&](int x, int y) {
      if (g.bigstore[x][y][L_TRENCH] > 0) w.scaled(t.pic(&Pictures::trench), 0, 23 + 20 * x, 20 + 20 * y + o(x), 25, 21);
    });
  sweep([&](int x, int y) {
    const i32* h = g.bigstore[x][y];
    const int cx = 25 + 20 * x, cy = 20 + 20 * y + o(x);
    if (h[L_CHIT] > 0) w.scaled(t.pic(&Pictures::chits), h[L_CHIT], cx, cy, 20, 20);
    if (!fire_marks) return;
    if (h[L_SHOOTER] > 0) w.scaled(t.pic(&Pictures::tinit1), 0, cx, cy, 20, 20);
    if (h[L_TARGET] > 0) w.scaled(t.pic(&Pictures::tinit2), 0, cx, cy, 20, 20);
    if (h[L_MARK] == 1) w.scaled(t.pic(&Pictures::burny), 0, cx, cy, 20, 20);
  });
}

// The small report map with its top edge at T; `swapped` exchanges the
// side markers.
void small(Want& w, const support::NullGame& t, int T, bool swapped) {
  const GameState& g = t.g;
  for (int r = 0; r <= 32; ++r)
    for (int c = 0; c <= 23; ++c) w.pic(t.pic(&Pictures::thexbase), 409 + 20 * c, T + 10 * r);
  auto o = [](int x) { return x % 2 ? 5 : 0; };
  const int enemy = swapped ? t.pic(&Pictures::bluet) : t.pic(&Pictures::redt);
  const int own = swapped ? t.pic(&Pictures::redt) : t.pic(&Pictures::bluet);
  struct Pass {
    std::function<bool(const i32*)> test;
    int pic, dx;
  };
  const Pass passes[] = {
      {[](const i32* h) { return h[L_CHIT] > 49; }, enemy, 410},
      {[](const i32* h) { return h[L_CHIT] > 0 && h[L_CHIT] < 50; }, own, 410},
      {[](const i32* h) { return h[L_GROUND] == 12; }, t.pic(&Pictures::by1), 412},
      {[](const i32* h) { return h[L_GROUND] == 13; }, t.pic(&Pictures::ry1), 412},
  };
  for (const Pass& p : passes)
    for (int parity : {0, 1})
      for (int x = parity; x <= 49; x += 2)
        for (int y = 0; y <= 32; ++y)
          if (p.test(g.bigstore[x][y])) w.pic(p.pic, p.dx + 10 * x, T + 10 * y + o(x));
}

// One quadrant map of the four-map minimap.
enum Layer { TILES, GROUND, TRENCHES, CHITS, ENEMY, OWN, CHITS_AND_MARKS };
void quadrant(Want& w, const support::NullGame& t, int X0, int Y0, std::vector<Layer> passes) {
  const GameState& g = t.g;
  for (int r = 0; r <= 32; ++r)
    for (int k = 0; k <= 23; ++k) w.pic(t.pic(&Pictures::thexbase), X0 + 20 * k, Y0 + 10 * r);
  auto o = [](int x) { return x % 2 ? 5 : 0; };
  for (Layer l : passes)
    sweep([&](int i, int j) {
      const i32* h = g.bigstore[i][j];
      const int hx = X0 + 2 + 10 * i, hy = Y0 + 10 * j + o(i);
      const int tx = X0 + 1 + 10 * i, ty = Y0 + 1 + 10 * j + o(i);
      switch (l) {
        case TILES:
          if (h[L_TILE] > 0) w.scaled(t.pic(&Pictures::thehextiles), h[L_TILE], tx, ty, 12, 9);
          break;
        case GROUND:
          if (h[L_GROUND] > 0) w.scaled(t.pic(&Pictures::ground), h[L_GROUND], hx, hy, 10, 10);
          break;
        case TRENCHES:
          if (h[L_TRENCH] > 0) w.scaled(t.pic(&Pictures::trench), 0, tx, ty, 12, 9);
          break;
        case CHITS:
          if (h[L_CHIT] > 0) w.scaled(t.pic(&Pictures::chits), h[L_CHIT], hx, hy, 10, 10);
          break;
        case ENEMY:
          if (h[L_CHIT] > 49) w.pic(t.pic(&Pictures::redt), hx, hy);
          break;
        case OWN:
          if (h[L_CHIT] > 0 && h[L_CHIT] < 50) w.pic(t.pic(&Pictures::bluet), hx, hy);
          break;
        case CHITS_AND_MARKS:
          if (h[L_CHIT] > 0) w.scaled(t.pic(&Pictures::chits), h[L_CHIT], hx, hy, 10, 10);
          if (h[L_SHOOTER] > 0) w.scaled(t.pic(&Pictures::tinit1), 0, hx, hy, 10, 10);
          if (h[L_TARGET] > 0) w.scaled(t.pic(&Pictures::tinit2), 0, hx, hy, 10, 10);
          if (h[L_MARK] == 1) w.scaled(t.pic(&Pictures::burny), 0, hx, hy, 10, 10);
          break;
      }
    });
}

// Index of the first draw of `h` in the last frame at or after `from`; -1
// when there is none.
long first_of(const std::vector<DrawCall>& d, int h, long from = 0) {
  for (long i = from; i < static_cast<long>(d.size()); ++i)
    if ((d[i].kind == DrawCall::Blit || d[i].kind == DrawCall::Scaled) && d[i].handle == h) return i;
  return -1;
}

}  // namespace

TEST(MinimapDraws, QuadrantMapsOnTheirOwn) {
  support::NullGame t;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) t.g.bigstore[x][y][L_GROUND] = 0;  // no posture markers
  t.g.bigstore[3][4][L_CHIT] = 70;
  t.g.bigstore[4][4][L_CHIT] = 10;
  t.g.bigstore[4][4][L_TILE] = 6;
  t.g.bigstore[4][4][L_TRENCH] = 1;
  t.g.bigstore[4][4][L_SHOOTER] = 1;
  auto run = [&](void (*f)(GameState&)) {
    t.p.clear_log();
    f(t.g);
    return t.p.current_draws();
  };
  auto d = run(disptinibd2);
  ASSERT_EQ(d.size(), 1u + 792 + 2);
  EXPECT_EQ(d[0].handle, t.pic(&Pictures::ampz));
  EXPECT_EQ(d[0].x, 522);
  EXPECT_EQ(d[0].w, 250);
  EXPECT_EQ(d[0].h, 175);
  EXPECT_EQ(d[1].handle, t.pic(&Pictures::thexbase));
  EXPECT_EQ(d[1].x, 512);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::redt));  // odd column 3: half a cell lower
  EXPECT_EQ(d[793].x, 544);
  EXPECT_EQ(d[793].y, 65);
  EXPECT_EQ(d[794].handle, t.pic(&Pictures::bluet));
  EXPECT_EQ(d[794].x, 554);
  EXPECT_EQ(d[794].y, 60);

  d = run(disptinibd);  // ground and chits only: no tile, trench or mark
  ASSERT_EQ(d.size(), 1u + 792 + 2);
  EXPECT_EQ(d[0].x, 22);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::chits));
  EXPECT_EQ(d[793].w, 10);

  d = run(disptinibdrt);  // no snapshot; chits with their marks
  ASSERT_EQ(d.size(), 792u + 3);
  EXPECT_EQ(d[0].x, 512);
  EXPECT_EQ(d[0].y, 360);
  EXPECT_EQ(d[792].handle, t.pic(&Pictures::chits));  // even columns first
  EXPECT_EQ(d[792].x, 554);
  EXPECT_EQ(d[792].y, 400);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::tinit1));
  EXPECT_EQ(d[794].frame, 70);
}

TEST(MinimapDraws, WholeMapMinimapShowsTilesGroundAndChitsOnly) {
  support::NullGame t;
  fill(t.g);
  t.g.mini2 = 1;
  Want w;
  header(w, t, 1);
  twenty(w, t, false);
  expect_same(run(t, dispminibd), w.v, "minimap 1");
}

TEST(MinimapDraws, FireMapAddsTrenchesAndMarksHexByHex) {
  support::NullGame t;
  fill(t.g);
  t.g.mini2 = 2;
  Want w;
  header(w, t, 2);
  twenty(w, t, true);
  expect_same(run(t, disptinibd3rt), w.v, "minimap 2");
  // A few places spelt out: hex (3,4), odd, its tile, trench and marks.
  const auto got = run(t, disptinibd3rt);
  auto has = [&](const std::string& s) { return std::find(got.begin(), got.end(), s) != got.end(); };
  EXPECT_TRUE(has("S " + std::to_string(t.pic(&Pictures::thehextiles)) + " 7 83 110 25 21"));
  EXPECT_TRUE(has("S " + std::to_string(t.pic(&Pictures::trench)) + " 0 83 110 25 21"));
  EXPECT_TRUE(has("S " + std::to_string(t.pic(&Pictures::burny)) + " 0 85 110 20 20"));
  EXPECT_TRUE(has("S " + std::to_string(t.pic(&Pictures::chits)) + " 5 1005 670 20 20"));  // column 49, row 32
}

TEST(MinimapDraws, QuadrantMinimapFourMapsInOrder) {
  support::NullGame t;
  fill(t.g);
  t.g.mini2 = 3;
  Want w;
  header(w, t, 3);
  quadrant(w, t, 22, 20, {TILES, GROUND, TRENCHES, CHITS});
  quadrant(w, t, 512, 20, {GROUND, ENEMY, OWN});
  quadrant(w, t, 22, 360, {TILES, GROUND, TRENCHES});
  quadrant(w, t, 512, 360, {GROUND, CHITS_AND_MARKS});
  expect_same(run(t, disptinibd3), w.v, "minimap 3");
}

TEST(MinimapDraws, SmallReportMapsAndTheirSwappedSideMarkers) {
  support::NullGame t;
  fill(t.g);
  Want m7, m8;
  small(m7, t, 205, false);
  small(m8, t, 335, true);
  expect_same(run(t, disptinibdm7), m7.v, "report map");
  expect_same(run(t, disptinibdm8), m8.v, "Move For Me map");
  // Spelt out: enemy 50 at (11,9) odd, friendly 49 at (10,9) even, the
  // enemy flag at (12,20) and the friendly one at (13,20).
  const auto got = run(t, disptinibdm7);
  auto has = [&](std::int32_t Pictures::*h, int x, int y) {
    return std::find(got.begin(), got.end(),
                     "P " + std::to_string(t.pic(h)) + " 0 " + std::to_string(x) + " " + std::to_string(y)) != got.end();
  };
  EXPECT_TRUE(has(&Pictures::redt, 520, 300));
  EXPECT_TRUE(has(&Pictures::bluet, 510, 295));
  EXPECT_TRUE(has(&Pictures::ry1, 532, 405));
  EXPECT_TRUE(has(&Pictures::by1, 542, 410));
  EXPECT_TRUE(has(&Pictures::bluet, 900, 530));  // column 49, row 32
}

TEST(MinimapDraws, ComputerTurnScreen) {
  struct Case {
    int aicon2, da, defence2, viv;
  };
  const Case cases[] = {{0, 1, 2, 0}, {1, 1, 1, 3}, {0, 2, 1, 10}, {1, 1, 2, 20}, {0, 1, 3, -1}};
  for (const Case& c : cases) {
    support::NullGame t;
    fill(t.g);
    t.g.aicon2 = c.aicon2, t.g.da = c.da, t.g.defence2 = c.defence2, t.g.viv = c.viv;
    Want w;
    w.pic(t.pic(&Pictures::bd), 0, 0);
    const char* lines[2][3] = {{"Click Dial again to EXIT Early", "Before Computer is Finished", "!NOT! !RECOMENDED!"},
                               {"After useing 'Move For Me' some", "Options will be unavailable",
                                "Untill Next Computer Turn"}};
    for (int i = 0; i < 3; ++i) w.text(22, 704 + 15 * i, lines[c.aicon2][i]);
    w.pic(c.da == 1 ? t.pic(&Pictures::dil1) : t.pic(&Pictures::dil2), 330, 704);
    if (c.defence2 == 2) w.pic(t.pic(&Pictures::dil1d), 444, 725);
    if (c.defence2 == 1) w.pic(t.pic(&Pictures::dil2d), 444, 725);
    const int x_ruh[10] = {630, 645, 660, 675, 690, 705, 720, 735, 750, 765};
    for (int k = 0; k < 10; ++k)
      if (c.viv > k) w.pic(t.pic(&Pictures::ruh), x_ruh[k], 714);
    w.text(630, 740, "Control will Return To You Shortly");
    twenty(w, t, true);
    expect_same(run(t, disptinibd4rt), w.v, ("computer-turn screen viv " + std::to_string(c.viv)).c_str());
  }
}

TEST(MinimapDraws, WindowMarkersFollowTheWindowInTheFrame) {
  // mode, window origin -> the markers, in drawing order
  struct Case {
    int mode, left, top;
    std::vector<std::pair<int, int>> at;
  };
  const Case cases[] = {
      {1, 0, 0, {{22, 20}}},
      {1, 32, 22, {{662, 460}}},
      {2, 0, 0, {{22, 20}}},
      {2, 32, 22, {{662, 460}}},
      {2, 14, 5, {{302, 120}}},
      {3, 0, 0, {{22, 20}, {22, 360}, {512, 20}, {512, 360}}},
      {3, 32, 22, {{342, 240}, {342, 580}, {832, 240}, {832, 580}}},
      {3, 6, 1, {{82, 30}, {82, 370}, {572, 30}, {572, 370}}},
  };
  for (const Case& c : cases) {
    support::NullGame t;
    t.g.mapleft = c.left, t.g.maptop = c.top;
    t.g.minisel = c.mode;
    t.idle();
    const auto& d = t.draws();
    const int marker = c.mode == 3 ? t.pic(&Pictures::mjump) : t.pic(&Pictures::jump);
    std::vector<std::pair<int, int>> got;
    long last = -1;
    for (long i = 0; i < static_cast<long>(d.size()); ++i)
      if (d[i].handle == marker && d[i].kind == DrawCall::Blit) got.push_back({d[i].x, d[i].y}), last = i;
    EXPECT_EQ(got, c.at) << "mode " << c.mode << " at " << c.left << "," << c.top;
    // The markers lie over the whole minimap: its last grid picture and
    // every map picture come before them.
    const int grid = c.mode == 3 ? t.pic(&Pictures::thexbase) : t.pic(&Pictures::mhexbase);
    long last_map = -1;
    for (long i = 0; i < static_cast<long>(d.size()); ++i)
      if (d[i].handle == grid || d[i].kind == DrawCall::Scaled) last_map = i;
    EXPECT_GT(last, last_map) << "mode " << c.mode;
    // The other marker is not drawn.
    const int other = c.mode == 3 ? t.pic(&Pictures::jump) : t.pic(&Pictures::mjump);
    EXPECT_EQ(first_of(d, other), -1) << "mode " << c.mode;
  }
  // No minimap, no marker.
  support::NullGame t;
  t.idle();
  EXPECT_EQ(first_of(t.draws(), t.pic(&Pictures::jump)), -1);
  EXPECT_EQ(first_of(t.draws(), t.pic(&Pictures::mjump)), -1);
  EXPECT_EQ(first_of(t.draws(), t.pic(&Pictures::mhexbase)), -1);
}

TEST(MinimapDraws, ScrollStepMovesTheMarkerInTheSameFrame) {
  support::NullGame t;
  t.g.minisel = 2;
  t.g.mapleft = 10, t.g.maptop = 4;
  t.p.hits[plat::KEY_RIGHT] = 1;
  t.idle();
  ASSERT_EQ(t.of(&Pictures::jump).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::jump)[0].x, 22 + 20 * 12);
  EXPECT_EQ(t.of(&Pictures::jump)[0].y, 100);
  t.g.minisel = 3;
  t.p.hits[plat::KEY_DOWN] = 1;
  t.idle();
  ASSERT_EQ(t.of(&Pictures::mjump).size(), 4u);
  EXPECT_EQ(t.of(&Pictures::mjump)[0].x, 142);
  EXPECT_EQ(t.of(&Pictures::mjump)[0].y, 70);
}

TEST(MinimapDraws, FrameShowsTheSelectedMinimapWithTheCaptionOfTheFrameStart) {
  // Each mode through the frame: the header's caption carries the mode,
  // and only that mode's grid is drawn.
  struct Case {
    int mode, grid_pictures_mhex, grid_pictures_thex;
  };
  const Case cases[] = {{1, 792, 0}, {2, 792, 0}, {3, 0, 4 * 792}};
  for (const Case& c : cases) {
    support::NullGame t;
    t.g.minisel = c.mode;
    t.idle();
    EXPECT_EQ(t.of(&Pictures::mhexbase).size(), static_cast<size_t>(c.grid_pictures_mhex)) << c.mode;
    EXPECT_EQ(t.of(&Pictures::thexbase).size(), static_cast<size_t>(c.grid_pictures_thex)) << c.mode;
    EXPECT_EQ(t.texts_at(22, 710),
              std::vector<std::string>{"MiniMap = " + std::to_string(c.mode) + " MiniMaps are slow Press MAP & hold a second"});
  }
}

// The map drawings follow the map from one drawing to the next: after one
// hex changes in any layer they show, at the corners of the shown map,
// each drawing is again the layout of the changed map (and, once put back,
// of the map before).
TEST(MinimapDraws, EveryDrawingFollowsAChangeAtTheMapsCorners) {
  struct Screen {
    const char* name;
    int mode;  // the minimap number the caption gives
    void (*draw)(GameState&);
    std::function<void(Want&, const support::NullGame&)> want;
  };
  const Screen screens[] = {
      {"minimap 1", 1, dispminibd, [](Want& w, const support::NullGame& t) { header(w, t, 1), twenty(w, t, false); }},
      {"minimap 2", 2, disptinibd3rt, [](Want& w, const support::NullGame& t) { header(w, t, 2), twenty(w, t, true); }},
      {"minimap 3", 3, disptinibd3,
       [](Want& w, const support::NullGame& t) {
         header(w, t, 3);
         quadrant(w, t, 22, 20, {TILES, GROUND, TRENCHES, CHITS});
         quadrant(w, t, 512, 20, {GROUND, ENEMY, OWN});
         quadrant(w, t, 22, 360, {TILES, GROUND, TRENCHES});
         quadrant(w, t, 512, 360, {GROUND, CHITS_AND_MARKS});
       }},
      {"quadrant map, top left", 0, disptinibd,
       [](Want& w, const support::NullGame& t) {
         w.scaled(t.pic(&Pictures::ampz), 0, 22, 20, 250, 175);
         quadrant(w, t, 22, 20, {GROUND, CHITS});
       }},
      {"quadrant map, top right", 0, disptinibd2,
       [](Want& w, const support::NullGame& t) {
         w.scaled(t.pic(&Pictures::ampz), 0, 522, 20, 250, 175);
         quadrant(w, t, 512, 20, {GROUND, ENEMY, OWN});
       }},
      {"quadrant map, bottom right", 0, disptinibdrt,
       [](Want& w, const support::NullGame& t) { quadrant(w, t, 512, 360, {GROUND, CHITS_AND_MARKS}); }},
      {"report map", 0, disptinibdm7, [](Want& w, const support::NullGame& t) { small(w, t, 205, false); }},
      {"Move For Me map", 0, disptinibdm8, [](Want& w, const support::NullGame& t) { small(w, t, 335, true); }},
  };
  // column, row, layer, new value
  const int changes[][4] = {
      {0, 0, L_TILE, 9},      {49, 0, L_GROUND, 12}, {0, 32, L_TRENCH, 1}, {49, 32, L_CHIT, 60},
      {49, 0, L_SHOOTER, 1},  {0, 32, L_TARGET, 1},  {49, 32, L_MARK, 1},  {0, 0, L_CHIT, 30},
      {49, 32, L_GROUND, 13}, {0, 32, L_CHIT, 7},    {49, 0, L_TILE, 2},   {0, 0, L_GROUND, 13},
  };
  support::NullGame t;
  fill(t.g);
  for (const Screen& s : screens) {
    t.g.mini2 = s.mode;
    Want w;
    s.want(w, t);
    expect_same(run(t, s.draw), w.v, s.name);
  }
  for (const auto& c : changes) {
    i32& v = t.g.bigstore[c[0]][c[1]][c[2]];
    const i32 was = v;
    for (const i32 now : {c[3], was}) {
      v = now;
      for (const Screen& s : screens) {
        SCOPED_TRACE(std::string(s.name) + ", hex " + std::to_string(c[0]) + "," + std::to_string(c[1]) +
                     " layer " + std::to_string(c[2]) + " = " + std::to_string(now));
        t.g.mini2 = s.mode;
        Want w;
        s.want(w, t);
        expect_same(run(t, s.draw), w.v, s.name);
        expect_same(run(t, s.draw), w.v, s.name);  // and drawn once more as it is
      }
    }
  }
}

// The overviews at the low edge of every code they test (a hex holding 1 in
// each layer they show, on an otherwise empty map), the drawings following
// that hex as it comes and goes, and an unchanged map taken whole from what
// the back end kept instead of being drawn again.

namespace {

struct Overview {
  const char* name;
  void (*draw)(GameState&);
  int maps;  // whole-map drawings the screen is made of
};
const Overview kOverviews[] = {
    {"minimap 1", dispminibd, 1},          {"minimap 2", disptinibd3rt, 1},
    {"minimap 3", disptinibd3, 4},         {"quadrant map, top left", disptinibd, 1},
    {"quadrant map, top right", disptinibd2, 1}, {"quadrant map, bottom right", disptinibdrt, 1},
    {"report map", disptinibdm7, 1},       {"Move For Me map", disptinibdm8, 1},
    {"computer-turn screen", disptinibd4rt, 1},
};

// Every layer the overviews show, zero on every hex.
void empty_map(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int l : {L_TILE, L_GROUND, L_TRENCH, L_CHIT, L_SHOOTER, L_TARGET, L_MARK}) g.bigstore[x][y][l] = 0;
}

void set_hex(GameState& g, int x, int y, i32 v) {
  for (int l : {L_TILE, L_GROUND, L_TRENCH, L_CHIT, L_SHOOTER, L_TARGET, L_MARK}) g.bigstore[x][y][l] = v;
}

// The map's own pictures among a routine's draws (not the board, buttons,
// texts, dials or grid cells), as "name frame x y" or, scaled,
// "name frame x y w h".
std::vector<std::string> map_draws(support::NullGame& t, void (*f)(GameState&)) {
  const std::pair<const char*, std::int32_t Pictures::*> names[] = {
      {"thehextiles", &Pictures::thehextiles}, {"ground", &Pictures::ground}, {"trench", &Pictures::trench},
      {"chits", &Pictures::chits},             {"tinit1", &Pictures::tinit1}, {"tinit2", &Pictures::tinit2},
      {"burny", &Pictures::burny},             {"redt", &Pictures::redt},     {"bluet", &Pictures::bluet},
      {"by1", &Pictures::by1},                 {"ry1", &Pictures::ry1},
  };
  t.p.clear_log();
  f(t.g);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws()) {
    if (c.kind != DrawCall::Blit && c.kind != DrawCall::Scaled) continue;
    for (const auto& [name, h] : names)
      if (c.handle == t.pic(h)) {
        std::string s = std::string(name) + " " + std::to_string(c.frame) + " " + std::to_string(c.x) + " " +
                        std::to_string(c.y);
        if (c.kind == DrawCall::Scaled) s += " " + std::to_string(c.w) + " " + std::to_string(c.h);
        out.push_back(s);
      }
  }
  return out;
}

using List = std::vector<std::string>;

}  // namespace

// Hex (1,0), an odd column, holds 1 in its tile, ground, trench, chit,
// shooter, target and mark layers: the lowest tile, ground and friendly
// chit code, and each flag set. Every overview shows it where its layout
// puts that hex; before it is set and after it is cleared again none shows
// anything of the map at all.
TEST(MinimapLowCodes, EachOverviewShowsAHexOfOnesAndForgetsItWhenCleared) {
  const List twenty_plain = {"thehextiles 1 43 30 25 21", "ground 1 45 30 20 20", "chits 1 45 30 20 20"};
  const List twenty_marks = {"thehextiles 1 43 30 25 21", "ground 1 45 30 20 20", "trench 0 43 30 25 21",
                             "chits 1 45 30 20 20",       "tinit1 0 45 30 20 20", "tinit2 0 45 30 20 20",
                             "burny 0 45 30 20 20"};
  const List top_right = {"ground 1 524 25 10 10", "bluet 0 524 25"};
  const List bottom_right = {"ground 1 524 365 10 10", "chits 1 524 365 10 10", "tinit1 0 524 365 10 10",
                             "tinit2 0 524 365 10 10", "burny 0 524 365 10 10"};
  List four = {"thehextiles 1 33 26 12 9", "ground 1 34 25 10 10", "trench 0 33 26 12 9", "chits 1 34 25 10 10"};
  four.insert(four.end(), top_right.begin(), top_right.end());
  for (const char* s : {"thehextiles 1 33 366 12 9", "ground 1 34 365 10 10", "trench 0 33 366 12 9"})
    four.push_back(s);
  four.insert(four.end(), bottom_right.begin(), bottom_right.end());
  const List want[] = {
      twenty_plain,
      twenty_marks,
      four,
      {"ground 1 34 25 10 10", "chits 1 34 25 10 10"},
      top_right,
      bottom_right,
      {"bluet 0 420 210"},
      {"redt 0 420 340"},
      twenty_marks,
  };
  static_assert(std::size(want) == std::size(kOverviews));

  support::NullGame t;
  empty_map(t.g);
  for (const Overview& s : kOverviews) EXPECT_EQ(map_draws(t, s.draw), List{}) << s.name << ", empty map";
  set_hex(t.g, 1, 0, 1);
  for (int pass = 0; pass < 2; ++pass)  // and once more with the map as it is
    for (std::size_t i = 0; i < std::size(kOverviews); ++i)
      EXPECT_EQ(map_draws(t, kOverviews[i].draw), want[i]) << kOverviews[i].name << ", pass " << pass;
  set_hex(t.g, 1, 0, 0);
  for (const Overview& s : kOverviews) EXPECT_EQ(map_draws(t, s.draw), List{}) << s.name << ", hex cleared";
}

namespace {

// Counts the kept drawings the game makes and those it has the back end
// draw again.
struct CountingPlatform : plat::NullPlatform {
  int begun = 0, repeated = 0;
  void begin_kept(int slot, std::uint64_t tag) override {
    ++begun;
    NullPlatform::begin_kept(slot, tag);
  }
  bool draw_kept(int slot, std::uint64_t tag) override {
    const bool r = NullPlatform::draw_kept(slot, tag);
    repeated += r;
    return r;
  }
};

}  // namespace

// The minimaps are slow to draw hex by hex: while the map stays as it is,
// each of a screen's map drawings is taken whole from the back end, and
// only a change to a shown layer has it drawn again.
TEST(MinimapKeptDrawings, AnUnchangedMapIsTakenWholeAndAChangedOneDrawnAgain) {
  CountingPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->bigstore[4][4][L_CHIT] = 10;
  for (int change = 0; change < 3; ++change) {
    for (const Overview& s : kOverviews) {
      SCOPED_TRACE(std::string(s.name) + ", change " + std::to_string(change));
      int b = p.begun, r = p.repeated;
      s.draw(*g);  // made once from this map
      EXPECT_EQ(p.begun - b, s.maps);
      EXPECT_EQ(p.repeated - r, 0);
      b = p.begun, r = p.repeated;
      s.draw(*g);  // and then taken whole
      EXPECT_EQ(p.begun - b, 0);
      EXPECT_EQ(p.repeated - r, s.maps);
      // a change to the map, read by every screen
      g->bigstore[4][4][L_CHIT] = g->bigstore[4][4][L_CHIT] == 10 ? 70 : 10;
    }
  }
}
