// The board tools' clicks: the artillery strike hits enemy chits only, codes
// 50 to 99 with both ends (a friendly chit or a code past the range takes no
// strike, keeps the mode on and uses no strike); the bulldozer keeps the hand empty.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(StrikeCodes, OnlyCodes50To99AreHit) {
  struct Case {
    int code;
    bool hit;
  };
  const Case cases[] = {{1, false},  {36, false}, {49, false}, {50, true},
                        {51, true},  {70, true},  {98, true},  {99, true},
                        {100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Shell t;
    t.set(5, 4, L_CHIT, c.code);
    t.set(5, 4, L_STR, 3);
    t.idle();
    t.s.hcbt = 3, t.s.bang = 2;
    const auto [x, y] = t.on(5, 4);
    t.click(x, y);
    const i32* h = t.cell(5, 4);
    EXPECT_EQ(h[L_CHIT], c.code);
    EXPECT_EQ(h[L_STR], c.hit ? 2 : 3);
    EXPECT_EQ(h[L_MARK], c.hit ? 1 : 0);
    EXPECT_EQ(t.s.hcbt, c.hit ? 2 : 3);
    EXPECT_EQ(t.s.bang, c.hit ? 1 : 2);
  }
}

// A bulldozer click leaves the hand empty: in the next frame no chit follows
// the pointer, and the next board click bulldozes again instead of dropping
// a chit.
TEST(BulldozerHand, AClickLeavesNothingInHand) {
  Shell t;
  t.set(3, 3, L_CHIT, 60);
  t.set(3, 3, L_STR, 3);
  t.idle();
  t.s.bull = 2, t.s.aframe = 12;
  const auto [x, y] = t.on(3, 3);
  t.click(x, y);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  EXPECT_EQ(t.s.gotit, 0);
  t.idle(x, y);
  for (const DrawCall& c : t.of(&Pictures::chits)) EXPECT_FALSE(c.x == x - 29 && c.y == y - 21) << "a chit at the pointer";
  t.click(x, y);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  EXPECT_EQ(t.s.bull, 2);
}

// The add-trench button's bottom edge is the screen's last row, y 767: the
// whole-frame probes cannot press there (the screen edge scrolls and holds
// first), but each control reads the pointer afresh, so a pointer dragged
// down onto that row after the edge step reaches the button's own test,
// which leaves it out.
TEST(PanelRectangles, AddTrenchLeavesOutTheScreensLastRow) {
  // pointer -> add-trench mode taken
  const struct { int x, y; bool taken; } presses[] = {
      {790, 767, false}, {790, 766, true}, {721, 767, false}, {807, 767, false}, {807, 766, true}};
  for (const auto& c : presses) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    Shell t;
    t.idle();
    t.s.hcbt = 4;
    const int waits = t.p.waits;
    t.p.mx = c.x, t.p.my = c.y, t.p.left = true;
    step_right_panel(t.s);
    EXPECT_EQ(t.s.addt, c.taken ? 1 : 0);
    EXPECT_EQ(t.s.hcbt, c.taken ? 0 : 4);  // the mode button's panel reset
    EXPECT_EQ(t.p.waits - waits, c.taken ? 1 : 0);
  }
}
