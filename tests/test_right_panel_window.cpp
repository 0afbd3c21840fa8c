// The board tools of the right panel write only the window's own cells:
// the spare column slot and the spare row behind the window stay as they
// were, whatever the click does to the cells in view.
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// Every layer of the spare slot (16) and the spare row (11).
std::vector<i32> spare(const GameState& g) {
  std::vector<i32> out;
  for (int r = 0; r < 12; ++r)
    for (int k = 0; k < LAYERS; ++k) out.push_back(g.store[16][r][k]);
  for (int c = 0; c < 17; ++c)
    for (int k = 0; k < LAYERS; ++k) out.push_back(g.store[c][11][k]);
  return out;
}

}  // namespace

TEST(RightPanelWindow, BoardToolsLeaveTheSpareCellsAlone) {
  struct Case {
    const char* tool;
    int bx, by;  // the mode's button, or 0 for a mode set directly
    int bull, bang, hcbt;
  };
  const Case cases[] = {
      {"add trench", 750, 757, 1, 1, 0},
      {"remove trench", 750, 737, 1, 1, 0},
      {"bulldozer", 0, 0, 2, 1, 0},
      {"strike", 0, 0, 1, 2, 3},
      {"count", 140, 750, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    Shell t;
    // A chit in the corner cells next to the spare ones.
    for (auto [slot, row] : {std::pair{15, 9}, {7, 10}, {15, 0}, {0, 10}}) {
      t.set(slot, row, L_CHIT, 60);
      t.set(slot, row, L_STR, 2);
    }
    t.set(15, 9, L_CHIT, 38);
    t.idle();
    const std::vector<i32> before = spare(t.s);
    if (c.bx) t.click(c.bx, c.by);
    if (c.bx != 140) {
      t.s.bull = c.bull, t.s.bang = c.bang;
      if (c.hcbt) t.s.hcbt = c.hcbt;
      t.click(t.on(7, 10));
    }
    EXPECT_EQ(spare(t.s), before);
    t.idle();
    EXPECT_EQ(spare(t.s), before);
  }
}
