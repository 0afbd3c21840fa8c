// Random sources for tests that log every draw with its bounds: one that
// gives scripted values, and one that gives the default (or a seeded)
// sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/platform.h"

namespace plat {

// Returns scripted values in order and records every draw with its bounds.
// With no value left it falls back to the default sequence.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> values = {}) : values_(values.begin(), values.end()) {}
  int draw(int a, int b) override;
  void add(int v) { values_.push_back(v); }
  const std::vector<DrawRecord>& log() const { return log_; }
  std::size_t left() const { return values_.size(); }
  // A scripted value outside its bounds throws std::logic_error when strict.
  bool strict = true;

 private:
  std::deque<int> values_;
  std::vector<DrawRecord> log_;
  DefaultRandom fallback_;
};

// The default sequence (or a seeded one), recording every draw.
class RecordingRandom : public RandomSource {
 public:
  explicit RecordingRandom(std::uint64_t seed = 0);
  int draw(int a, int b) override;
  const std::vector<DrawRecord>& log() const { return log_; }
  void clear() { log_.clear(); }

 private:
  DefaultRandom inner_;
  std::vector<DrawRecord> log_;
};

}  // namespace plat
