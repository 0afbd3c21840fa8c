// The ranged-fire clicks at the window's edges and the pointer's path: which
// chit codes may shoot and be shot, targets in the first and last column
// slots and rows, the hex named where the button comes up (also after a
// release over the margin), and where the no-target tag goes once a shooter
// is chosen.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// Screen place (layers 0 and 1) of window cell (slot, row) at origin
// (0, 0): even map columns in slots 0..7, 120 pixels apart from x 34; odd
// ones in slots 8..15 from x 94 and 31 lower; rows 62 apart from y 23.
std::pair<int, int> place(int slot, int row) {
  return slot < 8 ? std::pair<int, int>{34 + 120 * slot, 23 + 62 * row}
                  : std::pair<int, int>{94 + 120 * (slot - 8), 54 + 62 * row};
}

// A left click whose volley draw misses (the frame's own draw first).
plat::ScriptedRandom& shoot_at(Shell& t, std::pair<int, int> at) {
  auto& r = t.script({std::min(at.first, at.second), 25});
  r.strict = false;
  t.click(at);
  return r;
}

}  // namespace

TEST(TargetingClicks, ShooterCodesAreOneToFortyNine) {
  struct Case {
    int code;
    bool chosen;
  };
  const Case cases[] = {{0, false}, {1, true}, {49, true}, {50, false}, {99, false}};
  for (const Case& c : cases) {
    Shell t;
    t.set(4, 4, L_CHIT, c.code);
    t.set(4, 4, L_SHOTS, 2);
    t.click(t.on(4, 4));
    EXPECT_EQ(t.s.target, c.chosen ? 1 : 0) << c.code;
    EXPECT_EQ(t.cell(4, 4)[L_SHOOTER], c.chosen ? 1 : 0) << c.code;
    EXPECT_EQ(t.cell(4, 4)[L_SHOTS], c.chosen ? 3 : 2) << c.code;
    EXPECT_EQ(t.s.hitit, 0) << c.code;  // taken up by the tag step in any case
    EXPECT_EQ(t.s.htim > 0, !c.chosen) << c.code << ": only a refused first click shows the no-target tag";
  }
}

TEST(TargetingClicks, TargetCodesAreFiftyToNinetyNine) {
  struct Case {
    int code;
    bool marked;
  };
  const Case cases[] = {{0, false}, {1, false}, {49, false}, {50, true}, {99, true}};
  for (const Case& c : cases) {
    Shell t;
    t.set(2, 3, L_CHIT, 3);  // skirmisher, reach 75
    t.set(2, 3, L_STR, 1);
    t.set(10, 3, L_CHIT, c.code);  // its neighbour down and to the right
    t.set(10, 3, L_STR, 4);
    t.click(t.on(2, 3));
    ASSERT_EQ(t.s.target, 1);
    shoot_at(t, t.on(10, 3));
    EXPECT_EQ(t.s.target, 0) << c.code;
    EXPECT_EQ(t.s.ontim > 0, c.marked) << c.code;
    EXPECT_EQ(t.s.htim > 0, !c.marked) << c.code;
    if (c.marked) {
      EXPECT_EQ(t.s.tgxt, 334) << c.code;
      EXPECT_EQ(t.s.tgyt, 240) << c.code;
    }
  }
}

TEST(TargetingClicks, TargetsInTheFirstAndLastSlotsAndRows) {
  // A skirmisher next to a target at each corner of the window; the on-tag
  // place is the target's screen place (the last cell's place is the one
  // the tag step moves to the panel).
  struct Case {
    int shooter_slot, shooter_row, target_slot, target_row;
    int tag_x, tag_y;
  };
  const Case cases[] = {
      {8, 0, 0, 0, 34, 23},     // slot 0, row 0
      {8, 9, 0, 10, 34, 643},   // slot 0, row 10
      {15, 0, 7, 0, 874, 23},   // slot 7, row 0
      {7, 0, 15, 0, 934, 54},   // slot 15, row 0
      {7, 10, 15, 9, 934, 612},  // slot 15, row 9
      {0, 5, 8, 5, 94, 364},    // slot 8
      {14, 2, 6, 2, 754, 147},  // slot 6 from slot 14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target_slot << "," << c.target_row);
    Shell t;
    ASSERT_EQ(place(c.target_slot, c.target_row), (std::pair<int, int>{c.tag_x, c.tag_y}));
    skirmisher_aims(t, c.shooter_slot, c.shooter_row, c.target_slot, c.target_row);
    ASSERT_EQ(t.s.target, 1);
    const auto& r = shoot_at(t, t.on(c.target_slot, c.target_row));
    // One volley number for the click: the shot is resolved once, not again
    // at the cells after it.
    ASSERT_EQ(r.log().size(), 2u);
    EXPECT_EQ(r.log()[1].a, 1);
    EXPECT_EQ(r.log()[1].b, 30);
    EXPECT_EQ(t.s.target, 0);
    EXPECT_GT(t.s.ontim, 0);
    EXPECT_EQ(t.s.htim, 0);
    ASSERT_EQ(t.of(&Pictures::ontag).size(), 1u);
    EXPECT_EQ(t.of(&Pictures::ontag)[0].x, c.tag_x);
    EXPECT_EQ(t.of(&Pictures::ontag)[0].y, c.tag_y);
  }
}

TEST(TargetingClicks, ChosenShooterSendsAShownNoTargetTagToThePanel) {
  Shell t;
  t.set(2, 3, L_CHIT, 6);
  t.set(2, 3, L_STR, 1);
  t.click(t.on(2, 3));
  t.click(t.on(5, 7));  // an empty hex: nothing marked, the tag at that hex
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, 634);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, 457);
  // The tag is still up when the next shooter is chosen: it moves to the
  // panel.
  t.click(t.on(2, 3));
  ASSERT_EQ(t.s.target, 1);
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, 535);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, 707);
}

TEST(TargetingClicks, HexIsTakenAtThePointerAfterTheRelease) {
  // A right click on an empty hex leaves the hex pick's flag set; the next
  // ranged-fire click still picks afresh, with the board's 31-pixel offset
  // (the hover panel's own pick, 21 pixels, lands between two rows here).
  Shell t;
  t.set(2, 3, L_CHIT, 6);
  t.set(2, 3, L_STR, 1);
  t.right_click(300, 450);
  ASSERT_EQ(t.s.gotit, 0);
  t.click(300, 268);  // y - 31 = 237, inside row 3; y - 21 = 247, between rows
  EXPECT_EQ(t.s.target, 1);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
  EXPECT_EQ(t.s.fx, 274);
  EXPECT_EQ(t.s.fy, 209);
}

namespace {

// The null platform whose pointer follows a path, one place per wait turn
// (the button comes up at the first one).
class PathPad : public plat::NullPlatform {
 public:
  std::vector<std::pair<int, int>> path;
  std::size_t at = 0;
  void wait_tick() override {
    NullPlatform::wait_tick();
    if (at < path.size()) mx = path[at].first, my = path[at].second, ++at;
  }
};

struct PathGame {
  PathPad p;
  std::unique_ptr<GameState> gp;
  GameState& g;
  PathGame() : gp(make_state(Edition::Advanced, &p)), g(*gp) { startup(g); }
  void set(int slot, int row, int layer, i32 v) {
    const int col = slot < 8 ? 2 * slot : 2 * (slot - 8) + 1;
    g.bigstore[col][row][layer] = g.store[slot][row][layer] = v;
  }
  void press(int x, int y, std::vector<std::pair<int, int>> path) {
    p.path = std::move(path);
    p.at = 0;
    p.mx = x, p.my = y, p.left = true;
    frame(g);
    p.left = false;
  }
};

}  // namespace

TEST(TargetingClicks, ReleaseOverTheMarginWaitsForAHex) {
  struct Case {
    std::vector<std::pair<int, int>> path;  // pointer at each wait turn
    int slot, row;                          // the shooter it names
  };
  // Press over slot 2, row 3 (x 274, y 209) each time.
  const Case cases[] = {
      {{{414, 245}}, 3, 3},                                   // released over slot 3
      {{{10, 300}, {10, 300}, {10, 300}, {414, 245}}, 3, 3},  // over the margin, then onto slot 3
      {{{1010, 100}, {200, 740}, {54, 330}}, 0, 4},          // off the hexes twice, then slot 0 row 4
  };
  for (const Case& c : cases) {
    PathGame t;
    t.set(2, 3, L_CHIT, 6);
    t.set(3, 3, L_CHIT, 7);
    t.set(0, 4, L_CHIT, 8);
    t.press(294, 245, c.path);
    EXPECT_EQ(t.g.target, 1);
    for (auto [s, r] : {std::pair<int, int>{2, 3}, {3, 3}, {0, 4}})
      EXPECT_EQ(t.g.store[s][r][L_SHOOTER], s == c.slot && r == c.row ? 1 : 0) << s << "," << r;
    EXPECT_EQ(t.g.fx, place(c.slot, c.row).first);
    EXPECT_EQ(t.g.fy, place(c.slot, c.row).second);
  }
}
