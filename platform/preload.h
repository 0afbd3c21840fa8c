// Pictures read and decoded ahead of their loads, on a few threads of their
// own. A load takes its picture from here (waiting for it, or decoding it
// itself when no thread has started on it yet), so the loads keep their
// order and their results.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/image.h"
#include "platform/platform.h"

namespace plat {

class Preloader {
 public:
  explicit Preloader(const std::vector<PictureLoad>& loads);
  ~Preloader();
  Preloader(const Preloader&) = delete;
  Preloader& operator=(const Preloader&) = delete;

  // A load given ahead with this path and these flags and not taken yet:
  // true, with `loaded` telling whether the file loaded (img then holds
  // it; otherwise img is untouched). False when there is none.
  bool take(const std::string& path, int flags, bool& loaded, Image& img);
  // Every load given ahead has been taken.
  bool all_taken() const { return taken_ == slots_.size(); }

 private:
  enum State : int { Waiting, Running, Done };
  struct Slot {
    PictureLoad load;
    std::atomic<int> state{Waiting};
    bool loaded = false, taken = false;
    Image img;
  };
  void run(Slot& s);
  void work();

  std::vector<std::unique_ptr<Slot>> slots_;
  std::atomic<std::size_t> next_{0};
  std::size_t taken_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace plat
