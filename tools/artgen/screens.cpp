// Full screens and backdrops over the board, and the marks, tags and
// notices laid over hexes.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

// ------------------------------------------------------------ small marks

void gen_side_marker(bool enemy, const char* path) {
  // The enemy marker is a red diamond touching the edges of the 10-pixel square. The friendly
  // marker is a blue rectangle inset 1 pixel.
  Canvas c(10, 10, true);
  cairo_t* cr = c.cr;
  if (enemy) {
    cairo_move_to(cr, 5, 0.5);
    cairo_line_to(cr, 9.5, 5);
    cairo_line_to(cr, 5, 9.5);
    cairo_line_to(cr, 0.5, 5);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, 1, 1.5, 8, 7);
  }
  fill_stroke(cr, enemy ? rgb(236, 60, 44) : rgb(70, 130, 240),
              enemy ? rgb(90, 10, 4) : rgb(10, 30, 90), 1);
  c.save(path);
}

void gen_small_flag(bool enemy, const char* path) {
  Canvas c(8, 10, true);
  cairo_t* cr = c.cr;
  // A pale pole at x 1 runs the full height, with a 6 x 5 cloth at its top.
  line(cr, 1, 0.5, 1, 10);
  stroke_in(cr, rgb(240, 230, 200), 1.4);
  cairo_rectangle(cr, 1.6, 0.6, 6, 5);
  fill_stroke(cr, enemy ? rgb(240, 50, 36) : rgb(60, 130, 250), kWhite, 0.8, 1.0, 0.9);
  c.save(path);
}

void gen_window_outline(int w, int h, double lw, const char* path) {
  Canvas c(w, h, true);
  cairo_t* cr = c.cr;
  // The rectangle is inset by lw / 2 + 0.5, so the lw-wide yellow line stays inside the picture.
  // With w 326 and lw 2, the rectangle runs from 1.5 to 324.5 and the yellow covers 0.5 to 325.5.
  cairo_rectangle(cr, lw / 2 + 0.5, lw / 2 + 0.5, w - lw - 1, h - lw - 1);
  // A wider, translucent dark line goes under the yellow one, so the yellow outline stands out on
  // light and dark ground alike.
  stroke_in(cr, kInk, lw + 2, 0.6);
  cairo_rectangle(cr, lw / 2 + 0.5, lw / 2 + 0.5, w - lw - 1, h - lw - 1);
  stroke_in(cr, rgb(255, 230, 60), lw);
  c.save(path);
}

void gen_dot(int size, Rgb col, const char* path) {
  Canvas c(size, size, true);
  cairo_t* cr = c.cr;
  // A darker disc of nearly full radius is drawn first, then a coloured disc 0.8 pixels smaller,
  // which leaves a dark rim. For size 6 the radii are 2.7 and 1.9.
  disc(cr, size / 2.0, size / 2.0, size / 2.0 - 0.3);
  set(cr, shade(col, 0.45));
  cairo_fill(cr);
  disc(cr, size / 2.0, size / 2.0, size / 2.0 - 1.1);
  set(cr, col);
  cairo_fill(cr);
  c.save(path);
}

// Marks laid over a whole 55 x 55 hex square.
void gen_shooter_mark(int size, const char* path) {
  Canvas c(size, size, true);
  cairo_t* cr = c.cr;
  // k is the length of each bracket arm: 15.4 pixels for size 55. The line width is 3 when size is
  // over 30, otherwise 2.
  double s = size, k = s * 0.28, lw = size > 30 ? 3 : 2;
  // yellow corner brackets: this chit is the chosen shooter
  set(cr, kInk, 0.5);
  cairo_set_line_width(cr, lw + 2);
  auto brackets = [&] {
    // The inset m keeps the brackets' stroke within the picture.
    double m = lw / 2 + 1;
    cairo_move_to(cr, m, m + k); cairo_line_to(cr, m, m); cairo_line_to(cr, m + k, m);
    cairo_move_to(cr, s - m - k, m); cairo_line_to(cr, s - m, m); cairo_line_to(cr, s - m, m + k);
    cairo_move_to(cr, s - m, s - m - k); cairo_line_to(cr, s - m, s - m); cairo_line_to(cr, s - m - k, s - m);
    cairo_move_to(cr, m + k, s - m); cairo_line_to(cr, m, s - m); cairo_line_to(cr, m, s - m - k);
  };
  // The bracket path is stroked twice: first a half-opaque ink band 2 pixels wider, then yellow
  // over it.
  brackets();
  cairo_stroke(cr);
  brackets();
  stroke_in(cr, rgb(255, 220, 40), lw);
  // Only the large mark gets the "FIRE" label; the 20-pixel version shows brackets alone.
  if (size > 30) {
    font(cr, 8);
    text_halo(cr, "FIRE", s / 2, s - 10, rgb(255, 220, 40), kInk);
  }
  c.save(path);
}


void gen_target_mark(int size, const char* path) {
  Canvas c(size, size, true);
  double s = size;
  // The crosshair radius is 0.3 of the size: 16.5 for 55 and 6 for 20. It uses a thinner line for
  // the small mark.
  crosshair(c.cr, s / 2, s / 2, s * 0.3, size > 30 ? 2.2 : 1.4, rgb(230, 30, 20));
  c.save(path);
}

// Hover panel: the computer chit that has this one under fire, and the
// chit under fire.
void gen_hover_mark(bool attacker, const char* path) {
  Canvas c(55, 55, true);
  cairo_t* cr = c.cr;
  // The attacker gets an orange frame with a "FIRING" banner along the top. The target gets a
  // crosshair with an "UNDER FIRE" banner along the bottom.
  if (attacker) {
    rounded(cr, 1.5, 1.5, 52, 52, 5);
    stroke_in(cr, rgb(255, 80, 40), 3);
    rounded(cr, 8, 1, 39, 12, 3);
    set(cr, rgb(200, 30, 20), 0.92);
    cairo_fill(cr);
    font(cr, 8);
    set(cr, kWhite);
    text(cr, "FIRING", 27.5, 7);
  } else {
    crosshair(cr, 27.5, 27.5, 16, 2.2, rgb(255, 60, 30));
    rounded(cr, 4, 42, 47, 12, 3);
    set(cr, rgb(200, 30, 20), 0.92);
    cairo_fill(cr);
    font(cr, 7.5);
    set(cr, kWhite);
    text(cr, "UNDER FIRE", 27.5, 48);
  }
  c.save(path);
}

void gen_tag(const char* l1, const char* l2, Rgb col, const char* path) {
  Canvas c(55, 55, true);
  cairo_t* cr = c.cr;
  // A two-line tag is a box from y 14 to 41; a single-line tag is a box from y 19 to 36. Both are
  // centred near 27.5, the middle of the 55-pixel square.
  double y0 = l2 ? 14 : 19;
  double hgt = l2 ? 27 : 17;
  rounded(cr, 1.5, y0, 52, hgt, 4);
  fill_stroke(cr, col, kWhite, 1.5, 0.92);
  font(cr, 9);
  if (l2) {
    text_fit(cr, l1, 27.5, y0 + 8, 48, 9);
    text_fit(cr, l2, 27.5, y0 + 19, 48, 9);
  } else {
    // A single line may be drawn up to size 11, where two lines are limited to 9.
    text_fit(cr, l1, 27.5, y0 + hgt / 2, 48, 11);
  }
  c.save(path);
}

// ------------------------------------------------------------ battle marks

void gen_fire() {
  Canvas c(35, 35, true);
  cairo_t* cr = c.cr;
  // The fixed seed makes the jitter, and so the flame, the same on every run.
  Rng rng(99);
  // burst of flame
  for (int layer = 0; layer < 3; ++layer) {
    static const Rgb cols[3] = {rgb(200, 40, 10), rgb(250, 140, 20), rgb(255, 236, 120)};
    // The three layers have radii 16, 11 and 6. They are filled red, orange and then yellow, so
    // each smaller, lighter layer lies over the one before.
    double r = 16 - layer * 5;
    int n = 11;
    for (int i = 0; i < 2 * n; ++i) {
      double a = -kPi / 2 + i * kPi / n;
      // Each layer has 22 vertices, starting at the top. Even vertices are spike tips at a random
      // 0.85 to 1.05 of r, and odd vertices are notches at 0.55 of r.
      double rr = (i % 2) ? r * 0.55 : r * rng.range(0.85, 1.05);
      double x = 17.5 + rr * std::cos(a), y = 18 + rr * std::sin(a);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    set(cr, cols[layer], 0.95);
    cairo_fill(cr);
  }
  c.save("userstuff/fire.PNG");
}

void gen_bones() {
  Canvas c(27, 30, true);
  cairo_t* cr = c.cr;
  // Two passes over the same shapes. The first pass draws them wider and larger in ink at 0.7
  // opacity, as an outline. The second draws the bone colour over it, and the eye sockets go on
  // last.
  for (int pass = 0; pass < 2; ++pass) {
    set(cr, pass ? rgb(246, 244, 232) : kInk, pass ? 1.0 : 0.7);
    double lw = pass ? 3.2 : 5.2;
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, 4, 16, 23, 28);
    line(cr, 23, 16, 4, 28);
    cairo_stroke(cr);
    // skull
    disc(cr, 13.5, 8, pass ? 6.5 : 7.5);
    cairo_fill(cr);
    cairo_rectangle(cr, 10, 11, 7, pass ? 4 : 5);
    cairo_fill(cr);
  }
  set(cr, kInk);
  disc(cr, 11, 8, 1.6);
  disc(cr, 16, 8, 1.6);
  cairo_fill(cr);
  c.save("grafix/xbones.PNG");
}

void gen_stone() {
  Canvas c(27, 30, true);
  cairo_t* cr = c.cr;
  // a headstone: the chit fell in melee
  cairo_move_to(cr, 4, 28);
  cairo_line_to(cr, 4, 11);
  // With y pointing down, the arc from pi to 2 pi passes over the top, which rounds the
  // headstone's crown between x 4 and 23.
  cairo_arc(cr, 13.5, 11, 9.5, kPi, 2 * kPi);
  cairo_line_to(cr, 23, 28);
  cairo_close_path(cr);
  gradient(cr, cairo_pattern_create_linear(4, 0, 23, 30), Rgb{0.80, 0.80, 0.78}, Rgb{0.48, 0.48, 0.46},
           Lay::FillKeep);
  stroke_in(cr, rgb(40, 40, 40), 1.2);
  set(cr, rgb(50, 50, 50));
  cairo_set_line_width(cr, 1.6);
  line(cr, 13.5, 8, 13.5, 19);
  line(cr, 9.5, 11.5, 17.5, 11.5);
  cairo_stroke(cr);
  c.save("grafix/stone.PNG");
}

void gen_trench() {
  Canvas c(55, 55, true);
  cairo_t* cr = c.cr;
  // an earthwork ring around the hex square, open at the top
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Zigzags down the left side (x alternating 4 and 8), along the bottom and up the right side,
  // ending at y 11.5. No segment crosses the top.
  auto path = [&] {
    cairo_move_to(cr, 4, 14);
    // i 0 gives (4, 18) and i 1 gives (8, 22.5). The x steps in and out by 4 while y falls 4.5 per
    // step.
    for (int i = 0; i < 8; ++i) cairo_line_to(cr, 4 + (i % 2) * 4, 18 + i * 4.5);
    cairo_line_to(cr, 8, 51);
    for (int i = 0; i < 9; ++i) cairo_line_to(cr, 12 + i * 4.5, 51 - (i % 2) * 4);
    cairo_line_to(cr, 51, 47);
    for (int i = 0; i < 8; ++i) cairo_line_to(cr, 51 - (i % 2) * 4, 43 - i * 4.5);
  };
  // Stroked twice along the same path: a 6-pixel dark band, then a 3-pixel lighter line over it.
  path();
  stroke_in(cr, rgb(70, 46, 24), 6);
  path();
  stroke_in(cr, rgb(160, 120, 70), 3);
  c.save("userstuff/trench.PNG");
}

// ----------------------------------------------------------- full screens

// A shared framed backdrop for the big overlays of the board area.
void sheet(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, Rgb edge) {
  // The gradient covers the whole canvas. A 3-pixel outer frame goes over it, with a 1-pixel
  // half-opaque inner frame 4 pixels inside.
  gradient(cr, cairo_pattern_create_linear(0, 0, 0, h), top, bottom, Lay::Paint);
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
  stroke_in(cr, edge, 3);
  cairo_rectangle(cr, 5.5, 5.5, w - 11, h - 11);
  stroke_in(cr, edge, 1, 0.5);
}

void gen_reported() {
  // Drawn at (22, 20); the report's texts are white.
  Canvas c(980, 682, false);
  cairo_t* cr = c.cr;
  sheet(cr, 980, 682, rgb(34, 44, 60), rgb(22, 28, 40), rgb(140, 150, 170));
  // panels behind the text blocks (screen coordinates minus (22, 20))
  auto box = [&](double x, double y, double w, double h, Rgb col) {
    rounded(cr, x, y, w, h, 6);
    fill_stroke(cr, col, rgb(120, 130, 150), 1, 0.55, 0.6);
  };
  // (sheet coordinates: screen minus (22, 20))
  box(1, 44, 382, 250, rgb(30, 60, 110));     // friendly forces, screen y 64..314
  box(401, 44, 378, 136, rgb(110, 34, 30));   // enemy forces, screen y 64..200
  box(1, 348, 382, 106, rgb(50, 60, 80));     // flags and score, screen y 368..474
  box(1, 472, 440, 204, rgb(50, 60, 80));     // ranged fire notes, screen y 492..696
  box(460, 520, 430, 156, rgb(70, 64, 40));   // markers, screen y 540..696
  // frame for the small map (screen 409..889 x 205..535)
  cairo_rectangle(cr, 409 - 22 - 3.5, 205 - 20 - 3.5, 480 + 7, 335 + 7);
  stroke_in(cr, rgb(160, 170, 190), 2);
  font(cr, 11);
  set(cr, rgb(240, 210, 110));
  // The title is right-aligned at x 960, 20 pixels from the sheet's right edge.
  text(cr, "BATTLE REPORT", 960, 10, Right);
  c.save("grafix/reported.PNG");
}

void gen_cpu_screen() {
  // Backdrop of the Move For Me notices at (22, 20); white texts on it.
  Canvas c(980, 682, false);
  cairo_t* cr = c.cr;
  sheet(cr, 980, 682, rgb(40, 36, 62), rgb(24, 22, 40), rgb(170, 150, 200));
  rounded(cr, 2, 2, 940, 210, 6);
  set(cr, rgb(58, 46, 86));
  cairo_fill(cr);
  // settings rows (screen y 280..476) and the turn-cost lines (540, 590)
  rounded(cr, 12, 245, 350, 240, 6);
  set(cr, rgb(50, 60, 90));
  cairo_fill(cr);
  rounded(cr, 12, 505, 350, 120, 6);
  set(cr, rgb(50, 60, 90));
  cairo_fill(cr);
  // Uses the same framing as the report's map frame, but for a map at screen y 335.
  cairo_rectangle(cr, 409 - 22 - 3.5, 335 - 20 - 3.5, 480 + 7, 335 + 7);
  stroke_in(cr, rgb(170, 160, 200), 2);
  font(cr, 11);
  set(cr, rgb(240, 210, 110));
  text(cr, "MOVE FOR ME", 960, 10, Right);
  c.save("grafix/cpu.PNG");
}

void gen_info_screen() {
  // Shown over the board at (22, 20) while the information toggle is on.
  Canvas c(980, 682, false);
  cairo_t* cr = c.cr;
  sheet(cr, 980, 682, rgb(236, 230, 212), rgb(214, 204, 180), rgb(90, 70, 40));
  set(cr, rgb(60, 40, 20));
  font(cr, 22);
  text(cr, "FIELD GUIDE", 490, 34);
  font(cr, 10, false);
  text(cr, "Click INFO again to close", 490, 56);
  // legend of chits
  struct Entry {
    int code;
    const char* what;
  };
  // Each code is passed to draw_chit, and the text beside it is the legend entry.
  const Entry chits[] = {{3, "Skirmishers (SK)"},   {12, "Infantry (INF)"},  {28, "Cavalry (CAV)"},
                         {38, "Artillery (ART)"},   {45, "Special (SPEC)"},  {92, "Enemy infantry"},
                         {72, "Enemy cavalry"},     {52, "Enemy artillery"}, {57, "Enemy HUNTALL"},
                         {62, "Enemy HUNTART"},     {97, "Enemy skirmishers"}};
  font(cr, 13);
  set(cr, rgb(60, 40, 20));
  text(cr, "Chits", 40, 86, Left);
  int i = 0;
  for (const Entry& e : chits) {
    // Two columns 220 pixels apart and rows 64 apart. The 11 entries fill 6 rows, the last at y
    // 420, with the text 64 pixels right of each chit.
    double x = 40 + (i % 2) * 220, y = 100 + (i / 2) * 64;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw_chit(cr, e.code);
    cairo_restore(cr);
    set(cr, rgb(50, 34, 16));
    font(cr, 11, false);
    text(cr, e.what, x + 64, y + 27, Left);
    ++i;
  }
  font(cr, 10, false);
  set(cr, rgb(70, 50, 30));
  text(cr, "Blue box = your side, red diamond = the computer's.", 40, 492, Left);
  text(cr, "Top left: live strength (STR button).  Bottom: strength when placed.", 40, 508, Left);
  // legend of ground markers
  font(cr, 13);
  set(cr, rgb(60, 40, 20));
  text(cr, "Ground markers", 500, 86, Left);
  const Entry ground[] = {{1, "Control point 1..9: goal of a class"},
                          {10, "Aggressive posture"},
                          {11, "Defensive posture"},
                          {12, "Your victory flag"},
                          {13, "Enemy victory flag"},
                          {96, "Fast ground (cavalry)"},
                          {97, "Obstacle: only skirmishers pass"}};
  i = 0;
  for (const Entry& e : ground) {
    // A single column with rows 60 pixels apart. Each marker is drawn on a 59-pixel grass square,
    // so it shows against its usual ground.
    double x = 500, y = 100 + i * 60;
    rounded(cr, x - 2, y - 2, 59, 59, 4);
    set(cr, kGrass);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw_ground(cr, e.code);
    cairo_restore(cr);
    set(cr, rgb(50, 34, 16));
    font(cr, 11, false);
    text(cr, e.what, x + 66, y + 27, Left);
    ++i;
  }
  // panel help
  font(cr, 13);
  set(cr, rgb(60, 40, 20));
  text(cr, "Panel", 40, 540, Left);
  font(cr, 10, false);
  const char* help[] = {
      "CHITS / GROUND open the palettes; left click places, right click picks up or copies.",
      "Turn the END TURN dial to hand the turn to the computer.  BACK / FWD review the last turn.",
      "FIRE switch arms ranged fire; HUNT INF CAV SK choose which classes fire.  STRIKE calls artillery.",
      "TILE paints hex tiles; ADD / REMOVE TRENCH dig in; MAP shows the minimaps (RETURN leaves them).",
      "Arrow keys or the screen edges scroll the map (advanced edition).  SPACE cancels a selection.  ESC quits."};
  i = 0;
  // The post-increment puts the help lines at y 560, 578, 596 and so on.
  for (const char* h : help) text(cr, h, 40, 560 + 18 * i++, Left);
  c.save("grafix/screen.PNG");
}

// Backdrop of the chit and ground palettes: a 10 x 10 grid of 55-pixel cells.
void gen_palette_backdrop() {
  Canvas c(560, 560, false);
  cairo_t* cr = c.cr;
  set(cr, rgb(70, 76, 70));
  cairo_paint(cr);
  // A 10 x 10 checker of 55-pixel cells, alternating through (r + col) % 2. The grid covers 550 of
  // the 560 pixels.
  for (int r = 0; r < 10; ++r)
    for (int col = 0; col < 10; ++col) {
      cairo_rectangle(cr, 55 * col + 0.5, 55 * r + 0.5, 54, 54);
      fill_stroke(cr, (r + col) % 2 ? rgb(112, 140, 88) : rgb(120, 148, 94), rgb(50, 60, 46), 1);
    }
  cairo_rectangle(cr, 1, 1, 558, 558);
  stroke_in(cr, rgb(200, 190, 150), 2);
  c.save("grafix/bacdrop.PNG");
}

// Backdrop of the hex-tile painter: covers the board area (scaled into
// 1024 x 703 at (0, 0)); the palette is 12 x 8 cells of 80 x 64.
void gen_tile_backdrop() {
  Canvas c(1024, 703, false);
  cairo_t* cr = c.cr;
  set(cr, rgb(36, 40, 48));
  cairo_paint(cr);
  // The 12 x 8 cells of 80 x 64 cover 960 x 512. The help text below is centred on x 480, the
  // middle of that grid.
  for (int r = 0; r < 8; ++r)
    for (int col = 0; col < 12; ++col) {
      cairo_rectangle(cr, 80 * col + 0.5, 64 * r + 0.5, 79, 63);
      fill_stroke(cr, rgb(50, 56, 66), rgb(80, 88, 100), 1);
    }
  set(cr, rgb(240, 220, 150));
  font(cr, 18);
  text(cr, "HEX-TILE PAINTER", 480, 548);
  font(cr, 12, false);
  set(cr, rgb(220, 220, 220));
  text(cr, "Left click a tile to take it, then left click a hex to paint it and close the painter.", 480, 580);
  text(cr, "The right button paints and keeps the tile in hand.  TILE closes the painter.", 480, 600);
  text(cr, "Tile 13 (plain grass) is the tile the reset tool lays.", 480, 620);
  c.save("grafix/drop.PNG");
}

}  // namespace

// Runs each generator in this file. The 55-pixel t1 and t2 and the 20-pixel tinit1 and tinit2 come
// from the same two mark generators at different sizes.
void gen_screens_and_notices() {
  gen_side_marker(true, "grafix/red.PNG");
  gen_side_marker(false, "grafix/blue.PNG");
  gen_window_outline(326, 232, 2, "grafix/jump.PNG");
  gen_window_outline(164, 118, 1.5, "grafix/mjump.PNG");
  gen_tile_backdrop();
  gen_small_flag(true, "grafix/ry1.PNG");
  gen_small_flag(false, "grafix/by1.PNG");
  gen_tag("NO", "TARGET", rgb(110, 110, 120), "grafix/notag.PNG");
  gen_tag("ON", "TARGET", rgb(200, 130, 20), "grafix/ontag.PNG");
  gen_tag("HIT!", nullptr, rgb(210, 30, 20), "grafix/hittag.PNG");
  gen_dot(5, rgb(255, 220, 40), "grafix/dot.PNG");
  gen_dot(6, rgb(255, 90, 40), "grafix/fdot.PNG");
  gen_dot(6, rgb(90, 230, 90), "grafix/mdot.PNG");
  gen_info_screen();
  gen_cpu_screen();
  gen_bones();
  gen_stone();
  gen_palette_backdrop();
  gen_reported();
  gen_shooter_mark(55, "grafix/t1.PNG");
  gen_target_mark(55, "grafix/t2.PNG");
  gen_shooter_mark(20, "grafix/tinit1.PNG");
  gen_target_mark(20, "grafix/tinit2.PNG");
  gen_hover_mark(true, "grafix/tinit8.PNG");
  gen_hover_mark(false, "grafix/tinit9.PNG");
  gen_fire();
  gen_trench();
}

}  // namespace artgen
