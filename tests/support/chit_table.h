// The chit codes as the rules list them: each run of codes with its side,
// class, hover label and report category, and its initial strengths and
// mirror codes at the run's first and last code (both change by one a code
// along the run). Codes outside every run belong to no side.
#pragma once

#include "state/codes.h"

namespace support {

struct ChitRun {
  int lo, hi;
  sk::Side side;
  sk::ChitClass cls;
  const char* label;
  const char* category;
  int str_lo, str_hi;        // initial strength at lo and at hi
  int mirror_lo, mirror_hi;  // mirror code at lo and at hi (0: none)
};

inline constexpr ChitRun kChitTable[] = {
    {1, 5, sk::Side::Friendly, sk::ChitClass::Skirmishers, "SK1-5", "Skirmisher", 1, 5, 99, 95},
    {6, 10, sk::Side::Friendly, sk::ChitClass::Infantry, "INF1-5", "Infantry", 1, 5, 94, 90},
    {11, 15, sk::Side::Friendly, sk::ChitClass::Infantry, "INF5-10", "Infantry", 6, 10, 89, 85},
    {16, 20, sk::Side::Friendly, sk::ChitClass::Infantry, "INF10-15", "Infantry", 11, 15, 84, 80},
    {21, 25, sk::Side::Friendly, sk::ChitClass::Cavalry, "CAV1-5", "Cavalry", 1, 5, 79, 75},
    {26, 30, sk::Side::Friendly, sk::ChitClass::Cavalry, "CAV5-10", "Cavalry", 6, 10, 74, 70},
    {31, 35, sk::Side::Friendly, sk::ChitClass::Cavalry, "CAV10-15", "Cavalry", 11, 15, 69, 65},
    {36, 40, sk::Side::Friendly, sk::ChitClass::Artillery, "ART1-5", "Artilary", 1, 5, 54, 50},
    {41, 49, sk::Side::Friendly, sk::ChitClass::Special, "UNUSUAL", "Special", 1, 9, 64, 56},
    {50, 54, sk::Side::Enemy, sk::ChitClass::Artillery, "ART1-5", "Artilary", 5, 1, 40, 36},
    {55, 55, sk::Side::Enemy, sk::ChitClass::Huntall, "HUNTALL1-5", "Huntall forces", 5, 5, 0, 0},
    {56, 59, sk::Side::Enemy, sk::ChitClass::Huntall, "HUNTALL1-5", "Huntall forces", 4, 1, 49, 46},
    {60, 64, sk::Side::Enemy, sk::ChitClass::Huntart, "HUNTART1-5", "HuntArtilary forces", 5, 1, 45, 41},
    {65, 69, sk::Side::Enemy, sk::ChitClass::Cavalry, "CAV10-15", "Cavalry", 15, 11, 35, 31},
    {70, 74, sk::Side::Enemy, sk::ChitClass::Cavalry, "CAV5-10", "Cavalry", 10, 6, 30, 26},
    {75, 79, sk::Side::Enemy, sk::ChitClass::Cavalry, "CAV1-5", "Cavalry", 5, 1, 25, 21},
    {80, 84, sk::Side::Enemy, sk::ChitClass::Infantry, "INF10-15", "Infantry", 15, 11, 20, 16},
    {85, 89, sk::Side::Enemy, sk::ChitClass::Infantry, "INF5-10", "Infantry", 10, 6, 15, 11},
    {90, 94, sk::Side::Enemy, sk::ChitClass::Infantry, "INF1-5", "Infantry", 5, 1, 10, 6},
    {95, 99, sk::Side::Enemy, sk::ChitClass::Skirmishers, "SK1-5", "Skirmisher", 5, 1, 5, 1},
};

// The run holding `code`, or nullptr.
constexpr const ChitRun* chit_run(int code) {
  for (const ChitRun& r : kChitTable)
    if (code >= r.lo && code <= r.hi) return &r;
  return nullptr;
}
// The value at `code` on the straight run from `a` at the run's first code
// to `b` at its last.
constexpr int along(const ChitRun& r, int a, int b, int code) {
  return r.hi == r.lo ? a : a + (b - a) / (r.hi - r.lo) * (code - r.lo);
}
// A code's initial strength and mirror code as the table gives them (0
// outside every run).
constexpr int expected_strength(int code) {
  const ChitRun* r = chit_run(code);
  return r ? along(*r, r->str_lo, r->str_hi, code) : 0;
}
constexpr int expected_mirror(int code) {
  const ChitRun* r = chit_run(code);
  return r ? along(*r, r->mirror_lo, r->mirror_hi, code) : 0;
}

}  // namespace support
