// The twenty movement routines of the computer's turn as one pass driven by
// a table. A pass sweeps the view window left, right, up and down; each
// sweep picks one goal hex and steps at most one mover one hex toward it.
#include "movement/movement.h"

namespace sk {

namespace {

constexpr MoverRow kRows[kMoverCount] = {
    // name            rand  movers    marker goal    obst   down
    {"skirmishers1",  false, 95, 99, false, 1, 5,   true,  true},
    {"infantry1",     false, 90, 94, false, 6, 10,  false, true},
    {"infantry2",     false, 85, 89, false, 11, 15, false, true},
    {"infantry3",     false, 80, 84, false, 16, 20, false, true},
    {"cav1",          false, 75, 79, false, 21, 25, false, true},
    {"cav2",          false, 70, 74, false, 26, 30, false, true},
    {"cav3",          false, 65, 69, false, 31, 35, false, true},
    {"art1",          false, 60, 64, false, 36, 40, false, true},
    {"hunt1",         false, 55, 59, false, 1, 49,  false, true},
    {"rand1",         true,  0, 0,   false, 1, 49,  false, true},
    {"qskirmishers1", false, 95, 99, true,  1, 1,   true,  true},
    {"qinfantry1",    false, 90, 94, true,  2, 2,   false, true},
    {"qinfantry2",    false, 85, 89, true,  3, 3,   false, true},
    {"qinfantry3",    false, 80, 84, true,  4, 4,   false, false},
    {"qcav1",         false, 75, 79, true,  5, 5,   false, true},
    {"qcav2",         false, 70, 74, true,  6, 6,   false, true},
    {"qcav3",         false, 65, 69, true,  7, 7,   false, false},
    {"qart1",         false, 60, 64, true,  8, 8,   false, true},
    {"qhunt1",        false, 55, 59, true,  9, 9,   false, true},
    {"qrand1",        true,  0, 0,   true,  10, 10, false, true},
};

enum class Sweep { Left, Right, Up, Down };

// Sideways neighbours through the column slot interleave; -1 = none.
constexpr int left_slot(int s) { return s == 0 ? -1 : s < 8 ? s + 7 : s - 8; }
constexpr int right_slot(int s) { return s == 15 ? -1 : s < 8 ? s + 8 : s - 7; }

bool is_goal(const MoverRow& row, const i32 (&h)[LAYERS]) {
  const bool kind = row.marker ? h[L_GROUND] == row.goal_lo
                               : h[L_CHIT] >= row.goal_lo && h[L_CHIT] <= row.goal_hi;
  return kind && h[L_ACTED] == 0 && h[L_CLAIM] == 0;
}

void step(i32 (&from)[LAYERS], i32 (&to)[LAYERS]) {
  to[L_STR] = from[L_STR];
  to[L_CHIT] = from[L_CHIT];
  to[L_ACTED] = 1;
  for (int k = L_CLAIM; k <= L_ENG0 + 3; ++k) to[k] = 0;
  from[L_STR] = 0;
  from[L_CHIT] = 0;
  for (int k = L_ACTED; k <= L_ENG0 + 3; ++k) from[k] = 0;
}

void sweep(GameState& g, const MoverRow& row, Sweep dir) {
  WinArray& w = g.store;
  const bool vertical = dir == Sweep::Up || dir == Sweep::Down;
  const int axis = vertical ? L_Y : L_X;

  // Goal: the last match in slot-then-row order.
  int goal = 0, gs = -10, gr = -10;
  for (int s = 0; s < VIEWCOLS; ++s)
    for (int r = 0; r < VIEWROWS; ++r)
      if (is_goal(row, w[s][r])) goal = w[s][r][axis], gs = s, gr = r;

  const bool standard = !g.advanced();
  for (int s = 0; s < VIEWCOLS; ++s) {
    for (int r = 0; r < VIEWROWS; ++r) {
      int ns = s, nr = r;
      switch (dir) {
        case Sweep::Left: ns = left_slot(s); break;
        case Sweep::Right: ns = right_slot(s); break;
        case Sweep::Up: nr = r - 1; break;
        case Sweep::Down: nr = r + 1; break;
      }
      // Bounds: vertical steps stay in rows 0..9; the standard edition also
      // keeps sideways steps out of row 10 of the odd columns and, for most
      // routines, downward steps out of row 9 of the odd columns.
      if (vertical && (nr < 0 || nr > 9)) continue;
      if (standard) {
        if (!vertical && ns >= 8 && r == 10) continue;
        if (dir == Sweep::Down && row.down_refusal && s >= 8 && nr == 9) continue;
      }

      i32(&h)[LAYERS] = w[s][r];
      const int c = h[L_CHIT];
      if (row.random) {
        if (c <= 54) continue;
        if (!(c < g.rnd(55, 99))) continue;
      } else if (c < row.mover_lo || c > row.mover_hi) {
        continue;
      }
      if (goal <= 0) continue;
      if (ns < 0) continue;  // window column 0 going left, 15 going right
      i32(&n)[LAYERS] = w[ns][nr];
      const bool beyond = (dir == Sweep::Left || dir == Sweep::Up) ? goal < n[axis] : goal > n[axis];
      if (!beyond) continue;
      if (n[L_CHIT] != 0) continue;
      if (h[L_ACTED] != 0) continue;
      if (dir == Sweep::Up && (nr < 1 || s < 1)) continue;
      if (w[gs][gr][L_CLAIM] != 0) continue;
      if (!row.obstacles && n[L_GROUND] >= 97) continue;

      w[gs][gr][L_CLAIM] = 1;
      step(h, n);
    }
  }
}

}  // namespace

const MoverRow& mover_row(Mover m) { return kRows[static_cast<int>(m)]; }

const char* mover_name(Mover m) {
  const int i = static_cast<int>(m);
  return i >= 0 && i < kMoverCount ? kRows[i].name : "";
}

void run_mover(GameState& g, Mover m) {
  const MoverRow& row = mover_row(m);
  sweep(g, row, Sweep::Left);
  sweep(g, row, Sweep::Right);
  sweep(g, row, Sweep::Up);
  sweep(g, row, Sweep::Down);

  // Claims lapse every 21st pass, over the window loaded at that moment.
  if (++g.counter > 20) {
    for (int s = 0; s < VIEWCOLS; ++s)
      for (int r = 0; r < VIEWROWS; ++r) g.store[s][r][L_CLAIM] = 0;
    g.counter = 0;
  }
}

}  // namespace sk
