/*
 * Each chit code 1..99 is mapped to one row of a twenty-row table kept in code order. Every
 * accessor looks the code up through chit_range and falls back to None, an empty string or 0 when
 * no row covers it. Initial strength and mirror code are both linear in the code, using each row's
 * base and sign.
 */
#include "state/codes.h"

namespace sk {

using S = Side;
using C = ChitClass;

// Strength counts 1..5 up a friendly row (code 6: -5 + 6 = 1) and 5..1 down an enemy row (code 90:
// 95 - 90 = 5). The mirror bases pair the sides: code 1 gives 100 - 1 = 99, and code 36 gives 90 -
// 36 = 54.
const ChitRange kChitRanges[20] = {
    {1, 5, S::Friendly, C::Skirmishers, "SK1-5", "Skirmisher", 0, 1, 100},
    {6, 10, S::Friendly, C::Infantry, "INF1-5", "Infantry", -5, 1, 100},
    {11, 15, S::Friendly, C::Infantry, "INF5-10", "Infantry", -5, 1, 100},
    {16, 20, S::Friendly, C::Infantry, "INF10-15", "Infantry", -5, 1, 100},
    {21, 25, S::Friendly, C::Cavalry, "CAV1-5", "Cavalry", -20, 1, 100},
    {26, 30, S::Friendly, C::Cavalry, "CAV5-10", "Cavalry", -20, 1, 100},
    {31, 35, S::Friendly, C::Cavalry, "CAV10-15", "Cavalry", -20, 1, 100},
    {36, 40, S::Friendly, C::Artillery, "ART1-5", "Artilary", -35, 1, 90},
    {41, 49, S::Friendly, C::Special, "UNUSUAL", "Special", -40, 1, 105},
    {50, 54, S::Enemy, C::Artillery, "ART1-5", "Artilary", 55, -1, 90},
    {55, 55, S::Enemy, C::Huntall, "HUNTALL1-5", "Huntall forces", 60, -1, 0},
    {56, 59, S::Enemy, C::Huntall, "HUNTALL1-5", "Huntall forces", 60, -1, 105},
    {60, 64, S::Enemy, C::Huntart, "HUNTART1-5", "HuntArtilary forces", 65, -1, 105},
    {65, 69, S::Enemy, C::Cavalry, "CAV10-15", "Cavalry", 80, -1, 100},
    {70, 74, S::Enemy, C::Cavalry, "CAV5-10", "Cavalry", 80, -1, 100},
    {75, 79, S::Enemy, C::Cavalry, "CAV1-5", "Cavalry", 80, -1, 100},
    {80, 84, S::Enemy, C::Infantry, "INF10-15", "Infantry", 95, -1, 100},
    {85, 89, S::Enemy, C::Infantry, "INF5-10", "Infantry", 95, -1, 100},
    {90, 94, S::Enemy, C::Infantry, "INF1-5", "Infantry", 95, -1, 100},
    {95, 99, S::Enemy, C::Skirmishers, "SK1-5", "Skirmisher", 100, -1, 100},
};

// The search is linear in code order. The rows do not overlap, so the first hit is the only one;
// 0, negative codes and codes from 100 up return null.
const ChitRange* chit_range(int code) {
  for (const ChitRange& r : kChitRanges)
    if (code >= r.lo && code <= r.hi) return &r;
  return nullptr;
}

Side chit_side(int code) {
  const ChitRange* r = chit_range(code);
  return r ? r->side : Side::None;
}

ChitClass chit_class(int code) {
  const ChitRange* r = chit_range(code);
  return r ? r->cls : ChitClass::None;
}

const char* chit_label(int code) {
  const ChitRange* r = chit_range(code);
  return r ? r->label : "";
}

const char* chit_category(int code) {
  const ChitRange* r = chit_range(code);
  return r ? r->category : "";
}

int initial_strength(int code) {
  const ChitRange* r = chit_range(code);
  if (!r) return 0;
  if (code == 55) return 5;
  return r->str_base + r->str_sign * code;
}

// A mirror base of 0 gives 0, as for code 55. side_swap turns that 0 into the erase marker 200.
int mirror_code(int code) {
  const ChitRange* r = chit_range(code);
  return (r && r->mirror_base) ? r->mirror_base - code : 0;
}

}  // namespace sk
