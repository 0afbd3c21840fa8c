// The computer's pass over its 21 windows: hold-back, the random mover and
// the sector windows' barrage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "computer/computer.h"
#include "tests/computer_random.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;
using namespace turnflow;

namespace {

i32 GameState::*const kSectorCount[9] = {&GameState::cbt1, &GameState::cbt2, &GameState::cbt3,
                                         &GameState::cbt4, &GameState::cbt5, &GameState::cbt6,
                                         &GameState::cbt7, &GameState::cbt8, &GameState::cbt9};

// The 21 AI windows in their calling order: origin and whether it is a sector.
struct Win {
  int left, top;
  bool sector;
};
constexpr Win kWindows[21] = {
    {0, 0, true},    {8, 0, false},   {0, 6, false},   {0, 11, true},  {8, 11, false},
    {0, 16, false},  {0, 22, true},   {8, 22, false},  {16, 0, true},  {24, 0, false},
    {16, 6, false},  {16, 11, true},  {24, 11, false}, {16, 16, false}, {16, 22, true},
    {24, 22, false}, {32, 0, true},   {32, 6, false},  {32, 11, true}, {32, 16, false},
    {32, 22, true},
};

// The window columns the hold-back marks (column slots 0, 2, ..., 14).
bool held_column(int j) { return j % 4 < 2; }

struct WindowFixture {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  RangeRandom* rr = nullptr;
  explicit WindowFixture(Edition ed = Edition::Advanced) : g(make_state(ed, &p)) {
    initit(*g);
    auto r = std::make_unique<RangeRandom>();
    rr = r.get();
    p.set_random(std::move(r));
  }
};

}  // namespace

// The first window marks its held columns on a draw of 19 or 20 and goes
// on; every other window on 16..20 and stops. Draws on both sides of each
// threshold.
TEST(WindowPass, HoldBackThresholdsOnBothSides) {
  struct Case {
    int window, draw;
    bool marks, stops;
  } const cases[] = {
      {0, 1, false, false},  {0, 15, false, false}, {0, 16, false, false}, {0, 17, false, false},
      {0, 18, false, false}, {0, 19, true, false},  {0, 20, true, false},  {1, 15, false, false},
      {1, 16, true, true},   {9, 15, false, false}, {9, 16, true, true},   {20, 15, false, false},
      {20, 16, true, true},  {20, 20, true, true},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    for (const Case& c : cases) {
      if (ed == Edition::Standard && c.window != 0) continue;
      SCOPED_TRACE(::testing::Message() << (ed == Edition::Advanced ? "advanced" : "standard")
                                        << " window " << c.window << " draw " << c.draw);
      WindowFixture f(ed);
      GameState& g = *f.g;
      const Win& w = kWindows[c.window];
      g.deq2 = 1;
      g.alloy = c.window;
      f.rr->q[{1, 20}] = {c.draw, 1};
      window_pass(g, c.window);
      const int next = c.window == 0 ? (ed == Edition::Advanced ? 1 : 21) : c.window + 1;
      EXPECT_EQ(g.alloy, c.stops ? c.window : next);
      // A stop leaves the marks in the window for the next commit; a pass
      // that goes on has committed them.
      if (c.stops) commit(g);
      for (int j = 0; j < 16; ++j)
        for (int r = 0; r < 11; ++r)
          ASSERT_EQ(g.bigstore[w.left + j][w.top + r][L_ACTED], c.marks && held_column(j) ? 1 : 0)
              << "window column " << j << " row " << r;
    }
  }
}

// The random mover runs before the nine class passes, on a roll of 9 or 10
// only. Enemy infantry 85 has its own goal to the left (friendly 13, or
// marker 3) and the random mover's goal to the right (friendly 40, or the
// aggressive marker 10): whichever pass moves it first claims it for the
// pass.
TEST(WindowPass, RandomMoverRunsBeforeTheClassPasses) {
  struct Case {
    int posture;  // ground of the window's origin hex: 10 aggressive, 11 defensive
    int roll;     // the 1..10 draw
    int ends_at;  // window column of 85 afterwards
  } const cases[] = {
      {10, 9, 9}, {10, 10, 9}, {10, 8, 7}, {10, 1, 7},
      {11, 9, 9}, {11, 10, 9}, {11, 8, 7}, {11, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "posture " << c.posture << " roll " << c.roll);
    WindowFixture f;
    GameState& g = *f.g;
    const int L = 8, T = 0;  // window 1
    g.deq2 = 1;
    g.bigstore[L][T][L_GROUND] = c.posture;
    put(g, L + 8, T + 5, 85);
    if (c.posture == 10) {
      put(g, L + 2, T + 5, 13);
      put(g, L + 14, T + 5, 40);
    } else {
      g.bigstore[L + 2][T + 5][L_GROUND] = 3;
      g.bigstore[L + 14][T + 5][L_GROUND] = 10;
    }
    f.rr->q[{1, 20}] = {1, 1};
    f.rr->q[{1, 10}] = {c.roll};
    f.rr->fixed[{55, 99}] = 99;
    window_pass(g, 1);
    ASSERT_EQ(g.alloy, 2);
    EXPECT_EQ(g.bigstore[L + c.ends_at][T + 5][L_CHIT], 85);
    EXPECT_EQ(g.bigstore[L + 8][T + 5][L_CHIT], 0);
    EXPECT_EQ(f.rr->count(55, 99) > 0, c.roll > 8);
  }
}

// The nine sector windows run the barrage before the melee; the twelve
// shifted windows the melee alone. A friendly chit alone in the window
// shows it: one hit of the barrage lowers its strength and marks it.
TEST(WindowPass, SectorWindowsFireTheBarrage) {
  for (int i = 0; i < 21; ++i) {
    const Win& w = kWindows[i];
    SCOPED_TRACE(::testing::Message() << "window " << i << " at " << w.left << "," << w.top);
    WindowFixture f;
    GameState& g = *f.g;
    g.deq2 = 1;
    g.oart = 1;
    for (auto c : kSectorCount) g.*c = 5;
    put(g, w.left + 4, w.top + 4, 8);  // friendly infantry: no computer pass moves it
    g.bigstore[w.left + 4][w.top + 4][L_STR] = 3;
    f.rr->q[{1, 20}] = {1, 1};
    f.rr->fixed[{1, 8}] = 1;  // scan order 1
    f.rr->fixed[{1, 3}] = 1;  // every shell hits
    window_pass(g, i);
    const i32* h = g.bigstore[w.left + 4][w.top + 4];
    EXPECT_EQ(h[L_CHIT], 8);
    EXPECT_EQ(h[L_STR], w.sector ? 2 : 3);
    EXPECT_EQ(h[L_MARK], w.sector ? 1 : 0);
    EXPECT_EQ(f.rr->count(1, 8), w.sector ? 1 : 0);
  }
}
