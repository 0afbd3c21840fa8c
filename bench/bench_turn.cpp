// CPU time of one whole computer turn through the frame loop, from the
// turn-dial click until the turn is the player's again, summed over its
// frames (null back end: nothing is presented), on a light battle (40
// chits a side) and on a dense one (a chit on every hex of the map); and
// the largest single frame of those turns; and one frame of the player's
// turn for comparison.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"

using namespace sk;

namespace {

double cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

struct Lcg {
  std::uint32_t s;
  int next(int n) {
    s = s * 1103515245u + 12345u;
    return int((s >> 16) % std::uint32_t(n));
  }
};

// A game after start-up with its battle laid out and one frame played.
struct Turn {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;

  Turn(bool dense, std::uint32_t seed) {
    auto rnd = std::make_unique<plat::DefaultRandom>();
    rnd->state_ ^= std::uint64_t(seed) * 0x9E3779B97F4A7C15ULL;
    p.set_random(std::move(rnd));
    g = make_state(Edition::Advanced, &p);
    startup(*g);
    Lcg r{seed};
    auto place = [&](int x, int y, int code) {
      g->bigstore[x][y][L_CHIT] = code;
      g->bigstore[x][y][L_STR] = initial_strength(code);
    };
    if (dense) {
      for (int x = 0; x < MAPW; ++x)
        for (int y = 0; y < MAPH; ++y) place(x, y, r.next(2) ? 1 + r.next(49) : 50 + r.next(50));
    } else {
      for (int side = 0; side < 2; ++side)
        for (int n = 0; n < 40;) {
          const int x = r.next(48), y = r.next(33);
          if (g->bigstore[x][y][L_CHIT] != 0) continue;
          place(x, y, side ? 50 + r.next(50) : 1 + r.next(49));
          ++n;
        }
    }
    g->mapleft = 16;
    g->maptop = 11;
    refresh(*g);
    frame(*g);
  }
};

void BM_ComputerTurn(benchmark::State& state) {
  const bool dense = state.range(0) != 0;
  double max_frame = 0, frames = 0, turns = 0;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    Turn t(dense, seed++);
    t.p.mx = 420, t.p.my = 730, t.p.left = true;
    double sum = 0;
    do {
      const double t0 = cpu_seconds();
      frame(*t.g);
      const double dt = cpu_seconds() - t0;
      sum += dt;
      max_frame = std::max(max_frame, dt);
      frames += 1;
    } while (t.g->da != 2 && frames < 1e7);
    turns += 1;
    state.SetIterationTime(sum);
    state.ResumeTiming();
  }
  state.counters["frames_per_turn"] = frames / std::max(turns, 1.0);
  state.counters["max_frame_ms"] = max_frame * 1e3;
}
BENCHMARK(BM_ComputerTurn)->Arg(0)->Arg(1)->ArgNames({"dense"})->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame of the player's turn on the light battle: what every frame of
// a computer turn costs besides its window passes.
void BM_PlayerFrame(benchmark::State& state) {
  Turn t(false, 1);
  for (auto _ : state) frame(*t.g);
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
