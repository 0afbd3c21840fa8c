// Choosing a shooter and its target with the mouse, and the player's
// ranged fire through the frame loop: which chit codes may shoot and be
// shot, the reach by class and toggle (a square, strict on both axes), the
// fire tags a shot shows, the click's guard, what a shot leaves of the
// strike and bulldozer modes and of the marks in the window and the map,
// targets at the window's edges, the hex named where the button comes up
// (also after a release over the margin), and a window closed during the
// wait for a hex.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/logged_random.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/support/run_folder.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;
using plat::BUTTON_LEFT;
using support::frames_shown;

namespace {

constexpr int kCavalry = 31;

// The first number of a frame's script: the frame's own dropped draw
// between the mouse y and x.
int frame_draw(std::pair<int, int> at) { return std::min(at.first, at.second); }





// Every shooter and target mark of the window and of the map.
int marks_in_window(support::NullGame& t) {
  int n = 0;
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) n += t.cell(c, r)[L_SHOOTER] != 0 || t.cell(c, r)[L_TARGET] != 0;
  return n;
}
int marks_in_map(support::NullGame& t) {
  int n = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) n += t.g.bigstore[x][y][L_SHOOTER] != 0 || t.g.bigstore[x][y][L_TARGET] != 0;
  return n;
}


// Screen place (layers 0 and 1) of window cell (slot, row) at origin
// (0, 0): even map columns in slots 0..7, 120 pixels apart from x 34; odd
// ones in slots 8..15 from x 94 and 31 lower; rows 62 apart from y 23.
std::pair<int, int> place(int slot, int row) {
  return slot < 8 ? std::pair<int, int>{34 + 120 * slot, 23 + 62 * row}
                  : std::pair<int, int>{94 + 120 * (slot - 8), 54 + 62 * row};
}

// A left click whose volley draw misses (the frame's own draw first).
plat::ScriptedRandom& shoot_at(support::NullGame& t, std::pair<int, int> at) {
  auto& r = t.script({std::min(at.first, at.second), 25});
  r.strict = false;
  t.click(at);
  return r;
}

// A shooter of `code` (strength 1) at cell (slot, row); target() puts a
// chit to shoot at, choose() clicks the shooter, and shoot() then clicks a
// target cell with a volley draw that misses.
struct Aimed : support::NullGame {
  Aimed(int code, int slot, int row) : shooter_slot(slot), shooter_row(row) {
    set(slot, row, L_CHIT, code);
    set(slot, row, L_STR, 1);
  }
  Aimed& target(int code, int slot, int row, int strength) {
    set(slot, row, L_CHIT, code);
    set(slot, row, L_STR, strength);
    return *this;
  }
  Aimed& choose() {
    click(on(shooter_slot, shooter_row));
    return *this;
  }
  void shoot(int slot, int row) { shoot_at(*this, on(slot, row)); }
  bool marked() const { return g.ontim > 0 || g.gxytim > 0; }
  bool refused() const { return g.htim > 0; }
  int shooter_slot, shooter_row;
};



}  // namespace

TEST(RangedFire, ShooterThenTargetMissShowsTheOnTargetTagAndResets) {
  Aimed t(6, 2, 3);
  t.target(80, 10, 3, 3);
  t.click(t.on(2, 3));
  EXPECT_EQ(t.g.target, 1);
  EXPECT_EQ(t.g.fdist, 150);
  EXPECT_EQ(t.g.fx, t.cell(2, 3)[L_X]);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
  EXPECT_EQ(t.cell(2, 3)[L_SHOTS], 1);
  ASSERT_EQ(t.of(&Pictures::t2).size(), 1u);  // the target cursor, already in this frame
  EXPECT_EQ(t.of(&Pictures::t2)[0].x, t.p.mx - 25);
  EXPECT_EQ(t.of(&Pictures::t2)[0].y, t.p.my - 25);
  EXPECT_TRUE(t.of(&Pictures::notag).empty());

  const auto at = t.on(10, 3);
  t.script({frame_draw(at), 25});  // the volley number: 20 or more misses
  t.click(at);
  EXPECT_EQ(t.g.target, 0);
  EXPECT_EQ(t.g.fdist, 0);
  EXPECT_EQ(t.cell(10, 3)[L_STR], 3);
  EXPECT_EQ(t.cell(10, 3)[L_TARGET], 0);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 0);
  EXPECT_EQ(t.g.tgxt, t.cell(10, 3)[L_X]);
  ASSERT_EQ(t.of(&Pictures::ontag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::ontag)[0].x, t.cell(10, 3)[L_X]);
  EXPECT_EQ(t.of(&Pictures::ontag)[0].y, t.cell(10, 3)[L_Y]);
  EXPECT_TRUE(t.of(&Pictures::notag).empty());
  EXPECT_TRUE(t.of(&Pictures::t2).empty());
  // The no-target place went back to 0, 0 and was moved to the panel.
  EXPECT_EQ(t.g.gx, 535);
  EXPECT_EQ(t.g.gy, 707);
  EXPECT_EQ(frames_shown(t, &Pictures::ontag, true), 49);  // hangon 1500
}

TEST(RangedFire, HitShowsTheHitTagAndCutsTheOnTargetTag) {
  Aimed t(6, 2, 3);
  t.target(80, 10, 3, 3);
  t.click(t.on(2, 3));
  auto at = t.on(10, 3);
  t.script({frame_draw(at), 25});
  t.click(at);  // a miss: the on-target tag is up
  t.click(t.on(2, 3));
  at = t.on(10, 3);
  t.script({frame_draw(at), 5});
  t.click(at);
  EXPECT_EQ(t.cell(10, 3)[L_STR], 2);
  EXPECT_TRUE(t.of(&Pictures::ontag).empty());
  ASSERT_EQ(t.of(&Pictures::hittag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::hittag)[0].x, t.cell(10, 3)[L_X]);
  EXPECT_EQ(t.of(&Pictures::hittag)[0].y, t.cell(10, 3)[L_Y]);
  EXPECT_EQ(frames_shown(t, &Pictures::hittag, true), 49);
}

TEST(RangedFire, TargetOutOfReachShowsTheNoTargetTagAtTheClickedHex) {
  Aimed t(6, 2, 3);
  t.target(80, 10, 3, 3);
  t.set(7, 9, L_CHIT, 80);  // 600 pixels to the right
  t.click(t.on(2, 3));
  t.click(t.on(7, 9));
  EXPECT_EQ(t.g.target, 0);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 0);  // the failed click's reset clears the window's marks
  EXPECT_EQ(t.cell(7, 9)[L_TARGET], 0);
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, t.cell(7, 9)[L_X]);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, t.cell(7, 9)[L_Y]);
  EXPECT_TRUE(t.of(&Pictures::ontag).empty());
}

TEST(RangedFire, ShooterWithoutReachSendsTheNoTargetTagToThePanel) {
  Aimed t(6, 2, 3);
  t.target(80, 10, 3, 3);
  t.set(2, 3, L_CHIT, 38);  // artillery: reach 0
  t.click(t.on(2, 3));
  EXPECT_EQ(t.g.target, 1);
  EXPECT_EQ(t.cell(2, 3)[L_SHOTS], 1);
  t.click(t.on(10, 3));
  EXPECT_EQ(t.cell(10, 3)[L_STR], 3);
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, 535);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, 707);
}

TEST(RangedFire, ReachByClassAndToggle) {
  struct Case {
    int code;
    i32 GameState::*toggle;
    int reach;
  };
  const Case cases[] = {
      {1, &GameState::osk, 75},     {5, &GameState::osk, 75},     {6, &GameState::oinf, 150},
      {20, &GameState::oinf, 150},  {21, &GameState::ocav, 200},  {35, &GameState::ocav, 200},
      {36, nullptr, 0},             {40, nullptr, 0},             {41, &GameState::ohunt, 100},
      {49, &GameState::ohunt, 100},
  };
  for (const Case& c : cases)
    for (int on : {1, 0}) {
      support::NullGame t;
      t.set(4, 4, L_CHIT, c.code);
      t.idle();
      if (c.toggle) t.g.*c.toggle = on;
      const auto at = t.on(4, 4);
      t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
      step_targeting(t.g);
      EXPECT_EQ(t.g.target, 1) << c.code;
      EXPECT_EQ(t.g.fdist, on ? c.reach : 0) << c.code << " toggle " << on;
    }
}

TEST(RangedFire, RefusedWhileAMinimapIsShownOrTheComputerPlays) {
  for (int which : {0, 1}) {
    Aimed t(6, 2, 3);
    t.target(80, 10, 3, 3);
    t.idle();
    if (which == 0) t.g.minisel = 1;
    if (which == 1) t.g.da = 1;
    const auto at = t.on(2, 3);
    t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
    step_targeting(t.g);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_TRUE(t.p.left);  // no wait: the button is left to later handlers
  }
}

TEST(RangedFire, AShotLeavesNoMarkWhereverItsTargetStands) {
  // Skirmishers next to their targets; (15, 10) is the last cell the scan
  // visits, (0, 0) the first.
  struct Case {
    int shooter_slot, shooter_row, target_slot, target_row;
    int volley;  // 20 or more misses
  };
  const Case cases[] = {
      {7, 10, 15, 10, 25}, {7, 10, 15, 10, 5}, {8, 0, 0, 0, 25}, {2, 3, 10, 3, 25}, {2, 3, 10, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target_slot << "," << c.target_row << " volley "
                                    << c.volley);
    Aimed t(2, c.shooter_slot, c.shooter_row);
    t.target(70, c.target_slot, c.target_row, 4).choose();
    ASSERT_EQ(t.g.target, 1);
    ASSERT_EQ(t.cell(c.shooter_slot, c.shooter_row)[L_SHOOTER], 1);
    // The last cell's hex reaches below the board's y 700: pressed above it.
    auto at = t.on(c.target_slot, c.target_row);
    at.second = std::min(at.second, 690);
    auto& r = t.script({std::min(at.first, at.second), c.volley});
    r.strict = false;
    t.click(at);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_EQ(t.cell(c.target_slot, c.target_row)[L_STR], c.volley < 20 ? 3 : 4);
    EXPECT_EQ(marks_in_window(t), 0);
    t.idle();  // the window goes into the map
    EXPECT_EQ(marks_in_window(t), 0);
    EXPECT_EQ(marks_in_map(t), 0);
  }
}

TEST(Targeting, ReachIsASquareStrictOnBothAxes) {
  // The shooter is moved (fx, fy) so that the target stands dx, dy from it.
  struct Case {
    int dx, dy;
    bool in;
  };
  const Case cases[] = {
      {149, 0, true},   {150, 0, false},  {-149, 0, true},  {-150, 0, false}, {0, 149, true},
      {0, 150, false},  {0, -149, true},  {0, -150, false}, {149, 149, true}, {149, 150, false},
      {150, 149, false}, {-149, -149, true}, {-149, -150, false},
  };
  for (const Case& c : cases) {
    Aimed t(6, 2, 3);  // infantry: reach 150
    t.choose();
    ASSERT_EQ(t.g.fdist, 150);
    t.set(10, 3, L_CHIT, 80);
    t.set(10, 3, L_STR, 3);
    t.g.fx = t.cell(10, 3)[L_X] - c.dx;
    t.g.fy = t.cell(10, 3)[L_Y] - c.dy;
    t.shoot(10, 3);
    EXPECT_EQ(t.marked(), c.in) << c.dx << "," << c.dy;
    EXPECT_EQ(t.refused(), !c.in) << c.dx << "," << c.dy;
    if (c.in) {
      EXPECT_EQ(t.g.tgxt, t.cell(10, 3)[L_X]);
    }
  }
}

TEST(Targeting, ReachDownTheShootersOwnColumn) {
  // Rows are 62 pixels apart: reach 75 and 100 get one row, 150 two, 200
  // three.
  struct Case {
    int code, reach, rows;
  };
  const Case cases[] = {{3, 75, 1}, {44, 100, 1}, {12, 150, 2}, {30, 200, 3}};
  for (const Case& c : cases)
    for (int k = 1; k <= c.rows + 1; ++k) {
      Aimed t(c.code, 4, 0);
      t.choose();
      ASSERT_EQ(t.g.fdist, c.reach);
      t.set(4, k, L_CHIT, 90);
      t.set(4, k, L_STR, 5);
      t.shoot(4, k);
      EXPECT_EQ(t.marked(), k <= c.rows) << c.code << " row " << k;
    }
}

TEST(Targeting, ShotsAndRefusalsTurnTheStrikeAndBulldozerModesOff) {
  // Both modes on when the click arrives (the frame's own strike and
  // bulldozer steps would take a click on the board first, so the step is
  // called by itself).
  struct Case {
    int shooter_slot, shooter_row, x, y;  // the second click
    int target_code;
    bool modes_kept;
  };
  const Case cases[] = {
      {2, 3, -1, -1, 80, false},    // a shot at cell (10,3)
      {2, 3, -1, -1, 0, false},     // a click on an empty hex
      {15, 9, 950, 690, 80, true},  // a shot at the very last cell of the scan: no reset after it
  };
  for (const Case& c : cases) {
    support::NullGame t;
    t.set(c.shooter_slot, c.shooter_row, L_CHIT, 6);
    t.set(c.shooter_slot, c.shooter_row, L_STR, 1);
    const int ts = c.x < 0 ? 10 : 15, tr = c.x < 0 ? 3 : 10;
    t.set(ts, tr, L_CHIT, c.target_code);
    t.set(ts, tr, L_STR, 3);
    const auto first = c.x < 0 ? t.on(c.shooter_slot, c.shooter_row) : std::pair<int, int>{950, 640};
    t.click(first);
    ASSERT_EQ(t.g.target, 1);
    auto& r = t.script({25});
    r.strict = false;
    const auto at = c.x < 0 ? t.on(ts, tr) : std::pair<int, int>{c.x, c.y};
    t.g.bang = 2, t.g.bull = 2, t.g.hcbt = 3;
    t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
    step_targeting(t.g);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_EQ(t.g.bang, c.modes_kept ? 2 : 1) << ts << "," << tr << " code " << c.target_code;
    EXPECT_EQ(t.g.bull, c.modes_kept ? 2 : 1) << ts << "," << tr << " code " << c.target_code;
    if (c.modes_kept) {
      EXPECT_EQ(t.g.tgxt, 934);
      EXPECT_EQ(t.g.tgyt, 674);
    }
  }
  // A first click on an enemy chit resets too.
  support::NullGame t;
  t.set(10, 3, L_CHIT, 80);
  t.g.bang = 2, t.g.bull = 2, t.g.hcbt = 3;
  const auto at = t.on(10, 3);
  t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
  step_targeting(t.g);
  EXPECT_EQ(t.g.target, 0);
  EXPECT_EQ(t.g.bang, 1);
  EXPECT_EQ(t.g.bull, 1);
}

TEST(Targeting, EveryTermOfTheGuard) {
  // A left press over a friendly chit on the lowest shown row, one term of
  // the guard changed at a time.
  struct Case {
    const char* what;
    std::function<void(support::NullGame&)> set;
    int y;
    bool acts;
  };
  const Case cases[] = {
      {"plain", [](support::NullGame&) {}, 699, true},
      {"y 700", [](support::NullGame&) {}, 700, false},
      {"chit in hand", [](support::NullGame& t) { t.g.gotit = 1; }, 699, false},
      {"ground in hand", [](support::NullGame& t) { t.g.gotit2 = 1; }, 699, true},
      {"chit palette", [](support::NullGame& t) { t.g.chitit = 1; }, 699, false},
      {"ground palette", [](support::NullGame& t) { t.g.chitit2 = 1; }, 699, false},
      {"fire off", [](support::NullGame& t) { t.g.deq2 = 1; }, 699, false},
      {"minimap 1", [](support::NullGame& t) { t.g.minisel = 1; }, 699, false},
      {"minimap 2", [](support::NullGame& t) { t.g.minisel = 2; }, 699, false},
      {"minimap 3", [](support::NullGame& t) { t.g.minisel = 3; }, 699, false},
      {"tile painter", [](support::NullGame& t) { t.g.vdrop = 1; }, 699, false},
      {"computer's turn", [](support::NullGame& t) { t.g.da = 1; }, 699, false},
      {"right button", [](support::NullGame& t) { t.p.left = false, t.p.right = true; }, 699, false},
  };
  for (const Case& c : cases) {
    support::NullGame t;
    t.set(0, 10, L_CHIT, 8);  // x 34, y 643: picked with the pointer at y 699
    t.idle();
    t.p.mx = 54, t.p.my = c.y, t.p.left = true;
    c.set(t);
    const bool held = t.p.left || t.p.right;
    step_targeting(t.g);
    EXPECT_EQ(t.g.target, c.acts ? 1 : 0) << c.what;
    EXPECT_EQ(t.cell(0, 10)[L_SHOOTER], c.acts ? 1 : 0) << c.what;
    if (!c.acts) {
      EXPECT_EQ(t.p.left || t.p.right, held) << c.what << ": a refused click must not wait";
    }
  }
}

TEST(TargetingClicks, ShooterCodesAreOneToFortyNine) {
  struct Case {
    int code;
    bool chosen;
  };
  const Case cases[] = {{0, false}, {1, true}, {49, true}, {50, false}, {99, false}};
  for (const Case& c : cases) {
    support::NullGame t;
    t.set(4, 4, L_CHIT, c.code);
    t.set(4, 4, L_SHOTS, 2);
    t.click(t.on(4, 4));
    EXPECT_EQ(t.g.target, c.chosen ? 1 : 0) << c.code;
    EXPECT_EQ(t.cell(4, 4)[L_SHOOTER], c.chosen ? 1 : 0) << c.code;
    EXPECT_EQ(t.cell(4, 4)[L_SHOTS], c.chosen ? 3 : 2) << c.code;
    EXPECT_EQ(t.g.hitit, 0) << c.code;  // taken up by the tag step in any case
    EXPECT_EQ(t.g.htim > 0, !c.chosen) << c.code << ": only a refused first click shows the no-target tag";
  }
}

TEST(TargetingClicks, TargetCodesAreFiftyToNinetyNine) {
  struct Case {
    int code;
    bool marked;
  };
  const Case cases[] = {{0, false}, {1, false}, {49, false}, {50, true}, {99, true}};
  for (const Case& c : cases) {
    support::NullGame t;
    t.set(2, 3, L_CHIT, 3);  // skirmisher, reach 75
    t.set(2, 3, L_STR, 1);
    t.set(10, 3, L_CHIT, c.code);  // its neighbour down and to the right
    t.set(10, 3, L_STR, 4);
    t.click(t.on(2, 3));
    ASSERT_EQ(t.g.target, 1);
    shoot_at(t, t.on(10, 3));
    EXPECT_EQ(t.g.target, 0) << c.code;
    EXPECT_EQ(t.g.ontim > 0, c.marked) << c.code;
    EXPECT_EQ(t.g.htim > 0, !c.marked) << c.code;
    if (c.marked) {
      EXPECT_EQ(t.g.tgxt, 334) << c.code;
      EXPECT_EQ(t.g.tgyt, 240) << c.code;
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
    Aimed t(2, c.shooter_slot, c.shooter_row);
    ASSERT_EQ(place(c.target_slot, c.target_row), (std::pair<int, int>{c.tag_x, c.tag_y}));
    t.target(70, c.target_slot, c.target_row, 4).choose();
    ASSERT_EQ(t.g.target, 1);
    const auto& r = shoot_at(t, t.on(c.target_slot, c.target_row));
    // One volley number for the click: the shot is resolved once, not again
    // at the cells after it.
    ASSERT_EQ(r.log().size(), 2u);
    EXPECT_EQ(r.log()[1].a, 1);
    EXPECT_EQ(r.log()[1].b, 30);
    EXPECT_EQ(t.g.target, 0);
    EXPECT_GT(t.g.ontim, 0);
    EXPECT_EQ(t.g.htim, 0);
    ASSERT_EQ(t.of(&Pictures::ontag).size(), 1u);
    EXPECT_EQ(t.of(&Pictures::ontag)[0].x, c.tag_x);
    EXPECT_EQ(t.of(&Pictures::ontag)[0].y, c.tag_y);
  }
}

TEST(TargetingClicks, ChosenShooterSendsAShownNoTargetTagToThePanel) {
  support::NullGame t;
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
  ASSERT_EQ(t.g.target, 1);
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, 535);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, 707);
}

TEST(TargetingClicks, HexIsTakenAtThePointerAfterTheRelease) {
  // A right click on an empty hex leaves the hex pick's flag set; the next
  // ranged-fire click still picks afresh, with the board's 31-pixel offset
  // (the hover panel's own pick, 21 pixels, lands between two rows here).
  support::NullGame t;
  t.set(2, 3, L_CHIT, 6);
  t.set(2, 3, L_STR, 1);
  t.right_click(300, 450);
  ASSERT_EQ(t.g.gotit, 0);
  t.click(300, 268);  // y - 31 = 237, inside row 3; y - 21 = 247, between rows
  EXPECT_EQ(t.g.target, 1);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
  EXPECT_EQ(t.g.fx, 274);
  EXPECT_EQ(t.g.fy, 209);
}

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
    support::NullGame t;
    t.set(2, 3, L_CHIT, 6);
    t.set(3, 3, L_CHIT, 7);
    t.set(0, 4, L_CHIT, 8);
    t.p.path = c.path;
    t.press(294, 245, true);
    EXPECT_EQ(t.g.target, 1);
    for (auto [s, r] : {std::pair<int, int>{2, 3}, {3, 3}, {0, 4}})
      EXPECT_EQ(t.g.store[s][r][L_SHOOTER], s == c.slot && r == c.row ? 1 : 0) << s << "," << r;
    EXPECT_EQ(t.g.fx, place(c.slot, c.row).first);
    EXPECT_EQ(t.g.fy, place(c.slot, c.row).second);
  }
}

// The shooter click waits until the pointer is over a hex. At (60, 116) the
// pick of window column 0, row 1 gives that hex's own y (85) back unsnapped,
// which counts as no hex, so the wait goes on there.
TEST(TargetingClicks, CloseDuringTheTargetingHexWaitChoosesNoShooter) {
  support::ScratchFolder folder;
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    g->bigstore[0][1][L_CHIT] = kCavalry;
    g->bigstore[0][1][L_STR] = 11;
    refresh(*g);
    frame(*g);
    p.click(60, 116, BUTTON_LEFT, p.frames());
    EXPECT_EQ(support::close_at_next_wait(p, *g), 1);
    EXPECT_TRUE(p.quit_requested());
    EXPECT_EQ(g->store[0][1][L_SHOOTER], 0);
    EXPECT_EQ(g->store[0][1][L_SHOTS], 0);
    EXPECT_EQ(g->fdist, 0);
    EXPECT_EQ(g->fx, 0);
  }
}
