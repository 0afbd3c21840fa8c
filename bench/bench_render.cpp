// What a frame costs on the headless back end, as multiples of one plain
// copy of a 1024 x 768 x 4 buffer measured in the same run: a full-window
// player frame that has to be composed, an unchanged frame, a frame with
// each minimap up (and with the map changing under it), the report; heap
// allocations per frame in steady state (a counting allocator); and the
// time from start-up to the first presented frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/state.h"

// ---- counting allocator: every operator new of the process ----
namespace {
std::atomic<long long> g_allocs{0};
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace sk;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct InRunDir {
  InRunDir() : old(fs::current_path()) { fs::current_path(SKIRMORA_RUN_DIR); }
  ~InRunDir() { fs::current_path(old); }
  fs::path old;
};

// Every cell of the view window full: tile, ground, chit, trench,
// strength, both dots and both marks; and a busy map around it.
void fill(GameState& g) {
  for (int x = 0; x < MAPW - 1; ++x)
    for (int y = 0; y < MAPH - 3; ++y) {
      i32* h = g.bigstore[x][y];
      const int n = 1 + (x * 7 + y * 3) % 49;
      h[L_TILE] = 1 + (x + y * 5) % 95;
      h[L_GROUND] = n;
      h[L_CHIT] = (x + y) % 3 == 0 ? 50 + n : n;
      h[L_STR] = 1 + y % 9;
      h[L_TRENCH] = y % 2;
      h[L_SHOTS] = x % 2;
      h[L_MOVES] = 1;
      h[L_SHOOTER] = y % 3 == 0;
      h[L_TARGET] = y % 4 == 0;
    }
  g.strok = 1;
  refresh(g);
}

struct Game {
  InRunDir here;
  plat::HeadlessPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
  Game() {
    startup(*g);
    fill(*g);
    p.move(500, 300);
    frame(*g);
  }
  // One strength of the window changes: the board's numeral, nothing of
  // the maps, so the frame is composed again but a map layer is not.
  void nudge() {
    i32& s = g->store[3][4][L_STR];
    s = s == 3 ? 4 : 3;
    g->bigstore[g->mapleft + 6][g->maptop + 4][L_STR] = s;
  }
  // One chit of the map off its window: every map layer is made again.
  void nudge_map() {
    i32& c = g->bigstore[40][30][L_CHIT];
    c = c == 7 ? 8 : 7;
  }
};

double plain_copy_ms() {
  std::vector<std::uint32_t> a(1024 * 768, 1u), b(1024 * 768, 2u);
  for (int i = 0; i < 20; ++i) std::memcpy(b.data(), a.data(), a.size() * 4);
  const int n = 400;
  const auto t0 = Clock::now();
  for (int i = 0; i < n; ++i) {
    std::memcpy((i & 1 ? a : b).data(), (i & 1 ? b : a).data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
}

// Median milliseconds of a frame after `before` ran, over n frames.
template <class F>
double frame_ms(Game& t, int n, F&& before) {
  std::vector<double> ms;
  for (int i = 0; i < 5; ++i) before(), frame(*t.g);
  for (int i = 0; i < n; ++i) {
    before();
    const auto t0 = Clock::now();
    frame(*t.g);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

void BM_FrameCostInCopies(benchmark::State& state) {
  Game t;
  double copy = 0, full = 0, same = 0, mini[4] = {}, mini_map_changing = 0, report = 0, scroll = 0;
  for (auto _ : state) {
    copy = plain_copy_ms();
    t.g->minisel = 0;
    full = frame_ms(t, 60, [&] { t.nudge(); });
    same = frame_ms(t, 60, [] {});
    // The window scrolled to and fro: every cell of the board changes.
    int k = 0;
    scroll = frame_ms(t, 60, [&] { t.p.key(++k % 2 ? plat::KEY_RIGHT : plat::KEY_LEFT, t.p.frames()); });
    for (int m = 1; m <= 3; ++m) {
      t.g->minisel = m;
      mini[m] = frame_ms(t, 30, [&] { t.nudge(); });
    }
    mini_map_changing = frame_ms(t, 20, [&] { t.nudge_map(); });
    t.g->minisel = 0;
    t.g->itsreported = 1;
    report = frame_ms(t, 30, [&] { t.nudge(); });
    t.g->itsreported = 0;
  }
  state.counters["copy_ms"] = copy;
  state.counters["full_frame_copies"] = full / copy;
  state.counters["unchanged_frame_copies"] = same / copy;
  state.counters["scrolled_frame_copies"] = scroll / copy;
  for (int m = 1; m <= 3; ++m)
    state.counters["minimap" + std::to_string(m) + "_vs_full"] = mini[m] / full;
  state.counters["minimap3_map_changing_vs_full"] = mini_map_changing / full;
  state.counters["report_vs_full"] = report / full;
}
BENCHMARK(BM_FrameCostInCopies)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame with minimap 3 up while the view window's numerals change (0), or
// while a chit off the view window changes (1: the minimap is made anew
// every frame).
void BM_MinimapFrame(benchmark::State& state) {
  Game t;
  t.g->minisel = 3;
  const bool map_changing = state.range(0) != 0;
  for (auto _ : state) {
    if (map_changing)
      t.nudge_map();
    else
      t.nudge();
    frame(*t.g);
  }
}
BENCHMARK(BM_MinimapFrame)->Arg(0)->Arg(1)->ArgNames({"map_changing"})->Unit(benchmark::kMicrosecond);

// Heap allocations per frame once the game has run a while: idle frames,
// composed frames, and frames with a minimap up.
void BM_AllocationsPerFrame(benchmark::State& state) {
  Game t;
  double idle = 0, composed = 0, minimap = 0;
  auto count = [&](auto&& before) {
    for (int i = 0; i < 20; ++i) before(), frame(*t.g);
    const long long a0 = g_allocs.load();
    const int n = 200;
    for (int i = 0; i < n; ++i) before(), frame(*t.g);
    return double(g_allocs.load() - a0) / n;
  };
  for (auto _ : state) {
    t.g->minisel = 0;
    idle = count([] {});
    composed = count([&] { t.nudge(); });
    t.g->minisel = 3;
    minimap = count([&] { t.nudge(); });
    t.g->minisel = 0;
  }
  state.counters["idle"] = idle;
  state.counters["composed"] = composed;
  state.counters["minimap"] = minimap;
}
BENCHMARK(BM_AllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to the first presented frame: the platform, every picture
// loaded, the arrays, and one whole frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
  InRunDir here;
  for (auto _ : state) {
    plat::HeadlessPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    startup(*g);
    frame(*g);
    benchmark::DoNotOptimize(p.presented_pixel(500, 300));
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
