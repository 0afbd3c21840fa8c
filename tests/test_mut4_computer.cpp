// The computer's window passes at the edge of their hesitation draws: the
// highest draw that plays the window on marks no hex as acted.
#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "tests/computer_random.h"

using namespace sk;

namespace {

struct Edge {
  const char* name;
  int left, top;
  int plays;  // highest hesitation draw that does not hold back
};
const Edge kEdges[21] = {
    {"compute", 0, 0, 18},     {"computesi", 8, 0, 15},   {"computem", 0, 6, 15},
    {"compute2", 0, 11, 15},   {"compute2si", 8, 11, 15}, {"compute2m", 0, 16, 15},
    {"compute3", 0, 22, 15},   {"compute3si", 8, 22, 15}, {"compute4", 16, 0, 15},
    {"compute4si", 24, 0, 15}, {"compute4m", 16, 6, 15},  {"compute5", 16, 11, 15},
    {"compute5si", 24, 11, 15}, {"compute6m", 16, 16, 15}, {"compute6", 16, 22, 15},
    {"compute6si", 24, 22, 15}, {"compute7", 32, 0, 15},  {"compute7m", 32, 6, 15},
    {"compute8", 32, 11, 15},  {"compute8m", 32, 16, 15}, {"compute9", 32, 22, 15},
};

}  // namespace

TEST(Mut4Computer, HighestPlayingDrawHoldsNothingBack) {
  for (int i = 0; i < kAiWindows; ++i) {
    const Edge& w = kEdges[i];
    SCOPED_TRACE(w.name);
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    initit(*g);
    auto rr = std::make_unique<RangeRandom>();
    rr->q[{1, 20}] = {w.plays, 17};  // plays the window; its fire flag kept
    RangeRandom& r = *rr;
    p.set_random(std::move(rr));
    g->alloy = i;
    window_pass(*g, i);
    EXPECT_EQ(r.count(1, 20), 2);
    // The committed window of the empty map carries no acted flag at all.
    for (int c = 0; c < 16; ++c)
      for (int row = 0; row < 11; ++row)
        ASSERT_EQ(g->bigstore[w.left + c][w.top + row][L_ACTED], 0) << c << "," << row;
  }
}
