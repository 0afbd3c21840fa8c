// The frame's opening input: arrow keys, Return, the screen edges, and after
// the board drawing the delay dots, the minimap hand-over, the overlay and
// the title banner.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"

namespace sk {

namespace {

using ScrollFn = void (*)(GameState&);

struct ArrowKey {
  int code;
  ScrollFn scroll;
};

// Down, Up, Right, Left: every count is read (and so spent) in every frame.
const ArrowKey kArrowKeys[] = {
    {plat::KEY_DOWN, dodown},
    {plat::KEY_UP, doup},
    {plat::KEY_RIGHT, doright},
    {plat::KEY_LEFT, doleft},
};

// A screen edge: the coordinate tested, its edge value and the scroll.
struct Edge {
  bool vertical;  // false: pointer x, true: pointer y
  int value;
  ScrollFn scroll;
};

const Edge kEdges[] = {
    {false, 0, doleft},
    {false, 1023, doright},
    {true, 0, doup},
    {true, 767, dodown},
};

int coord(plat::Platform& p, bool vertical) { return vertical ? p.mouse_y() : p.mouse_x(); }

}  // namespace

void step_arrow_keys(GameState& g) {
  for (const ArrowKey& k : kArrowKeys)
    if (g.pf->key_hits(k.code) != 0 && g.target == 0) k.scroll(g);
}

void step_return_key(GameState& g) {
  if (g.pf->key_hits(plat::KEY_RETURN) != 0) g.minisel = 0;
}

// One touch of an edge makes one scroll step; the frame then holds until the
// pointer leaves that edge (a close of the window ends the hold and the
// frame, so no later edge acts).
void step_screen_edges(GameState& g) {
  plat::Platform& p = *g.pf;
  for (const Edge& e : kEdges) {
    if (coord(p, e.vertical) != e.value) continue;
    e.scroll(g);
    while (coord(p, e.vertical) == e.value) p.wait_turn();
    p.end_wait_if_closed();
  }
}

// Dot k takes 440 + 8k < x < 446 + 8k, 759 < y < 765. No wait: a held button
// sets the level again in every frame.
void step_delay_dots(GameState& g) {
  plat::Platform& p = *g.pf;
  for (int k = 1; k <= 10; ++k)
    if (left_in(p, 440 + 8 * k, 446 + 8 * k, 759, 765)) g.laggy = k;
}

void step_overlay(GameState& g) {
  plat::Platform& p = *g.pf;
  g.mini2 = g.minisel;
  if (g.minisel == 0) p.draw(g.pic.screened, 0, 0, 0);
  p.draw_text(22, 0,
              g.advanced() ? "Advanced Skirmora v90.8 Created by Varnholt 480213 "
                             "!MOUSE TAP & KEEP TAPPING THE EDGES TO MOVE AROUND THE MAP"
                           : "Skirmora v9.8 Created by Varnholt 480213 "
                             "- You May Also be interested in the AdvSkirmora(bigger Maps)");
}

}  // namespace sk
