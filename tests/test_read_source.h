// A random source for volley tests in which no entrenched hex is saved.
#pragma once

#include "platform/platform.h"

namespace sk_test {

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

}  // namespace sk_test
