// What a posture-dial click writes into the whole map, in both editions:
// the posture hexes and the view window, and no other hex.
#include <set>
#include <vector>
#include <utility>

#include "tests/test_shell_fixture.h"
#include "tests/test_posture_spots.h"

using namespace shelltest;

namespace {

// The posture hexes, as (column, row).
const std::set<std::pair<int, int>> kAdvancedPostureHexes = posturetest::posture_spot_set();
const std::set<std::pair<int, int>> kStandardPostureHexes = {{0, 0}};

// A map ground for every hex: plain grounds 1..9, with both markers strewn
// about (never the victory flags, which the frame rewrites).
i32 pattern(int x, int y) {
  const int v = (7 * x + 3 * y) % 11;
  return v == 0 ? 10 : v == 5 ? 11 : v;
}

}  // namespace

TEST(PostureMap, DialClickTouchesOnlyThePostureHexesAndTheWindow) {
  struct Case {
    Edition ed;
    const std::set<std::pair<int, int>>* posture;
  };
  const Case cases[] = {{Edition::Advanced, &kAdvancedPostureHexes}, {Edition::Standard, &kStandardPostureHexes}};
  for (const Case& c : cases)
    for (int clicks : {1, 2}) {
      SCOPED_TRACE(testing::Message() << (c.ed == Edition::Advanced ? "advanced" : "standard") << ", clicks "
                                      << clicks);
      Shell t(c.ed);
      for (int x = 0; x < 51; ++x)
        for (int y = 0; y < 36; ++y) {
          t.s.bigstore[x][y][L_GROUND] = pattern(x, y);
          if (x < 16 && y < 11) t.s.store[x % 2 == 0 ? x / 2 : 8 + x / 2][y][L_GROUND] = pattern(x, y);
        }
      t.idle();
      for (int k = 0; k < clicks; ++k) t.click(486, 740);
      const i32 mark = clicks == 1 ? 11 : 10, old = clicks == 1 ? 10 : 11;
      t.idle();  // and the window goes back into the map
      for (int x = 0; x < 51; ++x)
        for (int y = 0; y < 36; ++y) {
          const i32 before = pattern(x, y);
          const bool in_view = x < 16 && y < 11;
          i32 want = before;
          if (in_view) {
            if (before == old) want = mark;
          } else if (c.posture->count({x, y})) {
            want = mark;
          }
          EXPECT_EQ(t.s.bigstore[x][y][L_GROUND], want) << x << "," << y;
        }
    }
}

// ------------------------------------------ waits and the open palettes

TEST(PostureMap, DialTogglesAndSwitchTakeTheRelease) {
  // Each waits for the button before acting, so a held press acts once.
  struct Case {
    const char* what;
    int x, y;
  };
  const Case cases[] = {{"posture dial", 486, 740}, {"hunters", 180, 750},   {"infantry", 200, 750},
                        {"cavalry", 222, 750},      {"skirmishers", 243, 750}, {"switch margin", 168, 750}};
  for (const Case& c : cases) {
    Shell t;
    t.idle();
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    frame(t.s);
    EXPECT_FALSE(t.p.left) << c.what << ": the press was not waited for";
  }
}

TEST(PostureMap, OpenPalettesAreDrawnInTheFrameChitsThenGrounds) {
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
    Shell t;
    t.s.chitit = c.chit_open, t.s.chitit2 = c.ground_open;
    t.idle();
    // From the first backdrop on (the board's own chits come before it).
    std::vector<DrawCall> got;
    bool started = false;
    for (const DrawCall& d : t.draws())
      if (d.kind == DrawCall::Picture && (started |= d.handle == t.pic(&Pictures::drop)) &&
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
