// The game's one state object: the ten map arrays, every program-wide
// variable with its initial value, the picture handles and the edition.
// Routines take it explicitly; tests make a fresh one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "state/pictures.h"

namespace plat {
class Platform;
}

namespace sk {

using i32 = std::int32_t;

enum class Edition { Advanced, Standard };

constexpr int MAPW = 51;    // map columns
constexpr int MAPH = 36;    // map rows
constexpr int LAYERS = 27;  // hex record layers
constexpr int WINW = 17;    // window column slots (16 is never used)
constexpr int WINH = 12;    // window rows (11 is never used)
constexpr int VIEWCOLS = 16;
constexpr int VIEWROWS = 11;

// Hex record layers.
enum Layer : int {
  L_X = 0,        // screen x (window only)
  L_Y = 1,        // screen y (window only)
  L_CHIT = 2,     // chit code
  L_GROUND = 3,   // ground code
  L_ACTED = 4,    // acted flag
  L_CLAIM = 5,    // goal claim
  L_ENG0 = 6,     // engagement flags 6..11
  L_STRUCK = 12,  // struck flag
  L_STR = 15,     // strength
  L_MARK = 17,    // battle mark
  L_SHOOTER = 18, // shooter mark
  L_TARGET = 19,  // target mark
  L_TRENCH = 20,  // trench flag
  L_MOVES = 21,   // moves made
  L_SHOTS = 22,   // shots fired
  L_TILE = 25,    // hex tile
};

using MapArray = i32[MAPW][MAPH][LAYERS];
using WinArray = i32[WINW][WINH][LAYERS];

// Window column j (0..15) -> column slot.
constexpr int slot(int j) { return (j % 2 == 0) ? j / 2 : 8 + (j - 1) / 2; }
// Column slot -> window column j.
constexpr int slot_col(int c) { return c < 8 ? 2 * c : 2 * (c - 8) + 1; }
// The eight cells that are loaded and saved but never drawn.
constexpr bool hidden_cell(int c, int r) { return r == 10 && c >= 8 && c <= 15; }

// What the whole-map drawings (minimaps, overview, report maps) last drew
// from: the map layers they show as last seen, and a version that moves on
// whenever those change. The back end keeps each drawing in a slot of its
// own, tagged with the version it was made from. Each game's versions
// start past those of any game made before it, so that a back end two
// games share never takes one game's drawing for the other's.
struct MapDrawings {
  static constexpr int kShown = 7;  // layers the drawings read
  static std::uint64_t first_version() {
    static std::atomic<std::uint64_t> games{0};
    return (games.fetch_add(1, std::memory_order_relaxed) + 1) << 32;
  }
  i32 seen[50][33][kShown] = {};
  std::uint64_t version = first_version();
};

struct GameState {
  explicit GameState(Edition ed = Edition::Advanced, plat::Platform* pf = nullptr)
      : edition(ed), pf(pf) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  Edition edition;
  plat::Platform* pf;  // display, pictures, input, random, files
  bool advanced() const { return edition == Edition::Advanced; }
  // The computer's turn is under way across frames. Only the advanced
  // edition's turn outlasts the frame it starts in; while it runs, the
  // controls that act on the map, the hand, the view window, the snapshots
  // or the saved files do nothing.
  bool computer_playing() const { return da == 1 && advanced(); }

  // One draw from the shared random sequence (bounds in either order).
  int rnd(int a, int b);
  // n draws in a row with the same bounds, into out.
  void rnd_fill(int a, int b, int* out, int n);

  // ---- the ten arrays, in creation order ----
  i32 littlestore[51] = {};
  MapArray obigstore = {};
  MapArray bigstore = {};
  WinArray store = {};
  WinArray restore = {};
  MapArray restore2 = {};
  MapArray bigrestore = {};
  WinArray restored = {};
  WinArray helper = {};
  WinArray helper2 = {};

  Pictures pic;

  // ---- turn state ----
  i32 da = 2, alloy = 0, alloy2 = 0, turn = 0, movme = 0, aicon = 0, aicon2 = 0;
  i32 bbbb = 0, switch_ = 0, viv = 0, tarnumb = 1;
  // ---- window placement ----
  i32 mapleft = 0, maptop = 0, zml = 0, zmt = 0;
  // ---- hand and hex picking ----
  i32 gotit = 0, aframe = 0, ostr = 0, mverd = 0, fir = 0, gotit2 = 0, aframe2 = 0;
  i32 chitit = 0, chitit2 = 0, flag = 0, flag2 = 0, mhexx = 0, mhexy = 0, mx = 0, my = 0;
  i32 bgotit = 0, bframe = 0;
  // ---- modes and toggles ----
  i32 bull = 1, bang = 1, addt = 0, vdrop = 0, nfo = 0, strok = 0;
  i32 oart = 1, eye = 1, deq2 = 2, ohunt = 1, oinf = 1, ocav = 1, osk = 1, defence2 = 1;
  i32 mini2 = 0, swt = 1, laggy = 5, hangon = 1800, itsreported = 0, drawsaveload = 0, cardy = 1;
  // ---- timers ----
  i32 stim = 0, rtim = 0, btim = 0, ntim = 0, rptim = 0, nrptim = 0, maptim = 0, htim = 0, gxytim = 0;
  // ---- ranged-fire selection and tags ----
  i32 target = 0, fx = 0, fy = 0, fdist = 0, butter = 0, hitit = 0, gx = 0, gy = 0;
  i32 tggyyt = 0, tgxt = 0, tgyt = 0, tgxt2 = 0, tgyt2 = 0;
  // ---- fire flags, one per AI window (window 15 has none) ----
  i32 ff = 0, ff11 = 0, ff22 = 0, ff2 = 0, ff33 = 0, ff44 = 0, ff3 = 0, ff55 = 0, ff4 = 0, ff66 = 0;
  i32 ff77 = 0, ff5 = 0, ff88 = 0, ff99 = 0, ff6 = 0, ff7 = 0, ffq = 0, ff8 = 0, ffz = 0, ff9 = 0;
  // ---- counters ----
  i32 hcbt = 0, cbt = 0, counter = 0;
  i32 cbt1 = 0, cbt2 = 0, cbt3 = 0, cbt4 = 0, cbt5 = 0, cbt6 = 0, cbt7 = 0, cbt8 = 0, cbt9 = 0;
  // ---- dice and card ----
  i32 toss1 = 1, toss2 = 1, toss3 = 1, toss4 = 1, toss10a = 1, toss10b = 1, drw = 0;
  // ---- scratch values ----
  i32 hv = 0, dg = 0, tjk = 0, bt = 0, omm1 = 0, omm2 = 0, omm3 = 0, ttot = 0;
  // ---- written and never read, or read and never written ----
  i32 jm = 0, jo = 0, alloy3 = 0, ettot = 0, rpl = 0, rpt = 0, sg = 0;
  i32 zflag = 1, zflag2 = 1, hitok = 0, alloy4 = 1;
  i32 ttot7 = 0, ttot8 = 0, ttot9 = 0, ttot10 = 0, ttot11 = 0, ttot12 = 0;

  // ---- frame-loop values (kept by the loop, not program-wide) ----
  i32 minisel = 0, cupstate = 1, ontim = 0;
  MapDrawings maps;

  // ---- loop control ----
  bool quit = false;  // the game is over: Escape hit or the window closed
};

// The origins of the AI windows (column, row), in the order start-up marks
// them with the aggressive marker; the standard edition has only the first.
extern const int kPostureHexes[21][2];

// The nine sectors of the map, 16 columns by 11 rows from their origins,
// each with its count of enemy artillery.
struct Sector {
  int left, top;
  i32 GameState::*count;
};
extern const Sector kSectors[9];
// The sector that holds map hex (x, y); null for columns 48..50 and rows
// 33..35, which no sector takes.
const Sector* sector_of(int x, int y);

std::unique_ptr<GameState> make_state(Edition ed, plat::Platform* pf);
// Every value back to what make_state gives, keeping the edition, the
// platform and the picture handles (the pictures stay loaded).
void renew_state(GameState& g);

// Commit: window -> map at the origin, layers 2..26.
void commit(GameState& g);
// Refresh: map -> window at the origin, layers 2..26.
void refresh(GameState& g);
// Whole-map copy of layers [k0, k1] from src to dst.
void copy_map(MapArray& dst, const MapArray& src, int k0 = 2, int k1 = 26);

// Named layer sets of the clear lists.
struct LayerSet {
  std::uint32_t bits;
  constexpr bool has(int k) const { return (bits >> k) & 1u; }
};
constexpr LayerSet layers(std::initializer_list<int> ks) {
  std::uint32_t b = 0;
  for (int k : ks) b |= 1u << k;
  return LayerSet{b};
}
constexpr LayerSet span(int a, int b, LayerSet s = {0}) {
  for (int k = a; k <= b; ++k) s.bits |= 1u << k;
  return s;
}
constexpr LayerSet operator|(LayerSet a, LayerSet b) { return LayerSet{a.bits | b.bits}; }

namespace clr {
// end of the player's turn (turn dial) and Move For Me
constexpr LayerSet turn_end = layers({4}) | span(6, 14) | span(16, 19) | span(21, 24);
// pick-up of a chit
constexpr LayerSet pickup = layers({2}) | span(4, 19) | span(21, 24);
// drop of a chit or of a copy
constexpr LayerSet drop = layers({4}) | span(6, 19) | layers({23, 24});
// bulldozer
constexpr LayerSet bulldozer = span(2, 25);
// the player's strike, when the strength falls to 0
constexpr LayerSet strike_kill = layers({2}) | span(4, 19) | span(21, 24);
// barrage kill and ranged-fire kill
constexpr LayerSet fire_kill = layers({2}) | span(4, 16) | layers({18, 19}) | span(21, 24);
// melee kill
constexpr LayerSet melee_kill = layers({2}) | span(4, 12) | layers({15});
// chit erase of the side swap
constexpr LayerSet swap_erase = layers({2}) | span(4, 19) | span(21, 24) | layers({26});
// fast-ground scan
constexpr LayerSet fast_ground = layers({4, 5});
}  // namespace clr

inline void clear_layers(i32* hex, LayerSet s) {
  for (int k = 0; k < LAYERS; ++k)
    if (s.has(k)) hex[k] = 0;
}

}  // namespace sk
