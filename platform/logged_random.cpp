// The random sources that stand in for the game's sequence in tests: the
// scripted one and the recording one.
#include <stdexcept>
#include <string>

#include "platform/logged_random.h"
#include "platform/platform.h"

namespace plat {

int ScriptedRandom::draw(int a, int b) {
  int v;
  if (!values_.empty()) {
    v = values_.front();
    values_.pop_front();
    const int lo = a < b ? a : b, hi = a < b ? b : a;
    if (strict && (v < lo || v > hi))
      throw std::logic_error("scripted draw " + std::to_string(v) + " outside " +
                             std::to_string(a) + ".." + std::to_string(b));
  } else {
    v = fallback_.draw(a, b);
  }
  log_.push_back({a, b, v});
  return v;
}

RecordingRandom::RecordingRandom(std::uint64_t seed) {
  if (seed != 0) inner_.state_ = seed | 1ULL;
}

int RecordingRandom::draw(int a, int b) {
  const int v = inner_.draw(a, b);
  log_.push_back({a, b, v});
  return v;
}

}  // namespace plat
