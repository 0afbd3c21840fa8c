// Small helpers shared by the battle, fire and mark routines.
#pragma once

#include <cstdint>

#include "state/state.h"

namespace sk::combat_detail {

using Hex = i32[LAYERS];

// One point off a strength. Strength has no floor; the decrement wraps like
// the game's 32-bit arithmetic instead of overflowing.
inline void lower(i32& v) { v = static_cast<i32>(static_cast<std::uint32_t>(v) - 1u); }

// A chit removed by a hit: the hex takes battle mark `mark` and loses the
// layers of `set`.
inline void kill(Hex& h, i32 mark, LayerSet set) {
  h[L_MARK] = mark;
  clear_layers(h, set);
}

constexpr bool friendly(i32 code) { return code >= 1 && code <= 49; }
constexpr bool enemy(i32 code) { return code >= 50 && code <= 99; }

}  // namespace sk::combat_detail
