// Cost of one headless frame drawn the way the board is: a full-screen
// picture, 176 strip frames and a line of text, then present.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"

namespace {

// Writes a w x h PNG of one colour into the temp directory and returns its path; the process id in
// the name keeps parallel runs apart.
std::string temp_png(const std::string& name, int w, int h, std::uint32_t fill) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("skirmora_bench_" + std::to_string(::getpid()) + "_" + name);
  // The pixel count is taken in size_t before the multiply.
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h, fill);
  for (int i = 0; i < w * h; i += 7) px[i] = 0xFF000000;  // some masked pixels
  plat::write_png(path.string(), w, h, px, false);
  return path.string();
}

void BM_HeadlessFrame(benchmark::State& state) {
  plat::HeadlessPlatform p;
  const std::string board = temp_png("board.png", 1024, 768, 0xFF336633);
  const std::string chits = temp_png("chits.png", 550, 550, 0xFFCC9944);
  const int bd = p.load_picture(board, 1);
  // A 550 x 550 sheet at 55 pixels holds 10 x 10 frames, which the draws below index 0..99.
  const int ch = p.load_strip(chits, 55, 55, 0, 100, 1);
  // Both files go before the timed loop, so the loop times drawing only, never the disk.
  std::filesystem::remove(board);
  std::filesystem::remove(chits);
  for (auto _ : state) {
    p.clear();
    p.draw(bd, 0, 0);
    // 16 x 11 = 176 draws on the board's cell grid; the frame is (c * 11 + r) % 100, so c = 9, r =
    // 1 wraps to 0.
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) p.draw(ch, 34 + 60 * c, 23 + 62 * r, (c * 11 + r) % 100);
    p.draw_text(22, 740, "Turn 12  Artilary ready");
    p.present();
  }
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

// Times the three mouse queries; summing them into DoNotOptimize keeps the calls from being
// dropped.
void BM_ScriptedQueries(benchmark::State& state) {
  plat::HeadlessPlatform p;
  for (auto _ : state) {
    const int x = p.mouse_x();
    const int y = p.mouse_y();
    benchmark::DoNotOptimize(x + y + p.mouse_down(plat::BUTTON_LEFT));
  }
}
BENCHMARK(BM_ScriptedQueries);

}  // namespace
