// Where the game reads both pointer coordinates for one purpose, it reads
// them in a fixed order. The headless script moves the pointer at every
// input query, so a drawn or drawn-from position tells at which query each
// coordinate was read.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "shell/shell.h"

using namespace sk;

namespace {

constexpr int kX0 = 200, kY0 = 100;

// From the next query on, the k-th query (counted from 0) finds the pointer
// at (kX0 + k, kY0 + k).
void move_at_every_query(plat::HeadlessPlatform& p, int queries = 600) {
  for (int k = 0; k < queries; ++k) {
    plat::ScriptEvent m{plat::ScriptEvent::Move};
    m.x = kX0 + k, m.y = kY0 + k, m.frame = p.frames(), m.pumps = k == 0 ? 0 : 1;
    p.push(m);
  }
}

}  // namespace

// Each cursor's top-left corner is the pointer less its offset, the y read
// at one query and the x at the very next.
TEST(InputOrder, CursorsReadThePointersYThenItsX) {
  struct Case {
    const char* what;
    void (*arm)(GameState&);
    int handle, frame;  // the draw to find (handles set below)
    int dx, dy;         // the corner lies this far left of and above the pointer
    int button_x, button_y;  // the same picture as a panel button (-1: none)
  };
  const Case kCases[] = {
      {"add-trench cursor", [](GameState& g) { g.addt = 1; }, 901, 0, 0, 0, 720, 747},
      {"remove-trench cursor", [](GameState& g) { g.addt = 2; }, 902, 0, 0, 0, 720, 727},
      {"strike cursor", [](GameState& g) { g.bang = 2, g.hcbt = 1; }, 903, 0, 10, 10, -1, -1},
      {"target cursor", [](GameState& g) { g.target = 1, g.deq2 = 2; }, 904, 0, 25, 25, -1, -1},
      {"bulldozer cursor", [](GameState& g) { g.bull = 2; }, 905, 0, 0, 0, -1, -1},
      {"chit in hand", [](GameState& g) { g.gotit = 1, g.aframe = 31; }, 906, 31, 29, 21, -1, -1},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.what);
      plat::HeadlessPlatform p;
      auto g = make_state(ed, &p);
      startup(*g);
      g->pic.addtrench = 901, g->pic.remtrench = 902, g->pic.bang3 = 903, g->pic.t2 = 904;
      g->pic.bully = 905, g->pic.chits = 906;
      c.arm(*g);
      move_at_every_query(p);
      frame(*g);
      int found = 0;
      for (const plat::DrawCall& d : p.frame_draws()) {
        if (d.kind != plat::DrawCall::Picture || d.handle != c.handle || d.frame != c.frame) continue;
        if (d.x == c.button_x && d.y == c.button_y) continue;
        ++found;
        const int x_query = d.x + c.dx - kX0, y_query = d.y + c.dy - kY0;
        EXPECT_GE(y_query, 0);
        EXPECT_EQ(x_query, y_query + 1) << "drawn at " << d.x << "," << d.y;
      }
      EXPECT_EQ(found, 1);
    }
}
