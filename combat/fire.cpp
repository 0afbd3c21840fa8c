// Ranged-fire resolution: one volley over the whole view window.
#include "combat/combat.h"
#include "combat/combat_internal.h"

namespace sk {
namespace {

using combat_detail::enemy;
using combat_detail::friendly;
using combat_detail::Hex;
using combat_detail::take_hit;

// The volley goes on when its number (1..30) is below the threshold.
constexpr int kPlayerVolley = 20;    // 19 in 30
constexpr int kComputerVolley = 13;  // 12 in 30
// An entrenched hex is saved on a save number up to this (15 in 20).
constexpr int kTrenchSave = 15;

// What every fire resolution shares: fir reset, the switch, the volley
// number and, when it goes on, a save number for every hex of the window
// in scan order (slot outer, row inner), drawn whatever the hex holds.
// `resolve(hex, saved)` then settles each hex that `acts_on(hex)` picks
// out (a hex it passes over would be left as it is), in that scan order.
// Only a hex that is picked out and entrenched reads its save number; the
// others are drawn all the same, unread. `kept`, when given, holds the
// hexes `acts_on` picks out, and still does afterwards.
template <class ActsOn, class Resolve>
void volley(GameState& g, int threshold, ActsOn&& acts_on, CellSet* kept, Resolve&& resolve) {
  g.fir = 0;
  if (g.deq2 == 1) return;
  if (g.rnd(1, 30) >= threshold) return;
  CellSet scanned;
  if (!kept)
    for (int i = 0; i < kCells; ++i) scanned.put(i, acts_on(cell_hex(g, i)));
  CellSet& acting = kept ? *kept : scanned;
  int saves[kCells];  // drawn up front: no settling draws a number
  g.rnd_fill(1, 20, saves, kCells);
  for (int i = acting.next(0); i >= 0; i = acting.next(i + 1)) {
    Hex& h = cell_hex(g, i);
    const bool saved = h[L_TRENCH] != 0 && saves[i] <= kTrenchSave;
    resolve(h, saved);
    acting.put(i, acts_on(h));
  }
}

// Hexes a volley acts on: those marked as the target (1), or every hex.
bool marked_target(const Hex& h) { return h[L_TARGET] == 1; }
bool every_hex(const Hex&) { return true; }
bool open_hex(const Hex& h) { return open_target(h); }

// Fire kills leave crossbones.
void kill_with_crossbones(Hex& h) { combat_detail::kill(h, 2, clr::fire_kill); }

// ---- step-down: a hit moves the code one place along its step range ----
struct StepRange {
  i32 lo, hi, step;
};
constexpr StepRange kStepRanges[9] = {
    {80, 98, +1}, {65, 78, +1}, {61, 63, +1}, {55, 58, +1}, {50, 53, +1},
    {2, 20, -1},  {22, 35, -1}, {37, 40, -1}, {42, 49, -1},
};

void step_down(GameState& g) {
  volley(g, kComputerVolley, marked_target, nullptr, [](Hex& h, bool saved) {
    if (saved) return;
    for (const StepRange& rg : kStepRanges)
      if (h[L_CHIT] >= rg.lo && h[L_CHIT] <= rg.hi) h[L_CHIT] += rg.step;
  });
}

// ---- class boundary: a step out of its class removes the chit ----
enum class ClassStep { Friendly, Enemy };

// Friendly removal: the hit hex's chit code is below 1 or one of these.
constexpr i32 kFriendlyRemoval[4] = {5, 20, 35, 40};
// Enemy removal, on every hex of the window.
constexpr i32 kEnemyRemoval[7] = {100, 95, 80, 65, 60, 55, 50};
constexpr LayerSet kEnemyRemovalClear = layers({L_CHIT}) | span(4, 12);

void class_boundary(GameState& g, ClassStep step) {
  volley(g, kComputerVolley, every_hex, nullptr, [step](Hex& h, bool saved) {
    if (h[L_TARGET] == 1 && !saved) {
      if (step == ClassStep::Friendly && friendly(h[L_CHIT])) h[L_CHIT] -= 1;
      bool removed = h[L_CHIT] < 1;
      for (i32 v : kFriendlyRemoval) removed = removed || h[L_CHIT] == v;
      if (removed) clear_layers(h, clr::fire_kill);  // no battle mark
    }
    if (step == ClassStep::Enemy && enemy(h[L_CHIT])) h[L_CHIT] += 1;
    for (i32 v : kEnemyRemoval) {
      if (h[L_CHIT] == v) combat_detail::kill(h, 2, kEnemyRemovalClear);
    }
  });
}

}  // namespace

void fireit(GameState& g) {
  volley(g, kPlayerVolley, marked_target, nullptr, [&g](Hex& h, bool saved) {
    if (saved) return;
    const bool kills = enemy(h[L_CHIT]) ? take_hit(h[L_STR]) : h[L_STR] < 1;
    g.tggyyt = 2;  // the hit tag, at this hex
    g.tgxt2 = h[L_X];
    g.tgyt2 = h[L_Y];
    if (kills) kill_with_crossbones(h);
  });
}

bool open_target(const i32* h) { return h[L_TARGET] > 0 && h[L_ACTED] < 2; }

CellSet open_targets(const GameState& g) {
  CellSet open;
  for (int i = 0; i < kCells; ++i) open.put(i, open_target(cell_hex(g, i)));
  return open;
}

void fireit2(GameState& g, CellSet& open) {
  volley(g, kComputerVolley, open_hex, &open, [](Hex& h, bool saved) {
    if (saved) return;
    h[L_ACTED] = 2;  // hit by the computer's fire: no second hit this turn
    const bool chit = friendly(h[L_CHIT]) || enemy(h[L_CHIT]);
    if (chit ? take_hit(h[L_STR]) : h[L_STR] < 1) kill_with_crossbones(h);
  });
}

void fireit2(GameState& g) {
  CellSet open = open_targets(g);
  fireit2(g, open);
}

void fireitz(GameState& g) { step_down(g); }
void fireit2z(GameState& g) { step_down(g); }
void fireit2b(GameState& g) { class_boundary(g, ClassStep::Friendly); }
void fireitb(GameState& g) { class_boundary(g, ClassStep::Enemy); }

}  // namespace sk
