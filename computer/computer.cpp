// The computer's window passes: one routine run with a row of the table of
// AI windows, the fire sweep, and the whole-map pass.
#include "computer/computer.h"

#include <cassert>
#include <cstdint>

#include "combat/combat.h"
#include "movement/movement.h"
#include "state/codes.h"

namespace sk {

namespace {
using G = GameState;
}  // namespace

// The nine sectors and the twelve shifted windows across their seams, in
// the order the dispatcher runs them: sector windows column by column, each
// followed by the windows across its right seam (x + 8) and lower seam.
const AiWindow kAiWindowTable[kAiWindows] = {
    // name         left top  sector hes ret    fire flag  next open   close
    {"compute",     0,   0,   true,  18, false, &G::ff,    1,   true,  false},
    {"computesi",   8,   0,   false, 15, true,  &G::ff11,  2,   false, false},
    {"computem",    0,   6,   false, 15, true,  &G::ff22,  3,   false, false},
    {"compute2",    0,   11,  true,  15, true,  &G::ff2,   4,   false, false},
    {"compute2si",  8,   11,  false, 15, true,  &G::ff33,  5,   false, false},
    {"compute2m",   0,   16,  false, 15, true,  &G::ff44,  6,   false, false},
    {"compute3",    0,   22,  true,  15, true,  &G::ff3,   7,   false, false},
    {"compute3si",  8,   22,  false, 15, true,  &G::ff55,  8,   false, false},
    {"compute4",    16,  0,   true,  15, true,  &G::ff4,   9,   false, false},
    {"compute4si",  24,  0,   false, 15, true,  &G::ff66,  10,  false, false},
    {"compute4m",   16,  6,   false, 15, true,  &G::ff77,  11,  false, false},
    {"compute5",    16,  11,  true,  15, true,  &G::ff5,   12,  false, false},
    {"compute5si",  24,  11,  false, 15, true,  &G::ff88,  13,  false, false},
    {"compute6m",   16,  16,  false, 15, true,  &G::ff99,  14,  false, false},
    {"compute6",    16,  22,  true,  15, true,  &G::ff6,   15,  false, false},
    {"compute6si",  24,  22,  false, 15, true,  nullptr,   16,  false, false},
    {"compute7",    32,  0,   true,  15, true,  &G::ff7,   17,  false, false},
    {"compute7m",   32,  6,   false, 15, true,  &G::ffq,   18,  false, false},
    {"compute8",    32,  11,  true,  15, true,  &G::ff8,   19,  false, false},
    {"compute8m",   32,  16,  false, 15, true,  &G::ffz,   20,  false, false},
    {"compute9",    32,  22,  true,  15, true,  &G::ff9,   21,  false, true},
};

namespace {

// Acted flag 1 on the even column slots (window columns 0, 1, 4, 5, 8, 9,
// 12 and 13), whatever the hexes hold.
void hold_back(GameState& g) {
  for (int c = 0; c < VIEWCOLS; c += 2)
    for (int r = 0; r < VIEWROWS; ++r) g.store[c][r][L_ACTED] = 1;
}

// Posture from a posture hex's ground code.
void take_posture(GameState& g, i32 ground) {
  if (ground == G_AGGRESSIVE) g.defence2 = 1;
  if (ground == G_DEFENSIVE) g.defence2 = 2;
}

// The movement schedule of the posture: one draw, the random mover first
// on 9 or 10, then the nine class passes.
void run_schedule(GameState& g) {
  if (g.defence2 == 1) {
    if (g.rnd(1, 10) > 8) run_mover(g, Mover::rand1);
    for (Mover m : kChaseOrder) run_mover(g, m);
  }
  if (g.defence2 == 2) {
    if (g.rnd(1, 10) > 8) run_mover(g, Mover::qrand1);
    for (Mover m : kMarkerOrder) run_mover(g, m);
  }
}

// Fire-skip draw, scan-order draw, then the sweep.
void fire_step(GameState& g, i32 G::*flag) {
  if (g.rnd(1, 20) > 17 && flag) g.*flag = 0;
  g.hv = g.rnd(1, 3);
  fire_sweep(g, flag);
}

struct ShooterClass {
  int lo, hi, reach;
  i32 G::*permit;
};
constexpr ShooterClass kShooters[] = {
    {55, 64, 100, &G::ohunt},  // hunters
    {65, 79, 200, &G::ocav},   // cavalry
    {80, 94, 150, &G::oinf},   // infantry
    {95, 98, 75, &G::osk},     // skirmishers (99 never shoots)
};

// The hexes of the window holding a class's codes, in scan order. Within
// a sweep a code only ever leaves the window (a kill) and none arrives, so
// the hexes found when a sub-pass begins hold every shooter it can see;
// each is looked at again when its turn comes.
struct Shooters {
  std::int16_t cell[kCells];
  int n = 0;
  Shooters(const GameState& g, const ShooterClass& k) {
    for (int i = 0; i < kCells; ++i) {
      const i32 code = cell_hex(g, i)[L_CHIT];
      if (code >= k.lo && code <= k.hi) cell[n++] = static_cast<std::int16_t>(i);
    }
  }
};

// What a sweep keeps while it runs: the class's shooters and the hexes its
// volleys can still hit (only a new target mark or a volley changes those).
struct Sweep {
  GameState& g;
  CellSet open;

  // Every shooter hex of the class in reach of the target hex; the class's
  // permit is checked by the caller.
  void fire_at(const ShooterClass& k, const Shooters& shooters, int target) {
    i32* t = cell_hex(g, target);
    for (int j = 0; j < shooters.n; ++j) {
      i32* s = cell_hex(g, shooters.cell[j]);
      const i32 code = s[L_CHIT];
      if (code < k.lo || code > k.hi) continue;
      const i32 dx = s[L_X] - t[L_X];
      if (!(dx < k.reach && dx > -k.reach)) continue;
      const i32 dy = s[L_Y] - t[L_Y];
      if (!(dy < k.reach && dy > -k.reach)) continue;
      if (s[L_SHOOTER] == 0 && t[L_TARGET] == 0) {
        t[L_TARGET] = code;
        open.put(target, open_target(t));
      }
      if (s[L_SHOOTER] == 0) s[L_SHOOTER] = g.tarnumb;
      assert(open == open_targets(g));
      fireit2(g, open);
      ++g.tarnumb;
    }
  }

  // One class sub-pass: the target hexes in scan order `hv`, each code read
  // once when the hex is reached. A class without its permit fires at
  // nothing, and no volley changes a permit, so its sub-pass is skipped.
  void sub_pass(const ShooterClass& k) {
    if (g.*k.permit != 1) return;
    const Shooters shooters(g, k);
    if (shooters.n == 0) return;  // no target draws or changes anything alone
    auto visit = [&](int c, int r) {
      const i32 code = g.store[c][r][L_CHIT];
      if (code > 1 && code < 46) fire_at(k, shooters, c * VIEWROWS + r);
    };
    if (g.hv == 1) {
      for (int c = 0; c < VIEWCOLS; ++c)
        for (int r = 0; r < VIEWROWS; ++r) visit(c, r);
    } else if (g.hv == 2) {
      for (int r = 0; r < VIEWROWS; ++r)
        for (int c = 0; c < VIEWCOLS; ++c) visit(c, r);
    } else {
      for (int c = VIEWCOLS - 1; c >= 0; --c)
        for (int r = VIEWROWS - 1; r >= 0; --r) visit(c, r);
    }
  }
};

}  // namespace

void fire_sweep(GameState& g, i32 G::*flag) {
  // Only the block of the drawn scan order runs, and only while the flag is 1.
  if (!flag || g.*flag != 1 || g.hv < 1 || g.hv > 3) return;
  Sweep sweep{g, open_targets(g)};
  for (const ShooterClass& k : kShooters)
    if (g.*flag == 1 && g.deq2 == 2) sweep.sub_pass(k);
  g.target = 0;
  g.*flag = 0;
}

void window_pass(GameState& g, int index) {
  if (index < 0 || index >= kAiWindows) return;
  const AiWindow& w = kAiWindowTable[index];

  if (w.opens_pass) g.viv = 0;
  g.mapleft = w.left;
  g.maptop = w.top;
  refresh(g);
  g.fir = 0;

  if (g.rnd(1, 20) > w.hesitate_above) {
    hold_back(g);
    if (w.returns_on_hesitation) return;  // alloy unchanged: retried next frame
  }

  take_posture(g, g.bigstore[w.left][w.top][L_GROUND]);
  run_schedule(g);

  // Every window is lowered from the count of the sector its origin lies in.
  i32& count = g.*sector_of(w.left, w.top)->count;
  if (w.sector) {
    g.cbt = count;
    count -= 2;
    battleit(g);
  } else {
    g.cbt = 0;
    count -= 2;
    battleline(g);
  }

  fire_step(g, w.fire_flag);
  commit(g);

  if (w.closes_pass) {
    g.mapleft = 0;
    g.maptop = 0;
    refresh(g);
  } else {
    ++g.viv;
  }
  g.alloy = w.next;
  if (w.opens_pass) {
    ++g.switch_;
    if (!g.advanced()) g.alloy = 21;
  }
}

const char* window_name(int index) {
  return (index >= 0 && index < kAiWindows) ? kAiWindowTable[index].name : "";
}

void computenaff(GameState& g) {
  g.mapleft = 0;
  g.maptop = 0;
  for (int x = 0; x <= 32; ++x)
    for (int y = 0; y <= 22; ++y) {
      g.mapleft = x;
      g.maptop = y;
      refresh(g);
      g.fir = 0;
      if (g.rnd(1, 20) > 15) {
        hold_back(g);
        return;
      }
      take_posture(g, g.store[0][0][L_GROUND]);
      run_schedule(g);
      battleit(g);  // with whatever `cbt` holds
      fire_step(g, &G::ff);
      commit(g);
    }
  g.mapleft = 0;
  g.maptop = 0;
  refresh(g);
  g.da = 2;
}

}  // namespace sk
