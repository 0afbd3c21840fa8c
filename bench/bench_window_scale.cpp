// What scaling a whole changed frame into a 1440 x 1080 picture area costs
// by area, beside nearest pixels (how the window was scaled before, kept
// here only as the yardstick), both in one run and on the same frames: the
// game's first screen and a frame whose every pixel differs from its
// neighbours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/window_scale.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Nearest pixels: each window pixel takes the frame pixel its offset
// floors to, the area's last pixel the frame's last.
class Nearest {
 public:
  void whole(const std::uint32_t* frame, std::uint32_t* out, int pitch, int ww, int wh) {
    const plat::Fit f = plat::fit(ww, wh);
    if (cols_.size() != static_cast<size_t>(f.shown_w) || rows_.size() != static_cast<size_t>(f.shown_h)) {
      cols_.resize(static_cast<size_t>(f.shown_w));
      rows_.resize(static_cast<size_t>(f.shown_h));
      for (int i = 0; i < f.shown_w; ++i) cols_[static_cast<size_t>(i)] = plat::fit_axis(i, f.shown_w, f.s, plat::kScreenW);
      for (int j = 0; j < f.shown_h; ++j) rows_[static_cast<size_t>(j)] = plat::fit_axis(j, f.shown_h, f.s, plat::kScreenH);
    }
    for (int j = 0; j < f.shown_h; ++j) {
      const std::uint32_t* src = frame + static_cast<size_t>(rows_[static_cast<size_t>(j)]) * plat::kScreenW;
      std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(j + f.top) * pitch + f.left;
      for (int i = 0; i < f.shown_w; ++i) dst[i] = src[cols_[static_cast<size_t>(i)]];
    }
  }

 private:
  std::vector<int> cols_, rows_;
};

std::vector<std::uint32_t> game_frame() {
  const fs::path old = fs::current_path();
  fs::current_path(SKIRMORA_RUN_DIR);
  plat::HeadlessPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  sk::startup(*g);
  p.move(500, 300);
  sk::frame(*g);
  std::vector<std::uint32_t> f(p.presented(), p.presented() + plat::kScreenPixels);
  fs::current_path(old);
  return f;
}

std::vector<std::uint32_t> busy_frame() {
  std::vector<std::uint32_t> f(plat::kScreenPixels);
  std::uint32_t v = 12345;
  for (auto& px : f) v = v * 1664525u + 1013904223u, px = 0xFF000000u | (v >> 8);
  return f;
}

// Median milliseconds of one call of each, taken in turn so both see the
// same machine.
template <class A, class B>
void side_by_side(int n, A&& a, B&& b, double& ma, double& mb) {
  std::vector<double> ta, tb;
  for (int i = 0; i < 5; ++i) a(), b();
  for (int i = 0; i < n; ++i) {
    auto t0 = Clock::now();
    a();
    auto t1 = Clock::now();
    b();
    auto t2 = Clock::now();
    ta.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    tb.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  std::sort(ta.begin(), ta.end());
  std::sort(tb.begin(), tb.end());
  ma = ta[ta.size() / 2], mb = tb[tb.size() / 2];
}

void BM_WindowScaleByAreaVsNearest(benchmark::State& state) {
  const int ww = 1440, wh = 1080;
  const std::vector<std::uint32_t> frames[2] = {game_frame(), busy_frame()};
  std::vector<std::uint32_t> out(static_cast<size_t>(ww) * wh);
  plat::WindowScale area;
  Nearest nearest;
  double ms[2][2] = {};
  for (auto _ : state)
    for (int k = 0; k < 2; ++k) {
      const std::uint32_t* f = frames[k].data();
      side_by_side(
          200,
          [&] {
            area.part(f, out.data(), ww, ww, wh, plat::Rect{0, 0, plat::kScreenW, plat::kScreenH});
            benchmark::ClobberMemory();
          },
          [&] {
            nearest.whole(f, out.data(), ww, ww, wh);
            benchmark::ClobberMemory();
          },
          ms[k][0], ms[k][1]);
    }
  state.counters["game_area_ms"] = ms[0][0];
  state.counters["game_nearest_ms"] = ms[0][1];
  state.counters["game_area_vs_nearest"] = ms[0][0] / ms[0][1];
  state.counters["busy_area_ms"] = ms[1][0];
  state.counters["busy_nearest_ms"] = ms[1][1];
  state.counters["busy_area_vs_nearest"] = ms[1][0] / ms[1][1];
}
BENCHMARK(BM_WindowScaleByAreaVsNearest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
