// The frame loop's own costs on the headless back end: one frame of the
// player's turn over a full window, the commit plus refresh pair, and the
// whole start-up with every picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/headless.h"
#include "shell/shell.h"
#include "tests/support/run_folder.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

// Every one of the 16 x 11 window hexes holds a tile, a ground and a chit
// with its strength; the mouse rests over the board.
void fill_window(GameState& g) {
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.bigstore[c][r];
      const int k = c * VIEWROWS + r;
      h[L_TILE] = 1 + k % 95;
      h[L_GROUND] = 14 + k % 80;
      h[L_CHIT] = k % 2 ? 1 + k % 49 : 50 + k % 50;
      h[L_STR] = 1 + k % 15;
    }
  g.strok = 1;
  refresh(g);
}

void BM_PlayerFrame(benchmark::State& state) {
  support::InRunFolder here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  fill_window(*g);
  p.move(500, 300);
  frame(*g);
  for (auto _ : state) frame(*g);
  state.counters["draws"] = static_cast<double>(p.frame_draws().size());
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

void BM_CommitRefresh(benchmark::State& state) {
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  fill_window(*g);
  for (auto _ : state) {
    commit(*g);
    refresh(*g);
    benchmark::DoNotOptimize(g->bigstore[5][5][L_CHIT]);
  }
}
BENCHMARK(BM_CommitRefresh);

void BM_StartupAllPictures(benchmark::State& state) {
  support::InRunFolder here;
  for (auto _ : state) {
    plat::HeadlessPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    startup(*g);
    benchmark::DoNotOptimize(g->pic.screened);
  }
}
BENCHMARK(BM_StartupAllPictures)->Unit(benchmark::kMillisecond);

}  // namespace
