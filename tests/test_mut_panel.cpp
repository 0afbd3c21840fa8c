// An open palette, the chit palette as much as the ground palette, drops a
// chosen shooter in the frame it opens and in every frame it stays open.
#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(MutPanel, EitherOpenPaletteDropsTheShooterInEveryFrame) {
  struct Case {
    const char* what;
    int x, y;  // its button
    i32 GameState::*open;
  };
  const Case cases[] = {{"chit palette", 44, 719, &GameState::chitit},
                        {"ground palette", 92, 719, &GameState::chitit2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shell t;
    t.set(2, 3, L_CHIT, 6);  // infantry, reach 150
    t.set(2, 3, L_STR, 1);
    t.s.bigstore[40][30][L_TARGET] = 1;  // out of view: no palette touches it
    t.click(t.on(2, 3));
    ASSERT_EQ(t.s.target, 1);
    ASSERT_EQ(t.cell(2, 3)[L_SHOOTER], 1);
    ASSERT_EQ(t.s.fdist, 150);

    t.click(c.x, c.y);
    ASSERT_EQ(t.s.*c.open, 1);
    EXPECT_EQ(t.s.target, 0);
    EXPECT_EQ(t.s.fdist, 0);
    EXPECT_EQ(t.s.fx, 0);
    EXPECT_EQ(t.s.fy, 0);
    EXPECT_EQ(t.cell(2, 3)[L_SHOOTER], 0);
    EXPECT_TRUE(t.of(&Pictures::t2).empty());

    // Marks and a selection that turn up while it stays open go too.
    t.cell(5, 5)[L_SHOOTER] = 1;
    t.cell(12, 9)[L_TARGET] = 1;
    t.s.target = 1, t.s.fdist = 75, t.s.fx = 34, t.s.fy = 23;
    t.idle();
    ASSERT_EQ(t.s.*c.open, 1);
    EXPECT_EQ(t.cell(5, 5)[L_SHOOTER], 0);
    EXPECT_EQ(t.cell(12, 9)[L_TARGET], 0);
    EXPECT_EQ(t.s.target, 0);
    EXPECT_EQ(t.s.fdist, 0);
    t.idle();  // and the map gets the window's marks
    EXPECT_EQ(t.map_hex(5, 5)[L_SHOOTER], 0);
    EXPECT_EQ(t.map_hex(12, 9)[L_TARGET], 0);
    EXPECT_EQ(t.s.bigstore[40][30][L_TARGET], 1);
  }
}
