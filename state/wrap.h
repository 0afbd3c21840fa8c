// Sums and steps on values a saved battle may bring in. A map file can hold
// any 32-bit number in any layer and the option record any turn, so adding
// to one of them must not overflow: these wrap round as two's-complement
// 32-bit numbers, the smallest value following the largest.
#pragma once

#include <cstdint>

namespace sk {

constexpr std::int32_t wrap_add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrap_sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace sk
