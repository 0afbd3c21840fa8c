/*
 * Makes one slot per load given ahead and starts up to four worker threads, fewer with fewer cores
 * or loads, which claim slots in order through the shared counter `next_`. Each slot goes Waiting,
 * Running, Done; whichever of a worker or `take` wins the compare-exchange decodes it. The
 * destructor stops new claims and joins the workers.
 */
#include "platform/preload.h"

#include <algorithm>

#include "platform/image.h"

namespace plat {

namespace {
// Threads decoding ahead, at most; the machine may be busy with other work.
constexpr unsigned kMostThreads = 4;
}  // namespace

Preloader::Preloader(const std::vector<PictureLoad>& loads) {
  for (const PictureLoad& l : loads) {
    auto s = std::make_unique<Slot>();
    s->load = l;
    slots_.push_back(std::move(s));
  }
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t n = std::min<std::size_t>({kMostThreads, cores, slots_.size()});
  for (std::size_t i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

Preloader::~Preloader() {
  // Any later claim then lands past the end, so workers finish their current decode and leave.
  next_ = slots_.size();  // nothing more is started
  for (std::thread& t : threads_) t.join();
}

void Preloader::run(Slot& s) {
  try {
    s.loaded = load_image(s.load.path, s.load.flags, s.img);
  } catch (...) {
    // A throwing decode counts as failed, so Done is still reached and waiters wake.
    s.loaded = false;
  }
  s.state.store(Done, std::memory_order_release);
  s.state.notify_all();
}

void Preloader::work() {
  for (std::size_t i = next_++; i < slots_.size(); i = next_++) {
    Slot& s = *slots_[i];
    int waiting = Waiting;
    if (s.state.compare_exchange_strong(waiting, Running)) run(s);
  }
}

bool Preloader::take(const std::string& path, int flags, bool& loaded, Image& img) {
  for (auto& p : slots_) {
    Slot& s = *p;
    if (s.taken || s.load.flags != flags || s.load.path != path) continue;
    int waiting = Waiting;
    // No worker has started it, so the caller decodes it here instead of waiting.
    if (s.state.compare_exchange_strong(waiting, Running)) run(s);
    for (int st = s.state.load(std::memory_order_acquire); st != Done;
         st = s.state.load(std::memory_order_acquire))
      s.state.wait(st);
    s.taken = true;
    ++taken_;
    loaded = s.loaded;
    if (loaded) img = std::move(s.img);
    return true;
  }
  return false;
}

}  // namespace plat
