// The computer's sector battle: the artillery barrage on the friendly chits
// of the window, then the melee between neighbouring hexes.
#include "combat/combat.h"
#include "combat/combat_internal.h"
#include "board/neighbours.h"

namespace sk {
namespace {

using combat_detail::Hex;
using combat_detail::take_hit;

// ---------------------------------------------------------------- barrage

// The eight scan orders, by the draw hv = 1..8. Slot order is storage
// order: ascending slots take the even window columns before the odd ones.
struct ScanOrder {
  bool slot_major;  // slot in the outer loop (else row)
  bool descending;  // slot 15 and row 10 first
  bool spends;      // each hex fired at costs one shot of cbt
};
constexpr ScanOrder kScanOrders[8] = {
    {true, false, false}, {true, false, true},  {false, false, true}, {false, false, true},
    {true, true, true},   {true, true, true},   {false, true, true},  {false, true, true},
};

// No hit lands while this many hexes of the window carry a battle mark.
constexpr int kMarkCap = 4;

int count_marks(const GameState& g) {
  int n = 0;
  for (int s = 0; s < VIEWCOLS; ++s)
    for (int r = 0; r < VIEWROWS; ++r)
      if (g.store[s][r][L_MARK] > 0) ++n;
  return n;
}

// One hex of the barrage. `marks` is the window's count of marked hexes;
// only the barrage writes marks while it runs, so keeping it up to date
// here gives the same value as counting afresh at every hex.
void barrage_hex(GameState& g, Hex& h, bool spends, int& marks) {
  const i32 code = h[L_CHIT];
  if (code < 1 || code > 40 || g.cbt <= 0 || g.oart != 1) return;
  g.dg = g.rnd(1, 3);
  if (g.dg == 1 && h[L_TRENCH] == 1) {
    g.tjk = g.rnd(1, 13);
    if (g.tjk > 4) g.dg = 2;  // the trench saves
  }
  if (g.dg == 1 && marks < kMarkCap) {
    if (h[L_MARK] <= 0) ++marks;
    const bool kills = take_hit(h[L_STR]);
    h[L_MARK] = 1;
    if (kills) clear_layers(h, clr::fire_kill);  // the mark stays 1
  }
  if (spends) g.cbt -= 1;
}

void barrage(GameState& g) {
  g.hv = g.rnd(1, 8);
  if (g.hv < 1 || g.hv > 8) return;
  const ScanOrder& o = kScanOrders[g.hv - 1];
  int marks = count_marks(g);
  const int outer = o.slot_major ? VIEWCOLS : VIEWROWS;
  const int inner = o.slot_major ? VIEWROWS : VIEWCOLS;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      int s = o.slot_major ? a : b, r = o.slot_major ? b : a;
      if (o.descending) s = VIEWCOLS - 1 - s, r = VIEWROWS - 1 - r;
      barrage_hex(g, g.store[s][r], o.spends, marks);
    }
  }
}

// ---------------------------------------------------------------- melee

// Engagement flag layer of each direction (left same row is 9, left
// diagonal 8).
constexpr int kEngageLayer[kHexDirs] = {6, 7, 9, 8, 10, 11};

constexpr bool never_strikes_friendly(i32 code) { return code >= 36 && code <= 41; }
constexpr bool strikes_enemy(i32 code) { return code >= 56 && code <= 99; }

// One blow of the melee: the target loses a point of strength and the
// attacker has struck; a target left with none dies under `mark`.
void strike(Hex& attacker, Hex& target, i32 mark) {
  const bool kills = take_hit(target[L_STR]);
  attacker[L_STRUCK] = 1;
  if (kills) combat_detail::kill(target, mark, clr::melee_kill);
}

// One engaged pair: the friendly hex S and the enemy hex N, flag layer f.
void fightpair(GameState& g, Hex& S, Hex& N, int f) {
  const int m = g.rnd(1, 10);
  N[f] = 1;
  S[f] = 1;
  // The friendly chit strikes first (crossbones on a kill).
  if (m > 3 && !never_strikes_friendly(S[L_CHIT]) && S[L_STRUCK] == 0) strike(S, N, 2);
  // Then the enemy chit, if it is still there (stone on a kill).
  if (strikes_enemy(N[L_CHIT]) && combat_detail::friendly(S[L_CHIT]) && m < 7 && N[L_STRUCK] == 0)
    strike(N, S, 3);
}

// Every friendly chit fights the enemy chits around it. The source hex is
// chosen once, when the sweep reaches it: if its chit dies in one
// direction, the emptied hex still goes through the remaining ones.
void melee(GameState& g) {
  for (int s = 0; s < VIEWCOLS; ++s) {
    for (int r = 0; r < VIEWROWS; ++r) {
      Hex& S = g.store[s][r];
      if (!combat_detail::friendly(S[L_CHIT])) continue;
      for (int d = 0; d < kHexDirs; ++d) {
        const HexCell n = neighbour(s, r, d);
        if (!n.ok) continue;
        Hex& N = g.store[n.s][n.r];
        const int f = kEngageLayer[d];
        if (!combat_detail::enemy(N[L_CHIT]) || N[f] != 0) continue;
        fightpair(g, S, N, f);
      }
    }
  }
}

}  // namespace

void battleit(GameState& g) {
  barrage(g);
  melee(g);
}

void battleline(GameState& g) { melee(g); }

}  // namespace sk
