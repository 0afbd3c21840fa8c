// The movement passes against a frozen copy of the straightforward pass
// routine: on many random windows, both editions and all twenty routines,
// the two must leave the same window, the same claim counter and the same
// random draws.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "movement/movement.h"
#include "platform/logged_random.h"
#include "platform/null.h"

// Reference: the pass routine as first written, kept unchanged.
namespace {
namespace ref {

using namespace sk;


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
      if (!row.ignores_obstacles && n[L_GROUND] >= 97) continue;

      w[gs][gr][L_CLAIM] = 1;
      step(h, n);
    }
  }
}

}  // namespace

const MoverRow& mover_row(Mover m) { return kRows[static_cast<int>(m)]; }


void run_mover(GameState& g, Mover m) {
  const MoverRow& row = ref::mover_row(m);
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


}  // namespace ref
}  // namespace

using namespace sk;

namespace {

struct Side {
  plat::NullPlatform p;
  plat::RecordingRandom* rec = nullptr;
  std::unique_ptr<GameState> g;
  Side(Edition ed, std::uint64_t seed) : g(make_state(ed, &p)) {
    auto r = std::make_unique<plat::RecordingRandom>(seed);
    rec = r.get();
    p.set_random(std::move(r));
  }
};

// A random window: chits of every code, ground of every marker and obstacle,
// scattered claims, acted and engagement flags; screen positions either the
// usual layout or arbitrary (zero and negative included).
void random_window(std::mt19937& rng, WinArray& w) {
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  const bool layout = pick(0, 4) != 0;
  const int chit_pct = pick(5, 90), claim_pct = pick(0, 25), acted_pct = pick(0, 30);
  const int marker_pct = pick(0, 60);
  for (int s = 0; s < WINW; ++s)
    for (int r = 0; r < WINH; ++r) {
      i32* h = w[s][r];
      for (int k = 0; k < LAYERS; ++k) h[k] = pick(0, 3) == 0 ? pick(-2, 9) : 0;
      const int j = s < 8 ? 2 * s : 2 * (s - 8) + 1;
      h[L_X] = layout ? 34 + 60 * j : pick(-40, 1000);
      h[L_Y] = layout ? 23 + 62 * r + (j % 2 ? 31 : 0) : pick(-40, 700);
      h[L_CHIT] = pick(0, 99) < chit_pct ? pick(1, 99) : 0;
      const int gk = pick(0, 99);
      h[L_GROUND] = gk < marker_pct ? pick(1, 11) : gk < marker_pct + 10 ? pick(96, 99) : pick(0, 30);
      h[L_CLAIM] = pick(0, 99) < claim_pct ? 1 : 0;
      h[L_ACTED] = pick(0, 99) < acted_pct ? 1 : 0;
      h[L_STR] = h[L_CHIT] ? pick(1, 9) : 0;
    }
}

constexpr Mover kAllMovers[kMoverCount] = {
    Mover::skirmishers1, Mover::infantry1,  Mover::infantry2,     Mover::infantry3,
    Mover::cav1,         Mover::cav2,       Mover::cav3,          Mover::art1,
    Mover::hunt1,        Mover::rand1,      Mover::qskirmishers1, Mover::qinfantry1,
    Mover::qinfantry2,   Mover::qinfantry3, Mover::qcav1,         Mover::qcav2,
    Mover::qcav3,        Mover::qart1,      Mover::qhunt1,        Mover::qrand1};

TEST(MovementReference, SameWindowAndDrawsAsTheReference) {
  std::mt19937 rng(20261215);
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  int changed = 0, drawn = 0, runs = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const Edition ed = trial % 2 ? Edition::Advanced : Edition::Standard;
    const std::uint64_t seed = 1 + std::uint64_t(trial) * 7919;
    Side a(ed, seed), b(ed, seed);
    random_window(rng, a.g->store);
    std::memcpy(b.g->store, a.g->store, sizeof(WinArray));
    a.g->counter = b.g->counter = pick(0, 20);

    // A posture's full set, or routines in any order.
    std::vector<Mover> seq;
    const int kind = pick(0, 2);
    if (kind < 2) {
      for (int rep = pick(1, 3); rep > 0; --rep) {
        seq.push_back(kind == 0 ? Mover::rand1 : Mover::qrand1);
        for (Mover m : kind == 0 ? kChaseOrder : kMarkerOrder) seq.push_back(m);
      }
    } else {
      for (int n = pick(1, 30); n > 0; --n) seq.push_back(kAllMovers[pick(0, kMoverCount - 1)]);
    }

    for (std::size_t i = 0; i < seq.size(); ++i) {
      WinArray before;
      std::memcpy(before, a.g->store, sizeof before);
      ref::run_mover(*a.g, seq[i]);
      run_mover(*b.g, seq[i]);
      ++runs;
      ASSERT_EQ(0, std::memcmp(a.g->store, b.g->store, sizeof(WinArray)))
          << "trial " << trial << " step " << i << " " << mover_name(seq[i]);
      ASSERT_EQ(a.g->counter, b.g->counter) << "trial " << trial << " step " << i;
      ASSERT_EQ(a.rec->log().size(), b.rec->log().size())
          << "trial " << trial << " step " << i << " " << mover_name(seq[i]);
      if (std::memcmp(before, a.g->store, sizeof before) != 0) ++changed;
    }
    for (std::size_t k = 0; k < a.rec->log().size(); ++k) {
      const auto &x = a.rec->log()[k], &y = b.rec->log()[k];
      ASSERT_TRUE(x.a == y.a && x.b == y.b && x.value == y.value) << "trial " << trial << " draw " << k;
    }
    drawn += int(a.rec->log().size());
  }
  // The windows must really exercise steps and draws.
  EXPECT_GT(changed, runs / 4);
  EXPECT_GT(drawn, 100000);
}

}  // namespace
