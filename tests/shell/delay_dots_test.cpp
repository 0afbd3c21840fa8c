// The delay dots: each of the ten dots sets the delay level and the tag
// time while the button is held over it, dragged along the row too; the
// places where a dot before the first or after the tenth would stand
// choose nothing.
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;

using support::EdgeGame;

namespace {

std::vector<std::pair<int, int>> places(const std::vector<DrawCall>& v) {
  std::vector<std::pair<int, int>> out;
  for (const DrawCall& c : v) out.emplace_back(c.x, c.y);
  return out;
}

}  // namespace

TEST(DelayDots, NoDotBeforeTheFirstOrAfterTheTenth) {
  struct Case {
    int x, y, laggy;
  };
  const Case cases[] = {
      {443, 762, 5},  // where a dot 0 would be
      {445, 762, 5},
      {531, 762, 5},  // where a dot 11 would be
      {529, 762, 5},
      {449, 762, 1},  // dot 1
      {523, 762, 10},  // dot 10
  };
  for (const Case& c : cases) {
    NullGame t;
    t.g.laggy = 5;
    t.click(c.x, c.y);
    EXPECT_EQ(t.g.laggy, c.laggy) << c.x << "," << c.y;
  }
}

TEST(DelayDots, SetTheLevelWhileHeld) {
  struct Case {
    int x, y;
    bool left, right;
    int want;
  };
  const Case cases[] = {
      {449, 760, true, false, 1},  {453, 764, true, false, 1},  {448, 760, true, false, 5},
      {454, 760, true, false, 5},  {449, 759, true, false, 5},  {449, 765, true, false, 5},
      {455, 762, true, false, 5},  {457, 760, true, false, 2},  {481, 762, true, false, 5},
      {489, 762, true, false, 6},  {497, 760, true, false, 7},  {509, 764, true, false, 8},
      {513, 762, true, false, 9},  {525, 764, true, false, 10}, {526, 764, true, false, 5},
      {465, 762, false, true, 5},  {465, 762, false, false, 5}, {469, 762, true, false, 3},
      {473, 762, true, false, 4},
  };
  for (const Case& c : cases) {
    EdgeGame b;
    b.p.mx = c.x, b.p.my = c.y;
    b.p.left = c.left, b.p.right = c.right;
    b.frame();
    EXPECT_EQ(b.g.laggy, c.want) << c.x << "," << c.y;
  }
  // Held over several frames, dragged along the row: follows the pointer.
  EdgeGame b;
  b.p.left = true;
  b.p.mx = 466, b.p.my = 762;
  b.frame();
  EXPECT_EQ(b.g.laggy, 3);
  b.frame();
  EXPECT_EQ(b.g.laggy, 3);
  b.p.mx = 498;
  b.frame();
  EXPECT_EQ(b.g.laggy, 7);
  b.p.left = false;
  b.frame();
  EXPECT_EQ(b.g.laggy, 7);
}

TEST(DelayDots, EachDotChoosesItsTagTimeAndMovesTheMarker) {
  // dot k: tag time, and the marker's x
  const int kTagTime[11] = {0, 100, 300, 600, 1000, 1500, 2200, 3200, 4400, 6000, 7400};
  const int kMarkerX[11] = {0, 448, 456, 464, 472, 480, 488, 496, 504, 512, 520};
  NullGame t;
  t.idle();
  EXPECT_EQ(t.g.hangon, 1500);
  EXPECT_EQ(places(t.of(&Pictures::dotu)), (std::vector<std::pair<int, int>>{{480, 759}}));
  EXPECT_EQ(places(t.of(&Pictures::lag)), (std::vector<std::pair<int, int>>{{330, 758}}));
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    t.p.mx = 443 + 8 * k, t.p.my = 762, t.p.left = true;
    frame(t.g);
    // No wait: the button is still held and the tag time is set in the same frame.
    EXPECT_TRUE(t.p.left);
    EXPECT_EQ(t.g.laggy, k);
    EXPECT_EQ(t.g.hangon, kTagTime[k]);
    EXPECT_EQ(places(t.of(&Pictures::dotu)), (std::vector<std::pair<int, int>>{{kMarkerX[k], 759}}));
  }
  // Dragging the held button back over the third dot, then into a gap.
  t.p.mx = 467;
  frame(t.g);
  EXPECT_EQ(t.g.hangon, 600);
  for (int x : {470, 471, 472}) {
    t.p.mx = x;
    frame(t.g);
    EXPECT_EQ(t.g.laggy, 3) << x;
  }
}

// Each dot takes one pixel inside each of its edges and none outside them.
TEST(DelayDots, EachDotTakesExactlyItsPixels) {
  std::vector<support::Control> dots;
  static const std::string names[10] = {"dot 1", "dot 2", "dot 3", "dot 4", "dot 5",
                                        "dot 6", "dot 7", "dot 8", "dot 9", "dot 10"};
  for (int k = 1; k <= 10; ++k)
    dots.push_back({names[k - 1].c_str(), 440 + 8 * k, 446 + 8 * k, 759, 765, 443 + 8 * k, 762, false,
                    [k](GameState& g) { g.laggy = k == 1 ? 2 : 1; },
                    [k](const GameState& g) { return g.laggy == k; }});
  support::expect_each_takes_exactly_its_pixels(dots);
}
