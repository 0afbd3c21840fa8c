// Random sources that tests script: one answering each range from its own
// queue, and the way to hand one to a platform while keeping a reference.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace support {

// Each range (a, b) answers from its own queue, so draws of other ranges in
// between do not shift it; an empty queue answers the range's fixed value if
// one is set, else the fallback: the lower bound, or the game's own
// sequence. Every draw is logged.
class RangeRandom : public plat::RandomSource {
 public:
  enum Fallback { LowerBound, Sequence };
  std::map<std::pair<int, int>, std::deque<int>> q;
  std::map<std::pair<int, int>, int> fixed;
  Fallback fallback = LowerBound;
  std::vector<plat::DrawRecord> log;

  int draw(int a, int b) override {
    int v = a;
    auto& d = q[{a, b}];
    if (!d.empty()) {
      v = d.front();
      d.pop_front();
    } else if (auto it = fixed.find({a, b}); it != fixed.end()) {
      v = it->second;
    } else if (fallback == Sequence) {
      v = inner_.draw(a, b);
    }
    log.push_back({a, b, v});
    return v;
  }
  // Draws made so far with bounds exactly (a, b).
  int count(int a, int b) const {
    int n = 0;
    for (const plat::DrawRecord& r : log) n += (r.a == a && r.b == b);
    return n;
  }

 private:
  plat::DefaultRandom inner_;
};

// The 1..20 draws (hesitation, fire skip, trench saves) answer from
// q[{1, 20}] and then 1 (never hesitate, never skip); every other draw comes
// from the game's own sequence.
inline std::unique_ptr<RangeRandom> twenty_source() {
  auto r = std::make_unique<RangeRandom>();
  r->fixed[{1, 20}] = 1;
  r->fallback = RangeRandom::Sequence;
  return r;
}

// The 1..20 answers that run a turn without fire up to window `window` of
// computer pass `pass` and let that window hesitate `times` times in a row
// (advanced edition: every completed window draws twice, hesitation and
// fire skip; a hesitation draws once).
inline std::deque<int> hesitate_at(int pass, int window, int times = 1) {
  std::deque<int> q(2 * (pass * 21 + window), 1);
  for (int i = 0; i < times; ++i) q.push_back(16);
  return q;
}

// Makes a source of type R from `args`, gives it to the platform and
// returns it.
template <class R, class... A>
R& use_random(plat::Platform& p, A&&... args) {
  auto r = std::make_unique<R>(std::forward<A>(args)...);
  R& raw = *r;
  p.set_random(std::move(r));
  return raw;
}

// One draw gives its lower bound (a volley's own draw is then 1: it goes
// on), and every draw of a batch its upper bound (a save number of 20
// saves no entrenched hex).
class NeverSaved : public plat::RandomSource {
 public:
  int draw(int a, int b) override { return a < b ? a : b; }
  void draw_n(int a, int b, int* out, int n) override {
    for (int i = 0; i < n; ++i) out[i] = a < b ? b : a;
  }
};

}  // namespace support
