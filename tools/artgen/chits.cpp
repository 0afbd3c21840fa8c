// The chit strip, the strength numerals and the ground-marker strip.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace artgen {
namespace {

// -------------------------------------------------------------- chit codes

enum ChitClass { Empty, Skirm, Inf, Cav, Art, Special, HuntAll, HuntArt };

// The decoded form of a chit code. `strength` is the starting value printed at the bottom of the
// counter. `tag` is drawn top right. `band` is the strength-range label; it is empty for the
// classes that have no band, and then the numeral is centred.
struct ChitInfo {
  ChitClass cls;
  int strength;
  bool enemy;
  const char* tag;
  const char* band;
};

// Range tests run in ascending order, so each branch only sees codes above the previous bound.
// Player codes count strength up from a block base: code 12 gives Inf, 12 − 5 = 7, band "5-10".
// Enemy codes count down from a block ceiling: code 82 gives Inf, 95 − 82 = 13, band "10-15". Any
// code of 0 or less is the eraser. Everything above 94 falls to enemy skirmishers: 97 gives 100 −
// 97 = 3.
ChitInfo chit_info(int c) {
  // draw_chit checks for Empty before it reads any other field, so the empty strings here are
  // never drawn.
  if (c <= 0) return {Empty, 0, false, "", ""};
  if (c <= 5) return {Skirm, c, false, "SK", "1-5"};
  if (c <= 10) return {Inf, c - 5, false, "INF", "1-5"};
  if (c <= 15) return {Inf, c - 5, false, "INF", "5-10"};
  if (c <= 20) return {Inf, c - 5, false, "INF", "10-15"};
  if (c <= 25) return {Cav, c - 20, false, "CAV", "1-5"};
  if (c <= 30) return {Cav, c - 20, false, "CAV", "5-10"};
  if (c <= 35) return {Cav, c - 20, false, "CAV", "10-15"};
  if (c <= 40) return {Art, c - 35, false, "ART", "1-5"};
  // Codes 41..49 carry strengths 1..9 and have no band.
  if (c <= 49) return {Special, c - 40, false, "SPEC", ""};
  // From here on every code is enemy. Strengths fall within each block, so the first code is the
  // strongest: 50 → 5, 54 → 1.
  if (c <= 54) return {Art, 55 - c, true, "ART", "1-5"};
  if (c == 55) return {HuntAll, 5, true, "HALL", ""};
  if (c <= 59) return {HuntAll, 60 - c, true, "HALL", ""};
  if (c <= 64) return {HuntArt, 65 - c, true, "HART", ""};
  // Enemy cavalry mirrors the player's blocks in reverse: 65 → 15 down to 79 → 1, with the band
  // changing every five codes.
  if (c <= 69) return {Cav, 80 - c, true, "CAV", "10-15"};
  if (c <= 74) return {Cav, 80 - c, true, "CAV", "5-10"};
  if (c <= 79) return {Cav, 80 - c, true, "CAV", "1-5"};
  if (c <= 84) return {Inf, 95 - c, true, "INF", "10-15"};
  if (c <= 89) return {Inf, 95 - c, true, "INF", "5-10"};
  if (c <= 94) return {Inf, 95 - c, true, "INF", "1-5"};
  return {Skirm, 100 - c, true, "SK", "1-5"};
}

// The class symbol inside a NATO-style frame centred at (cx, cy): a box for
// the player's side, a diamond for the enemy's.
void unit_symbol(cairo_t* cr, double cx, double cy, double hw, double hh, ChitClass cls,
                 bool enemy, Rgb frame_fill, Rgb ink) {
  // frame
  if (enemy) {
    // The diamond reaches 4 px above and below and 3 px beyond the half-sizes, so it stands a
    // little larger than the player's box of the same hw and hh.
    cairo_move_to(cr, cx, cy - hh - 4);
    cairo_line_to(cr, cx + hw + 3, cy);
    cairo_line_to(cr, cx, cy + hh + 4);
    cairo_line_to(cr, cx - hw - 3, cy);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, cx - hw, cy - hh, 2 * hw, 2 * hh);
  }
  set(cr, frame_fill);
  // The frame path is kept after the fill and used twice: as the clip for the outline and every
  // symbol line, and as the outline itself. Since the outline is stroked after clipping to its own
  // path, only its inner half shows. The save here pairs with the restore at the end, which lifts
  // the clip.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set(cr, ink);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  // symbol box: inside the frame (for a diamond the inscribed rectangle)
  double sw = enemy ? hw * 0.62 : hw, sh = enemy ? hh * 0.66 : hh;
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  switch (cls) {
    case Inf:
      // Both diagonals of the symbol box are added to the path before a single stroke.
      line(cr, cx - sw, cy - sh, cx + sw, cy + sh);
      line(cr, cx - sw, cy + sh, cx + sw, cy - sh);
      cairo_stroke(cr);
      break;
    case Cav:
      // corner to corner of the frame; on a diamond it runs steeper than
      // the diamond's own edges so it cannot be taken for one
      if (enemy)
        line(cr, cx - hw * 0.45, cy + hh + 3, cx + hw * 0.45, cy - hh - 3);
      else
        line(cr, cx - sw, cy + sh, cx + sw, cy - sh);
      cairo_stroke(cr);
      break;
    case Art:
      // The dot radius is 0.55 of the smaller half-size: 4.95 for the player's box (min 9) and
      // about 3.27 for the diamond's box (min 5.94).
      disc(cr, cx, cy, std::min(sw, sh) * 0.55);
      cairo_fill(cr);
      break;
    case Skirm: {
      // a loose skirmish line: zigzag across the frame
      double x0 = cx - sw * 0.9, x1 = cx + sw * 0.9;
      // Seven points, i = 0..6, spread over 90% of the box width and alternating 0.45·sh below and
      // above centre. Even i sits below, so the line starts and ends low.
      int n = 6;
      for (int i = 0; i <= n; ++i) {
        double x = x0 + (x1 - x0) * i / n;
        double y = cy + ((i % 2) ? -sh * 0.45 : sh * 0.45);
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      // Round joins keep the sharp zigzag corners from growing long mitres.
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    }
    case Special:
      star(cr, cx, cy, std::min(sw, sh) * 0.95, std::min(sw, sh) * 0.4);
      cairo_fill(cr);
      break;
    case HuntAll:
    case HuntArt: {
      // Both hunter classes draw a ring with four ticks that start 3 px outside it and stop at
      // 0.35·r inside. Only HuntArt adds the filled centre dot.
      double r = std::min(sw, sh) * 0.78;
      cairo_set_line_width(cr, 1.5);
      disc(cr, cx, cy, r);
      cairo_stroke(cr);
      line(cr, cx - r - 3, cy, cx - r * 0.35, cy);
      line(cr, cx + r * 0.35, cy, cx + r + 3, cy);
      line(cr, cx, cy - r - 3, cx, cy - r * 0.35);
      line(cr, cx, cy + r * 0.35, cx, cy + r + 3);
      cairo_stroke(cr);
      if (cls == HuntArt) {
        disc(cr, cx, cy, r * 0.32);
        cairo_fill(cr);
      }
      break;
    }
    // Empty lands here, but draw_chit returns before calling with it.
    default:
      break;
  }
  // This also drops the line widths, joins and caps set above, together with the frame clip.
  cairo_restore(cr);
}

// Cells are 55×55, ten to a row, for codes 0..99, giving a 550×550 picture. gen_strip passes each
// cell index straight to draw_chit as the code.
void gen_chits() { gen_strip("userstuff/55x55chits.PNG", 55, 55, 10, 100, draw_chit); }

// --------------------------------------------------------- strength numbers

void gen_numerals(bool enemy, const char* path) {
  // There are 16 slots of 22 px. Slot 0 stays blank and numeral n is centred at 22n + 11, so 15
  // sits at x 341.
  Canvas c(352, 22, true);
  for (int n = 1; n <= 15; ++n) {
    cairo_t* cr = c.cr;
    double cx = 22 * n + 11, cy = 11;
    disc(cr, cx, cy, 9.8);
    fill_stroke(cr, enemy ? rgb(255, 236, 228) : rgb(236, 242, 255), enemy ? kEnemyDark : kFriendDark, 1.6);
    set(cr, enemy ? rgb(150, 20, 14) : rgb(18, 44, 140));
    std::string s = std::to_string(n);
    // Two-digit numbers use a smaller size to fit the same 9.8 px disc.
    font(cr, n >= 10 ? 10.5 : 12.5);
    text(cr, s, cx, cy + 0.5);
  }
  c.save(path);
}

// ------------------------------------------------------------------ ground

void token(cairo_t* cr, double cx, double cy, double r, Rgb fill, Rgb edge) {
  // octagonal marker token
  for (int i = 0; i < 8; ++i) {
    // Vertices start at π/8 and step π/4, which puts flat edges at the top, bottom and sides
    // instead of points.
    double a = kPi / 8 + i * kPi / 4;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 1.5, 1.5);
  set(cr, kInk, 0.35);
  // A 35%-ink fill of the octagon goes down first, under the face. new_path then clears the
  // preserved path so the octagon can be built again.
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double a = kPi / 8 + i * kPi / 4;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  // The face shades vertically from 1.2 of the fill at the top to 0.85 at the bottom. FillKeep
  // leaves the path for the edge stroke.
  gradient(cr, cairo_pattern_create_linear(cx, cy - r, cx, cy + r), shade(fill, 1.2), shade(fill, 0.85),
           Lay::FillKeep);
  stroke_in(cr, edge, 1.6);
}

void rock(cairo_t* cr, double x, double y, double r, Rng& rng) {
  // The seven vertices are at even angles, each at a random 0.75..1.1 of r, with y squashed to 0.8
  // so rocks sit wider than tall. The caller's rng advances once per vertex, so later random draws
  // depend on how many rocks came before.
  int n = 7;
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n;
    double rr = r * rng.range(0.75, 1.1);
    if (i == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * 0.8 * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * 0.8 * std::sin(a));
  }
  cairo_close_path(cr);
  // The gradient runs light at the top left to dark at the bottom right.
  gradient(cr, cairo_pattern_create_linear(x - r, y - r, x + r, y + r), Rgb{0.70, 0.68, 0.64},
           Rgb{0.36, 0.34, 0.32}, Lay::FillKeep);
  stroke_in(cr, rgb(50, 48, 44), 0.9);
}

// Ground pictures 14..95: features laid over the hex tile.  Each kind comes
// in several variants.
enum Feature { FTree, FPines, FBush, FHouse, FFarm, FChurch, FMill, FCamp, FRocks, FCrater,
               FHedge, FWall, FFence, FHay, FCrops, FPond, FGraves, FRuin, FWell, FWagon,
               FFlowers };
// This must equal the number of Feature enumerators, because draw_feature takes the kind as an
// index modulo this count.
constexpr int kFeatureCount = 21;

// Codes 14..95 give idx 0..81. The kind is idx mod 21 and the variant is idx div 21, so the kinds
// repeat in passes: g = 50 → idx 36 → FPond, variant 1. The last pass stops at idx 81 = FWell
// variant 3, so FWagon and FFlowers only reach variant 2.
void draw_feature(cairo_t* cr, int g) {
  int idx = g - 14;
  Feature f = static_cast<Feature>(idx % kFeatureCount);
  int var = idx / kFeatureCount;  // 0..3
  // Seeding from g alone makes each picture come out the same on every run, while codes next to
  // each other differ.
  Rng rng(static_cast<std::uint32_t>(g * 104729 + 3));
  const double cx = 27.5, cy = 27.5;
  switch (f) {
    case FTree:
      // Draws var + 1 trees. The first stands at the centre. Radius 12 is used only for variant 0;
      // otherwise every tree is 8.
      for (int i = 0; i <= var; ++i)
        tree(cr, cx + (i == 0 ? 0 : rng.range(-14, 14)), cy + (i == 0 ? 0 : rng.range(-14, 14)),
             var ? 8 : 12, mix(rgb(46, 110, 40), rgb(96, 140, 46), rng.uni()));
      break;
    case FPines:
      for (int i = 0; i < 2 + var; ++i)
        pine(cr, rng.range(12, 43), rng.range(14, 40), rng.range(7, 10),
             mix(rgb(24, 74, 40), rgb(50, 100, 56), rng.uni()));
      break;
    case FBush:
      for (int i = 0; i < 5 + 2 * var; ++i)
        tree(cr, rng.range(10, 45), rng.range(10, 45), rng.range(3, 5),
             mix(rgb(70, 116, 50), rgb(110, 140, 60), rng.uni()));
      break;
    case FHouse: {
      static const Rgb roofs[4] = {rgb(176, 66, 46), rgb(104, 104, 120), rgb(150, 100, 56),
                                   rgb(126, 60, 50)};
      house(cr, 14, 16, 27, 20, rgb(228, 218, 196), roofs[var]);
      // Variants 2 and 3 add a second house roofed with the next colour, wrapping at four: variant
      // 3 takes roofs[0].
      if (var >= 2) house(cr, 8, 38, 14, 10, rgb(210, 196, 170), roofs[(var + 1) % 4]);
      break;
    }
    case FFarm:
      house(cr, 8, 10, 22, 15, rgb(228, 216, 190), rgb(168, 70, 50));
      house(cr, 30, 26, 18, 20, rgb(170, 120, 80), rgb(110, 70, 50));
      // Odd variants add a filled disc at (14, 40).
      if (var % 2) {
        disc(cr, 14, 40, 5);
        set(cr, rgb(214, 190, 90));
        cairo_fill(cr);
      }
      break;
    case FChurch:
      house(cr, 12, 18, 30, 16, rgb(230, 226, 214), rgb(90, 96, 110));
      cairo_rectangle(cr, 38, 14, 10, 10);
      set(cr, rgb(200, 196, 186));
      cairo_fill(cr);
      line(cr, 43, 6, 43, 14);
      line(cr, 39.5, 9, 46.5, 9);
      stroke_in(cr, rgb(60, 60, 64), 1.6);
      break;
    case FMill: {
      disc(cr, cx, cy + 4, 8);
      fill_stroke(cr, rgb(220, 210, 190), rgb(110, 100, 86), 1);
      // Each variant step turns all four sails by 0.3 rad. Each sail is a 17×5 bar starting 2 px
      // from the hub, drawn in its own rotated frame that is restored afterwards.
      double a0 = var * 0.3;
      for (int i = 0; i < 4; ++i) {
        double a = a0 + i * kPi / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 4);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, 2, -2.5, 17, 5);
        set(cr, rgb(130, 96, 60));
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    }
    case FCamp:
      // Tents sit on a grid three wide, 14 px apart, with rows 16 px apart, each jittered by up to
      // ±2. Variant 3 gives five tents, two of them on the second row.
      for (int i = 0; i < 2 + var; ++i) {
        double x = 10 + (i % 3) * 14 + rng.range(-2, 2), y = 14 + (i / 3) * 16 + rng.range(-2, 2);
        cairo_move_to(cr, x, y + 12);
        cairo_line_to(cr, x + 6, y);
        cairo_line_to(cr, x + 12, y + 12);
        cairo_close_path(cr);
        fill_stroke(cr, rgb(226, 218, 190), rgb(120, 110, 90), 1);
      }
      disc(cr, 40, 42, 3);
      set(cr, rgb(240, 130, 40));
      cairo_fill(cr);
      break;
    case FRocks:
      for (int i = 0; i < 3 + var; ++i) rock(cr, rng.range(12, 43), rng.range(14, 42), rng.range(4, 8), rng);
      break;
    case FCrater:
      for (int i = 0; i <= var; ++i) {
        // The first crater is centred with radius 11; the others are random with radius 6. Each is
        // a 90% rim disc of r + 2, then the pit, then a darker disc offset up and left.
        double x = i ? rng.range(12, 43) : cx, y = i ? rng.range(12, 43) : cy;
        double r = i ? 6 : 11;
        disc(cr, x, y, r + 2);
        set(cr, rgb(120, 96, 64), 0.9);
        cairo_fill(cr);
        disc(cr, x, y, r);
        set(cr, rgb(72, 56, 40));
        cairo_fill(cr);
        disc(cr, x - r * 0.2, y - r * 0.2, r * 0.5);
        set(cr, rgb(52, 40, 30));
        cairo_fill(cr);
      }
      break;
    case FHedge: {
      // The angles are 0, π/4, π/2 and 3π/4. Nine bushes 5 px apart span ±20 px through the
      // centre.
      double a = var * kPi / 4;
      for (int i = -4; i <= 4; ++i)
        tree(cr, cx + i * 5 * std::cos(a), cy + i * 5 * std::sin(a), 4, rgb(58, 104, 44));
      break;
    }
    case FWall: {
      // The ten 4.5-wide blocks run from −25 to 24.5 along the rotated axis. The 0.2 offset means
      // the four angles are 0.2 rad plus multiples of π/4.
      double a = var * kPi / 4 + 0.2;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a);
      for (int i = -5; i < 5; ++i) {
        cairo_rectangle(cr, i * 5, -3, 4.5, 6);
        fill_stroke(cr, rgb(160, 154, 144), rgb(90, 86, 80), 0.7);
      }
      cairo_restore(cr);
      break;
    }
    case FFence: {
      double a = var * kPi / 4 - 0.3;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a);
      set(cr, rgb(130, 90, 50));
      cairo_set_line_width(cr, 1.4);
      line(cr, -24, -2, 24, -2);
      line(cr, -24, 2, 24, 2);
      cairo_stroke(cr);
      // Posts every 6 px from −24 to 24 make nine posts on the two rails.
      for (int i = -24; i <= 24; i += 6) {
        disc(cr, i, 0, 1.8);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      break;
    }
    case FHay:
      for (int i = 0; i < 3 + var; ++i) {
        double x = rng.range(12, 43), y = rng.range(12, 43);
        disc(cr, x, y, 5);
        fill_stroke(cr, rgb(222, 190, 90), rgb(160, 130, 50), 1);
        // The inner ring is stroked with the colour and width that fill_stroke just left set.
        disc(cr, x, y, 2);
        cairo_stroke(cr);
      }
      break;
    case FCrops: {
      static const Rgb cc[4] = {rgb(220, 196, 96), rgb(160, 186, 80), rgb(200, 150, 80),
                                rgb(230, 210, 120)};
      rounded(cr, 8, 10, 39, 35, 3);
      set(cr, cc[var]);
      cairo_fill(cr);
      // Rows fall at x = 11, 15, …, 43, nine in all, each stroked separately in a 0.7 shade.
      for (double x = 11; x < 46; x += 4) {
        line(cr, x, 12, x, 43);
        stroke_in(cr, shade(cc[var], 0.7), 1.2);
      }
      break;
    }
    case FPond:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The scale applies only while the disc path is built, so the path stays elliptical after
      // restore, and the 3 px stroke is drawn unscaled. Variant 0 is 1.3 times wider than tall;
      // variant 3 is a circle. The sand rim is stroked first and the water fill covers its inner
      // half.
      cairo_scale(cr, 1.3 - 0.1 * var, 1.0);
      disc(cr, 0, 0, 13);
      cairo_restore(cr);
      set(cr, rgb(170, 160, 110));
      cairo_set_line_width(cr, 3);
      cairo_stroke_preserve(cr);
      set(cr, rgb(70, 122, 176));
      cairo_fill(cr);
      break;
    case FGraves:
      for (int i = 0; i < 4 + var; ++i) {
        // Three crosses per row, 12 px apart and rows 14 px apart. Variant 3 gives seven crosses
        // over three rows.
        double x = 12 + (i % 3) * 12, y = 14 + (i / 3) * 14;
        set(cr, rgb(230, 230, 226));
        cairo_set_line_width(cr, 2);
        line(cr, x, y - 5, x, y + 5);
        line(cr, x - 3.5, y - 2, x + 3.5, y - 2);
        cairo_stroke(cr);
      }
      break;
    case FRuin:
      set(cr, rgb(150, 140, 126));
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, 12, 22);
      cairo_line_to(cr, 12, 42);
      // Each variant step lengthens the bottom wall by 2 px.
      cairo_line_to(cr, 34 + var * 2, 42);
      cairo_stroke(cr);
      cairo_move_to(cr, 26, 14);
      cairo_line_to(cr, 42, 14);
      cairo_line_to(cr, 42, 30);
      cairo_stroke(cr);
      // The rubble comes from the same seeded rng, so each code's rubble stays fixed.
      for (int i = 0; i < 6; ++i) rock(cr, rng.range(14, 40), rng.range(16, 40), 2.2, rng);
      break;
    case FWell:
      disc(cr, cx, cy, 8);
      set(cr, rgb(160, 150, 136));
      cairo_fill(cr);
      disc(cr, cx, cy, 5);
      set(cr, rgb(40, 70, 110));
      cairo_fill(cr);
      // Any non-zero variant adds a small house in the lower right.
      if (var) house(cr, 34, 34, 12, 9, rgb(220, 210, 190), rgb(150, 90, 60));
      break;
    case FWagon:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The turn is var·0.6 − 0.6: −0.6, 0, 0.6 or 1.2 rad.
      cairo_rotate(cr, var * 0.6 - 0.6);
      cairo_rectangle(cr, -12, -6, 24, 12);
      set(cr, rgb(150, 110, 70));
      cairo_fill(cr);
      rounded(cr, -11, -7, 22, 14, 5);
      set(cr, rgb(236, 230, 210));
      cairo_fill(cr);
      set(cr, rgb(70, 50, 30));
      for (int i = -1; i <= 1; i += 2)
        for (int j = -1; j <= 1; j += 2) {
          // The four 4×2 wheels are centred at (±9, ±8) in the wagon's rotated frame.
          cairo_rectangle(cr, i * 9 - 2, j * 8 - 1, 4, 2);
          cairo_fill(cr);
        }
      cairo_restore(cr);
      break;
    case FFlowers: {
      static const Rgb fc[4] = {rgb(240, 60, 60), rgb(250, 220, 60), rgb(240, 240, 250),
                                rgb(180, 90, 220)};
      for (int i = 0; i < 30; ++i) {
        disc(cr, rng.range(8, 47), rng.range(8, 47), 1.6);
        set(cr, fc[(var + i) % 4]);
        cairo_fill(cr);
      }
      break;
    }
  }
}

// The layout is the same as the chit strip; draw_ground receives cell indices 0..99 as ground
// codes.
void gen_ground() { gen_strip("userstuff/55x55ground.PNG", 55, 55, 10, 100, draw_ground); }

}  // namespace

void draw_chit(cairo_t* cr, int code) {
  ChitInfo ci = chit_info(code);
  if (ci.cls == Empty) {
    // the palette's eraser cell
    rounded(cr, 2.5, 2.5, 50, 50, 5);
    set(cr, rgb(214, 212, 204));
    cairo_fill_preserve(cr);
    double dash[] = {3, 2};
    // The dash is cleared right after this one stroke, so it never carries into the text or later
    // drawing on the context.
    cairo_set_dash(cr, dash, 2, 0);
    stroke_in(cr, rgb(90, 90, 90), 1.2);
    cairo_set_dash(cr, nullptr, 0, 0);
    set(cr, rgb(60, 60, 60));
    font(cr, 9);
    text(cr, "EMPTY", 27.5, 22);
    font(cr, 7, false);
    text(cr, "clears hex", 27.5, 34);
    return;
  }
  Rgb base = ci.enemy ? kEnemy : kFriend;
  Rgb light = ci.enemy ? kEnemyLight : kFriendLight;
  Rgb dark = ci.enemy ? kEnemyDark : kFriendDark;
  // counter body
  rounded(cr, 1.5, 1.5, 52, 52, 5);
  // The body shades from the light tone at the top left to 80% of the base colour at the bottom
  // right, across the 55 px diagonal.
  gradient(cr, cairo_pattern_create_linear(0, 0, 55, 55), light,
           Rgb{base.r * 0.8, base.g * 0.8, base.b * 0.8}, Lay::FillKeep);
  stroke_in(cr, dark, 2);
  rounded(cr, 3.5, 3.5, 48, 48, 3.5);
  // A faint 35% white ring sits 2 px inside the dark border.
  stroke_in(cr, kWhite, 1, 0.35);
  // class tag, top right (the live strength numeral sits top left)
  font(cr, 8);
  set(cr, kWhite);
  text(cr, ci.tag, 51, 10, Right);
  // NATO frame with the class symbol
  Rgb ff = ci.enemy ? rgb(255, 214, 206) : rgb(206, 224, 255);
  // The frame centre (27.5, 29) and half-size 15×9 are also what the shrunken diamond box in
  // unit_symbol is measured from.
  unit_symbol(cr, 27.5, 29, 15, 9, ci.cls, ci.enemy, ff, kInk);
  // initial strength, bottom centre; strength band at the sides
  font(cr, 11);
  // When the band is not empty, the numeral moves left to x 21 and shares the bottom row with the
  // band text, right-aligned at 52. Special, HuntAll and HuntArt have empty bands, so their
  // numeral is centred.
  text_halo(cr, std::to_string(ci.strength), ci.band[0] ? 21 : 27.5, 47, kWhite, dark);
  if (ci.band[0]) {
    font(cr, 6, true);
    set(cr, kWhite);
    text(cr, ci.band, 52, 48, Right);
  }
}

// Dispatch on the ground code: 0 is the eraser, 1..9 numbered tokens, 10 and 11 posture tokens, 12
// and 13 flags, 96 fast ground, 97 and up obstacles. The remaining 14..95 fall through to
// draw_feature. Every other branch returns, so each cell gets exactly one picture.
void draw_ground(cairo_t* cr, int g) {
  const double cx = 27.5, cy = 27.5;
  if (g == 0) {
    rounded(cr, 2.5, 2.5, 50, 50, 5);
    set(cr, rgb(210, 200, 176));
    cairo_fill_preserve(cr);
    double dash[] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_in(cr, rgb(100, 90, 70), 1.2);
    cairo_set_dash(cr, nullptr, 0, 0);
    set(cr, rgb(70, 60, 40));
    font(cr, 9);
    text(cr, "NONE", cx, 22);
    font(cr, 7, false);
    text(cr, "clears ground", cx, 34);
    return;
  }
  if (g >= 1 && g <= 9) {
    // This is indexed directly by g. Entry 0 is never read, because this branch only sees 1..9.
    static const char* calls[10] = {"",        "SK",      "INF1-5",  "INF5-10", "INF10-15",
                                    "CAV1-5",  "CAV5-10", "CAV10-15", "HUNTART", "HUNTALL"};
    token(cr, cx, cy, 24, rgb(236, 196, 72), rgb(110, 76, 10));
    set(cr, rgb(70, 44, 6));
    font(cr, 7);
    text(cr, "CP", cx, 11);
    font(cr, 17);
    text(cr, std::to_string(g), cx, 25);
    // The label shrinks from size 8 until it fits 38 px across the token.
    text_fit(cr, calls[g], cx, 41, 38, 8);
    return;
  }
  if (g == 10) {  // aggressive posture
    token(cr, cx, cy, 24, rgb(214, 72, 44), rgb(96, 20, 8));
    set(cr, kWhite);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // The two chevrons are 8 px apart; each is stroked separately.
    for (int i = 0; i < 2; ++i) {
      double y = 20 + i * 8;
      cairo_move_to(cr, cx - 10, y + 6);
      cairo_line_to(cr, cx, y - 3);
      cairo_line_to(cr, cx + 10, y + 6);
      cairo_stroke(cr);
    }
    font(cr, 8.5);
    text(cr, "AGGR", cx, 42);
    return;
  }
  if (g == 11) {  // defensive posture: a shield
    token(cr, cx, cy, 24, rgb(74, 110, 160), rgb(16, 32, 70));
    cairo_move_to(cr, cx - 10, 13);
    cairo_line_to(cr, cx + 10, 13);
    cairo_line_to(cr, cx + 10, 24);
    cairo_curve_to(cr, cx + 10, 31, cx + 4, 35, cx, 37);
    cairo_curve_to(cr, cx - 4, 35, cx - 10, 31, cx - 10, 24);
    cairo_close_path(cr);
    set(cr, kWhite);
    cairo_fill(cr);
    font(cr, 8.5);
    text(cr, "DEF", cx, 43);
    return;
  }
  if (g == 12 || g == 13) {
    // Code 12 takes the player's colours and 13 the enemy's, in both the flag and the halo.
    flag_pic(cr, 14, 9, 28, 18, g == 12 ? kFriend : kEnemy, true);
    font(cr, 7.5);
    text_halo(cr, g == 12 ? "YOURS" : "ENEMY", cx + 6, 36, kWhite, g == 12 ? kFriendDark : kEnemyDark,
              Center, 2.5);
    return;
  }
  if (g == 96) {  // fast ground
    rounded(cr, 4, 10, 47, 35, 6);
    fill_stroke(cr, rgb(226, 206, 120), rgb(140, 110, 40), 1.2, 0.85);
    set(cr, rgb(120, 80, 10));
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
      double x = 12 + i * 10;
      cairo_move_to(cr, x, 15);
      cairo_line_to(cr, x + 7, 23);
      cairo_line_to(cr, x, 31);
      cairo_stroke(cr);
    }
    font(cr, 8);
    text(cr, "FAST", cx, 39);
    return;
  }
  if (g >= 97) {  // obstacles: hazard-striped base with the obstacle on it
    // Code 97 draws rocks, 98 crossed stakes, and any higher code logs. The seed g·31 fixes the
    // rock layout per code.
    Rng rng(static_cast<std::uint32_t>(g * 31));
    // hazard-striped ring round the hex square, the tile showing inside
    cairo_save(cr);
    rounded(cr, 2, 2, 51, 51, 6);
    rounded(cr, 6, 6, 43, 43, 4);
    // With the even-odd rule, the two nested rounded paths clip to the 4 px band between them. The
    // inner 43×43 square is left untouched.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    set(cr, rgb(240, 200, 40));
    cairo_paint(cr);
    // The lines start at x −54..63 along the top and slant 55 px across, so the stripes cover the
    // whole square.
    for (int i = -6; i < 8; ++i) line(cr, i * 9, 0, i * 9 + 55, 55);
    stroke_in(cr, rgb(40, 30, 10), 3.5);
    cairo_restore(cr);
    if (g == 97) {
      for (int i = 0; i < 5; ++i) rock(cr, rng.range(12, 43), rng.range(12, 38), rng.range(6, 9), rng);
    } else if (g == 98) {  // abatis: crossed stakes
      set(cr, rgb(100, 66, 36));
      cairo_set_line_width(cr, 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0; i < 4; ++i) {
        double x = 11 + i * 11;
        line(cr, x - 5, 34, x + 5, 14);
        line(cr, x + 5, 34, x - 5, 14);
      }
      cairo_stroke(cr);
      // The cap goes back to butt for the drawing that follows.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    } else {  // felled logs
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, 16 + i * 9);
        cairo_rotate(cr, (i - 1) * 0.25);
        rounded(cr, -20, -3.5, 40, 7, 3.5);
        fill_stroke(cr, rgb(130, 88, 50), rgb(70, 46, 24), 1);
        cairo_restore(cr);
      }
    }
    font(cr, 8);
    text_halo(cr, "OBSTACLE", cx, 46, kWhite, rgb(90, 20, 10), Center, 2.5);
    return;
  }
  draw_feature(cr, g);
}

// All four pictures go through Canvas::save, so each one adds to pictures_written.
void gen_chit_and_ground_strips() {
  gen_chits();
  gen_numerals(false, "grafix/1to15.PNG");
  gen_numerals(true, "grafix/1to15enemy.PNG");
  gen_ground();
}

}  // namespace artgen
