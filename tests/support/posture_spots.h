// The advanced edition's 21 posture hexes, as (column, row), in the order
// start-up marks them: written out once for every test that needs them.
#pragma once

#include <set>
#include <utility>

namespace support {

inline constexpr int kPostureSpots[21][2] = {{0, 0},   {0, 11},  {0, 22},  {16, 0}, {16, 11}, {16, 22}, {32, 0},
                                             {32, 11}, {32, 22}, {8, 0},   {8, 11}, {8, 22},  {24, 0},  {24, 11},
                                             {24, 22}, {0, 6},   {0, 16},  {16, 6}, {16, 16}, {32, 6},  {32, 16}};

inline std::set<std::pair<int, int>> posture_spot_set() {
  std::set<std::pair<int, int>> s;
  for (const auto& h : kPostureSpots) s.insert({h[0], h[1]});
  return s;
}

inline bool is_posture_spot(int x, int y) {
  static const std::set<std::pair<int, int>> spots = posture_spot_set();
  return spots.count({x, y}) != 0;
}

}  // namespace support
