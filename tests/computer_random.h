// A random source for the computer-turn tests: each range answers from its
// own queue, so draws of other areas in between do not shift ours; an empty
// queue answers the range's fixed value if one is set, else the lower bound.
#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "platform/platform.h"

class RangeRandom : public plat::RandomSource {
 public:
  std::map<std::pair<int, int>, std::deque<int>> q;
  std::map<std::pair<int, int>, int> fixed;
  std::vector<plat::DrawRecord> log;
  int draw(int a, int b) override {
    auto& d = q[{a, b}];
    int v = a;
    if (!d.empty()) {
      v = d.front();
      d.pop_front();
    } else if (auto it = fixed.find({a, b}); it != fixed.end()) {
      v = it->second;
    }
    log.push_back({a, b, v});
    return v;
  }
  int count(int a, int b) const {
    int n = 0;
    for (auto& r : log) n += (r.a == a && r.b == b);
    return n;
  }
};
