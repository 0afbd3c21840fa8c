// The twenty movement routines of the computer's turn as one pass driven by
// a table. A pass sweeps the view window left, right, up and down; each
// sweep picks one goal hex and steps at most one mover one hex toward it.
#include "movement/movement.h"

#include <cassert>
#include <cstdint>

#include "board/neighbours.h"
#include "state/cells.h"
#include "state/codes.h"

namespace sk {

namespace {

constexpr MoverRow kRows[kMoverCount] = {
    // name            rand  movers    marker goal    any    down
    //                                               ground refusal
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
constexpr HexDir kSweepDir[4] = {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN};

// Where a sweep in a direction may start a step from, and into which hex.
// Vertical steps stay in rows 0..9; the standard edition also keeps
// sideways steps out of row 10 of the odd columns and, for most routines,
// downward steps out of row 9 of the odd columns. A hex outside its sweep's
// bounds is passed over before its chit is even looked at.
struct SweepTable {
  CellSet within[4][3];      // [direction][advanced, standard, standard + down refusal]
  std::int16_t to[4][kCells];  // neighbour cell, or -1 past the window's side
};

constexpr SweepTable make_sweep_table() {
  SweepTable t{};
  for (int d = 0; d < 4; ++d) {
    const Sweep dir = static_cast<Sweep>(d);
    const bool vertical = dir == Sweep::Up || dir == Sweep::Down;
    for (int s = 0; s < VIEWCOLS; ++s)
      for (int r = 0; r < VIEWROWS; ++r) {
        const int i = s * VIEWROWS + r;
        const HexCell n = neighbour(s, r, kSweepDir[d]);
        const bool rows_ok = !vertical || (n.ok && n.r <= 9);
        t.to[d][i] = static_cast<std::int16_t>(rows_ok && n.ok ? n.s * VIEWROWS + n.r : -1);
        if (!rows_ok) continue;
        t.within[d][0].put(i, true);
        if (!vertical && n.ok && odd_slot(n.s) && r == 10) continue;
        t.within[d][1].put(i, true);
        if (dir == Sweep::Down && odd_slot(s) && n.r == 9) continue;
        t.within[d][2].put(i, true);
      }
  }
  return t;
}
constexpr SweepTable kSweeps = make_sweep_table();

bool is_goal(const MoverRow& row, const i32 (&h)[LAYERS]) {
  const bool kind = row.marker ? h[L_GROUND] == row.goal_lo
                               : h[L_CHIT] >= row.goal_lo && h[L_CHIT] <= row.goal_hi;
  return kind && h[L_ACTED] == 0 && h[L_CLAIM] == 0;
}

// A hex a sweep visits: for the random routines any chit above 54 (each
// draws, whatever follows); for the others an unmoved chit of the mover
// codes, since any other hex is passed over without effect.
bool is_mover(const MoverRow& row, const i32 (&h)[LAYERS]) {
  const int c = h[L_CHIT];
  if (row.random) return c > 54;
  return c >= row.mover_lo && c <= row.mover_hi && h[L_ACTED] == 0;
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

// The hexes that are goals and movers for one routine. Only a step (its two
// hexes and the goal's claim) changes either, so the pass finds them once
// and brings them up to date after each step. Debug builds check before
// every sweep and after every step that the sets still match the window.
struct Pass {
  GameState& g;
  const MoverRow& row;
  CellSet goals, movers;

  Pass(GameState& g_, const MoverRow& row_) : g(g_), row(row_) {
    for (int i = 0; i < kCells; ++i) refresh(i);
  }
  i32 (&cell(int i))[LAYERS] { return g.store[i / VIEWROWS][i % VIEWROWS]; }
  void refresh(int i) {
    goals.put(i, is_goal(row, cell(i)));
    movers.put(i, is_mover(row, cell(i)));
  }
  bool sets_match_window() {
    for (int i = 0; i < kCells; ++i)
      if (goals.has(i) != is_goal(row, cell(i)) || movers.has(i) != is_mover(row, cell(i))) return false;
    return true;
  }

  void sweep(Sweep dir) {
    assert(sets_match_window());
    WinArray& w = g.store;
    const int d = static_cast<int>(dir);
    const int axis = dir == Sweep::Up || dir == Sweep::Down ? L_Y : L_X;

    // Goal: the last match in slot-then-row order.
    const int gi = goals.last();
    const int goal = gi < 0 ? 0 : cell(gi)[axis];
    if (goal <= 0 && !row.random) return;  // nothing can step, nothing draws
    i32* const goal_claim = gi < 0 ? nullptr : &cell(gi)[L_CLAIM];

    const bool standard = !g.advanced();
    const CellSet& within = kSweeps.within[d][!standard ? 0 : row.down_refusal ? 2 : 1];
    for (int i = movers.next(0, within); i >= 0; i = movers.next(i + 1, within)) {
      const int s = i / VIEWROWS;
      i32(&h)[LAYERS] = w[s][i % VIEWROWS];
      if (row.random && !(h[L_CHIT] < g.rnd(55, 99))) continue;
      if (goal <= 0) continue;
      const int ni = kSweeps.to[d][i];
      if (ni < 0) continue;  // window column 0 going left, 15 going right
      i32(&n)[LAYERS] = cell(ni);
      const bool beyond = (dir == Sweep::Left || dir == Sweep::Up) ? goal < n[axis] : goal > n[axis];
      if (!beyond) continue;
      if (n[L_CHIT] != 0) continue;
      if (h[L_ACTED] != 0) continue;
      if (dir == Sweep::Up && (ni % VIEWROWS < 1 || s < 1)) continue;
      if (*goal_claim != 0) continue;
      if (!row.ignores_obstacles && blocks_movers(n[L_GROUND])) continue;

      *goal_claim = 1;
      step(h, n);
      refresh(i);
      refresh(ni);
      refresh(gi);
      assert(sets_match_window());
    }
  }
};

}  // namespace

const MoverRow& mover_row(Mover m) { return kRows[static_cast<int>(m)]; }

const char* mover_name(Mover m) {
  const int i = static_cast<int>(m);
  return i >= 0 && i < kMoverCount ? kRows[i].name : "";
}

void run_mover(GameState& g, Mover m) {
  Pass pass(g, mover_row(m));
  pass.sweep(Sweep::Left);
  pass.sweep(Sweep::Right);
  pass.sweep(Sweep::Up);
  pass.sweep(Sweep::Down);

  // Claims lapse every 21st pass, over the window loaded at that moment.
  if (++g.counter > 20) {
    for (int s = 0; s < VIEWCOLS; ++s)
      for (int r = 0; r < VIEWROWS; ++r) g.store[s][r][L_CLAIM] = 0;
    g.counter = 0;
  }
}

}  // namespace sk
