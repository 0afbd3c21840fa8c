// The middle of the panel strip: the posture dial, the ranged-fire switch
// with its four class toggles and lamps, the delay dots and the tag time
// they choose, and the faces of the two dials. Driven through whole frames.
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/test_shell_fixture.h"
#include "tests/test_posture_spots.h"

using namespace shelltest;

namespace {

// Map columns 0..15 are in view at origin (0, 0); even columns sit in slots
// 0..7, odd ones in slots 8..15.
int slot_of(int col) { return col % 2 == 0 ? col / 2 : 8 + col / 2; }

i32& map_ground(Shell& t, int col, int row) { return t.s.bigstore[col][row][L_GROUND]; }
// Ground of an in-view hex, written in the window and the map alike.
void put_ground(Shell& t, int col, int row, i32 v) {
  t.s.bigstore[col][row][L_GROUND] = t.s.store[slot_of(col)][row][L_GROUND] = v;
}

using posturetest::kPostureSpots;
bool in_view(int col, int row) { return col < 16 && row < 11; }

std::vector<std::pair<int, int>> places(const std::vector<DrawCall>& v) {
  std::vector<std::pair<int, int>> out;
  for (const DrawCall& c : v) out.emplace_back(c.x, c.y);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- posture dial

TEST(PostureDial, FlipsEveryPostureHexOfTheMapAndEveryMarkerInView) {
  Shell t;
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
  t.s.fir = 3;
  t.click(486, 740);
  EXPECT_EQ(t.s.defence2, 2);
  EXPECT_EQ(t.s.fir, 0);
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
  EXPECT_EQ(t.s.defence2, 1);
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
  Shell t;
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
  Shell t(Edition::Standard);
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

TEST(PostureDial, FaceFollowsThePostureAWindowPassSet) {
  // The face is drawn from defence2 in every frame, whoever set it.
  Shell t;
  t.s.defence2 = 2;
  t.idle();
  EXPECT_EQ(places(t.of(&Pictures::dil1d)), (std::vector<std::pair<int, int>>{{444, 725}}));
  EXPECT_TRUE(t.of(&Pictures::dil2d).empty());
  t.s.defence2 = 7;  // no face for a value it never holds
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::dil1d).empty());
  EXPECT_TRUE(t.of(&Pictures::dil2d).empty());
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

std::set<int> lamps(const Shell& t) {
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
    Shell t;
    t.idle();
    EXPECT_EQ(lamps(t), (std::set<int>{170, 191, 212, 233}));
    EXPECT_EQ(places(t.of(&Pictures::adeq2)), (std::vector<std::pair<int, int>>{{166, 736}}));
    t.s.fir = 2;
    t.click(tg.x, 750);
    EXPECT_EQ(t.s.*tg.flag, 0);
    EXPECT_EQ(t.s.fir, 0);
    EXPECT_EQ(t.s.deq2, 2);  // the switch saw the button up
    std::set<int> want{170, 191, 212, 233};
    want.erase(tg.lamp_x);
    EXPECT_EQ(lamps(t), want);
    for (const Toggle& other : kClassToggles)
      if (other.flag != tg.flag) {
        EXPECT_EQ(t.s.*other.flag, 1) << other.name;
      }
    t.click(tg.x, 750);
    EXPECT_EQ(t.s.*tg.flag, 1);
    EXPECT_EQ(lamps(t), (std::set<int>{170, 191, 212, 233}));
  }
}

TEST(FireToggles, OnlyTheValueOneLightsALamp) {
  Shell t;
  t.s.ohunt = 2, t.s.oinf = 0, t.s.ocav = -1, t.s.osk = 1;
  t.idle();
  EXPECT_EQ(lamps(t), (std::set<int>{233}));
}

TEST(FireSwitch, OffForcesEveryClassAndTheBarrageOffAndLocksThemOut) {
  // The gaps between the toggles and the switch's margins turn fire off.
  const std::pair<int, int> offs[] = {{190, 750}, {191, 750}, {211, 750}, {232, 750}, {233, 750},
                                      {168, 750}, {258, 750}, {214, 738}, {214, 762}};
  for (const auto& [x, y] : offs) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    Shell t;
    t.s.fir = 2;
    t.click(x, y);
    EXPECT_EQ(t.s.deq2, 1);
    EXPECT_EQ(t.s.fir, 0);
    EXPECT_EQ(std::tie(t.s.ohunt, t.s.oinf, t.s.ocav, t.s.osk, t.s.oart), std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(t.s.eye, 2);
    EXPECT_TRUE(lamps(t).empty());
    EXPECT_EQ(places(t.of(&Pictures::adeq1)), (std::vector<std::pair<int, int>>{{166, 736}}));
    EXPECT_TRUE(t.of(&Pictures::adeq2).empty());
  }

  Shell t;
  t.click(190, 750);
  ASSERT_EQ(t.s.deq2, 1);
  // The eye button cannot bring the barrage back while fire is off.
  t.click(140, 720);
  EXPECT_EQ(t.s.oart, 0);
  EXPECT_EQ(t.s.eye, 2);
  // Values brought in from outside (a Load) are held off in the same frame.
  t.s.ohunt = t.s.oinf = t.s.ocav = t.s.osk = t.s.oart = 1, t.s.eye = 1;
  t.idle();
  EXPECT_EQ(std::tie(t.s.ohunt, t.s.oinf, t.s.ocav, t.s.osk, t.s.oart), std::make_tuple(0, 0, 0, 0, 0));
  EXPECT_EQ(t.s.eye, 2);
  EXPECT_TRUE(lamps(t).empty());

  // A click on a toggle while fire is off goes to the switch: fire comes on,
  // that class stays off.
  t.s.fir = 2;
  t.click(200, 750);
  EXPECT_EQ(t.s.deq2, 2);
  EXPECT_EQ(t.s.oinf, 0);
  EXPECT_EQ(t.s.fir, 0);
  EXPECT_TRUE(lamps(t).empty());
  EXPECT_EQ(places(t.of(&Pictures::adeq2)), (std::vector<std::pair<int, int>>{{166, 736}}));
  // Only now do the toggles answer again, one by one.
  t.click(200, 750);
  EXPECT_EQ(t.s.oinf, 1);
  EXPECT_EQ(t.s.ohunt, 0);
  EXPECT_EQ(lamps(t), (std::set<int>{191}));
  t.click(140, 720);  // and the eye button works again
  EXPECT_EQ(t.s.oart, 1);
  EXPECT_EQ(t.s.eye, 1);
}

// ------------------------------------------------- delay dots and tag time

TEST(DelayDots, EachDotChoosesItsTagTimeAndMovesTheMarker) {
  // dot k: tag time, and the marker's x
  const int kTagTime[11] = {0, 100, 300, 600, 1000, 1500, 2200, 3200, 4400, 6000, 7400};
  const int kMarkerX[11] = {0, 448, 456, 464, 472, 480, 488, 496, 504, 512, 520};
  Shell t;
  t.idle();
  EXPECT_EQ(t.s.hangon, 1500);
  EXPECT_EQ(places(t.of(&Pictures::dotu)), (std::vector<std::pair<int, int>>{{480, 759}}));
  EXPECT_EQ(places(t.of(&Pictures::lag)), (std::vector<std::pair<int, int>>{{330, 758}}));
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    t.p.mx = 443 + 8 * k, t.p.my = 762, t.p.left = true;
    frame(t.s);
    // No wait: the button is still held and the tag time is set in the same frame.
    EXPECT_TRUE(t.p.left);
    EXPECT_EQ(t.s.laggy, k);
    EXPECT_EQ(t.s.hangon, kTagTime[k]);
    EXPECT_EQ(places(t.of(&Pictures::dotu)), (std::vector<std::pair<int, int>>{{kMarkerX[k], 759}}));
  }
  // Dragging the held button back over the third dot, then into a gap.
  t.p.mx = 467;
  frame(t.s);
  EXPECT_EQ(t.s.hangon, 600);
  for (int x : {470, 471, 472}) {
    t.p.mx = x;
    frame(t.s);
    EXPECT_EQ(t.s.laggy, 3) << x;
  }
}

TEST(DelayDots, ALevelOutsideOneToTenKeepsTheTagTimeAndDrawsNoMarker) {
  for (int level : {0, 11, -3}) {
    Shell t;
    t.s.laggy = level;
    t.s.hangon = 1234;
    t.idle();
    EXPECT_EQ(t.s.hangon, 1234) << level;
    EXPECT_TRUE(t.of(&Pictures::dotu).empty()) << level;
    EXPECT_EQ(t.of(&Pictures::lag).size(), 1u) << level;
  }
}

// ------------------------------------------------------------ turn dial face

TEST(TurnDialFace, StandardEditionShowsTheComputerFaceForSixFramesAfterATurn) {
  Shell t(Edition::Standard);
  t.idle();
  EXPECT_EQ(places(t.of(&Pictures::dil2)), (std::vector<std::pair<int, int>>{{330, 704}}));
  EXPECT_TRUE(t.of(&Pictures::dil1).empty());
  t.click(422, 727);  // the turn dial ends the turn
  ASSERT_EQ(t.s.bbbb, 1);
  for (int f = 1; f <= 8; ++f) {
    t.idle();
    const bool computer_face = f <= 6;
    EXPECT_EQ(places(t.of(&Pictures::dil2)), (std::vector<std::pair<int, int>>{{330, 704}})) << f;
    EXPECT_EQ(t.of(&Pictures::dil1).size(), computer_face ? 1u : 0u) << f;
    if (computer_face) {
      EXPECT_EQ(places(t.of(&Pictures::dil1)), (std::vector<std::pair<int, int>>{{330, 704}}));
    }
  }
}

TEST(TurnDialFace, AdvancedEditionHasNoAfterTurnFace) {
  Shell t;
  t.s.maptim = 200;  // the MAP button's timer, which the advanced dial ignores
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::dil1).empty());
  EXPECT_EQ(t.of(&Pictures::dil2).size(), 1u);
}

// ------------------------------------------------------------------ rectangles

namespace {

struct Control {
  const char* name;
  int x0, x1, y0, y1;  // strict bounds
  int probe_x, probe_y;  // where the edges of the other axis are probed
  std::function<void(GameState&)> prepare;
  std::function<bool(const GameState&)> acted;
};

std::vector<Control> middle_panel() {
  std::vector<Control> v;
  v.push_back({"posture dial", 448, 525, 725, 755, 486, 740, nullptr,
               [](const GameState& g) { return g.defence2 == 2; }});
  const std::tuple<const char*, int, int, i32 GameState::*> toggles[] = {
      {"hunters", 170, 190, &GameState::ohunt},
      {"infantry", 191, 211, &GameState::oinf},
      {"cavalry", 212, 232, &GameState::ocav},
      {"skirmishers", 233, 253, &GameState::osk}};
  for (const auto& [name, x0, x1, flag] : toggles)
    v.push_back({name, x0, x1, 740, 760, (x0 + x1) / 2, 750, nullptr,
                 [flag = flag](const GameState& g) { return g.deq2 == 2 && g.*flag == 0; }});
  // The switch's x edges are probed above the toggles, its y edges left of them.
  v.push_back({"fire switch", 166, 262, 736, 765, 168, 738, nullptr,
               [](const GameState& g) { return g.deq2 == 1; }});
  const char* dots[10] = {"dot 1", "dot 2", "dot 3", "dot 4", "dot 5",
                          "dot 6", "dot 7", "dot 8", "dot 9", "dot 10"};
  for (int k = 1; k <= 10; ++k)
    v.push_back({dots[k - 1], 440 + 8 * k, 446 + 8 * k, 759, 765, 443 + 8 * k, 762,
                 [k](GameState& g) { g.laggy = k == 1 ? 2 : 1; },
                 [k](const GameState& g) { return g.laggy == k; }});
  // The swt spot toggles swt and does nothing else.
  v.push_back({"swt spot", 573, 593, 705, 725, 583, 715, nullptr, [](const GameState& g) { return g.swt == 0; }});
  return v;
}

// One pixel inside and one outside each of a control's four edges.
std::vector<std::tuple<int, int, bool>> edge_probes(const Control& c) {
  return {{c.x0, c.probe_y, false}, {c.x0 + 1, c.probe_y, true},
          {c.x1, c.probe_y, false}, {c.x1 - 1, c.probe_y, true},
          {c.probe_x, c.y0, false}, {c.probe_x, c.y0 + 1, true},
          {c.probe_x, c.y1, false}, {c.probe_x, c.y1 - 1, true}};
}

}  // namespace

TEST(PanelRectangles, MiddlePanelControlsTakeExactlyTheirPixels) {
  for (const Control& c : middle_panel())
    for (const auto& [x, y, inside] : edge_probes(c)) {
      Shell t;
      if (c.prepare) c.prepare(t.s);
      t.click(x, y);
      EXPECT_EQ(c.acted(t.s), inside) << c.name << " at " << x << "," << y;
    }
}

TEST(DelayDots, PanelIsHiddenWhileTheComputerPlays) {
  for (Edition e : {Edition::Advanced, Edition::Standard}) {
    Shell t(e);
    t.s.da = 1;  // the computer's turn is under way when the panel is drawn
    t.idle();
    EXPECT_TRUE(t.of(&Pictures::lag).empty());
    EXPECT_TRUE(t.of(&Pictures::dotu).empty());
  }
}
