// The panel: its buttons, switches and dials, the delay row, the dice and the cards.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

// ----------------------------------------------------------------- buttons

// A raised panel button filling the whole picture, with a label and an
// optional icon drawn in the area above the label.
struct ButtonStyle {
  Rgb face = rgb(84, 94, 110);
  Rgb label = kWhite;
  bool lit = false;     // pressed / active look
  bool dim = false;     // unavailable look
};

// Draws the raised face that every panel button shares, over the whole w by h area. The outline is
// inset half a pixel so its 1-pixel stroke lands on whole pixels. The corner radius is capped at 5
// and at a quarter of the shorter side: a 44 x 28 button gets 5, and a 14 x 58 strip gets 3.5.
void button_face(cairo_t* cr, double w, double h, const ButtonStyle& st) {
  Rgb face = st.face;
  // A dim button blends its face toward a neutral grey before any shading, so every tone derived
  // below is greyed as well.
  if (st.dim) face = mix(face, rgb(90, 90, 90), 0.7);
  double r = std::min(5.0, std::min(w, h) / 4);
  rounded(cr, 0.5, 0.5, w - 1, h - 1, r);
  // An unlit button is lighter at the top and darker at the bottom. A lit one swaps the two, so it
  // reads as pressed in.
  Rgb top = st.lit ? shade(face, 0.75) : shade(face, 1.25);
  Rgb bot = st.lit ? shade(face, 1.1) : shade(face, 0.7);
  // FillKeep keeps the rounded path after filling, so stroke_in can outline the same shape without
  // building it again.
  gradient(cr, cairo_pattern_create_linear(0, 0, 0, h), top, bot, Lay::FillKeep);
  stroke_in(cr, shade(face, 0.45), 1);
  // inner highlight
  rounded(cr, 1.5, 1.5, w - 3, h - 3, std::max(1.0, r - 1));
  // A lit button gets a strong warm inner glow at 0.8 opacity. An unlit one gets only a faint
  // white line at 0.18.
  stroke_in(cr, st.lit ? rgb(255, 240, 150) : rgb(255, 255, 255), 1, st.lit ? 0.8 : 0.18);
}

// Draws a button's icon into the box x, y, w, h.
using Icon = void (*)(cairo_t* cr, double x, double y, double w, double h);

// Paints the face, then places the label in one of two ways. With an icon, the icon gets the upper
// box and the label a strip along the bottom. Without one, the label is centred on the whole face.
// label_size is the size handed to text_fit, and the width given to text_fit is the limit the
// label must fit within.
void button(Canvas& c, const std::string& label, const ButtonStyle& st, Icon icon,
            double label_size) {
  cairo_t* cr = c.cr;
  button_face(cr, c.w, c.h, st);
  double w = c.w, h = c.h;
  Rgb lc = st.dim ? rgb(170, 170, 170) : st.label;
  if (icon) {
    // icon in the upper part, label in the lower strip
    double lh = label.empty() ? 0 : std::min(10.0, h * 0.36);
    icon(cr, 2, 2, w - 4, h - 4 - lh);
    if (!label.empty()) {
      set(cr, lc);
      // Centres the label in the bottom strip. At h 28 and lh 10 the centre is at y 21.
      text_fit(cr, label, w / 2, h - 2 - lh / 2, w - 4, label_size);
    }
  } else {
    set(cr, lc);
    // With no icon, the label is centred on the face and allowed 2 pixels less width than in the
    // icon layout.
    text_fit(cr, label, w / 2, h / 2, w - 6, label_size);
  }
}

// ------------------------------------------------------------------- dice

void d6_face(cairo_t* cr, int v) {
  // Draws a 39-pixel die with its shadow first: the same square, moved 1.5 pixels right and down,
  // filled with ink at 35% opacity. The face is then drawn over it, leaving the shadow visible
  // only along the bottom and right.
  rounded(cr, 6, 4, 39, 39, 7);
  set(cr, kInk, 0.35);
  cairo_fill(cr);
  rounded(cr, 4.5, 2.5, 39, 39, 7);
  gradient(cr, cairo_pattern_create_linear(0, 2, 0, 42), Rgb{1, 1, 0.98}, Rgb{0.82, 0.82, 0.78},
           Lay::FillKeep);
  stroke_in(cr, rgb(60, 60, 60), 1.2);
  // Row v lists the v pips of face v as column and row indices, 0 to 2. Row 0 is empty, so the
  // face value indexes the table directly. Index 0, 1 and 2 map to x 12, 24, 36 and y 10, 22, 34,
  // centred on the face at (24, 22).
  static const int pips[7][6][2] = {
      {},
      {{1, 1}},
      {{0, 0}, {2, 2}},
      {{0, 0}, {1, 1}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
  set(cr, v == 1 ? rgb(190, 20, 20) : rgb(20, 20, 24));
  // Draws exactly v pips, so v must be 1 to 6. A 1 is a single larger red pip of radius 5 instead
  // of 3.6.
  for (int i = 0; i < v; ++i) {
    disc(cr, 12 + pips[v][i][0] * 12, 10 + pips[v][i][1] * 12, v == 1 ? 5 : 3.6);
    cairo_fill(cr);
  }
}

// Draws a ten-sided die as a kite-shaped outline, tinted by col. As with the d6, a shadow is drawn
// 1.5 pixels down and right before the face.
void d10_face(cairo_t* cr, int v, Rgb col) {
  // ten-sided die seen from above: a kite
  auto kite = [&](double dx, double dy) {
    cairo_move_to(cr, 25 + dx, 1.5 + dy);
    cairo_line_to(cr, 46 + dx, 20 + dy);
    cairo_line_to(cr, 25 + dx, 45 + dy);
    cairo_line_to(cr, 4 + dx, 20 + dy);
    cairo_close_path(cr);
  };
  // The shadow copy of the kite, filled with ink at 35% opacity before the face is drawn over it.
  kite(1.5, 1.5);
  set(cr, kInk, 0.35);
  cairo_fill(cr);
  kite(0, 0);
  // The face runs from a lighter tint of col at the top to a darker one at the bottom, then gets
  // an outline.
  gradient(cr, cairo_pattern_create_linear(0, 0, 0, 46), shade(col, 1.25), shade(col, 0.8), Lay::FillKeep);
  stroke_in(cr, shade(col, 0.45), 1.2);
  // facet lines
  line(cr, 4, 20, 14, 25);
  line(cr, 46, 20, 36, 25);
  line(cr, 14, 25, 25, 45);
  line(cr, 36, 25, 25, 45);
  line(cr, 14, 25, 36, 25);
  stroke_in(cr, shade(col, 0.55), 0.8, 0.6);
  // A 10 uses a smaller font so its two digits fit inside the top facet.
  font(cr, v == 10 ? 12 : 14);
  // The number sits at y 17, in the upper facet above the horizontal facet line at y 25.
  text_halo(cr, std::to_string(v), 25, 17, kWhite, shade(col, 0.4), Center, 2.5);
}

// 26 frames: 0..9 the first d10 (1..10), 10..15 a d6 (1..6),
// 16..25 the second d10 (1..10).
void dice_face(cairo_t* cr, int f) {
  // Maps the frame index to a die and a value. Frames 0 to 9 are the green d10 showing 1 to 10.
  // Frames 10 to 15 are the d6, with f - 9 giving 1 to 6. Frames 16 to 25 are the orange d10, with
  // f - 15 giving 1 to 10. For example, f 16 shows an orange 1.
  if (f < 10)
    d10_face(cr, f + 1, rgb(40, 130, 70));
  else if (f < 16)
    d6_face(cr, f - 9);
  else
    d10_face(cr, f - 15, rgb(190, 110, 30));
}

// Frames are 50 x 47, and 26 frames match the range that dice_face handles.
void gen_dice() { gen_strip("grafix/mydice.PNG", 50, 47, 13, 26, dice_face); }

// ------------------------------------------------------------------ cards

void suit_shape(cairo_t* cr, int suit, double cx, double cy, double s) {
  // Builds the path for a suit sign and fills it at once with the current source, so callers must
  // set the colour first. The shapes span roughly cy - s to cy + s. Suit 0 is spades, 1 hearts and
  // 2 diamonds; any other value draws a club.
  switch (suit) {
    case 0:  // spade
      // The spade body is two mirrored curves meeting at the top point, followed by a separate
      // triangular stem.
      cairo_move_to(cr, cx, cy - s);
      cairo_curve_to(cr, cx + s * 1.2, cy - s * 0.1, cx + s * 0.8, cy + s * 0.9, cx, cy + s * 0.3);
      cairo_curve_to(cr, cx - s * 0.8, cy + s * 0.9, cx - s * 1.2, cy - s * 0.1, cx, cy - s);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_move_to(cr, cx, cy + s * 0.1);
      cairo_line_to(cr, cx + s * 0.35, cy + s);
      cairo_line_to(cr, cx - s * 0.35, cy + s);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 1:  // heart
      // The heart starts at its bottom point and loops through both lobes back to that point.
      cairo_move_to(cr, cx, cy + s);
      cairo_curve_to(cr, cx - s * 1.4, cy, cx - s * 0.8, cy - s * 1.2, cx, cy - s * 0.45);
      cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.2, cx + s * 1.4, cy, cx, cy + s);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 2:  // diamond
      cairo_move_to(cr, cx, cy - s);
      cairo_line_to(cr, cx + s * 0.72, cy);
      cairo_line_to(cr, cx, cy + s);
      cairo_line_to(cr, cx - s * 0.72, cy);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    default:  // club
      // The three lobes are added as one path and filled together, then the stem triangle is
      // filled separately.
      disc(cr, cx, cy - s * 0.45, s * 0.45);
      disc(cr, cx - s * 0.5, cy + s * 0.15, s * 0.45);
      disc(cr, cx + s * 0.5, cy + s * 0.15, s * 0.45);
      cairo_fill(cr);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + s * 0.3, cy + s);
      cairo_line_to(cr, cx - s * 0.3, cy + s);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
  }
}

// Draws card f, where f runs from 0 to 51. For example, f 27 gives suit 27 / 13 = 2 (diamonds) and
// rank 27 % 13 = 1, which is the "2".
void draw_card(cairo_t* cr, int f) {
  // frame = 13 * suit + rank; suits spades, hearts, diamonds, clubs; ranks A..K
  int suit = f / 13, rank = f % 13;
  static const char* names[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  rounded(cr, 0.5, 0.5, 38, 51, 3.5);
  fill_stroke(cr, rgb(252, 252, 248), rgb(60, 60, 60), 1);
  // Hearts and diamonds are drawn in red, spades and clubs in near-black.
  Rgb col = (suit == 1 || suit == 2) ? rgb(200, 20, 24) : rgb(16, 16, 20);
  set(cr, col);
  // Rank 9 is the "10", whose two characters need the smaller font.
  font(cr, rank == 9 ? 9 : 10);
  // The top-left index: the rank name, with a small suit sign under it.
  text(cr, names[rank], 3, 7, Left);
  suit_shape(cr, suit, 6.5, 16, 3.2);
  // centre: a big suit sign and the rank
  set(cr, col);
  // Jack, queen and king get a tinted panel with the big letter on it: warm for red suits, cool
  // for black.
  if (rank >= 10) {
    rounded(cr, 10, 12, 19, 28, 2);
    fill_stroke(cr, suit == 1 || suit == 2 ? rgb(250, 226, 200) : rgb(220, 226, 246), col, 0.8);
    font(cr, 15);
    text(cr, names[rank], 19.5, 26);
  } else if (rank == 0) {
    // The ace is a single large suit sign, with s 10 instead of 3.3.
    suit_shape(cr, suit, 20, 27, 10);
  } else {
    // pips in the usual card layout: left, middle and right columns
    const double L = 13.5, M = 20, R = 26.5;
    struct Pip {
      double x, y;
    };
    // Indexed by rank, so rank r has r + 1 pips; rank 4, the "5", is the four corners plus the
    // middle. Entry 0 is empty because the ace is drawn above. The table is static, so it is built
    // only on the first call.
    static const std::vector<std::vector<Pip>> layouts = {
        {},
        {{M, 14}, {M, 39}},
        {{M, 14}, {M, 26.5}, {M, 39}},
        {{L, 14}, {R, 14}, {L, 39}, {R, 39}},
        {{L, 14}, {R, 14}, {M, 26.5}, {L, 39}, {R, 39}},
        {{L, 14}, {R, 14}, {L, 26.5}, {R, 26.5}, {L, 39}, {R, 39}},
        {{L, 14}, {R, 14}, {M, 20}, {L, 26.5}, {R, 26.5}, {L, 39}, {R, 39}},
        {{L, 14}, {R, 14}, {M, 20}, {L, 26.5}, {R, 26.5}, {M, 33}, {L, 39}, {R, 39}},
        {{L, 13}, {R, 13}, {L, 21.5}, {R, 21.5}, {M, 26.5}, {L, 31.5}, {R, 31.5}, {L, 40}, {R, 40}},
        {{L, 13}, {R, 13}, {M, 17.5}, {L, 21.5}, {R, 21.5}, {L, 31.5}, {R, 31.5}, {M, 35.5},
         {L, 40}, {R, 40}},
    };
    // Jack, queen, king and ace never reach this loop, so only entries 1 to 9 are used.
    for (const Pip& pp : layouts[rank]) suit_shape(cr, suit, pp.x, pp.y, 3.3);
  }
  // bottom corner, upside down
  cairo_save(cr);
  cairo_translate(cr, 39, 52);
  // A half turn about the card's bottom-right corner (39, 52) makes the same corner coordinates
  // draw a mirrored index in the opposite corner. restore then undoes the transform.
  cairo_rotate(cr, kPi);
  set(cr, col);
  font(cr, rank == 9 ? 9 : 10);
  text(cr, names[rank], 3, 7, Left);
  suit_shape(cr, suit, 6.5, 16, 3.2);
  cairo_restore(cr);
}

void gen_cards() {
  // 52 frames of 39 x 52, matching the 4 suits times 13 ranks that draw_card decodes.
  gen_strip("grafix/packofcards.PNG", 39, 52, 13, 52, draw_card);  // 13 x 4 cards
}

// ------------------------------------------------------------ icon helpers

void icon_chit(cairo_t* cr, double x, double y, double w, double h) {
  // Draws two overlapping squares of side s, the smaller box side minus 1. The kEnemy square is
  // shifted 5 pixels left and drawn first. The kFriend square, shifted 3 pixels right, is drawn
  // over it.
  double s = std::min(w, h) - 1;
  double cx = x + w / 2, cy = y + h / 2;
  rounded(cr, cx - s / 2 - 5, cy - s / 2, s, s, 2);
  set(cr, kEnemy);
  cairo_fill(cr);
  rounded(cr, cx - s / 2 + 3, cy - s / 2 + 1, s, s, 2);
  fill_stroke(cr, kFriend, kWhite, 0.8);
  // A rectangle with both diagonals, centred on the front square at 32% by 22% of s.
  double bx = cx + 3, by = cy + 1, bw = s * 0.32, bh = s * 0.22;
  cairo_rectangle(cr, bx - bw, by - bh, 2 * bw, 2 * bh);
  stroke_in(cr, kWhite, 1);
  line(cr, bx - bw, by - bh, bx + bw, by + bh);
  line(cr, bx - bw, by + bh, bx + bw, by - bh);
  cairo_stroke(cr);
}

void icon_ground(cairo_t* cr, double x, double y, double w, double h) {
  double cx = x + w / 2, cy = y + h / 2;
  // A small hex filled with grass green, with a tree on its left and a flag on its right.
  hex_path(cr, cx, cy, h * 0.75, h * 0.5);
  fill_stroke(cr, rgb(120, 160, 80), rgb(40, 70, 30), 0.8);
  tree(cr, cx - 4, cy - 1, 3.2, rgb(40, 100, 40));
  flag_pic(cr, cx + 3, cy - h * 0.4, 6, 4, rgb(236, 196, 72), false);
}

// The eye is an almond shape made from two mirrored curves 22 pixels wide, with a coloured iris
// and a dark pupil. The off version is greyed and crossed by a red slash.
void icon_eye(cairo_t* cr, double x, double y, double w, double h, bool on) {
  double cx = x + w / 2, cy = y + h / 2;
  cairo_move_to(cr, cx - 11, cy);
  cairo_curve_to(cr, cx - 5, cy - 7, cx + 5, cy - 7, cx + 11, cy);
  cairo_curve_to(cr, cx + 5, cy + 7, cx - 5, cy + 7, cx - 11, cy);
  cairo_close_path(cr);
  fill_stroke(cr, on ? kWhite : rgb(170, 170, 170), kInk, 1);
  disc(cr, cx, cy, 3.5);
  set(cr, on ? rgb(40, 110, 200) : rgb(100, 100, 100));
  cairo_fill(cr);
  disc(cr, cx, cy, 1.5);
  set(cr, kInk);
  cairo_fill(cr);
  if (!on) {
    line(cr, cx - 10, cy + 6, cx + 10, cy - 6);
    stroke_in(cr, rgb(230, 40, 30), 2);
  }
}

// Drawn at fixed pixel sizes, whatever the box size: tracks, body, cab and a blade on the right.
// It spans from cx - 8 to cx + 12.
void icon_dozer(cairo_t* cr, double x, double y, double w, double h, Rgb body) {
  double cx = x + w / 2, cy = y + h / 2;
  // tracks
  rounded(cr, cx - 8, cy + 1, 17, 6, 3);
  set(cr, rgb(50, 50, 54));
  cairo_fill(cr);
  // body and cab
  cairo_rectangle(cr, cx - 6, cy - 4, 12, 6);
  set(cr, body);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 3, cy - 8, 6, 5);
  set(cr, shade(body, 0.8));
  cairo_fill(cr);
  // blade
  cairo_rectangle(cr, cx + 9, cy - 5, 3, 12);
  set(cr, rgb(120, 120, 126));
  cairo_fill(cr);
}

void icon_bang(cairo_t* cr, double x, double y, double w, double h, Rgb col) {
  double cx = x + w / 2, cy = y + h / 2;
  // The outer radius is half the smaller box side and the inner radius 22% of it, so the burst
  // grows or shrinks with the icon box.
  star(cr, cx, cy, std::min(w, h) * 0.5, std::min(w, h) * 0.22, 9);
  fill_stroke(cr, col, shade(col, 0.5), 0.8);
}

void icon_card(cairo_t* cr, double x, double y, double w, double h, bool shown) {
  // The card width is 0.72 of the box height. The back card is drawn 3 pixels left and 1 lower,
  // then the front card 3 pixels right.
  double cw = h * 0.72, ch = h;
  double cx = x + w / 2 - cw / 2;
  rounded(cr, cx - 3, y + 1, cw, ch - 1, 1.5);
  fill_stroke(cr, rgb(60, 80, 160), kWhite, 0.8);
  rounded(cr, cx + 3, y, cw, ch - 1, 1.5);
  set(cr, shown ? rgb(255, 255, 250) : rgb(70, 90, 170));
  cairo_fill_preserve(cr);
  set(cr, shown ? rgb(60, 60, 60) : kWhite);
  cairo_stroke(cr);
  // A shown card has a white front with a red heart (suit 1) at a quarter of the card height. A
  // hidden card shows a blue back.
  if (shown) {
    set(cr, rgb(200, 20, 24));
    suit_shape(cr, 1, cx + 3 + cw / 2, y + ch / 2, ch * 0.25);
  }
}

// ------------------------------------------------------------- interface

const Rgb kBtnBlue = rgb(70, 96, 140);
const Rgb kBtnGreen = rgb(60, 120, 70);
const Rgb kBtnRed = rgb(150, 50, 40);
const Rgb kBtnAmber = rgb(170, 120, 40);
const Rgb kBtnGrey = rgb(96, 100, 108);

// Builds a ButtonStyle in one call so each row of the table below stays on one line. The label
// colour keeps its white default.
ButtonStyle style(Rgb face, bool lit = false, bool dim = false) {
  ButtonStyle s;
  s.face = face;
  s.lit = lit;
  s.dim = dim;
  return s;
}

// The panel's plain buttons: one picture each, a label under an optional icon.
struct ButtonPic {
  const char* path;
  int w, h;
  const char* label;
  ButtonStyle style;
  Icon icon;
  double size;
};

// The capture-less lambdas convert to the plain Icon function pointer. This lets the icons that
// take an extra argument (eye, dozer, burst, card) be listed here with that argument fixed.
const ButtonPic kButtons[] = {
    {"grafix/select.PNG", 44, 28, "CHITS", style(kBtnBlue), icon_chit, 8.5},
    {"grafix/groundicon.PNG", 44, 28, "GROUND", style(kBtnGreen), icon_ground, 8.5},
    {"grafix/eyeicon.PNG", 44, 28, "ART OFF", style(kBtnGrey),
     [](cairo_t* cr, double x, double y, double w, double h) { icon_eye(cr, x, y, w, h, false); }, 8.5},
    {"grafix/eyeicon2.PNG", 44, 28, "ART ON", style(kBtnAmber, true),
     [](cairo_t* cr, double x, double y, double w, double h) { icon_eye(cr, x, y, w, h, true); }, 8.5},
    {"grafix/doze.PNG", 44, 28, "DOZER ON", style(kBtnAmber, true),
     [](cairo_t* cr, double x, double y, double w, double h) {
       icon_dozer(cr, x, y, w, h, rgb(250, 200, 40));
     }, 8.5},
    {"grafix/dozer.PNG", 44, 28, "DOZER", style(kBtnGrey),
     [](cairo_t* cr, double x, double y, double w, double h) {
       icon_dozer(cr, x, y, w, h, rgb(200, 170, 60));
     }, 8.5},
    {"grafix/bang1.PNG", 45, 28, "STRIKE", style(kBtnRed),
     [](cairo_t* cr, double x, double y, double w, double h) {
       icon_bang(cr, x, y, w, h, rgb(250, 170, 40));
     }, 8.5},
    {"grafix/bang2.PNG", 45, 28, "AIM!", style(rgb(220, 80, 30), true),
     [](cairo_t* cr, double x, double y, double w, double h) {
       icon_bang(cr, x, y, w, h, rgb(255, 240, 80));
     }, 8.5},
    {"grafix/bang4.PNG", 45, 28, "NO STRIKE", style(kBtnGrey, false, true),
     [](cairo_t* cr, double x, double y, double w, double h) {
       icon_bang(cr, x, y, w, h, rgb(140, 140, 140));
     }, 7.5},
    {"grafix/endturn.PNG", 45, 28, "COUNT", style(kBtnBlue),
     [](cairo_t* cr, double x, double y, double w, double h) {
       // The COUNT button's icon is the text "ART #" in amber instead of a picture.
       font(cr, 9);
       set(cr, rgb(255, 220, 120));
       text(cr, "ART #", x + w / 2, y + h / 2);
     }, 8.5},
    {"grafix/addtrench.PNG", 88, 20, "ADD TRENCH", style(rgb(120, 90, 50)), nullptr, 8.5},
    {"grafix/minimap.PNG", 40, 20, "MAP", style(kBtnGreen), nullptr, 8.5},
    {"grafix/minimap2.PNG", 40, 20, "MAP", style(kBtnGreen, true), nullptr, 8.5},
    {"grafix/remtrench.PNG", 88, 20, "REMOVE TRENCH", style(rgb(100, 80, 60)), nullptr, 8.5},
    {"grafix/deltrench.PNG", 88, 20, "DELETE TRENCH", style(rgb(100, 60, 50)), nullptr, 8.5},
    {"grafix/reseturn.PNG", 75, 18, "RESET TURN", style(kBtnGrey), nullptr, 8},
    {"grafix/moveme.PNG", 75, 18, "MOVE FOR ME", style(rgb(110, 70, 140)), nullptr, 8},
    {"grafix/cardbutt.PNG", 45, 30, "CARD", style(kBtnBlue),
     [](cairo_t* cr, double x, double y, double w, double h) { icon_card(cr, x, y, w, h, false); }, 8.5},
    {"grafix/cardbutt2.PNG", 45, 30, "CARD", style(kBtnBlue, true),
     [](cairo_t* cr, double x, double y, double w, double h) { icon_card(cr, x, y, w, h, true); }, 8.5},
    {"grafix/done.PNG", 45, 30, "DONE", style(rgb(40, 150, 60), true), nullptr, 10},
    {"grafix/batdone.PNG", 62, 28, "DONE", style(rgb(40, 150, 60), true), nullptr, 10},
    {"grafix/notdone.PNG", 62, 28, "NOT DONE", style(rgb(180, 50, 40), true), nullptr, 9},
    {"grafix/notdone2.PNG", 44, 28, "NOT DONE", style(rgb(180, 50, 40), true), nullptr, 8},
    {"grafix/save.PNG", 45, 30, "SAVE", style(kBtnBlue), nullptr, 10},
    {"grafix/load.PNG", 45, 29, "LOAD", style(kBtnBlue), nullptr, 10},
    {"grafix/report.PNG", 62, 28, "REPORT", style(rgb(90, 80, 50)), nullptr, 10},
};

void gen_buttons() {
  for (const ButtonPic& b : kButtons) {
    // Each picture gets its own canvas with an alpha channel, so the rounded corners stay
    // see-through.
    Canvas c(b.w, b.h, true);
    button(c, b.label, b.style, b.icon, b.size);
    c.save(b.path);
  }
}

// A tall narrow button with its label written downwards.
void gen_vbutton(const char* path, int w, int h, const std::string& label, ButtonStyle st,
                 const std::string& state = "") {
  // The label is turned a quarter turn, so it reads downwards. When state is non-empty, the label
  // moves 6 pixels up and a lamp disc is drawn 7 pixels from the bottom: green when the style is
  // lit, dark grey otherwise. Only whether state is empty matters; its text is never drawn.
  Canvas c(w, h, true);
  cairo_t* cr = c.cr;
  button_face(cr, w, h, st);
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, state.empty() ? h / 2.0 : h / 2.0 - 6);
  cairo_rotate(cr, kPi / 2);
  set(cr, st.label);
  // After the rotation the label runs along the height, so its width limit is h - 16.
  text_fit(cr, label, 0, 0, h - 16, 8.5);
  cairo_restore(cr);
  if (!state.empty()) {
    disc(cr, w / 2.0, h - 7, 4);
    fill_stroke(cr, st.lit ? rgb(120, 255, 120) : rgb(60, 60, 60), kInk, 0.8, 1.0, 0.8);
  }
  c.save(path);
}

void gen_lamp(bool on, const char* path) {
  Canvas c(20, 20, true);
  cairo_t* cr = c.cr;
  // a lit (or dark) frame round the cell: the toggle's own label shows
  // through the open middle
  rounded(cr, 1.5, 1.5, 17, 17, 4);
  // The same rounded path is stroked twice: a dark 3-pixel band, then a bright 1.5-pixel line down
  // its middle.
  stroke_in(cr, on ? rgb(40, 120, 40) : rgb(80, 30, 30), 3);
  rounded(cr, 1.5, 1.5, 17, 17, 4);
  stroke_in(cr, on ? rgb(120, 255, 110) : rgb(190, 70, 60), 1.5);
  // corner jewel
  disc(cr, 16, 4, 2.6);
  set(cr, on ? rgb(200, 255, 190) : rgb(120, 40, 36));
  cairo_fill(cr);
  c.save(path);
}

// Fire switch.  Armed, it shows the four class toggle cells (screen x
// 170 + 21i, y 740) with the switch bar at its right end; off, it says so.
void gen_deq(bool active, const char* path) {
  // When armed, the four cells sit at x 4, 25, 46 and 67 and are each 19 wide. The last ends at
  // 86, which leaves room for the switch bar at 88.5.
  Canvas c(96, 29, true);
  cairo_t* cr = c.cr;
  button_face(cr, 96, 29, style(active ? rgb(120, 60, 40) : kBtnGrey));
  if (active) {
    static const char* labels[4] = {"HUNT", "INF", "CAV", "SK"};
    for (int i = 0; i < 4; ++i) {
      double x = 4 + 21 * i;
      rounded(cr, x + 0.5, 4.5, 19, 19, 3);
      fill_stroke(cr, rgb(40, 30, 26), rgb(230, 180, 120), 1);
      set(cr, kWhite);
      // Labels may be up to 16 pixels wide, so they fit inside the 19-pixel cells.
      text_fit(cr, labels[i], x + 10, 14, 16, 7.5);
    }
  } else {
    set(cr, kWhite);
    font(cr, 7.5);
    text(cr, "RANGED FIRE", 44, 9);
    font(cr, 10);
    set(cr, rgb(255, 130, 110));
    text(cr, "OFF", 44, 20.5);
  }
  // master switch bar
  rounded(cr, 88.5, 4.5, 5, 20, 1.5);
  fill_stroke(cr, active ? rgb(255, 130, 50) : rgb(70, 70, 72),
              active ? rgb(255, 220, 160) : rgb(150, 150, 150), 1);
  c.save(path);
}

// The turn dial: a knob at the right that the player turns to end his turn.
void gen_dial(bool computer, const char* path) {
  // The knob at (92, 27) is a dark ring of radius 21 under a face of radius 17, shaded by a radial
  // gradient from a point up and to the left. CPU and YOU labels sit above it, to the left and
  // right of the knob.
  Canvas c(115, 51, true);
  cairo_t* cr = c.cr;
  rounded(cr, 0.5, 0.5, 114, 50, 6);
  fill_stroke(cr, rgb(54, 60, 72), rgb(20, 24, 30), 1);
  font(cr, 9.5);
  set(cr, computer ? rgb(255, 150, 130) : kWhite);
  text(cr, computer ? "CPU TURN" : "END TURN", 34, 10);
  // knob
  double kx = 92, ky = 27;
  disc(cr, kx, ky, 21);
  set(cr, rgb(30, 34, 40));
  cairo_fill(cr);
  // scale marks
  font(cr, 6.5);
  set(cr, computer ? rgb(255, 120, 100) : rgb(150, 150, 150));
  text(cr, "CPU", kx - 12, 4.5);
  set(cr, computer ? rgb(150, 150, 150) : rgb(120, 230, 120));
  text(cr, "YOU", kx + 12, 4.5);
  disc(cr, kx, ky, 17);
  Rgb kc = computer ? rgb(200, 70, 50) : rgb(70, 160, 80);
  gradient(cr, cairo_pattern_create_radial(kx - 5, ky - 5, 2, kx, ky, 17), shade(kc, 1.4), shade(kc, 0.7),
           Lay::FillKeep);
  stroke_in(cr, rgb(20, 20, 20), 1.2);
  // pointer
  double a = computer ? -kPi / 2 - 0.55 : -kPi / 2 + 0.55;
  line(cr, kx, ky, kx + 15 * std::cos(a), ky + 15 * std::sin(a));
  set(cr, kWhite);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Puts back cairo's default butt cap after the rounded pointer stroke.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  font(cr, 7.5);
  text_halo(cr, computer ? "CPU" : "YOU", kx, ky + 8, kWhite, kInk);
  c.save(path);
}

void gen_posture_dial(bool defensive, const char* path) {
  Canvas c(81, 30, true);
  cairo_t* cr = c.cr;
  rounded(cr, 0.5, 0.5, 80, 29, 5);
  fill_stroke(cr, rgb(54, 60, 72), rgb(20, 24, 30), 1);
  double kx = 17, ky = 15;
  disc(cr, kx, ky, 12);
  Rgb kc = defensive ? rgb(70, 110, 170) : rgb(200, 76, 46);
  set(cr, kc);
  cairo_fill_preserve(cr);
  set(cr, rgb(20, 20, 20));
  cairo_stroke(cr);
  // With y pointing down, 0.75 pi points down and to the left for defend, and -0.25 pi points up
  // and to the right for attack.
  double a = defensive ? kPi * 0.75 : -kPi * 0.25;
  line(cr, kx, ky, kx + 10 * std::cos(a), ky + 10 * std::sin(a));
  set(cr, kWhite);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  font(cr, 6.5, false);
  set(cr, rgb(200, 200, 200));
  text(cr, "CPU POSTURE", 54, 8);
  font(cr, 9);
  set(cr, defensive ? rgb(150, 190, 255) : rgb(255, 150, 110));
  text(cr, defensive ? "DEFEND" : "ATTACK", 54, 20);
  c.save(path);
}

// Ten dots spaced 8 pixels apart lie between the "short" label, which ends at 115, and "long" at
// 198. For example, k 1 gives x 119, which is screen x 449 to 453.
void gen_delay_row() {
  // at (330, 758); free to x 560, where nothing else reaches below y 757
  Canvas c(228, 10, true);
  cairo_t* cr = c.cr;
  rounded(cr, 0.5, 0.5, 227, 9, 3);
  set(cr, rgb(30, 34, 42));
  cairo_fill(cr);
  font(cr, 7);
  set(cr, rgb(210, 210, 210));
  text(cr, "TAG DELAY", 4, 5, Left);
  font(cr, 6.5, false);
  text(cr, "short", 115, 5, Right);
  text(cr, "long", 198, 5, Left);
  for (int k = 1; k <= 10; ++k) {
    // dot k answers to screen x 441 + 8k .. 445 + 8k, y 760 .. 764: its
    // outline is the edge of those 5 x 5 pixels
    double x = 111 + 8 * k;
    cairo_rectangle(cr, x + 0.5, 2.5, 4, 4);
    stroke_in(cr, rgb(120, 130, 140), 1);
  }
  c.save("grafix/delay.PNG");
}

void gen_cup(bool open, const char* path) {
  // The cup stops where the Move For Me and turn-reset buttons begin: their
  // clicks come first, so only x 601..640 of its rectangle reaches the cup.
  Canvas c(40, 31, true);
  cairo_t* cr = c.cr;
  // An open cup uses the lit style, so its face looks pressed in.
  button_face(cr, 40, 31, style(rgb(110, 74, 44), open));
  // leather cup
  double cx = 11, cy = 16;
  cairo_move_to(cr, cx - 8, cy - 10);
  cairo_line_to(cr, cx + 8, cy - 10);
  cairo_line_to(cr, cx + 6, cy + 11);
  cairo_line_to(cr, cx - 6, cy + 11);
  cairo_close_path(cr);
  fill_stroke(cr, rgb(70, 40, 20), rgb(220, 180, 120), 1);
  if (open) {
    // dice tumbled out
    rounded(cr, 20, 3, 8, 8, 2);
    set(cr, kWhite);
    cairo_fill(cr);
    disc(cr, 24, 7, 1.5);
    set(cr, kInk);
    cairo_fill(cr);
  }
  font(cr, 6.5);
  set(cr, kWhite);
  // Open, the cup shows only "DICE", moved down to y 20, beside the tumbled die. Closed, it shows
  // "DICE" at y 11 with "roll" under it.
  text(cr, "DICE", 30, open ? 20 : 11);
  font(cr, 6, false);
  if (!open) text(cr, "roll", 30, 22);
  c.save(path);
}

void gen_trash() {
  Canvas c(47, 56, true);
  cairo_t* cr = c.cr;
  button_face(cr, 47, 56, style(kBtnGrey));
  double cx = 23.5;
  // bin
  cairo_move_to(cr, cx - 10, 12);
  cairo_line_to(cr, cx + 10, 12);
  cairo_line_to(cr, cx + 8, 33);
  cairo_line_to(cr, cx - 8, 33);
  cairo_close_path(cr);
  fill_stroke(cr, rgb(190, 196, 200), rgb(40, 44, 50), 1);
  cairo_rectangle(cr, cx - 12, 8, 24, 3);
  set(cr, rgb(150, 156, 160));
  cairo_fill(cr);
  // Three ribs at x offsets of -4.5, 0 and 4.5 at the top, narrowing to 4 at the bottom to follow
  // the bin's taper.
  for (int i = -1; i <= 1; ++i) {
    line(cr, cx + i * 4.5, 15, cx + i * 4, 30);
  }
  set(cr, rgb(80, 84, 90));
  cairo_stroke(cr);
  // crosshair being thrown away
  crosshair(cr, cx + 8, 10, 4, 1.2, rgb(230, 40, 30));
  set(cr, kWhite);
  font(cr, 8);
  text(cr, "CLEAR", cx, 41);
  text(cr, "FIRE", cx, 50);
  c.save("grafix/trash.PNG");
}

void gen_back() {
  Canvas c(44, 28, true);
  cairo_t* cr = c.cr;
  // two halves: Back (22..44 on screen) and Forward (44..66)
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_translate(cr, half * 22, 0);
    rounded(cr, 0.5, 0.5, 21, 27, 4);
    gradient(cr, cairo_pattern_create_linear(0, 0, 0, 28), Rgb{0.45, 0.52, 0.66}, Rgb{0.22, 0.27, 0.38},
             Lay::FillKeep);
    stroke_in(cr, rgb(20, 24, 34), 1);
    // arrow
    double ax = 11, ay = 10;
    // The left half's arrow points left and the right half's arrow points right, both centred at x
    // 11 of their half.
    if (half == 0) {
      cairo_move_to(cr, ax - 6, ay);
      cairo_line_to(cr, ax + 4, ay - 6);
      cairo_line_to(cr, ax + 4, ay + 6);
    } else {
      cairo_move_to(cr, ax + 6, ay);
      cairo_line_to(cr, ax - 4, ay - 6);
      cairo_line_to(cr, ax - 4, ay + 6);
    }
    cairo_close_path(cr);
    set(cr, kWhite);
    cairo_fill(cr);
    font(cr, 6.5);
    text(cr, half == 0 ? "BACK" : "FWD", 11, 22);
    cairo_restore(cr);
  }
  c.save("grafix/back.PNG");
}

void gen_bulldoze_cursor() {
  Canvas c(36, 26, true);
  cairo_t* cr = c.cr;
  // the hot spot is the top-left corner: a small arrow tip there
  cairo_move_to(cr, 0.5, 0.5);
  cairo_line_to(cr, 9, 3.5);
  cairo_line_to(cr, 3.5, 9);
  cairo_close_path(cr);
  fill_stroke(cr, kWhite, kInk, 0.8);
  cairo_save(cr);
  // The dozer is shifted 4 pixels right and down, so it stays clear of the arrow tip at (0, 0).
  cairo_translate(cr, 4, 4);
  rounded(cr, 5, 14, 22, 7, 3.5);
  set(cr, rgb(50, 50, 54));
  cairo_fill(cr);
  cairo_rectangle(cr, 8, 7, 14, 8);
  fill_stroke(cr, rgb(240, 190, 40), kInk, 0.8);
  cairo_rectangle(cr, 11, 2, 7, 6);
  set(cr, rgb(210, 160, 30));
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, 26, 5, 4, 16);
  set(cr, rgb(150, 150, 156));
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
  c.save("grafix/bulldoze.PNG");
}

void gen_strike_cursor() {
  Canvas c(21, 21, true);
  // The crosshair and centre dot are placed at 10.5, so they are centred in the middle pixel of
  // the 21-pixel square.
  crosshair(c.cr, 10.5, 10.5, 6, 1.6, rgb(255, 120, 0));
  disc(c.cr, 10.5, 10.5, 1.5);
  set(c.cr, rgb(255, 60, 0));
  cairo_fill(c.cr);
  c.save("grafix/bang3.PNG");
}

void gen_progress() {
  Canvas c(13, 13, true);
  cairo_t* cr = c.cr;
  rounded(cr, 0.5, 0.5, 12, 12, 2.5);
  fill_stroke(cr, rgb(220, 50, 36), rgb(90, 10, 4), 1);
  c.save("grafix/red2.PNG");
}

void gen_plate() {
  // Has no alpha channel. It is painted near-black, not pure black, so the loader keeps it opaque.
  Canvas c(75, 18, false);
  cairo_t* cr = c.cr;
  set(cr, rgb(16, 18, 22));
  cairo_paint(cr);
  cairo_rectangle(cr, 0.5, 0.5, 74, 17);
  stroke_in(cr, rgb(110, 120, 130), 1);
  c.save("grafix/tblack.PNG");
}

void gen_info_icon() {
  Canvas c(32, 32, true);
  cairo_t* cr = c.cr;
  disc(cr, 16, 16, 14);
  fill_stroke(cr, kBtnBlue, kWhite, 2);
  font(cr, 18);
  text(cr, "i", 16, 16);
  c.save("grafix/info.PNG");
}

}  // namespace

// Runs every panel generator once. Each call below draws into its own canvas and writes the path
// named in the call or in kButtons.
void gen_panel() {
  gen_info_icon();
  gen_vbutton("grafix/tiles.PNG", 16, 58, "TILE", style(kBtnGreen));
  gen_delay_row();
  // The on and off strips differ only in face colour and lit flag; that flag decides whether the
  // lamp is green.
  gen_vbutton("grafix/stron.PNG", 14, 58, "STR", style(kBtnBlue, true), "on");
  gen_vbutton("grafix/stroff.PNG", 14, 58, "STR", style(kBtnGrey), "off");
  gen_plate();
  gen_buttons();
  gen_dice();
  gen_cup(false, "grafix/cup.PNG");
  gen_cup(true, "grafix/cup2.PNG");
  gen_trash();
  gen_deq(false, "grafix/deq1.PNG");
  gen_deq(true, "grafix/deq2.PNG");
  gen_bulldoze_cursor();
  gen_back();
  gen_strike_cursor();
  gen_lamp(true, "grafix/on.PNG");
  gen_lamp(false, "grafix/off.PNG");
  gen_cards();
  gen_dial(true, "grafix/dial1.PNG");
  gen_dial(false, "grafix/dial2.PNG");
  gen_posture_dial(true, "grafix/dial1d.PNG");
  gen_posture_dial(false, "grafix/dial2d.PNG");
  gen_progress();
}

}  // namespace artgen
