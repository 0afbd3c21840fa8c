// A random battle laid out over the whole map, for tests that play many:
// chits of any code at some density, mostly plain ground with a share of
// every ground code, trenches, hex tiles, stray marks and goal claims, and
// random fire permits.
#pragma once

#include <random>

#include "state/codes.h"
#include "state/state.h"

namespace battle {

using Rng = std::mt19937;
inline int pick(Rng& r, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); }
inline bool chance(Rng& r, double p) { return std::bernoulli_distribution(p)(r); }

inline void random_battle(sk::GameState& g, Rng& r) {
  using namespace sk;
  const double density = chance(r, 0.2) ? 0.9 : 0.02 + 0.3 * std::uniform_real_distribution<>(0, 1)(r);
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32* h = g.bigstore[x][y];
      if (chance(r, density)) {
        const int code = pick(r, 1, 99);
        h[L_CHIT] = code;
        h[L_STR] = pick(r, 1, initial_strength(code));
        h[L_MOVES] = pick(r, 0, 3);
        h[L_SHOTS] = pick(r, 0, 2);
      }
      if (h[L_GROUND] != G_AGGRESSIVE && chance(r, 0.25)) h[L_GROUND] = pick(r, 0, 99);
      if (chance(r, 0.1)) h[L_TRENCH] = 1;
      if (chance(r, 0.3)) h[L_TILE] = pick(r, 0, 95);
      if (chance(r, 0.05)) h[L_MARK] = pick(r, 1, 3);
      if (chance(r, 0.05)) h[L_CLAIM] = 1;
    }
  g.defence2 = pick(r, 1, 2);
  g.deq2 = chance(r, 0.8) ? 2 : 1;
  g.ohunt = pick(r, 0, 1), g.ocav = pick(r, 0, 1), g.oinf = pick(r, 0, 1), g.osk = pick(r, 0, 1);
}

}  // namespace battle
