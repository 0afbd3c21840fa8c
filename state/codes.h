// Chit codes and ground codes: side, class, labels, initial strength and
// mirror code of every chit code; what the ground codes mean.
#pragma once

namespace sk {

enum class Side { None, Friendly, Enemy };
enum class ChitClass { None, Skirmishers, Infantry, Cavalry, Artillery, Special, Huntall, Huntart };

struct ChitRange {
  int lo, hi;
  Side side;
  ChitClass cls;
  const char* label;     // hover panel
  const char* category;  // battle report
  int str_base;          // initial strength = str_base + sign * code
  int str_sign;
  int mirror_base;       // mirror code = mirror_base - code (0: none)
};

// The ranges of codes 1..99 in code order.
extern const ChitRange kChitRanges[20];

const ChitRange* chit_range(int code);  // null for 0 or out of range
Side chit_side(int code);
ChitClass chit_class(int code);
const char* chit_label(int code);     // "" when none
const char* chit_category(int code);  // "" when none
int initial_strength(int code);       // 0 for 0 and out of range
int mirror_code(int code);            // 0 for 55, 0 and out of range

// Ground codes.
constexpr int G_AGGRESSIVE = 10;
constexpr int G_DEFENSIVE = 11;
constexpr int G_FRIENDLY_FLAG = 12;
constexpr int G_ENEMY_FLAG = 13;
constexpr int G_FAST = 96;
constexpr bool is_marker(int g) { return g >= 1 && g <= 9; }
constexpr bool is_obstacle(int g) { return g >= 97 && g <= 99; }
// The movers' obstacle test refuses every ground code from 97 up.
constexpr bool blocks_movers(int g) { return g >= 97; }

}  // namespace sk
