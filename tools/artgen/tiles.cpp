// The hex-tile strip, the board grid and its edge pieces, and the minimap cells.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

// ------------------------------------------------------------- hex tiles

void grass_base(cairo_t* cr, Rng& rng, double w, double h, Rgb col, double texture) {
  set(cr, col);
  // The grass is painted in two speckle passes, a darker one and then a lighter one. Their counts
  // scale with texture, so 0.7 gives 42 dark and 28 light flecks. Each caller passes its own Rng,
  // so the flecks depend on how far that generator has already advanced.
  cairo_paint(cr);
  speckle(cr, rng, w, h, shade(col, 0.8), static_cast<int>(60 * texture), 0.6, 1.6, 0.5);
  speckle(cr, rng, w, h, shade(col, 1.15), static_cast<int>(40 * texture), 0.5, 1.3, 0.5);
}

// A band from hex side a to hex side b (sides 0..5 clockwise from the top)
// through the tile centre, drawn as a curve.
void side_point(int side, double cx, double cy, double hw, double hh, double& x, double& y) {
  // midpoints of the six sides of a flat-topped hex
  static const double ang[6] = {-90, -30, 30, 90, 150, 210};
  // Angles are in degrees and point to side midpoints. rx is 0.866·hw, so side 1 at -30° lands at
  // x = cx + 0.75·hw and y = cy − hh/2. With hw 40.5, hh 31.5 and a centre of (40, 32), that is
  // about (70.4, 16.25).
  double a = ang[side] * kPi / 180;
  double rx = hw * 0.866, ry = hh;
  x = cx + rx * std::cos(a);
  y = cy + ry * std::sin(a);
  // In floating point, cos(±90°) is not exactly zero, so the top and bottom midpoints are snapped
  // onto the centre column.
  if (side == 0 || side == 3) x = cx;
}

// The band is drawn twice along the same path: first the edge colour 2 px wider, then the fill
// colour, so 1 px of edge shows on each side. The path is rebuilt before the second stroke.
void band(cairo_t* cr, int a, int b, double cx, double cy, double hw, double hh, double width,
          Rgb col, Rgb edge) {
  double x0, y0, x1, y1;
  side_point(a, cx, cy, hw, hh, x0, y0);
  side_point(b, cx, cy, hw, hh, x1, y1);
  auto path = [&] {
    // Each end starts 30% of the centre-to-side distance beyond the hex side. With butt caps, the
    // band then runs past the edge, and the caller's clip trims it.
    cairo_move_to(cr, x0 + (x0 - cx) * 0.3, y0 + (y0 - cy) * 0.3);
    cairo_line_to(cr, x0, y0);
    // The control points lie halfway between each end and the centre, so the curve bends toward
    // the centre. For opposite sides the band is a straight line through it.
    cairo_curve_to(cr, (x0 + cx) / 2, (y0 + cy) / 2, (x1 + cx) / 2, (y1 + cy) / 2, x1, y1);
    cairo_line_to(cr, x1 + (x1 - cx) * 0.3, y1 + (y1 - cy) * 0.3);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  stroke_in(cr, edge, width + 2);
  path();
  stroke_in(cr, col, width);
}

// Terrain kinds of the hex-tile strip, in frame order.
enum TileKind { TGrass, TPlain, TField, TWoods, TForest, TOrchard, THill, TMountain, TRough,
                TSand, TMarsh, TWater, TRoad, TRiver, TTown, TFarm, TSnow, TMud };

struct TileDef {
  TileKind kind;
  int var;
};

// Maps a strip frame to a terrain kind and its variant. For example, f 30 gives TForest 0 and f 95
// gives TMud 1. Frame 13 is tested first because it falls inside the grass range. Frame 0 also
// maps to grass, but draw_tile handles it before calling here. Any frame above 95 falls through to
// TMud with a variant above 1.
TileDef tile_def(int f) {
  if (f == 13) return {TPlain, 0};
  if (f <= 12) return {TGrass, f};
  if (f <= 23) return {TField, f - 14};       // 14..23
  if (f <= 29) return {TWoods, f - 24};       // 24..29
  if (f <= 33) return {TForest, f - 30};      // 30..33
  if (f <= 35) return {TOrchard, f - 34};     // 34..35
  if (f <= 41) return {THill, f - 36};        // 36..41
  if (f <= 44) return {TMountain, f - 42};    // 42..44
  if (f <= 48) return {TRough, f - 45};       // 45..48
  if (f <= 51) return {TSand, f - 49};        // 49..51
  if (f <= 55) return {TMarsh, f - 52};       // 52..55
  if (f <= 59) return {TWater, f - 56};       // 56..59
  if (f <= 71) return {TRoad, f - 60};        // 60..71
  if (f <= 83) return {TRiver, f - 72};       // 72..83
  if (f <= 87) return {TTown, f - 84};        // 84..87
  if (f <= 90) return {TFarm, f - 88};        // 88..90
  if (f <= 93) return {TSnow, f - 91};        // 91..93
  return {TMud, f - 94};                      // 94..95
}

// The pairs of hex sides that roads and rivers join.
const int kLinks[12][2] = {{0, 3}, {1, 4}, {2, 5}, {0, 2}, {1, 3}, {2, 4},
                           {3, 5}, {4, 0}, {5, 1}, {0, 4}, {1, 5}, {2, 0}};

// Each frame is 80×64 with the hex centred at (40, 32). hw is 40.5 rather than 40, so the clipping
// hex reaches slightly past the frame edge.
void draw_tile(cairo_t* cr, int f) {
  const double W = 80, H = 64, cx = 40, cy = 32, hw = 40.5, hh = 31.5;
  if (f == 0) {
    // unused: an empty outline so the painter's first cell reads as "none"
    hex_path(cr, cx, cy, 39, 30);
    double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_in(cr, rgb(220, 220, 220), 1.5, 0.9);
    // The dash is reset here so it does not carry over to later strokes on the same context.
    cairo_set_dash(cr, nullptr, 0, 0);
    font(cr, 9);
    set(cr, rgb(230, 230, 230));
    text(cr, "NONE", cx, cy);
    return;
  }
  TileDef d = tile_def(f);
  // The generator is seeded from the frame number, so a frame draws the same every run. Frame 1
  // seeds 7936. Changing the number or order of rng calls in a case changes that tile's look.
  Rng rng(static_cast<std::uint32_t>(f * 7919 + 17));
  // The save, clip and restore pair keeps all terrain and the edge shading inside the hex, and
  // removes the clip for the next frame.
  cairo_save(cr);
  hex_path(cr, cx, cy, hw, hh);
  cairo_clip(cr);
  switch (d.kind) {
    case TPlain:
      set(cr, kGrass);
      cairo_paint(cr);
      break;
    case TGrass: {
      static const Rgb tints[12] = {rgb(118, 158, 82), rgb(104, 150, 74), rgb(132, 166, 86),
                                    rgb(128, 150, 76), rgb(96, 140, 70),  rgb(140, 164, 92),
                                    rgb(112, 152, 90), rgb(120, 162, 78), rgb(146, 160, 84),
                                    rgb(100, 146, 80), rgb(126, 156, 70), rgb(114, 144, 84)};
      // Variant 12 (frame 12) wraps to tints[0].
      grass_base(cr, rng, W, H, tints[d.var % 12], 1.0);
      // Variants 1, 4, 7 and 10 get flowers, and 3, 7 and 11 get tufts, so variant 7 has both.
      if (d.var % 3 == 1) {  // meadow flowers
        static const Rgb fl[3] = {rgb(240, 230, 110), rgb(240, 240, 240), rgb(210, 120, 200)};
        speckle(cr, rng, W, H, fl[d.var % 3], 26, 0.7, 1.2, 1.0);
      }
      if (d.var % 4 == 3) {  // tufts
        for (int i = 0; i < 14; ++i) {
          double x = rng.range(5, 75), y = rng.range(5, 59);
          set(cr, shade(tints[d.var % 12], 0.65));
          cairo_set_line_width(cr, 0.8);
          line(cr, x, y, x - 1.5, y - 3);
          line(cr, x, y, x + 1.5, y - 3);
          cairo_stroke(cr);
        }
      }
      break;
    }
    case TField: {
      static const Rgb crops[10] = {rgb(214, 186, 96), rgb(170, 180, 80), rgb(196, 160, 90),
                                    rgb(150, 174, 84), rgb(224, 200, 110), rgb(160, 130, 80),
                                    rgb(186, 196, 96), rgb(204, 176, 70), rgb(140, 160, 70),
                                    rgb(210, 150, 90)};
      Rgb cc = crops[d.var];
      set(cr, cc);
      cairo_paint(cr);
      // The furrow angle steps 60° by var % 3, and odd variants add 0.25 rad. Variant 4 lies at
      // 60°, and variant 5 at 120° + 0.25.
      double ang = (d.var % 3) * kPi / 3 + (d.var % 2 ? 0.25 : 0);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, ang);
      for (double y = -50; y < 50; y += 5) {
        line(cr, -60, y, 60, y);
        stroke_in(cr, shade(cc, 0.72), 1.4, 0.8);
      }
      cairo_restore(cr);
      if (d.var >= 5) {  // hedge through the field
        // The hedge tilts less as var grows. Variant 5 runs from y 37 at the left to y 25 at the
        // right.
        line(cr, 0, cy + 10 - d.var, W, cy - 12 + d.var);
        stroke_in(cr, rgb(62, 98, 44), 3);
      }
      break;
    }
    case TWoods:
      grass_base(cr, rng, W, H, rgb(100, 140, 70), 0.7);
      // Variant 0 has 9 trees and variant 5 has 19.
      for (int i = 0; i < 9 + d.var * 2; ++i)
        tree(cr, rng.range(6, 74), rng.range(6, 58), rng.range(4.5, 7),
             mix(rgb(50, 110, 44), rgb(86, 130, 50), rng.uni()));
      break;
    case TForest:
      set(cr, d.var >= 2 ? rgb(78, 112, 64) : rgb(40, 82, 36));
      cairo_paint(cr);
      for (int i = 0; i < 40; ++i) {
        if (d.var >= 2)
          pine(cr, rng.range(2, 78), rng.range(2, 62), rng.range(5, 7.5),
               mix(rgb(26, 70, 36), rgb(48, 96, 50), rng.uni()));
        else
          tree(cr, rng.range(2, 78), rng.range(2, 62), rng.range(5, 7.5),
               mix(rgb(34, 84, 32), rgb(70, 116, 44), rng.uni()));
      }
      break;
    case TOrchard:
      grass_base(cr, rng, W, H, rgb(124, 160, 84), 0.6);
      // Rows are 12 apart starting at y 8. Rows at y 20 and 44 start at x 12, the others at x 6,
      // giving a staggered planting.
      for (double y = 8; y < 62; y += 12)
        for (double x = 6 + ((int)(y / 12) % 2) * 6; x < 80; x += 12)
          tree(cr, x, y, 3.8, d.var ? rgb(80, 140, 50) : rgb(70, 126, 56));
      break;
    case THill: {
      static const Rgb ht[6] = {rgb(150, 160, 90), rgb(160, 150, 96), rgb(136, 150, 86),
                                rgb(170, 160, 110), rgb(144, 140, 90), rgb(156, 166, 100)};
      Rgb hc = ht[d.var];
      set(cr, hc);
      cairo_paint(cr);
      // The hill top moves −8, 0 or +8 px sideways by var % 3. Variants 0..2 sit 3 px high and
      // variants 3..5 sit 4 px low.
      double hx = cx + (d.var % 3 - 1) * 8, hy = cy + (d.var / 3 ? 4 : -3);
      // Rings are drawn largest first, 35 px down to 7 px. Each inner ring is 6% lighter, so the
      // top ring is shaded ×1.24.
      for (int ring = 5; ring >= 1; --ring) {
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_scale(cr, 1.3, 1.0);
        disc(cr, 0, 0, ring * 7.0);
        // The 1.3 stretch applies only while the path is built. Restoring first keeps the outline
        // width unstretched, because cairo strokes with the matrix current at stroke time.
        cairo_restore(cr);
        fill_stroke(cr, shade(hc, 1.0 + (5 - ring) * 0.06), shade(hc, 0.62), 0.9, 1.0, 0.7);
      }
      break;
    }
    case TMountain: {
      set(cr, rgb(132, 126, 110));
      cairo_paint(cr);
      // Three peaks sit about 24 px apart from x 16.
      for (int i = 0; i < 3; ++i) {
        double px = 16 + i * 24 + rng.range(-4, 4), py = 18 + rng.range(0, 8);
        double s = rng.range(16, 22);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + s, py + s * 1.5);
        cairo_line_to(cr, px - s, py + s * 1.5);
        cairo_close_path(cr);
        set(cr, rgb(110, 102, 92));
        cairo_fill(cr);
        // The right half, from the apex down to just right of the base centre, is filled darker as
        // the shadowed face.
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + s, py + s * 1.5);
        cairo_line_to(cr, px + 2, py + s * 1.5);
        cairo_close_path(cr);
        set(cr, rgb(84, 78, 70));
        cairo_fill(cr);
        // The cap uses 0.3 and 0.45 of the size, the same 1:1.5 slope as the peak, so it sits
        // flush on the flanks.
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + s * 0.3, py + s * 0.45);
        cairo_line_to(cr, px - s * 0.3, py + s * 0.45);
        cairo_close_path(cr);
        set(cr, d.var == 2 ? rgb(250, 250, 250) : rgb(226, 226, 220));
        cairo_fill(cr);
      }
      break;
    }
    case TRough:
      grass_base(cr, rng, W, H, rgb(142, 146, 96), 1.2);
      // Stones number 10 plus 3 per variant, from 10 up to 19.
      for (int i = 0; i < 10 + d.var * 3; ++i) {
        double x = rng.range(4, 76), y = rng.range(4, 60), r = rng.range(1.5, 3.5);
        disc(cr, x, y, r);
        fill_stroke(cr, rgb(150, 146, 136), rgb(90, 86, 80), 0.7);
      }
      for (int i = 0; i < 8; ++i) tree(cr, rng.range(4, 76), rng.range(4, 60), 2.5, rgb(84, 110, 56));
      break;
    case TSand: {
      // Variants 0 and 1 pick their sand colour by name, and variant 2 gets the lightest.
      Rgb sc = d.var == 0 ? rgb(222, 202, 144) : d.var == 1 ? rgb(210, 186, 130) : rgb(230, 214, 160);
      set(cr, sc);
      cairo_paint(cr);
      speckle(cr, rng, W, H, shade(sc, 0.85), 60, 0.4, 1.0, 0.7);
      for (int i = 0; i < 4; ++i) {
        double y = 10 + i * 14 + rng.range(-2, 2);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 25, y - 6, 50, y + 6, 80, y);
        stroke_in(cr, shade(sc, 0.8), 1, 0.8);
      }
      break;
    }
    case TMarsh:
      grass_base(cr, rng, W, H, rgb(104, 130, 86), 0.8);
      // Pools number 7 plus the variant. Each is a disc stretched 2.2× wide into a flat puddle.
      for (int i = 0; i < 7 + d.var; ++i) {
        double x = rng.range(6, 74), y = rng.range(6, 58);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 2.2, 1);
        disc(cr, 0, 0, rng.range(1.8, 3.2));
        cairo_restore(cr);
        set(cr, rgb(90, 130, 150));
        cairo_fill(cr);
      }
      for (int i = 0; i < 22; ++i) {
        double x = rng.range(4, 76), y = rng.range(6, 60);
        set(cr, rgb(56, 86, 40));
        cairo_set_line_width(cr, 0.8);
        line(cr, x, y, x - 1, y - 4);
        line(cr, x, y, x + 1, y - 4);
        line(cr, x, y, x, y - 5);
        cairo_stroke(cr);
      }
      break;
    case TWater: {
      grass_base(cr, rng, W, H, kGrass, 0.5);
      Rgb wc = rgb(66, 116, 170);
      if (d.var == 0) {  // open water, whole hex
        set(cr, wc);
        cairo_paint(cr);
      } else {  // lake shore on one side
        cairo_save(cr);
        // The shore lake shifts by variant. Variant 1 moves 14 px left and 6 up, variant 2 moves
        // 10 down, and variant 3 moves 14 right and 6 up.
        cairo_translate(cr, cx + (d.var - 2) * 14, cy + (d.var == 2 ? 10 : -6));
        cairo_scale(cr, 1.4, 1);
        disc(cr, 0, 0, 22);
        cairo_restore(cr);
        set(cr, rgb(196, 186, 130));
        cairo_set_line_width(cr, 4);
        // A 4 px sand stroke is drawn before the fill. The water then covers its inner half,
        // leaving a 2 px shore outside the lake.
        cairo_stroke_preserve(cr);
        set(cr, wc);
        cairo_fill(cr);
      }
      for (int i = 0; i < 8; ++i) {
        double x = rng.range(10, 70), y = rng.range(10, 54);
        line(cr, x - 4, y, x + 4, y);
        stroke_in(cr, rgb(150, 190, 230), 1, 0.5);
      }
      break;
    }
    case TRoad: {
      grass_base(cr, rng, W, H, kGrass, 0.6);
      // The variant (0..11) indexes kLinks. The first three pairs join opposite sides.
      band(cr, kLinks[d.var][0], kLinks[d.var][1], cx, cy, hw, hh, 7, rgb(196, 170, 120),
           rgb(140, 116, 80));
      break;
    }
    case TRiver: {
      grass_base(cr, rng, W, H, kGrass, 0.6);
      band(cr, kLinks[d.var][0], kLinks[d.var][1], cx, cy, hw, hh, 9, rgb(70, 126, 186),
           rgb(150, 140, 96));
      break;
    }
    case TTown:
      set(cr, rgb(168, 158, 140));
      cairo_paint(cr);
      // The street joins side var % 3 to its opposite side, so variants 0 and 3 run the same way.
      band(cr, d.var % 3, (d.var % 3) + 3, cx, cy, hw, hh, 6, rgb(190, 180, 160), rgb(130, 122, 110));
      // Variant 0 has 7 houses and variant 3 has 10.
      for (int i = 0; i < 7 + d.var; ++i) {
        static const Rgb roofs[4] = {rgb(170, 70, 50), rgb(120, 64, 52), rgb(96, 96, 110),
                                     rgb(150, 96, 60)};
        double x = rng.range(8, 62), y = rng.range(6, 48);
        house(cr, x, y, rng.range(8, 13), rng.range(7, 10), rgb(220, 210, 190), roofs[rng.pick(4)]);
      }
      break;
    case TFarm:
      grass_base(cr, rng, W, H, rgb(130, 160, 84), 0.7);
      // The lower 28 px is a crop field with furrows slanting down to the right.
      cairo_rectangle(cr, 0, 36, 80, 28);
      set(cr, rgb(206, 184, 100));
      cairo_fill(cr);
      for (double x = 0; x < 80; x += 5) {
        line(cr, x, 36, x + 8, 64);
        stroke_in(cr, rgb(170, 146, 80), 1);
      }
      house(cr, 22 + d.var * 6, 12, 16, 11, rgb(226, 214, 190), rgb(160, 70, 50));
      house(cr, 44 + d.var * 4, 16, 10, 8, rgb(200, 180, 150), rgb(110, 80, 60));
      break;
    case TSnow:
      set(cr, rgb(232, 236, 242));
      cairo_paint(cr);
      speckle(cr, rng, W, H, rgb(200, 208, 222), 40, 0.6, 2.0, 0.8);
      // Variant 0 has no pines, and variants 1 and 2 have 4 and 8.
      for (int i = 0; i < 4 * d.var; ++i)
        pine(cr, rng.range(6, 74), rng.range(8, 58), 5.5, rgb(50, 86, 66));
      break;
    case TMud:
      set(cr, rgb(128, 104, 72));
      cairo_paint(cr);
      speckle(cr, rng, W, H, rgb(96, 76, 52), 50, 0.8, 2.5, 0.7);
      // The blue-grey flecks grow from 6 to 12 with the variant.
      speckle(cr, rng, W, H, rgb(110, 130, 140), 6 + 6 * d.var, 1.5, 3.0, 0.6);
      break;
  }
  // gentle shading toward the hex edge
  gradient(cr, cairo_pattern_create_radial(cx, cy, 18, cx, cy, 44), {Rgb{0, 0, 0}, 0},
           {Rgb{0.03, 0.03, 0.03}, 0.16}, Lay::Paint);
  // The radial runs from 18 px to 44 px from the centre, past the hex corners at 40.5 px, so the
  // corners get the full shading.
  cairo_restore(cr);
}

// The 80×64 frame size matches draw_tile. The 96 frames cover frames 0..95 from tile_def.
void gen_hextiles() { gen_strip("userstuff/hextiles.PNG", 80, 64, 12, 96, draw_tile); }

// ---------------------------------------------------------------- hex grid

// The game draws alpha as all or nothing, so the grid is drawn aliased in a
// solid colour that reads as a thin dark seam on every tile.
const Rgb kGridInk = rgb(44, 60, 36);

// Round joins and caps keep the corners of aliased one-pixel lines free of gaps.
void grid_stroke(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  set(cr, kGridInk);
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// One repeat of the board grid: the even column's hex whole, with the top
// edge of the odd column's hex that sits half a row lower.
void gen_basehex() {
  Canvas c(122, 64, true);
  cairo_t* cr = c.cr;
  // The hex centred at (40, 31) spans x 0..80. The line from 80 to 120 at y 31 is the top edge of
  // the next column's hex.
  hex_path(cr, 40, 31, 40, 31);
  line(cr, 80, 31, 120, 31);
  grid_stroke(cr);
  c.save("grafix/basehex.PNG");
}

// The right-hand edge pieces of the grid, each an open polyline:
// - basehex2: right edge of the last (odd) window column, its two right-hand
//   edges;
// - basehex4: top corner piece, the lower right edge of the hex above the
//   window's last column (the part above the board edge is left empty);
// - basehex3: bottom corner piece, the right edges of the last column's
//   bottom hex, down to the edge of the board.
struct GridPiece {
  const char* path;
  int w, h;
  // points is how many of xy are used, from 2 to 3. Each piece is drawn as points − 1 connected
  // segments.
  int points;
  double xy[3][2];
};

const GridPiece kGridPieces[] = {
    {"grafix/basehex2.PNG", 84, 64, 3, {{62, 0}, {82, 31}, {62, 62}}},
    {"grafix/basehex4.PNG", 84, 64, 2, {{80, 30}, {60, 61}}},
    {"grafix/basehex3.PNG", 84, 29, 2, {{62, 0}, {82, 31}}},
};

void gen_grid_pieces() {
  for (const GridPiece& p : kGridPieces) {
    Canvas c(p.w, p.h, true);
    cairo_move_to(c.cr, p.xy[0][0], p.xy[0][1]);
    for (int i = 1; i < p.points; ++i) cairo_line_to(c.cr, p.xy[i][0], p.xy[i][1]);
    grid_stroke(c.cr);
    c.save(p.path);
  }
}

// Minimap grid cells: two map columns each, opaque.
void gen_minicell(int w, int h, const char* path) {
  // The false flag goes with these cells being the opaque ones described above. The background is
  // painted over the whole cell first.
  Canvas c(w, h, false);
  cairo_t* cr = c.cr;
  set(cr, rgb(40, 58, 40));
  cairo_paint(cr);
  // For w 40 and h 20, hw is 13.33 and hh is 10. The hex is then 26.7 wide, and its 3/4 is the 20
  // px column step.
  double hw = w / 3.0, hh = h / 2.0;  // column step w/2 = 3/4 of a hex width
  // The hex is moved 1 px right, so it spans about x 1..27.7 inside the cell.
  hex_path(cr, hw + 1, hh, hw, hh);
  fill_stroke(cr, rgb(52, 74, 50), rgb(86, 112, 80), 1);
  // This links the hex's right corner to x w+1, where the next cell's hex begins. It is the edge
  // between the other column's half-hexes above and below.
  line(cr, 2 * hw + 1, hh, w + 1, hh);
  cairo_stroke(cr);
  c.save(path);
}

}  // namespace

void gen_tiles() {
  gen_basehex();
  gen_minicell(40, 20, "grafix/mbasehex.PNG");
  gen_minicell(20, 10, "grafix/tbasehex.PNG");
  gen_grid_pieces();
  gen_hextiles();
}

}  // namespace artgen
