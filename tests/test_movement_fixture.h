// A view window for the movement tests, addressed by window column, and a
// table of who each routine moves toward what.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "movement/movement.h"
#include "platform/headless.h"
#include "platform/null.h"

namespace movement_test {

using namespace sk;

// A view window with its screen positions, addressed by window column.
struct Win {
  plat::NullPlatform p;
  plat::ScriptedRandom* rnd = nullptr;
  std::unique_ptr<GameState> g;

  explicit Win(Edition ed = Edition::Advanced) : g(make_state(ed, &p)) { script({}); }

  void script(std::vector<int> draws) {
    auto r = std::make_unique<plat::ScriptedRandom>(std::move(draws));
    rnd = r.get();
    p.set_random(std::move(r));
  }
  void clear() {
    for (auto& col : g->store)
      for (auto& cell : col)
        for (int k = 2; k < LAYERS; ++k) cell[k] = 0;
    for (int j = 0; j < 16; ++j)
      for (int r = 0; r < 11; ++r) {
        at(j, r, L_X) = 34 + 60 * j;
        at(j, r, L_Y) = 23 + 62 * r + (j % 2 ? 31 : 0);
      }
  }
  i32& at(int j, int r, int k) { return g->store[slot(j)][r][k]; }
  int chit(int j, int r) { return at(j, r, L_CHIT); }
  void put(int j, int r, int code, int str = 3) {
    at(j, r, L_CHIT) = code;
    at(j, r, L_STR) = str;
  }
  void run(Mover m) { run_mover(*g, m); }
  // Window column and row of the one hex holding `code`, or {-1,-1}.
  std::pair<int, int> find(int code) {
    std::pair<int, int> at_ = {-1, -1};
    for (int j = 0; j < 16; ++j)
      for (int r = 0; r < 11; ++r)
        if (chit(j, r) == code) at_ = {j, r};
    return at_;
  }
};

inline std::vector<int> many(int v, int n = 64) { return std::vector<int>(n, v); }

constexpr Mover kAll[kMoverCount] = {
    Mover::skirmishers1, Mover::infantry1,  Mover::infantry2,  Mover::infantry3,
    Mover::cav1,         Mover::cav2,       Mover::cav3,       Mover::art1,
    Mover::hunt1,        Mover::rand1,      Mover::qskirmishers1, Mover::qinfantry1,
    Mover::qinfantry2,   Mover::qinfantry3, Mover::qcav1,      Mover::qcav2,
    Mover::qcav3,        Mover::qart1,      Mover::qhunt1,     Mover::qrand1};

// Who each routine moves toward what, in kAll's order: the chits it moves
// (random: any code above 54 below its draw), and its goal, friendly chit
// codes or one ground marker.
struct Who {
  bool random;
  int mover_lo, mover_hi;
  bool marker;
  int goal_lo, goal_hi;
};
constexpr Who kWho[kMoverCount] = {
    {false, 95, 99, false, 1, 5},   {false, 90, 94, false, 6, 10},  {false, 85, 89, false, 11, 15},
    {false, 80, 84, false, 16, 20}, {false, 75, 79, false, 21, 25}, {false, 70, 74, false, 26, 30},
    {false, 65, 69, false, 31, 35}, {false, 60, 64, false, 36, 40}, {false, 55, 59, false, 1, 49},
    {true, 55, 98, false, 1, 49},   {false, 95, 99, true, 1, 1},    {false, 90, 94, true, 2, 2},
    {false, 85, 89, true, 3, 3},    {false, 80, 84, true, 4, 4},    {false, 75, 79, true, 5, 5},
    {false, 70, 74, true, 6, 6},    {false, 65, 69, true, 7, 7},    {false, 60, 64, true, 8, 8},
    {false, 55, 59, true, 9, 9},    {true, 55, 98, true, 10, 10},
};
inline const Who& who(Mover m) {
  for (int i = 0; i < kMoverCount; ++i)
    if (kAll[i] == m) return kWho[i];
  return kWho[0];
}

// Puts the goal of `m` at (j, r): a friendly chit of its goal codes or its marker.
inline void put_goal(Win& w, Mover m, int j, int r) {
  const Who& row = who(m);
  if (row.marker)
    w.at(j, r, L_GROUND) = row.goal_lo;
  else
    w.put(j, r, row.goal_lo);
}
inline int a_mover(Mover m) { return who(m).random ? 60 : who(m).mover_lo; }
inline bool is_random(Mover m) { return who(m).random; }

}  // namespace movement_test
