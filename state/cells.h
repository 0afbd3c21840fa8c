// A set of the view window's hexes as bits, numbered slot by slot, row by
// row (cell = slot * VIEWROWS + row): the order in which the window's
// sweeps visit them.
#pragma once

#include <bit>
#include <cstdint>

#include "state/state.h"

namespace sk {

constexpr int kCells = VIEWCOLS * VIEWROWS;

struct CellSet {
  static constexpr int kWords = (kCells + 63) / 64;
  std::uint64_t w[kWords] = {};

  constexpr void put(int i, bool on) {
    const std::uint64_t b = std::uint64_t(1) << (i & 63);
    if (on) w[i >> 6] |= b;
    else w[i >> 6] &= ~b;
  }
  constexpr bool has(int i) const { return (w[i >> 6] >> (i & 63)) & 1u; }
  // The last member, or -1.
  constexpr int last() const {
    for (int k = kWords - 1; k >= 0; --k)
      if (w[k]) return 64 * k + 63 - std::countl_zero(w[k]);
    return -1;
  }
  // The first member at or after i, or -1.
  constexpr int next(int i) const {
    for (int k = i >> 6; k < kWords; ++k) {
      std::uint64_t v = w[k];
      if (k == i >> 6) v &= ~std::uint64_t(0) << (i & 63);
      if (v) return 64 * k + std::countr_zero(v);
    }
    return -1;
  }
  // The first member at or after i among those also in `mask`, or -1.
  constexpr int next(int i, const CellSet& mask) const {
    for (int k = i >> 6; k < kWords; ++k) {
      std::uint64_t v = w[k] & mask.w[k];
      if (k == i >> 6) v &= ~std::uint64_t(0) << (i & 63);
      if (v) return 64 * k + std::countr_zero(v);
    }
    return -1;
  }
  constexpr bool operator==(const CellSet&) const = default;
};

// The window hex of a cell.
inline auto& cell_hex(GameState& g, int i) { return g.store[i / VIEWROWS][i % VIEWROWS]; }
inline auto& cell_hex(const GameState& g, int i) { return g.store[i / VIEWROWS][i % VIEWROWS]; }

}  // namespace sk
