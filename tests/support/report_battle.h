// The battle the report tests read: a small before/after pair of snapshots
// and a few hexes of the live map.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state.h"

namespace support {

inline void put_strength(sk::MapArray& m, int x, int y, int code, int str) {
  m[x][y][sk::L_CHIT] = code;
  m[x][y][sk::L_STR] = str;
}

// An infantry chit hit for 2, a cavalry chit killed, a skirmisher moved to
// a hex that was empty before the turn, an enemy infantry chit struck.
inline void report_battle(sk::GameState& g) {
  put_strength(g.bigrestore, 1, 1, 10, 5);
  put_strength(g.bigrestore, 2, 2, 25, 5);
  put_strength(g.bigrestore, 3, 3, 3, 3);
  put_strength(g.bigrestore, 5, 5, 80, 15);
  put_strength(g.restore2, 1, 1, 10, 3);
  put_strength(g.restore2, 4, 4, 3, 3);
  put_strength(g.restore2, 5, 5, 80, 10);
  g.restore2[5][5][sk::L_MARK] = 1;
  g.restore2[1][1][sk::L_TARGET] = 1;
  put_strength(g.bigstore, 40, 30, 12, 2);  // outside the window: the live map counts
  g.bigstore[40][30][sk::L_TRENCH] = 1;
  g.bigstore[45][20][sk::L_GROUND] = 12;
  g.bigstore[44][2][sk::L_GROUND] = 5;
}

// The one text of a list, or how many there were.
inline std::string one(const std::vector<std::string>& v) {
  return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + " texts>";
}

// A line of the report: the text drawn at (x, y).
struct ReportLine {
  int x, y;
  const char* text;
};

// Each line is the one text the last frame drew at its place.
template <class Game>
void expect_lines(const Game& t, const std::vector<ReportLine>& lines) {
  for (const ReportLine& l : lines) EXPECT_EQ(one(t.texts_at(l.x, l.y)), l.text) << l.x << "," << l.y;
}

}  // namespace support
