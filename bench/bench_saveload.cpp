// Save and Load of a whole battle, in a run folder of their own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "board/saveload.h"
#include "platform/null.h"
#include "state/state.h"

namespace {

// A fresh temp folder from mkdtemp with a userstuff folder inside becomes the working directory;
// the destructor goes back to old and deletes the whole tree.
struct Folder {
  // old is set at its declaration, before the constructor body changes directory.
  std::filesystem::path old = std::filesystem::current_path(), dir;
  Folder() {
    char tmpl[] = "/tmp/skirmora_bench_XXXXXX";
    dir = mkdtemp(tmpl);
    std::filesystem::current_path(dir);
    std::filesystem::create_directory("userstuff");
  }
  ~Folder() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
};

// Every layer of every hex gets (x + y + k) % 90, a value 0..89; x = 2, y = 3, k = 4 gives 9.
void fill(sk::GameState& g) {
  for (int x = 0; x < sk::MAPW; ++x)
    for (int y = 0; y < sk::MAPH; ++y)
      for (int k = 0; k < sk::LAYERS; ++k) g.bigstore[x][y][k] = (x + y + k) % 90;
}

void BM_Save(benchmark::State& st) {
  Folder f;
  plat::NullPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  fill(*g);
  for (auto _ : st) benchmark::DoNotOptimize(sk::save_battle(*g));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& st) {
  Folder f;
  plat::NullPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  fill(*g);
  // One save before timing gives each load the same file to read.
  sk::save_battle(*g);
  for (auto _ : st) benchmark::DoNotOptimize(sk::load_battle(*g));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
