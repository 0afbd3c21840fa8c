// Placing and picking up through the frame loop: where the board ends for a
// drop or a copy, and what a copy leaves for the next one.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// Takes palette cell `n` of the chit palette (or of the ground palette).
void take(Shell& t, bool ground, int n) {
  t.click(ground ? 92 : 44, 719);
  t.click(55 * (n % 10) + 20, 55 * (n / 10) + 20);
}

// One frame with the mouse at (x, y) and one button held as it begins.
void press(Shell& t, bool right, int x, int y) {
  t.p.mx = x, t.p.my = y, t.p.left = !right, t.p.right = right;
  frame(t.s);
  t.p.left = t.p.right = false;
}

}  // namespace

// A press at mouse y 699 still reaches the bottom row of the board (window
// cell slot 0, row 10 at screen (34, 643)); from y 700 down it is the
// panel's, for a drop and a copy, of a chit or of a ground, alike.
TEST(MutPlacing, DropsAndCopiesEndAboveY700) {
  struct Case {
    const char* what;
    bool ground, right;
  };
  const Case cases[] = {{"chit, left drop", false, false},
                        {"chit, right copy", false, true},
                        {"ground, left drop", true, false},
                        {"ground, right copy", true, true}};
  for (const Case& c : cases) {
    for (int y : {699, 700}) {
      SCOPED_TRACE(testing::Message() << c.what << " at y " << y);
      Shell t;
      ASSERT_EQ(t.cell(0, 10)[L_X], 34);
      ASSERT_EQ(t.cell(0, 10)[L_Y], 643);
      take(t, c.ground, 12);
      ASSERT_EQ(c.ground ? t.s.gotit2 : t.s.gotit, 1);
      press(t, c.right, 54, y);
      const i32 want = y < 700 ? 12 : 0;
      EXPECT_EQ(t.cell(0, 10)[c.ground ? L_GROUND : L_CHIT], want);
      // A left drop empties the hand; a copy, or a press on the panel, keeps it.
      const i32 held = (y < 700 && !c.right) ? 0 : 1;
      EXPECT_EQ(c.ground ? t.s.gotit2 : t.s.gotit, held);
      t.idle();
      EXPECT_EQ(t.map_hex(0, 10)[c.ground ? L_GROUND : L_CHIT], want);
    }
  }
}

// A picked-up chit moves with its own strength, a strength of 1 too, and a
// chit of code 1 is picked up like any other.
TEST(MutPlacing, PickUpAndDropKeepCodeAndStrength) {
  const i32 chits[][2] = {{1, 1}, {5, 1}, {80, 1}, {49, 9}, {36, 2}};  // code, strength
  for (auto [code, str] : chits) {
    SCOPED_TRACE(testing::Message() << "code " << code << ", strength " << str);
    Shell t;
    t.set(3, 4, L_CHIT, code);
    t.set(3, 4, L_STR, str);
    const auto [fx, fy] = t.on(3, 4);
    press(t, true, fx, fy);
    ASSERT_EQ(t.s.gotit, 1);
    EXPECT_EQ(t.s.aframe, code);
    EXPECT_EQ(t.cell(3, 4)[L_CHIT], 0);
    const auto [tx, ty] = t.on(11, 6);
    press(t, false, tx, ty);
    EXPECT_EQ(t.s.gotit, 0);
    EXPECT_EQ(t.cell(11, 6)[L_CHIT], code);
    EXPECT_EQ(t.cell(11, 6)[L_STR], str);
    t.idle();
    EXPECT_EQ(t.map_hex(11, 6)[L_STR], str);
  }
}

// At (60, 116) the pick lands on window cell slot 0, row 1 (screen (34, 85))
// with the raw y already equal to the snapped one, which counts as no hex:
// the chit or ground stays in hand and nothing is written.
TEST(MutPlacing, NoHexAtTheSeamKeepsTheHand) {
  for (bool ground : {false, true})
    for (bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << (ground ? "ground" : "chit") << (right ? ", right copy" : ", left drop"));
      Shell t;
      ASSERT_EQ(t.cell(0, 1)[L_X], 34);
      ASSERT_EQ(t.cell(0, 1)[L_Y], 85);
      take(t, ground, 12);
      press(t, right, 60, 116);
      EXPECT_EQ(ground ? t.s.gotit2 : t.s.gotit, 1);
      EXPECT_EQ(t.cell(0, 1)[ground ? L_GROUND : L_CHIT], 0);
      for (int slot = 0; slot < 16; ++slot)
        for (int row = 0; row <= 10; ++row) ASSERT_EQ(t.cell(slot, row)[L_ACTED], 0);
      t.idle();
      EXPECT_EQ(t.map_hex(0, 1)[ground ? L_GROUND : L_CHIT], 0);
    }
}

// Whatever is in hand, and only that, is drawn at the pointer, 29 left of
// and 21 above it: the chit, then the ground over it.
TEST(MutPlacing, OnlyWhatIsInHandFollowsThePointer) {
  struct Case {
    i32 gotit, gotit2;
    std::vector<std::pair<const char*, int>> want;  // picture, frame
  };
  const Case cases[] = {{0, 0, {}},
                        {1, 0, {{"chits", 33}}},
                        {0, 1, {{"ground", 44}}},
                        {1, 1, {{"chits", 33}, {"ground", 44}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gotit " << c.gotit << ", gotit2 " << c.gotit2);
    Shell t;
    t.s.gotit = c.gotit, t.s.gotit2 = c.gotit2, t.s.aframe = 33, t.s.aframe2 = 44;
    t.idle(300, 650);
    std::vector<std::pair<const char*, int>> got;
    for (const DrawCall& d : t.draws()) {
      if (d.kind != DrawCall::Picture || d.x != 271 || d.y != 629) continue;
      if (d.handle == t.pic(&Pictures::chits)) got.push_back({"chits", d.frame});
      if (d.handle == t.pic(&Pictures::ground)) got.push_back({"ground", d.frame});
    }
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_STREQ(got[i].first, c.want[i].first);
      EXPECT_EQ(got[i].second, c.want[i].second);
    }
  }
}
