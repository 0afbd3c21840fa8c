// Helpers for the turn-flow tests: a game on the headless or the null back
// end, a random source whose 1..20 draws follow a script, and whole-map
// checks.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "state/state.h"

namespace turnflow {

using namespace sk;

// The 1..20 draws (hesitation, fire skip, trench saves) answer from a
// queue and then 1 (never hesitate, never skip); all other draws come from
// the default sequence.
class TwentyRandom : public plat::RandomSource {
 public:
  std::deque<int> twenty;
  int n20 = 0;
  int draw(int a, int b) override {
    if (a == 1 && b == 20) {
      ++n20;
      if (twenty.empty()) return 1;
      const int v = twenty.front();
      twenty.pop_front();
      return v;
    }
    return inner_.draw(a, b);
  }

 private:
  plat::DefaultRandom inner_;
};

// The 1..20 answers that run a turn without fire up to window `window` of
// computer pass `pass` and let that window hesitate `times` times in a row
// (advanced edition: every completed window draws twice, hesitation and
// fire skip; a hesitation draws once).
inline std::deque<int> hesitate_at(int pass, int window, int times = 1) {
  std::deque<int> q(2 * (pass * 21 + window), 1);
  for (int i = 0; i < times; ++i) q.push_back(16);
  return q;
}

// A game after start-up; the platform's random source is replaced first.
template <class P>
struct Game {
  explicit Game(Edition ed = Edition::Advanced, std::unique_ptr<plat::RandomSource> r = nullptr) {
    if (r) p.set_random(std::move(r));
    g = make_state(ed, &p);
    startup(*g);
  }
  P p;
  std::unique_ptr<GameState> g;

  // Frames until the turn is the player's again at a frame's end; the
  // count, or -1 past `limit`.
  int finish_turn(int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      frame(*g);
      if (g->da == 2) return n;
    }
    return -1;
  }
};
using Headless = Game<plat::HeadlessPlatform>;
using Null = Game<plat::NullPlatform>;

// A whole map on the heap.
struct MapCopy {
  MapArray m;
};

// Puts a chit with its initial strength.
inline void put(GameState& g, int x, int y, int code, int ground = 0) {
  i32* h = g.bigstore[x][y];
  h[L_CHIT] = code;
  h[L_STR] = initial_strength(code);
  h[L_GROUND] = ground;
}

// The per-turn layers every end of the player's turn zeroes: acted,
// engagement and struck flags, battle, shooter and target marks, moves
// made, shots fired and the spare layers 13, 14, 16, 23 and 24.
inline bool per_turn(int k) {
  static constexpr int kPerTurn[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24};
  for (int l : kPerTurn)
    if (l == k) return true;
  return false;
}

// Layers lo..hi of two whole maps are equal.
inline ::testing::AssertionResult same_map(const MapArray& a, const MapArray& b, int lo = 2,
                                           int hi = 26) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int k = lo; k <= hi; ++k)
        if (a[x][y][k] != b[x][y][k])
          return ::testing::AssertionFailure()
                 << "hex " << x << "," << y << " layer " << k << ": " << a[x][y][k] << " vs "
                 << b[x][y][k];
  return ::testing::AssertionSuccess();
}

// The view window holds the map at the origin (layers 2..26).
inline ::testing::AssertionResult window_matches_map(const GameState& g) {
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r)
      for (int k = 2; k < LAYERS; ++k)
        if (g.store[slot(j)][r][k] != g.bigstore[g.mapleft + j][g.maptop + r][k])
          return ::testing::AssertionFailure()
                 << "window column " << j << " row " << r << " layer " << k;
  return ::testing::AssertionSuccess();
}

}  // namespace turnflow
