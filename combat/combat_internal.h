// Small helpers shared by the battle, fire and mark routines.
#pragma once

#include "state/state.h"
#include "state/wrap.h"

namespace sk::combat_detail {

using Hex = i32[LAYERS];

// One hit: a point off the strength, which has no floor. True when the hit
// kills: the strength is now below 1, which a strength of 0 or below before
// the hit always gives, also the smallest one, whose decrement wraps round
// to the largest.
inline bool take_hit(i32& strength) {
  const bool kills = strength < 2;
  strength = wrap_sub(strength, 1);
  return kills;
}

// A chit removed by a hit: the hex takes battle mark `mark` and loses the
// layers of `set`.
inline void kill(Hex& h, i32 mark, LayerSet set) {
  h[L_MARK] = mark;
  clear_layers(h, set);
}

constexpr bool friendly(i32 code) { return code >= 1 && code <= 49; }
constexpr bool enemy(i32 code) { return code >= 50 && code <= 99; }

}  // namespace sk::combat_detail
