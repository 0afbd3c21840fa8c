// The player's ranged fire through the frame loop: shooter and target
// clicks, reach, the three fire tags with their places and timers, and the
// notice timers.
#include <algorithm>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// Frames, from now on, in which picture `h` is drawn, until one without it.
int frames_shown(Shell& t, std::int32_t Pictures::*h, bool first_counts) {
  int n = first_counts && !t.of(h).empty() ? 1 : 0;
  for (int i = 0; i < 400; ++i) {
    t.idle();
    if (t.of(h).empty()) return n;
    ++n;
  }
  return n;
}

// The first number of a frame's script: the frame's own dropped draw
// between the mouse y and x.
int frame_draw(std::pair<int, int> at) { return std::min(at.first, at.second); }

struct Shot : Shell {
  // Friendly infantry at cell (2, 3), an enemy within 150 pixels at (10, 3).
  Shot() {
    set(2, 3, L_CHIT, 6);
    set(2, 3, L_STR, 1);
    set(10, 3, L_CHIT, 80);
    set(10, 3, L_STR, 3);
  }
};

}  // namespace

TEST(ShellFire, ShooterThenTargetMissShowsTheOnTargetTagAndResets) {
  Shot t;
  t.click(t.on(2, 3));
  EXPECT_EQ(t.s.target, 1);
  EXPECT_EQ(t.s.fdist, 150);
  EXPECT_EQ(t.s.fx, t.cell(2, 3)[L_X]);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
  EXPECT_EQ(t.cell(2, 3)[L_SHOTS], 1);
  ASSERT_EQ(t.of(&Pictures::t2).size(), 1u);  // the target cursor, already in this frame
  EXPECT_EQ(t.of(&Pictures::t2)[0].x, t.p.mx - 25);
  EXPECT_EQ(t.of(&Pictures::t2)[0].y, t.p.my - 25);
  EXPECT_TRUE(t.of(&Pictures::notag).empty());

  const auto at = t.on(10, 3);
  t.script({frame_draw(at), 25});  // the volley number: 20 or more misses
  t.click(at);
  EXPECT_EQ(t.s.target, 0);
  EXPECT_EQ(t.s.fdist, 0);
  EXPECT_EQ(t.cell(10, 3)[L_STR], 3);
  EXPECT_EQ(t.cell(10, 3)[L_TARGET], 0);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 0);
  EXPECT_EQ(t.s.tgxt, t.cell(10, 3)[L_X]);
  ASSERT_EQ(t.of(&Pictures::ontag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::ontag)[0].x, t.cell(10, 3)[L_X]);
  EXPECT_EQ(t.of(&Pictures::ontag)[0].y, t.cell(10, 3)[L_Y]);
  EXPECT_TRUE(t.of(&Pictures::notag).empty());
  EXPECT_TRUE(t.of(&Pictures::t2).empty());
  // The no-target place went back to 0, 0 and was moved to the panel.
  EXPECT_EQ(t.s.gx, 535);
  EXPECT_EQ(t.s.gy, 707);
  EXPECT_EQ(frames_shown(t, &Pictures::ontag, true), 49);  // hangon 1500
}

TEST(ShellFire, HitShowsTheHitTagAndCutsTheOnTargetTag) {
  Shot t;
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

TEST(ShellFire, TargetOutOfReachShowsTheNoTargetTagAtTheClickedHex) {
  Shot t;
  t.set(7, 9, L_CHIT, 80);  // 600 pixels to the right
  t.click(t.on(2, 3));
  t.click(t.on(7, 9));
  EXPECT_EQ(t.s.target, 0);
  EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 0);  // the failed click's reset clears the window's marks
  EXPECT_EQ(t.cell(7, 9)[L_TARGET], 0);
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, t.cell(7, 9)[L_X]);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, t.cell(7, 9)[L_Y]);
  EXPECT_TRUE(t.of(&Pictures::ontag).empty());
}

TEST(ShellFire, ShooterWithoutReachSendsTheNoTargetTagToThePanel) {
  Shot t;
  t.set(2, 3, L_CHIT, 38);  // artillery: reach 0
  t.click(t.on(2, 3));
  EXPECT_EQ(t.s.target, 1);
  EXPECT_EQ(t.cell(2, 3)[L_SHOTS], 1);
  t.click(t.on(10, 3));
  EXPECT_EQ(t.cell(10, 3)[L_STR], 3);
  ASSERT_EQ(t.of(&Pictures::notag).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::notag)[0].x, 535);
  EXPECT_EQ(t.of(&Pictures::notag)[0].y, 707);
}

TEST(ShellFire, ReachByClassAndToggle) {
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
      Shell t;
      t.set(4, 4, L_CHIT, c.code);
      t.idle();
      if (c.toggle) t.s.*c.toggle = on;
      const auto at = t.on(4, 4);
      t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
      step_targeting(t.s);
      EXPECT_EQ(t.s.target, 1) << c.code;
      EXPECT_EQ(t.s.fdist, on ? c.reach : 0) << c.code << " toggle " << on;
    }
}

TEST(ShellFire, RefusedWhileAMinimapIsShownOrTheComputerPlays) {
  for (int which : {0, 1}) {
    Shot t;
    t.idle();
    if (which == 0) t.s.minisel = 1;
    if (which == 1) t.s.da = 1;
    const auto at = t.on(2, 3);
    t.p.mx = at.first, t.p.my = at.second, t.p.left = true;
    step_targeting(t.s);
    EXPECT_EQ(t.s.target, 0);
    EXPECT_TRUE(t.p.left);  // no wait: the button is left to later handlers
  }
}
