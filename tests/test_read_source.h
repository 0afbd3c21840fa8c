// A random source for volley tests that shows which save numbers a volley
// reads.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace sk_test {

// A source that shows which save numbers a volley reads: a read one is 20
// (no entrenched hex is saved on it), one passed over unread is 1 (it
// would be saved), and the volley's own draw is 1 (it goes on).
class ReadTwentyElseOne : public plat::RandomSource {
 public:
  int draw(int a, int b) override { return a < b ? a : b; }
  void draw_some(int a, int b, int* out, int n, const std::uint64_t* want) override {
    const int lo = a < b ? a : b, hi = a < b ? b : a;
    for (int i = 0; i < n; ++i) out[i] = (want[i / 64] >> (i % 64)) & 1 ? hi : lo;
  }
};

}  // namespace sk_test
