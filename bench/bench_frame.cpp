// One frame of the player's turn with every cell of the view window filled:
// hex tile, ground, chit, trench, strength numeral, both dots and both marks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

void fill_window(sk::GameState& g) {
  for (int j = 0; j < sk::VIEWCOLS; ++j)
    for (int r = 0; r < sk::VIEWROWS; ++r) {
      sk::i32* h = g.bigstore[g.mapleft + j][g.maptop + r];
      const int n = 1 + (j * sk::VIEWROWS + r) % 49;
      h[sk::L_TILE] = 1 + (j * sk::VIEWROWS + r) % 95;
      h[sk::L_GROUND] = n;
      h[sk::L_CHIT] = n;
      h[sk::L_STR] = 1 + r;
      h[sk::L_TRENCH] = 1;
      h[sk::L_SHOTS] = 1;
      h[sk::L_MOVES] = 1;
      h[sk::L_SHOOTER] = 1;
      h[sk::L_TARGET] = 1;
    }
  g.strok = 1;
  sk::refresh(g);
}

void BM_FrameFilledWindow_Null(benchmark::State& st) {
  plat::NullPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  sk::startup(*g);
  for (int i = 0; i < 90; ++i) g->pic.*(sk::kPictureTable[i].handle) = i + 1;
  fill_window(*g);
  for (auto _ : st) {
    sk::frame(*g);
    benchmark::DoNotOptimize(p.frame_draws().size());
  }
  st.counters["draws"] = double(p.frame_draws().size());
}
BENCHMARK(BM_FrameFilledWindow_Null)->Unit(benchmark::kMicrosecond);

// The same frame on the headless back end with the generated pictures: real
// pixels, the presented-frame copy included.
void headless_frame(benchmark::State& st, bool filled) {
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(SKIRMORA_RUN_DIR);
  plat::HeadlessPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  sk::startup(*g);
  std::filesystem::current_path(here);
  if (filled) fill_window(*g);
  for (auto _ : st) {
    sk::frame(*g);
    benchmark::DoNotOptimize(p.frame_draws().size());
  }
  st.counters["draws"] = double(p.frame_draws().size());
}
void BM_FrameFilledWindow_Headless(benchmark::State& st) { headless_frame(st, true); }
BENCHMARK(BM_FrameFilledWindow_Headless)->Unit(benchmark::kMicrosecond);
// The empty window for comparison: what the frame costs besides the cells.
void BM_FrameEmptyWindow_Headless(benchmark::State& st) { headless_frame(st, false); }
BENCHMARK(BM_FrameEmptyWindow_Headless)->Unit(benchmark::kMicrosecond);

}  // namespace

