// The capture of the victory flags over the whole map, and the frame that
// commits the window before it captures.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"

using namespace sk;

// The four rules, each hex on its own, over the whole map: the corners,
// column 50 and rows 33..35 (which no window shows) alike.
TEST(VictoryCapture, BothRuleSets) {
  struct Case {
    i32 swapped, chit, ground, want;
  };
  const Case cases[] = {
      // sides as they are
      {0, 5, 13, 12}, {0, 1, 13, 12}, {0, 49, 13, 12}, {0, 50, 12, 13}, {0, 99, 12, 13}, {0, 75, 12, 13},
      {0, 5, 12, 12}, {0, 60, 13, 13}, {0, 0, 12, 12}, {0, 0, 13, 13}, {0, 100, 12, 12}, {0, -1, 13, 13},
      {0, 5, 10, 10}, {0, 60, 11, 11}, {0, 5, 0, 0}, {0, 60, 96, 96},
      {0, 50, 13, 13}, {0, 49, 12, 12},
      // sides swapped (Move For Me): the codes stand for the other side
      {1, 5, 12, 13}, {1, 49, 12, 13}, {1, 50, 13, 12}, {1, 99, 13, 12}, {2, 7, 12, 13}, {2, 88, 13, 12},
      {1, 5, 13, 13}, {1, 60, 12, 12}, {1, 0, 12, 12}, {1, 100, 13, 13}, {1, -7, 12, 12}, {1, 5, 11, 11},
      {1, 1, 12, 13}, {1, 50, 12, 12}, {1, 49, 13, 13},
  };
  std::vector<std::pair<int, int>> hexes = {{0, 0},   {50, 35}, {50, 0},  {0, 35},  {50, 17}, {10, 33},
                                            {20, 34}, {30, 35}, {48, 33}, {49, 34}, {50, 33}, {47, 32}};
  for (int x = 1; hexes.size() < 40; x += 3) hexes.push_back({x, (x * 7) % MAPH});
  for (i32 swapped : {0, 1, 2}) {
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    g->aicon2 = swapped;
    size_t n = 0;
    for (const Case& c : cases) {
      if (c.swapped != swapped) continue;
      i32* h = g->bigstore[hexes[n].first][hexes[n].second];
      h[L_CHIT] = c.chit, h[L_GROUND] = c.ground, h[L_STR] = 4, h[L_TRENCH] = 1, h[L_TILE] = 9;
      ++n;
    }
    for (int pass = 0; pass < 2; ++pass) {  // a flag once turned is not turned back
      victory_capture(*g);
      n = 0;
      for (const Case& c : cases) {
        if (c.swapped != swapped) continue;
        const auto [x, y] = hexes[n++];
        const i32* h = g->bigstore[x][y];
        EXPECT_EQ(h[L_GROUND], c.want) << "aicon2 " << swapped << " chit " << c.chit << " ground " << c.ground
                                       << " at " << x << "," << y;
        EXPECT_EQ(h[L_CHIT], c.chit);
        EXPECT_EQ(h[L_STR], 4);
        EXPECT_EQ(h[L_TRENCH], 1);
        EXPECT_EQ(h[L_TILE], 9);
      }
    }
    EXPECT_EQ(g->store[0][0][L_GROUND], 0);  // only the map is written
  }
}

// The frame commits the window before it captures: a chit dropped on an
// enemy flag in the window takes the flag in the map in the next frame,
// and a frame remembers the origin it opened with.
TEST(VictoryCapture, FrameCommitsBeforeItCaptures) {
  support::InRunFolder here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->store[slot(3)][4][L_CHIT] = 12;
  g->store[slot(3)][4][L_GROUND] = 13;
  g->bigstore[40][34][L_CHIT] = 70;  // outside every window
  g->bigstore[40][34][L_GROUND] = 12;
  g->zml = 9, g->zmt = 9;
  EXPECT_EQ(run_loop(*g, 1), 1);
  EXPECT_EQ(g->bigstore[3][4][L_CHIT], 12);
  EXPECT_EQ(g->bigstore[3][4][L_GROUND], 12);
  EXPECT_EQ(g->bigstore[40][34][L_GROUND], 13);
  EXPECT_EQ(g->zml, 0);
  EXPECT_EQ(g->zmt, 0);
  EXPECT_EQ(g->alloy, 0);
  EXPECT_EQ(g->alloy2, 0);
}

TEST(VictoryCapture, FlagsAndEscape) {
  support::NullGame f;
  GameState& g = f.g;
  g.bigstore[30][30][L_CHIT] = 5;
  g.bigstore[30][30][L_GROUND] = 13;
  g.bigstore[31][30][L_CHIT] = 60;
  g.bigstore[31][30][L_GROUND] = 12;
  g.bigstore[32][30][L_GROUND] = 13;
  EXPECT_EQ(run_loop(g, 3), 3);
  EXPECT_EQ(g.bigstore[30][30][L_GROUND], 12);
  EXPECT_EQ(g.bigstore[31][30][L_GROUND], 13);
  EXPECT_EQ(g.bigstore[32][30][L_GROUND], 13);
  EXPECT_EQ(g.hangon, 1500);
  f.p.hits[plat::KEY_ESCAPE] = 1;
  EXPECT_EQ(run_loop(g, 3), 0);
}
