// Figures for the combat routines on a full window.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "board/board.h"
#include "combat/combat.h"
#include "platform/null.h"
#include "state/state.h"

namespace {

using namespace sk;

// Always the low bound: every volley goes on and every trench saves.
class LowRandom : public plat::RandomSource {
 public:
  int draw(int a, int b) override { return a < b ? a : b; }
};

// Both sides in contact everywhere: friendly chits in the even columns,
// enemy chits in the odd ones, some entrenched, the artillery switch on.
void fill_contact(GameState& g) {
  initit(g);
  for (int s = 0; s < VIEWCOLS; ++s) {
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.store[s][r];
      if (s < 8) {
        h[L_CHIT] = 6 + (s * 11 + r) % 30;  // infantry and cavalry
        h[L_STR] = 10;
      } else {
        h[L_CHIT] = 65 + (s * 11 + r) % 30;
        h[L_STR] = 10;
      }
      h[L_TRENCH] = (s + r) % 3 == 0;
    }
  }
  g.oart = 1;
}

// Each iteration starts from the same contact window; `melee` runs after the
// copy (a no-op measures the copy alone).
template <class Melee>
void run_contact_window(benchmark::State& st, Melee melee) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  fill_contact(*g);
  WinArray start;
  std::memcpy(start, g->store, sizeof start);
  for (auto _ : st) {
    std::memcpy(g->store, start, sizeof start);
    melee(*g);
    benchmark::DoNotOptimize(g->store[0][0][L_STR]);
  }
}

void BM_BattleitFullWindow(benchmark::State& st) {
  run_contact_window(st, [](GameState& g) {
    g.cbt = 5;
    battleit(g);
  });
}
BENCHMARK(BM_BattleitFullWindow);

void BM_WindowCopyOnly(benchmark::State& st) {
  run_contact_window(st, [](GameState&) {});
}
BENCHMARK(BM_WindowCopyOnly);

void BM_Fireit2Volley(benchmark::State& st) {
  plat::NullPlatform p;
  p.set_random(std::make_unique<LowRandom>());
  auto g = make_state(Edition::Advanced, &p);
  fill_contact(*g);
  for (int s = 0; s < 8; ++s)
    for (int r = 0; r < VIEWROWS; r += 2) g->store[s][r][L_TARGET] = 80;
  for (auto _ : st) {
    fireit2(*g);
    // Keep the targets pending so every call does the same work.
    for (int s = 0; s < 8; ++s)
      for (int r = 0; r < VIEWROWS; r += 2) g->store[s][r][L_ACTED] = 0, g->store[s][r][L_STR] = 10;
    benchmark::DoNotOptimize(g->store[0][0][L_STR]);
  }
}
BENCHMARK(BM_Fireit2Volley);

}  // namespace
