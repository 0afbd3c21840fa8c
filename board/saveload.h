// Saved battles: the map file and the option file.
//
// Both files are bare little-endian signed 32-bit integers with no header:
// the map file is the whole of bigstore (column outermost, then row, then
// layer: 51 x 36 x 27 integers), the option file the 51 slots of
// littlestore.
#pragma once

#include <cstddef>

#include "state/state.h"

namespace sk {

constexpr int kMapInts = MAPW * MAPH * LAYERS;  // 49,572
constexpr int kOptionInts = 51;
constexpr long long kMapBytes = 4LL * kMapInts;       // 198,288
constexpr long long kOptionBytes = 4LL * kOptionInts;  // 204

extern const char* const kSavedMapPath;      // ".\userstuff\saved.mrk"
extern const char* const kSavedOptionsPath;  // ".\userstuff\savedonoff.mrk"

// The Save and Load buttons of the icon bar (called from dispgrid).
void saveload_buttons(GameState& g);

// What a click on Save does once the button is up. Both files are written
// whole beside the old ones first and replace them together; when anything
// fails the old pair stays as it was and one line on standard error says
// why. True when both are in place (the done notice runs).
bool save_battle(GameState& g);

// What a click on Load does once the button is up. True when the map file
// was taken.
bool load_battle(GameState& g);

// The Load's handling of what it read: `map` (kMapInts integers) or null
// when there is no usable map file, `options` (kOptionInts) or null when
// there is no option file. Also makes the Load's copies of the map.
// Returns true when the map was taken.
bool take_loaded(GameState& g, const i32* map, const i32* options);

// Whether an option record may be loaded: every toggle 0 or 1, eye 0..2.
bool options_usable(const i32* options);

}  // namespace sk
