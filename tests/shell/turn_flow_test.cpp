// The turn as the frames run it: the computer's turn dispatched frame by
// frame.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "shell/steps.h"
#include "tests/computer_random.h"

using namespace sk;

namespace {

struct DispatchWindow {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  explicit DispatchWindow(Edition ed = Edition::Advanced) : g(make_state(ed, &p)) { initit(*g); }
  RangeRandom& ranged() {
    auto r = std::make_unique<RangeRandom>();
    RangeRandom& ref = *r;
    p.set_random(std::move(r));
    return ref;
  }
};

}  // namespace

TEST(ComputerTurnDispatch, DispatchRunsTheWholeTurnAndStopsAtAHesitation) {
  {
    DispatchWindow f;
    GameState& g = *f.g;
    RangeRandom& rr = f.ranged();
    g.da = 1;
    step_computer_turn(g);
    EXPECT_EQ(g.da, 2);
    EXPECT_EQ(g.alloy, 0);
    EXPECT_EQ(rr.count(1, 20), 8 * 21 * 2);
    EXPECT_EQ(g.viv, 20);
    EXPECT_EQ(g.cbt5, -48);  // windows 11, 12 and 13, eight passes
  }
  // A hesitation in window 13 of pass 2 ends the frame there.
  DispatchWindow f;
  GameState& g = *f.g;
  RangeRandom& rr = f.ranged();
  rr.q[{1, 20}].assign(2 * (2 * 21 + 13), 1);
  rr.q[{1, 20}].push_back(16);
  g.da = 1;
  step_computer_turn(g);
  EXPECT_EQ(g.da, 1);
  EXPECT_EQ(g.alloy2, 2);
  EXPECT_EQ(g.alloy, 13);
  EXPECT_EQ(g.viv, 13);
  EXPECT_EQ(g.mapleft, 16);
  EXPECT_EQ(g.maptop, 16);
  // Next frame it goes on from the same window and finishes the turn.
  commit(g);
  step_computer_turn(g);
  EXPECT_EQ(g.da, 2);
}
