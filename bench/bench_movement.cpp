// One full movement set of a window pass (the random mover, then the nine
// fixed-class routines) over a window full of both sides.
#include <benchmark/benchmark.h>

#include <cstring>

#include "movement/movement.h"
#include "platform/null.h"

using namespace sk;

namespace {

// Enemy chits of every moving class in the left columns, friendly chits of
// every class in the right ones, two empty columns between, markers and
// obstacles on the ground.
void fill(GameState& g) {
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.store[slot(j)][r];
      h[L_X] = 34 + 60 * j;
      h[L_Y] = 23 + 62 * r + (j % 2 ? 31 : 0);
      const int n = j * VIEWROWS + r;
      if (j < 7) h[L_CHIT] = 50 + n % 50;
      else if (j > 8) h[L_CHIT] = 1 + n % 49;
      h[L_STR] = h[L_CHIT] ? 3 : 0;
      h[L_GROUND] = n % 13 == 0 ? 97 : 1 + n % 10;
    }
}

void run_set(benchmark::State& st, Mover first, const Mover (&order)[9]) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  fill(*g);
  static WinArray start;
  std::memcpy(start, g->store, sizeof start);
  for (auto _ : st) {
    std::memcpy(g->store, start, sizeof start);
    g->counter = 0;
    run_mover(*g, first);
    for (Mover m : order) run_mover(*g, m);
    benchmark::DoNotOptimize(g->store);
  }
}

void BM_AggressiveMovementSet(benchmark::State& st) { run_set(st, Mover::rand1, kChaseOrder); }
void BM_DefensiveMovementSet(benchmark::State& st) { run_set(st, Mover::qrand1, kMarkerOrder); }

}  // namespace

BENCHMARK(BM_AggressiveMovementSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefensiveMovementSet)->Unit(benchmark::kMicrosecond);
