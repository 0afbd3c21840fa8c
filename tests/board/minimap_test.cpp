// The minimaps: the whole map, the quadrant maps and the report maps.
#include <gtest/gtest.h>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(MinimapDraws, QuadrantMapsOnTheirOwn) {
  Shell t;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) t.s.bigstore[x][y][L_GROUND] = 0;  // no posture markers
  t.s.bigstore[3][4][L_CHIT] = 70;
  t.s.bigstore[4][4][L_CHIT] = 10;
  t.s.bigstore[4][4][L_TILE] = 6;
  t.s.bigstore[4][4][L_TRENCH] = 1;
  t.s.bigstore[4][4][L_SHOOTER] = 1;
  auto run = [&](void (*f)(GameState&)) {
    t.p.clear_log();
    f(t.s);
    return t.p.current_draws();
  };
  auto d = run(disptinibd2);
  ASSERT_EQ(d.size(), 1u + 792 + 2);
  EXPECT_EQ(d[0].handle, t.pic(&Pictures::ampz));
  EXPECT_EQ(d[0].x, 522);
  EXPECT_EQ(d[0].w, 250);
  EXPECT_EQ(d[0].h, 175);
  EXPECT_EQ(d[1].handle, t.pic(&Pictures::thexbase));
  EXPECT_EQ(d[1].x, 512);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::redt));  // odd column 3: half a cell lower
  EXPECT_EQ(d[793].x, 544);
  EXPECT_EQ(d[793].y, 65);
  EXPECT_EQ(d[794].handle, t.pic(&Pictures::bluet));
  EXPECT_EQ(d[794].x, 554);
  EXPECT_EQ(d[794].y, 60);

  d = run(disptinibd);  // ground and chits only: no tile, trench or mark
  ASSERT_EQ(d.size(), 1u + 792 + 2);
  EXPECT_EQ(d[0].x, 22);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::chits));
  EXPECT_EQ(d[793].w, 10);

  d = run(disptinibdrt);  // no snapshot; chits with their marks
  ASSERT_EQ(d.size(), 792u + 3);
  EXPECT_EQ(d[0].x, 512);
  EXPECT_EQ(d[0].y, 360);
  EXPECT_EQ(d[792].handle, t.pic(&Pictures::chits));  // even columns first
  EXPECT_EQ(d[792].x, 554);
  EXPECT_EQ(d[792].y, 400);
  EXPECT_EQ(d[793].handle, t.pic(&Pictures::tinit1));
  EXPECT_EQ(d[794].frame, 70);
}
