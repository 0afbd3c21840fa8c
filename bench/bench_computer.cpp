// CPU time of one computer pass (all 21 window passes, hesitations retried
// as the frames would) on a light and on a dense battle.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"

using namespace sk;

namespace {

// Holds one laid-out battle and a copy of its map, so every pass can start from the same board; p
// is declared before g because members are built in declaration order and make_state takes &p.
struct Battle {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
  MapArray start = {};

  explicit Battle(bool dense) {
    initit(*g);
    unsigned s = 12345;
    // Linear congruential step that keeps the upper bits and reduces them modulo n, giving 0..n-1;
    // the fixed seed 12345 makes every run lay out the same battle.
    auto next = [&s](unsigned n) {
      s = s * 1103515245u + 12345u;
      return (s >> 16) % n;
    };
    auto place = [&](int x, int y, int code) {
      g->bigstore[x][y][L_CHIT] = code;
      g->bigstore[x][y][L_STR] = 3;
    };
    // Dense fills all 48 x 33 hexes as a checkerboard: where x + y is odd the code is 1..45, where
    // it is even it is 50..99, so (0,0) gets 50 + next(50).
    if (dense) {
      for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 33; ++y)
          place(x, y, (x + y) % 2 ? 1 + int(next(45)) : 50 + int(next(50)));
    } else {
      // Forty chits per side on random empty hexes; an occupied hex is retried without counting,
      // so exactly 40 land per side.
      for (int side = 0; side < 2; ++side)
        for (int n = 0; n < 40;) {
          const int x = int(next(48)), y = int(next(33));
          if (g->bigstore[x][y][L_CHIT]) continue;
          place(x, y, side ? 50 + int(next(50)) : 1 + int(next(45)));
          ++n;
        }
    }
    // The posture hexes get ground 10 before the snapshot, so each restore brings them back too.
    for (auto& h : kPostureHexes) g->bigstore[h[0]][h[1]][L_GROUND] = 10;
    std::memcpy(start, g->bigstore, sizeof(MapArray));
  }

  void one_pass() {
    std::memcpy(g->bigstore, start, sizeof(MapArray));
    for (const AiWindow& w : kAiWindowTable)
      if (w.fire_flag) (*g).*w.fire_flag = 1;
    for (const Sector& s : kSectors) (*g).*s.count = 4;
    // alloy runs from 0 through 20, 21 window passes; the loop ends only once window_pass has
    // raised alloy past 20.
    g->alloy = 0;
    g->tarnumb = 1;
    while (g->alloy <= 20) window_pass(*g, g->alloy);
  }
};

// One computer pass over a light battle and over a dense one.
void BM_ComputerPass(benchmark::State& st, bool dense) {
  Battle b(dense);
  for (auto _ : st) {
    b.one_pass();
    benchmark::DoNotOptimize(b.g->bigstore[0][0][L_CHIT]);
  }
}
BENCHMARK_CAPTURE(BM_ComputerPass, Light, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerPass, Dense, true)->Unit(benchmark::kMicrosecond);

}  // namespace
