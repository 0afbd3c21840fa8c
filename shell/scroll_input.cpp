// The frame's opening input: arrow keys, Return and the screen edges.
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

}  // namespace sk
