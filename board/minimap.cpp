// The minimaps (whole map at 20 pixels, with fire marks, four quadrant
// maps at 10 pixels), the quadrant maps on their own and the small report
// maps.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "board/board.h"
#include "platform/platform.h"
#include "state/codes.h"

namespace sk {

namespace {

// Visits map columns 0..49 (even ones first, then odd) and rows 0..32.
template <class F>
void each_hex(F&& f) {
  for (int parity = 0; parity < 2; ++parity)
    for (int x = parity; x < 50; x += 2)
      for (int y = 0; y <= 32; ++y) f(x, y);
}

void minimap_header(GameState& g) {
  plat::Platform& p = *g.pf;
  p.draw(g.pic.bd, 0, 0);
  p.draw(g.pic.minimap, 720, 707);
  p.draw(g.pic.moveme, 640, 707);
  p.draw_text(22, 710, plat::Line() << "MiniMap = " << g.mini2 << " MiniMaps are slow Press MAP & hold a second");
  p.draw_text(22, 740,
              "Press RETURN to Exit miniMaps, OR Cycle Through 3 different Types Of minimap with the "
              "Map Button !USE CURSOR KEYS!");
}

// The whole-map drawings, each kept by the back end in the slot of its
// number. Two screens that draw the same map at the same place with the
// same passes share one.
enum MapDrawing {
  D_MINIMAP,
  D_OVERVIEW,
  D_QUAD_TOP_LEFT,
  D_QUAD_TOP_RIGHT,
  D_QUAD_BOTTOM_LEFT,
  D_QUAD_BOTTOM_RIGHT,
  D_QUAD_GROUND_CHITS,
  D_REPORT_TOP,
  D_REPORT_BOTTOM,
  D_COUNT
};
static_assert(D_COUNT <= plat::kKeptSlots);

// The version of the map layers the drawings show (columns 0..49, rows
// 0..32), moved on when any of them changed since the last look.
std::uint64_t shown_version(GameState& g) {
  static constexpr int kShown[MapDrawings::kShown] = {L_TILE, L_GROUND, L_TRENCH, L_CHIT,
                                                      L_SHOOTER, L_TARGET, L_MARK};
  MapDrawings& d = g.maps;
  i32 changed = 0;
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y <= 32; ++y) {
      const i32* h = g.bigstore[x][y];
      i32* s = d.seen[x][y];
      for (int k = 0; k < MapDrawings::kShown; ++k) {
        changed |= s[k] ^ h[kShown[k]];
        s[k] = h[kShown[k]];
      }
    }
  if (changed) ++d.version;
  return d.version;
}

// True when the back end still has the drawing as made from this version
// of the map, and has drawn it again as it was.
bool redrawn(GameState& g, MapDrawing which, std::uint64_t version) { return g.pf->draw_kept(which, version); }

// The passes of a whole-map drawing.
enum MapPass { M_TILES, M_GROUND, M_TRENCHES, M_CHITS, M_ENEMY_SIDE, M_FRIENDLY_SIDE, M_CHITS_AND_MARKS };

// The two scales of the whole map: 20 pixels per column and row (the
// overview) and 10 (the quadrant maps). Offsets are from the map's origin.
struct MapScale {
  std::int32_t Pictures::*grid;
  int step, odd;         // pixels per column and row; odd columns this much lower
  int hex_dx, hex_dy;    // hex cell: ground, chits, side markers and marks
  int tile_dx, tile_dy;  // tile cell: hex tiles and trenches
  int hex_w, hex_h, tile_w, tile_h;
};
constexpr MapScale kOverview = {&Pictures::mhexbase, 20, 10, 3, 0, 1, 0, 20, 20, 25, 21};
constexpr MapScale kQuadrant = {&Pictures::thexbase, 10, 5, 2, 0, 1, 1, 10, 10, 12, 9};

// One map with its grid at (X0, Y0): 33 rows of 24 grid pictures, each
// two columns wide, then each pass over the whole map in turn. It is a kept
// drawing: while the map stays as it is, the back end draws it as one
// picture, and the calls are not made again.
void whole_map(GameState& g, const MapScale& m, int X0, int Y0, std::initializer_list<MapPass> passes,
               MapDrawing which, std::uint64_t version) {
  if (redrawn(g, which, version)) return;
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.begin_kept(which, version);
  for (int r = 0; r <= 32; ++r)
    for (int k = 0; k < 24; ++k) p.draw(pic.*m.grid, X0 + 2 * m.step * k, Y0 + m.step * r);
  for (MapPass pass : passes)
    each_hex([&](int i, int j) {
      const i32* h = g.bigstore[i][j];
      const int o = i % 2 ? m.odd : 0;
      const int hx = X0 + m.hex_dx + m.step * i, hy = Y0 + m.hex_dy + m.step * j + o;
      const int tx = X0 + m.tile_dx + m.step * i, ty = Y0 + m.tile_dy + m.step * j + o;
      switch (pass) {
        case M_TILES:
          if (h[L_TILE] > 0) p.draw_scaled(pic.thehextiles, h[L_TILE], tx, ty, m.tile_w, m.tile_h);
          break;
        case M_GROUND:
          if (h[L_GROUND] > 0) p.draw_scaled(pic.ground, h[L_GROUND], hx, hy, m.hex_w, m.hex_h);
          break;
        case M_TRENCHES:
          if (h[L_TRENCH] > 0) p.draw_scaled(pic.trench, 0, tx, ty, m.tile_w, m.tile_h);
          break;
        case M_CHITS:
          if (h[L_CHIT] > 0) p.draw_scaled(pic.chits, h[L_CHIT], hx, hy, m.hex_w, m.hex_h);
          break;
        case M_ENEMY_SIDE:
          if (h[L_CHIT] > 49) p.draw(pic.redt, hx, hy);
          break;
        case M_FRIENDLY_SIDE:
          if (h[L_CHIT] > 0 && h[L_CHIT] < 50) p.draw(pic.bluet, hx, hy);
          break;
        case M_CHITS_AND_MARKS:  // one hex finished before the next
          if (h[L_CHIT] > 0) p.draw_scaled(pic.chits, h[L_CHIT], hx, hy, m.hex_w, m.hex_h);
          if (h[L_SHOOTER] > 0) p.draw_scaled(pic.tinit1, 0, hx, hy, m.hex_w, m.hex_h);
          if (h[L_TARGET] > 0) p.draw_scaled(pic.tinit2, 0, hx, hy, m.hex_w, m.hex_h);
          if (h[L_MARK] == 1) p.draw_scaled(pic.burny, 0, hx, hy, m.hex_w, m.hex_h);
          break;
      }
    });
  p.end_kept();
}

void quadrant_map(GameState& g, int X0, int Y0, std::initializer_list<MapPass> passes, MapDrawing which,
                  std::uint64_t version) {
  whole_map(g, kQuadrant, X0, Y0, passes, which, version);
}

// Small report map with its top edge at T, a kept drawing; `swapped` gives the
// side markers to the opposite code ranges.
void small_map(GameState& g, int T, bool swapped, MapDrawing which) {
  const std::uint64_t version = shown_version(g);
  if (redrawn(g, which, version)) return;
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.begin_kept(which, version);
  for (int r = 0; r <= 32; ++r)
    for (int c = 0; c < 24; ++c) p.draw(pic.thexbase, 409 + 20 * c, T + 10 * r);
  auto o = [](int x) { return x % 2 ? 5 : 0; };
  auto pass = [&](int parity, auto test, int pic_handle, int dx) {
    for (int x = parity; x < 50; x += 2)
      for (int y = 0; y <= 32; ++y)
        if (test(g.bigstore[x][y])) p.draw(pic_handle, 410 + dx + 10 * x, T + 10 * y + o(x));
  };
  auto enemy = [](const i32* h) { return h[L_CHIT] > 49; };
  auto friendly = [](const i32* h) { return h[L_CHIT] > 0 && h[L_CHIT] < 50; };
  auto fflag = [](const i32* h) { return h[L_GROUND] == G_FRIENDLY_FLAG; };
  auto eflag = [](const i32* h) { return h[L_GROUND] == G_ENEMY_FLAG; };
  const int hi = swapped ? pic.bluet : pic.redt, lo = swapped ? pic.redt : pic.bluet;
  pass(0, enemy, hi, 0);
  pass(1, enemy, hi, 0);
  pass(0, friendly, lo, 0);
  pass(1, friendly, lo, 0);
  pass(0, fflag, pic.by1, 2);
  pass(1, fflag, pic.by1, 2);
  pass(0, eflag, pic.ry1, 2);
  pass(1, eflag, pic.ry1, 2);
  p.end_kept();
}

}  // namespace

// The whole map at 20 pixels: tiles, ground, trenches, chits and marks.
void dispoverview(GameState& g) {
  whole_map(g, kOverview, 22, 20, {M_TILES, M_GROUND, M_TRENCHES, M_CHITS_AND_MARKS}, D_OVERVIEW,
            shown_version(g));
}

void dispminibd(GameState& g) {
  minimap_header(g);
  whole_map(g, kOverview, 22, 20, {M_TILES, M_GROUND, M_CHITS}, D_MINIMAP, shown_version(g));
}

void disptinibd3rt(GameState& g) {
  minimap_header(g);
  dispoverview(g);
}

void disptinibd3(GameState& g) {
  minimap_header(g);
  const std::uint64_t v = shown_version(g);
  quadrant_map(g, 22, 20, {M_TILES, M_GROUND, M_TRENCHES, M_CHITS}, D_QUAD_TOP_LEFT, v);
  quadrant_map(g, 512, 20, {M_GROUND, M_ENEMY_SIDE, M_FRIENDLY_SIDE}, D_QUAD_TOP_RIGHT, v);
  quadrant_map(g, 22, 360, {M_TILES, M_GROUND, M_TRENCHES}, D_QUAD_BOTTOM_LEFT, v);
  quadrant_map(g, 512, 360, {M_GROUND, M_CHITS_AND_MARKS}, D_QUAD_BOTTOM_RIGHT, v);
}

// The quadrant maps drawn on their own, two of them over the start-up
// snapshot of the board.
void disptinibd(GameState& g) {
  g.pf->draw_scaled(g.pic.ampz, 0, 22, 20, 250, 175);
  quadrant_map(g, 22, 20, {M_GROUND, M_CHITS}, D_QUAD_GROUND_CHITS, shown_version(g));
}

void disptinibd2(GameState& g) {
  g.pf->draw_scaled(g.pic.ampz, 0, 522, 20, 250, 175);
  quadrant_map(g, 512, 20, {M_GROUND, M_ENEMY_SIDE, M_FRIENDLY_SIDE}, D_QUAD_TOP_RIGHT, shown_version(g));
}

void disptinibdrt(GameState& g) {
  quadrant_map(g, 512, 360, {M_GROUND, M_CHITS_AND_MARKS}, D_QUAD_BOTTOM_RIGHT, shown_version(g));
}

void disptinibdm7(GameState& g) { small_map(g, 205, false, D_REPORT_TOP); }
void disptinibdm8(GameState& g) { small_map(g, 335, true, D_REPORT_BOTTOM); }

}  // namespace sk
