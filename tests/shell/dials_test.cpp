// The middle of the panel strip: the posture dial, the ranged-fire switch
// with its four class toggles and lamps, the delay panel, and the open
// palettes drawn in the frame. Driven through whole frames.
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/posture_spots.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;

namespace {

// Map columns 0..15 are in view at origin (0, 0); even columns sit in slots
// 0..7, odd ones in slots 8..15.
int slot_of(int col) { return col % 2 == 0 ? col / 2 : 8 + col / 2; }

i32& map_ground(NullGame& t, int col, int row) { return t.g.bigstore[col][row][L_GROUND]; }
// Ground of an in-view hex, written in the window and the map alike.
void put_ground(NullGame& t, int col, int row, i32 v) {
  t.g.bigstore[col][row][L_GROUND] = t.g.store[slot_of(col)][row][L_GROUND] = v;
}

using support::kPostureSpots;
bool in_view(int col, int row) { return col < 16 && row < 11; }

std::vector<std::pair<int, int>> places(const std::vector<DrawCall>& v) {
  std::vector<std::pair<int, int>> out;
  for (const DrawCall& c : v) out.emplace_back(c.x, c.y);
  return out;
}

// A ground for every hex: plain grounds 1..9 with both markers strewn
// about (never the victory flags, which the frame rewrites). Two patterns,
// so the markers fall on different hexes.
i32 pattern_a(int x, int y) {
  const int v = (5 * x + 2 * y) % 13;
  return v == 0 ? 10 : v == 7 ? 11 : v > 9 ? v - 9 : v;
}
i32 pattern_b(int x, int y) {
  const int v = (7 * x + 3 * y) % 11;
  return v == 0 ? 10 : v == 5 ? 11 : v;
}

}  // namespace

// ---------------------------------------------------------------- posture dial

TEST(PostureDial, FlipsEveryPostureHexOfTheMapAndEveryMarkerInView) {
  NullGame t;
  // Start: the aggressive marker on all 21 posture hexes, the dial's
  // aggressive face.
  for (const auto& h : kPostureSpots) EXPECT_EQ(map_ground(t, h[0], h[1]), 10) << h[0] << "," << h[1];
  t.idle();
  EXPECT_EQ(places(t.of(&Pictures::dil2d)), (std::vector<std::pair<int, int>>{{444, 725}}));
  EXPECT_TRUE(t.of(&Pictures::dil1d).empty());

  put_ground(t, 8, 0, 5);    // another ground on an in-view posture hex
  put_ground(t, 3, 4, 10);   // a hand-placed marker in view
  put_ground(t, 5, 9, 11);   // the other marker in view, no posture hex
  map_ground(t, 40, 30) = 10;  // a marker out of view, no posture hex
  t.g.fir = 3;
  t.click(486, 740);
  EXPECT_EQ(t.g.defence2, 2);
  EXPECT_EQ(t.g.fir, 0);
  EXPECT_EQ(places(t.of(&Pictures::dil1d)), (std::vector<std::pair<int, int>>{{444, 725}}));
  EXPECT_TRUE(t.of(&Pictures::dil2d).empty());
  t.idle();  // the commit brings the window's values into the map
  for (const auto& h : kPostureSpots) {
    const bool kept = h[0] == 8 && h[1] == 0;
    EXPECT_EQ(map_ground(t, h[0], h[1]), kept ? 5 : 11) << h[0] << "," << h[1];
  }
  EXPECT_EQ(map_ground(t, 3, 4), 11);
  EXPECT_EQ(map_ground(t, 5, 9), 11);
  EXPECT_EQ(map_ground(t, 40, 30), 10);

  // And back: every 11 in view, the map's posture hexes, turn to 10.
  t.click(486, 740);
  EXPECT_EQ(t.g.defence2, 1);
  t.idle();
  for (const auto& h : kPostureSpots) {
    const bool kept = h[0] == 8 && h[1] == 0;
    EXPECT_EQ(map_ground(t, h[0], h[1]), kept ? 5 : 10) << h[0] << "," << h[1];
  }
  EXPECT_EQ(map_ground(t, 3, 4), 10);
  EXPECT_EQ(map_ground(t, 5, 9), 10);
  EXPECT_EQ(map_ground(t, 40, 30), 10);
  EXPECT_EQ(places(t.of(&Pictures::dil2d)), (std::vector<std::pair<int, int>>{{444, 725}}));
}

TEST(PostureDial, OutOfViewPostureHexGetsTheMarkerWhateverItHeld) {
  NullGame t;
  map_ground(t, 32, 22) = 5;  // out of view: the map write reaches it
  t.click(486, 740);
  t.idle();
  EXPECT_EQ(map_ground(t, 32, 22), 11);
  for (const auto& h : kPostureSpots)
    if (!in_view(h[0], h[1])) {
      EXPECT_EQ(map_ground(t, h[0], h[1]), 11) << h[0] << "," << h[1];
    }
}

TEST(PostureDial, StandardEditionWritesHexZeroOnly) {
  NullGame t(Edition::Standard);
  EXPECT_EQ(map_ground(t, 0, 0), 10);
  EXPECT_EQ(map_ground(t, 16, 0), 0);  // no posture hex in this edition
  map_ground(t, 32, 11) = 10;          // a marker out of view stays
  put_ground(t, 7, 3, 10);
  t.click(486, 740);
  t.idle();
  EXPECT_EQ(map_ground(t, 0, 0), 11);
  EXPECT_EQ(map_ground(t, 7, 3), 11);
  EXPECT_EQ(map_ground(t, 16, 0), 0);
  EXPECT_EQ(map_ground(t, 16, 11), 0);
  EXPECT_EQ(map_ground(t, 32, 11), 10);
  t.click(486, 740);
  t.idle();
  EXPECT_EQ(map_ground(t, 0, 0), 10);
  EXPECT_EQ(map_ground(t, 7, 3), 10);
  EXPECT_EQ(map_ground(t, 16, 0), 0);
}

// What a posture-dial click writes into the whole map, in both editions and
// with the view window at the map's corner or scrolled away from it: every
// marker in view flips, every posture hex out of view takes the new marker
// whatever it held (the corner hex (0, 0) too), and no other hex changes.
TEST(PostureDial, AClickWritesThePostureHexesAndTheViewOnly) {
  struct Case {
    Edition ed;
    int left, top;  // the window's origin (column, row); it shows 16 columns by 11 rows
    i32 (*pattern)(int, int);
  };
  const Case cases[] = {
      {Edition::Advanced, 16, 11, pattern_a}, {Edition::Advanced, 32, 22, pattern_a},
      {Edition::Advanced, 2, 4, pattern_a},   {Edition::Advanced, 34, 25, pattern_a},
      {Edition::Advanced, 0, 0, pattern_b},   {Edition::Standard, 0, 0, pattern_b},
  };
  for (const Case& c : cases)
    for (int clicks : {1, 2}) {
      SCOPED_TRACE(testing::Message() << (c.ed == Edition::Advanced ? "advanced" : "standard") << ", origin "
                                      << c.left << "," << c.top << ", clicks " << clicks);
      NullGame t(c.ed);
      for (int x = 0; x < MAPW; ++x)
        for (int y = 0; y < MAPH; ++y) t.g.bigstore[x][y][L_GROUND] = c.pattern(x, y);
      t.g.mapleft = c.left, t.g.maptop = c.top;
      refresh(t.g);
      t.idle();
      ASSERT_EQ(t.g.mapleft, c.left);
      ASSERT_EQ(t.g.maptop, c.top);
      for (int k = 0; k < clicks; ++k) t.click(486, 740);
      const i32 mark = clicks == 1 ? 11 : 10, old = clicks == 1 ? 10 : 11;
      t.idle();  // the window goes back into the map
      for (int x = 0; x < MAPW; ++x)
        for (int y = 0; y < MAPH; ++y) {
          const i32 before = c.pattern(x, y);
          const bool view = x >= c.left && x < c.left + 16 && y >= c.top && y < c.top + 11;
          const bool posture = c.ed == Edition::Advanced ? support::is_posture_spot(x, y) : x == 0 && y == 0;
          i32 want = before;
          if (view) {
            if (before == old) want = mark;
          } else if (posture) {
            want = mark;
          }
          EXPECT_EQ(t.g.bigstore[x][y][L_GROUND], want) << x << "," << y;
        }
    }
}

// ------------------------------------------------ fire switch, toggles, lamps

namespace {

struct Toggle {
  const char* name;
  i32 GameState::*flag;
  int x;  // a pixel inside it, and its lamp's left edge
  int lamp_x;
};
const Toggle kClassToggles[4] = {
    {"hunters", &GameState::ohunt, 180, 170},
    {"infantry", &GameState::oinf, 200, 191},
    {"cavalry", &GameState::ocav, 222, 212},
    {"skirmishers", &GameState::osk, 243, 233},
};

std::set<int> lamps(const NullGame& t) {
  std::set<int> xs;
  for (const DrawCall& c : t.of(&Pictures::on)) {
    EXPECT_EQ(c.y, 740);
    xs.insert(c.x);
  }
  return xs;
}

}  // namespace

TEST(FireToggles, EachTogglesOnlyItsClassAndItsLamp) {
  for (const Toggle& tg : kClassToggles) {
    SCOPED_TRACE(tg.name);
    NullGame t;
    t.idle();
    EXPECT_EQ(lamps(t), (std::set<int>{170, 191, 212, 233}));
    EXPECT_EQ(places(t.of(&Pictures::adeq2)), (std::vector<std::pair<int, int>>{{166, 736}}));
    t.g.fir = 2;
    t.click(tg.x, 750);
    EXPECT_EQ(t.g.*tg.flag, 0);
    EXPECT_EQ(t.g.fir, 0);
    EXPECT_EQ(t.g.deq2, 2);  // the switch saw the button up
    std::set<int> want{170, 191, 212, 233};
    want.erase(tg.lamp_x);
    EXPECT_EQ(lamps(t), want);
    for (const Toggle& other : kClassToggles)
      if (other.flag != tg.flag) {
        EXPECT_EQ(t.g.*other.flag, 1) << other.name;
      }
    t.click(tg.x, 750);
    EXPECT_EQ(t.g.*tg.flag, 1);
    EXPECT_EQ(lamps(t), (std::set<int>{170, 191, 212, 233}));
  }
}

TEST(FireToggles, OnlyTheValueOneLightsALamp) {
  NullGame t;
  t.g.ohunt = 2, t.g.oinf = 0, t.g.ocav = -1, t.g.osk = 1;
  t.idle();
  EXPECT_EQ(lamps(t), (std::set<int>{233}));
}

TEST(FireToggles, EachClassLampStandsAtItsPlace) {
  struct Case {
    int ohunt, oinf, ocav, osk;
    std::vector<int> xs;  // lamps drawn, in order
  };
  const Case cases[] = {
      {1, 0, 0, 0, {170}},
      {0, 1, 0, 0, {191}},
      {0, 0, 1, 0, {212}},
      {0, 0, 0, 1, {233}},
      {1, 1, 1, 1, {170, 191, 212, 233}},
      {0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ohunt << c.oinf << c.ocav << c.osk);
    NullGame t;
    t.g.deq2 = 2;
    t.g.ohunt = c.ohunt, t.g.oinf = c.oinf, t.g.ocav = c.ocav, t.g.osk = c.osk;
    t.p.mx = 600, t.p.my = 300;
    t.p.clear_log();
    step_posture_and_fire(t.g);
    std::vector<int> xs;
    for (const DrawCall& d : t.p.current_draws())
      if (d.kind == DrawCall::Blit && d.handle == t.g.pic.on) {
        EXPECT_EQ(d.y, 740);
        xs.push_back(d.x);
      }
    EXPECT_EQ(xs, c.xs);
  }
}

TEST(FireSwitch, OffForcesEveryClassAndTheBarrageOffAndLocksThemOut) {
  // The gaps between the toggles and the switch's margins turn fire off.
  const std::pair<int, int> offs[] = {{190, 750}, {191, 750}, {211, 750}, {232, 750}, {233, 750},
                                      {168, 750}, {258, 750}, {214, 738}, {214, 762}};
  for (const auto& [x, y] : offs) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    NullGame t;
    t.g.fir = 2;
    t.click(x, y);
    EXPECT_EQ(t.g.deq2, 1);
    EXPECT_EQ(t.g.fir, 0);
    EXPECT_EQ(std::tie(t.g.ohunt, t.g.oinf, t.g.ocav, t.g.osk, t.g.oart), std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(t.g.eye, 2);
    EXPECT_TRUE(lamps(t).empty());
    EXPECT_EQ(places(t.of(&Pictures::adeq1)), (std::vector<std::pair<int, int>>{{166, 736}}));
    EXPECT_TRUE(t.of(&Pictures::adeq2).empty());
  }

  NullGame t;
  t.click(190, 750);
  ASSERT_EQ(t.g.deq2, 1);
  // The eye button cannot bring the barrage back while fire is off.
  t.click(140, 720);
  EXPECT_EQ(t.g.oart, 0);
  EXPECT_EQ(t.g.eye, 2);
  // Values brought in from outside (a Load) are held off in the same frame.
  t.g.ohunt = t.g.oinf = t.g.ocav = t.g.osk = t.g.oart = 1, t.g.eye = 1;
  t.idle();
  EXPECT_EQ(std::tie(t.g.ohunt, t.g.oinf, t.g.ocav, t.g.osk, t.g.oart), std::make_tuple(0, 0, 0, 0, 0));
  EXPECT_EQ(t.g.eye, 2);
  EXPECT_TRUE(lamps(t).empty());

  // A click on a toggle while fire is off goes to the switch: fire comes on,
  // that class stays off.
  t.g.fir = 2;
  t.click(200, 750);
  EXPECT_EQ(t.g.deq2, 2);
  EXPECT_EQ(t.g.oinf, 0);
  EXPECT_EQ(t.g.fir, 0);
  EXPECT_TRUE(lamps(t).empty());
  EXPECT_EQ(places(t.of(&Pictures::adeq2)), (std::vector<std::pair<int, int>>{{166, 736}}));
  // Only now do the toggles answer again, one by one.
  t.click(200, 750);
  EXPECT_EQ(t.g.oinf, 1);
  EXPECT_EQ(t.g.ohunt, 0);
  EXPECT_EQ(lamps(t), (std::set<int>{191}));
  t.click(140, 720);  // and the eye button works again
  EXPECT_EQ(t.g.oart, 1);
  EXPECT_EQ(t.g.eye, 1);
}

// ------------------------------------------------------------- delay panel

TEST(DelayDotPanel, ALevelOutsideOneToTenKeepsTheTagTimeAndDrawsNoMarker) {
  for (int level : {0, 11, -3}) {
    NullGame t;
    t.g.laggy = level;
    t.g.hangon = 1234;
    t.idle();
    EXPECT_EQ(t.g.hangon, 1234) << level;
    EXPECT_TRUE(t.of(&Pictures::dotu).empty()) << level;
    EXPECT_EQ(t.of(&Pictures::lag).size(), 1u) << level;
  }
}

TEST(DelayDotPanel, HiddenWhileTheComputerPlays) {
  for (Edition e : {Edition::Advanced, Edition::Standard}) {
    NullGame t(e);
    t.g.da = 1;  // the computer's turn is under way when the panel is drawn
    t.idle();
    EXPECT_TRUE(t.of(&Pictures::lag).empty());
    EXPECT_TRUE(t.of(&Pictures::dotu).empty());
  }
}

// --------------------------------------------------------- palettes drawn

TEST(MiddlePanelDraws, OpenPalettesAreDrawnInTheFrameChitsThenGrounds) {
  // The backdrop at (0,0), then the 100 cells of the palette, frame
  // 10 * row + column at (55 * column, 55 * row).
  struct Case {
    i32 chit_open, ground_open;
    std::vector<std::int32_t Pictures::*> palettes;  // in drawing order
  };
  const Case cases[] = {{0, 0, {}},
                        {1, 0, {&Pictures::chits}},
                        {0, 1, {&Pictures::ground}},
                        {1, 1, {&Pictures::chits, &Pictures::ground}},
                        {2, 2, {}}};
  for (const Case& c : cases) {
    NullGame t;
    t.g.chitit = c.chit_open, t.g.chitit2 = c.ground_open;
    t.idle();
    // From the first backdrop on (the board's own chits come before it).
    std::vector<DrawCall> got;
    bool started = false;
    for (const DrawCall& d : t.draws())
      if (d.kind == DrawCall::Blit && (started |= d.handle == t.pic(&Pictures::drop)) &&
          (d.handle == t.pic(&Pictures::drop) || d.handle == t.pic(&Pictures::chits) ||
           d.handle == t.pic(&Pictures::ground)))
        got.push_back(d);
    std::vector<DrawCall> want;
    for (auto pal : c.palettes) {
      DrawCall d;
      d.handle = t.pic(&Pictures::drop);
      want.push_back(d);
      for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
          DrawCall cell;
          cell.handle = t.pic(pal), cell.frame = 10 * row + col, cell.x = 55 * col, cell.y = 55 * row;
          want.push_back(cell);
        }
    }
    ASSERT_EQ(got.size(), want.size()) << c.chit_open << "," << c.ground_open;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].handle, want[i].handle) << i;
      EXPECT_EQ(got[i].frame, want[i].frame) << i;
      EXPECT_EQ(got[i].x, want[i].x) << i;
      EXPECT_EQ(got[i].y, want[i].y) << i;
    }
  }
}

// ------------------------------------------------------------------ rectangles

namespace {

// The middle panel's controls (the delay dots have their own table).
std::vector<support::Control> middle_panel() {
  std::vector<support::Control> v;
  v.push_back({"posture dial", 448, 525, 725, 755, 486, 740, false, nullptr,
               [](const GameState& g) { return g.defence2 == 2; }});
  const std::tuple<const char*, int, int, i32 GameState::*> toggles[] = {
      {"hunters", 170, 190, &GameState::ohunt},
      {"infantry", 191, 211, &GameState::oinf},
      {"cavalry", 212, 232, &GameState::ocav},
      {"skirmishers", 233, 253, &GameState::osk}};
  for (const auto& [name, x0, x1, flag] : toggles)
    v.push_back({name, x0, x1, 740, 760, (x0 + x1) / 2, 750, false, nullptr,
                 [flag = flag](const GameState& g) { return g.deq2 == 2 && g.*flag == 0; }});
  // The switch's x edges are probed above the toggles, its y edges left of them.
  v.push_back({"fire switch", 166, 262, 736, 765, 168, 738, false, nullptr,
               [](const GameState& g) { return g.deq2 == 1; }});
  // The swt spot toggles swt and does nothing else.
  v.push_back({"swt spot", 573, 593, 705, 725, 583, 715, false, nullptr,
               [](const GameState& g) { return g.swt == 0; }});
  return v;
}

}  // namespace

TEST(MiddlePanelRectangles, EachControlTakesExactlyItsPixels) {
  support::expect_each_takes_exactly_its_pixels(middle_panel());
}
