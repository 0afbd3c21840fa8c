// Window scrolling (advanced edition).
#include "board/board.h"

namespace sk {

namespace {

// One scroll direction: the origin value it moves, its step, and the bound
// the value must lie beyond (below for a step up, above for a step down).
struct ScrollDir {
  i32 GameState::*origin;
  int step;
  int bound;
};

constexpr ScrollDir kDown{&GameState::maptop, +1, 22};
constexpr ScrollDir kUp{&GameState::maptop, -1, 0};
constexpr ScrollDir kRight{&GameState::mapleft, +2, 32};
constexpr ScrollDir kLeft{&GameState::mapleft, -2, 1};

// The window holds still while a shooter waits for its target and while the
// no-target or hit tag is up.
void scroll(GameState& g, const ScrollDir& d) {
  if (!g.advanced()) return;
  i32& v = g.*(d.origin);
  const bool room = d.step > 0 ? v < d.bound : v > d.bound;
  if (!room) return;
  if (g.target != 0 || g.htim >= 1 || g.gxytim >= 1) return;
  v += d.step;
}

}  // namespace

void dodown(GameState& g) { scroll(g, kDown); }
void doup(GameState& g) { scroll(g, kUp); }
void doright(GameState& g) { scroll(g, kRight); }
void doleft(GameState& g) { scroll(g, kLeft); }

}  // namespace sk
