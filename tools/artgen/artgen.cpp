// artgen: draws every picture the game loads and writes it as PNG.
//
//   artgen <run folder>
//
// Writes <run folder>/grafix/*.PNG (the interface) and
// <run folder>/userstuff/*.PNG (the battle module: board, chits, ground,
// hex tiles, fire and trench).  The output depends on nothing but this
// source and the DejaVu fonts, so every build draws the same pictures.
//
// Pictures that must show what lies under them carry an alpha channel.
// Opaque pictures are written without one; the loader turns their pure
// black pixels transparent, so opaque ink is never darker than kInk.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Angles in radians for cairo arcs and rotations. A full turn is 2 * kPi, and the hex, star and
// dial code measure from -kPi / 2, which points straight up in cairo's y-down space.
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- colours

struct Rgb {
  // Channels are fractions from 0 to 1, the range cairo_set_source_rgba takes. Pictures are
  // specified in 0..255 bytes through rgb().
  double r, g, b;
};

// Divides each byte by 255, so rgb(255, 255, 255) gives 1, 1, 1 and rgb(8, 8, 8) about 0.031 per
// channel. Being constexpr, the colour constants below are built without running code.
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Linear blend per channel: t = 0 gives a, t = 1 gives b and t = 0.5 the midpoint. Nothing clamps
// t, so values outside 0..1 extrapolate past either colour.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Below 1, f is the share of `a` kept against rgb(8, 8, 8) rather than black: shade(c, 0.75) keeps
// three quarters of c, and even shade(c, 0) stays at kInk level. Above 1, f - 1 is the share of
// white: 1.25 goes a quarter of the way. At exactly 1 the second branch returns `a` unchanged.
Rgb shade(Rgb a, double f) {  // f < 1 darker, f > 1 lighter
  if (f < 1) return mix(rgb(8, 8, 8), a, f);
  return mix(a, rgb(255, 255, 255), f - 1);
}

// The darkest opaque ink used anywhere. save() turns exact black into this same 8, 8, 8, so opaque
// pictures never hold pure black.
const Rgb kInk = rgb(8, 8, 8);
const Rgb kWhite = rgb(250, 250, 246);
const Rgb kPanel = rgb(46, 52, 62);
// Background that every opaque Canvas is painted with before drawing starts.
const Rgb kPanelDark = rgb(30, 34, 42);
const Rgb kFrame = rgb(58, 50, 40);
const Rgb kGold = rgb(232, 190, 70);

// Friendly and enemy families, each as base, light and dark. Chits, numerals, flags and icons pick
// the light/base/dark trio of one side by the same `enemy` flag.
const Rgb kFriend = rgb(50, 96, 184);
const Rgb kFriendLight = rgb(112, 156, 226);
const Rgb kFriendDark = rgb(18, 36, 88);
const Rgb kEnemy = rgb(184, 46, 38);
const Rgb kEnemyLight = rgb(228, 108, 92);
const Rgb kEnemyDark = rgb(92, 18, 14);

// Every colour change in this file goes through here. The default alpha of 1 makes a plain call
// opaque, so a faded colour must pass its alpha on each call.
void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Strokes the current path in one colour and width.
void stroke_in(cairo_t* cr, Rgb col, double width, double a = 1.0) {
  set(cr, col, a);
  // cairo_stroke consumes the path. A caller that wants the same shape twice (band, the trench,
  // the shooter brackets) rebuilds it through a lambda before the second stroke.
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the current path, then strokes its outline.
void fill_stroke(cairo_t* cr, Rgb fill, Rgb edge, double width, double fill_a = 1.0,
                 double edge_a = 1.0) {
  set(cr, fill, fill_a);
  // The path is kept so the stroke after it outlines the same shape. Stroking last puts the whole
  // edge width on top, with half of it lying over the fill.
  cairo_fill_preserve(cr);
  stroke_in(cr, edge, width, edge_a);
}

// ------------------------------------------------------------- randomness

// Small fixed generator so every run draws the same speckles.
struct Rng {
  // Xorshift state. It must never be zero: the shifts and xors map zero to zero, so the generator
  // would return 0 forever.
  std::uint32_t s;
  // The seed is multiplied by 2654435761 and 12345 is added, mod 2^32, so small neighbouring seeds
  // such as a tile's f * 7919 + 17 start far apart. A product that lands on zero is replaced by 1
  // to keep the state nonzero.
  explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {
    if (s == 0) s = 1;
  }
  // Xorshift32 with shifts 13, 17 and 5. From any nonzero state it walks every nonzero 32-bit
  // value before repeating, and the same seed always yields the same sequence.
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  // Keeps the top 24 bits (0..16777215) and divides by 2^24. The largest result is 16777215 /
  // 16777216, so 1.0 is never returned, and every value is exact in a double.
  double uni() { return (next() >> 8) / 16777216.0; }                 // [0,1)
  // Maps uni() linearly onto [a, b). Each call advances the state once, so the number and order of
  // draws fix every later value.
  double range(double a, double b) { return a + (b - a) * uni(); }
  // Takes the state modulo n, so n must be positive. For n = 4, as the roof tables use, 2^32
  // divides evenly and every index is equally likely.
  int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

// ------------------------------------------------------------------ output

std::string g_run;
// Incremented only by a successful save() and printed by main. The run folder string above it is
// joined with "/" and the relative path in save(), so main must set it before any generator runs.
int g_written = 0;

// Owns one cairo image surface and the context drawing on it. Both are created in the constructor
// and destroyed together in the destructor. Each generator makes its canvas on the stack, draws
// and saves, then lets it go.
struct Canvas {
  cairo_surface_t* s;
  cairo_t* cr;
  int w, h;
  // New image surfaces start zeroed: transparent for ARGB32, black for RGB24. `alpha` therefore
  // decides whether untouched areas stay see-through or need the panel fill below.
  Canvas(int w_, int h_, bool alpha) : w(w_), h(h_) {
    s = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    cr = cairo_create(s);
    // Gray antialiasing with hinting and hinted metrics off keeps glyph shapes and advances at
    // their exact outline positions, not snapped to the pixel grid. text_width and the placement
    // in text() then measure what is drawn.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    // The context takes its own copy of the options, which is why they can be destroyed on the
    // next line.
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    // Without this paint, an opaque picture's untouched pixels would be exact black. save() would
    // then lift them to 8, 8, 8, not the panel colour.
    if (!alpha) {
      set(cr, kPanelDark);
      cairo_paint(cr);
    }
  }
  // The context is destroyed first. It holds a reference to the surface, so the surface's memory
  // goes once both are released.
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  void save(const std::string& rel) {
    // Flush makes cairo finish pending drawing into the pixel buffer before it is read and edited
    // directly below.
    cairo_surface_flush(s);
    // An opaque picture must never hold exact black: the loader would mask it.
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24) {
      // RGB24 keeps one 32-bit word per pixel with an unused top byte. Rows can be padded, so each
      // row is found by `stride` bytes, not by 4 * w.
      unsigned char* d = cairo_image_surface_get_data(s);
      int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
        // The 0xFFFFFF mask ignores the unused byte, so only true black matches. 0x00000000
        // becomes 0xFF080808 (kInk), while 0x00010000, a red of 1, is left alone.
        for (int x = 0; x < w; ++x)
          if ((row[x] & 0xFFFFFFu) == 0) row[x] = 0xFF080808u;
      }
      // Tells cairo the buffer changed behind its back, so the PNG writer reads the edited pixels.
      cairo_surface_mark_dirty(s);
    }
    // Relative paths start with grafix/ or userstuff/, the two folders main creates before any
    // generator runs.
    std::string path = g_run + "/" + rel;
    // Any write failure ends the whole run with status 1 after naming the file. Pictures written
    // before it stay on disk.
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
      std::exit(1);
    }
    // Counted only after the PNG is written, so the total in main's message is the number of files
    // actually on disk.
    ++g_written;
  }
};

// ------------------------------------------------------------ shape helpers

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A new sub-path keeps the first arc from being joined by a line to an earlier current point.
  // The corners run clockwise from top-right, each arc a quarter turn. The radius must not exceed
  // half of w or h, or the arcs cross.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Flat-topped hex of the board: half width hw, half height hh.
void hex_path(cairo_t* cr, double cx, double cy, double hw, double hh) {
  // Flat-topped: it starts at the left point (cx - hw, cy), and the top and bottom edges run from
  // cx - hw / 2 to cx + hw / 2. hex_path(40, 31, 40, 31) spans x 0..80 and y 0..62, with its top
  // edge from x 20 to 60.
  cairo_move_to(cr, cx - hw, cy);
  cairo_line_to(cr, cx - hw / 2, cy - hh);
  cairo_line_to(cr, cx + hw / 2, cy - hh);
  cairo_line_to(cr, cx + hw, cy);
  cairo_line_to(cr, cx + hw / 2, cy + hh);
  cairo_line_to(cr, cx - hw / 2, cy + hh);
  cairo_close_path(cr);
}

// Only adds a segment, so several lines can share one stroke, as the crosshair ticks and hedge
// furrows do.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// A new sub-path, so a disc is never joined to the previous point. Several discs can build up and
// be filled together, as the club suit's three lobes are.
void disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// 2n points at steps of kPi / n, even ones at the outer radius and odd ones at the inner, starting
// straight up. With n = 5 that is ten points 36 degrees apart; icon_bang's n = 9 gives eighteen.
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int n = 5) {
  for (int i = 0; i < 2 * n; ++i) {
    double a = -kPi / 2 + i * kPi / n;
    double r = (i % 2) ? ri : ro;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// ------------------------------------------------------------- text helpers

enum Align { Left, Center, Right };

// Every text in the pictures uses DejaVu Sans. Bold is the default, so plain text must pass false.
void font(cairo_t* cr, double size, bool bold = true) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Uses the pen advance, not the ink box. Trailing spaces count, and alignment uses the same
// distance cairo_show_text moves the pen.
double text_width(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

// Text whose visual centre line sits at y (caps height centred).
void text(cairo_t* cr, const std::string& s, double x, double y, Align a = Center) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double w = e.x_advance;
  // Left starts the pen at x, Center moves it back half the advance, Right the whole advance. A
  // 40-wide text centred at 27.5 starts at 7.5.
  double px = a == Left ? x : a == Center ? x - w / 2 : x - w;
  // 0.72 of the font ascent stands in for the cap height. The baseline goes half of that below y,
  // so capitals straddle y. With an ascent of 10, the baseline lands 3.6 below y.
  double cap = fe.ascent * 0.72;  // close to the cap height of DejaVu
  cairo_move_to(cr, px, y + cap / 2);
  // Draws in whatever source the caller set last. The callers set the colour before each text.
  cairo_show_text(cr, s.c_str());
}

// Text fitted into a width: shrinks the size until it fits.
void text_fit(cairo_t* cr, const std::string& s, double x, double y, double maxw, double size,
              bool bold = true, Align a = Center) {
  // Selects the font at the requested size first, so text that already fits is drawn at exactly
  // `size`.
  font(cr, size, bold);
  // Shrinks in half steps while the text is too wide, but never below 5. Starting at 8.5, the
  // sizes tried are 8.0, 7.5 ... 5.0, and at 5.0 the text is drawn even if it still overflows
  // maxw. The last size stays selected for the caller.
  while (size > 5 && text_width(cr, s) > maxw) {
    size -= 0.5;
    font(cr, size, bold);
  }
  text(cr, s, x, y, a);
}

// Text with a thin dark halo, readable on any ground.
void text_halo(cairo_t* cr, const std::string& s, double x, double y, Rgb fg, Rgb halo,
               Align a = Center, double hw = 2.0) {
  // Places the pen exactly as text() does, so a haloed label lines up with plain text given the
  // same x, y and alignment.
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double w = e.x_advance;
  double px = a == Left ? x : a == Center ? x - w / 2 : x - w;
  double cap = fe.ascent * 0.72;
  cairo_move_to(cr, px, y + cap / 2);
  // The glyph outlines become a path instead of being painted, so they can be stroked and then
  // filled.
  cairo_text_path(cr, s.c_str());
  set(cr, halo, 0.9);
  // The stroke is centred on the outline and the fill covers its inner half, so only hw / 2 of
  // halo shows around each glyph: 1 pixel for the default 2.0.
  cairo_set_line_width(cr, hw);
  // Round joins keep sharp glyph corners from throwing long miter spikes in the halo colour.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The path is kept for the fill that follows. The fill goes on last, so the face colour lies
  // over the halo.
  cairo_stroke_preserve(cr);
  set(cr, fg);
  cairo_fill(cr);
}

// ----------------------------------------------------------------- buttons

// A raised panel button filling the whole picture, with a label and an
// optional icon drawn in the area above the label.
struct ButtonStyle {
  // Base colour of the face. button_face derives the gradient ends and the outline from it with
  // shade().
  Rgb face = rgb(84, 94, 110);
  // Label colour when the button is not dimmed. A dimmed button ignores it and uses light grey.
  Rgb label = kWhite;
  // Inverts the gradient (dark top, light bottom) and turns the inner highlight yellow, for the
  // pressed or active look.
  bool lit = false;     // pressed / active look
  // Pulls the face 70% toward grey and greys the label.
  bool dim = false;     // unavailable look
};

void button_face(cairo_t* cr, double w, double h, const ButtonStyle& st) {
  Rgb face = st.face;
  if (st.dim) face = mix(face, rgb(90, 90, 90), 0.7);
  // The corner radius is at most 5 and at most a quarter of the shorter side. A 44 x 28 button
  // gets 5 and a 14 x 58 one gets 3.5, so narrow buttons keep straight sides.
  double r = std::min(5.0, std::min(w, h) / 4);
  // The half-pixel inset puts a 1-wide stroke on pixel centres inside the picture, so the outline
  // is one crisp pixel and not two half-covered ones.
  rounded(cr, 0.5, 0.5, w - 1, h - 1, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  // Normally the top is 25% lighter and the bottom 30% darker, so the face looks raised. Lit
  // reverses this so it looks pressed.
  Rgb top = st.lit ? shade(face, 0.75) : shade(face, 1.25);
  Rgb bot = st.lit ? shade(face, 1.1) : shade(face, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bot.r, bot.g, bot.b);
  // cairo_set_source takes its own reference to the pattern, so destroying it after the fill does
  // not cut the fill short.
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Outline at 45% of the face toward dark, drawn over the preserved path.
  stroke_in(cr, shade(face, 0.45), 1);
  // inner highlight
  rounded(cr, 1.5, 1.5, w - 3, h - 3, std::max(1.0, r - 1));
  // A second outline one pixel inside: a faint white rim normally, a strong yellow one when lit.
  stroke_in(cr, st.lit ? rgb(255, 240, 150) : rgb(255, 255, 255), 1, st.lit ? 0.8 : 0.18);
}

// Draws a button's icon into the box x, y, w, h.
using Icon = void (*)(cairo_t* cr, double x, double y, double w, double h);

// Draws the face first and the icon and label over it, all within the canvas's own w x h.
void button(Canvas& c, const std::string& label, const ButtonStyle& st, Icon icon,
            double label_size) {
  cairo_t* cr = c.cr;
  button_face(cr, c.w, c.h, st);
  double w = c.w, h = c.h;
  // Dimmed buttons replace the style's label colour with mid-grey.
  Rgb lc = st.dim ? rgb(170, 170, 170) : st.label;
  if (icon) {
    // icon in the upper part, label in the lower strip
    double lh = label.empty() ? 0 : std::min(10.0, h * 0.36);
    // The icon's box keeps 2 pixels of margin and stops above the label strip. On a 44 x 28 button
    // with a label it is 40 x 14 at (2, 2).
    icon(cr, 2, 2, w - 4, h - 4 - lh);
    if (!label.empty()) {
      set(cr, lc);
      // The label is centred in the strip. For h = 28 and a 10-pixel strip its centre line sits at
      // y 21.
      text_fit(cr, label, w / 2, h - 2 - lh / 2, w - 4, label_size);
    }
  } else {
    set(cr, lc);
    // Without an icon the label is centred on the whole button, with 3 pixels of margin on either
    // side.
    text_fit(cr, label, w / 2, h / 2, w - 6, label_size);
  }
}

// ============================================================ the pictures

// -------------------------------------------------------------- chit codes

enum ChitClass { Empty, Skirm, Inf, Cav, Art, Special, HuntAll, HuntArt };

// `tag` is the class label drawn top right. `band` is the strength range written at the side; an
// empty band also moves the strength numeral to the centre.
struct ChitInfo {
  ChitClass cls;
  int strength;
  bool enemy;
  const char* tag;
  const char* band;
};

ChitInfo chit_info(int c) {
  // Code 0, and any code below it, is the palette's eraser cell.
  if (c <= 0) return {Empty, 0, false, "", ""};
  if (c <= 5) return {Skirm, c, false, "SK", "1-5"};
  if (c <= 10) return {Inf, c - 5, false, "INF", "1-5"};
  // 11..15 gives strengths 6..10, so code 12 is infantry 7 in the 5-10 band.
  if (c <= 15) return {Inf, c - 5, false, "INF", "5-10"};
  if (c <= 20) return {Inf, c - 5, false, "INF", "10-15"};
  if (c <= 25) return {Cav, c - 20, false, "CAV", "1-5"};
  if (c <= 30) return {Cav, c - 20, false, "CAV", "5-10"};
  if (c <= 35) return {Cav, c - 20, false, "CAV", "10-15"};
  if (c <= 40) return {Art, c - 35, false, "ART", "1-5"};
  // Specials have no band text. Codes 41..49 give strengths 1..9.
  if (c <= 49) return {Special, c - 40, false, "SPEC", ""};
  if (c <= 54) return {Art, 55 - c, true, "ART", "1-5"};
  // 55 is handled alone so the hunt-all run starts at 5. 56..59 then give 4 down to 1.
  if (c == 55) return {HuntAll, 5, true, "HALL", ""};
  if (c <= 59) return {HuntAll, 60 - c, true, "HALL", ""};
  if (c <= 64) return {HuntArt, 65 - c, true, "HART", ""};
  if (c <= 69) return {Cav, 80 - c, true, "CAV", "10-15"};
  if (c <= 74) return {Cav, 80 - c, true, "CAV", "5-10"};
  if (c <= 79) return {Cav, 80 - c, true, "CAV", "1-5"};
  if (c <= 84) return {Inf, 95 - c, true, "INF", "10-15"};
  if (c <= 89) return {Inf, 95 - c, true, "INF", "5-10"};
  if (c <= 94) return {Inf, 95 - c, true, "INF", "1-5"};
  // Everything from 95 up: 95 is strength 5 and 99 strength 1.
  return {Skirm, 100 - c, true, "SK", "1-5"};
}

// The class symbol inside a NATO-style frame centred at (cx, cy): a box for
// the player's side, a diamond for the enemy's.
void unit_symbol(cairo_t* cr, double cx, double cy, double hw, double hh, ChitClass cls,
                 bool enemy, Rgb frame_fill, Rgb ink) {
  // frame
  if (enemy) {
    // The enemy diamond reaches 4 pixels above and below the box's half-height and 3 pixels beyond
    // its half-width, so it is taller and wider than the friendly box.
    cairo_move_to(cr, cx, cy - hh - 4);
    cairo_line_to(cr, cx + hw + 3, cy);
    cairo_line_to(cr, cx, cy + hh + 4);
    cairo_line_to(cr, cx - hw - 3, cy);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, cx - hw, cy - hh, 2 * hw, 2 * hh);
  }
  set(cr, frame_fill);
  // The path is kept for the clip and the outline that follow.
  cairo_fill_preserve(cr);
  // Clipping to the frame cuts every symbol stroke at the frame's edge. The 2-wide outline shows
  // only its inner pixel. The restore at the end removes the clip.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set(cr, ink);
  cairo_set_line_width(cr, 2.0);
  // Miter joins keep the box corners and diamond points sharp.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  // symbol box: inside the frame (for a diamond the inscribed rectangle)
  double sw = enemy ? hw * 0.62 : hw, sh = enemy ? hh * 0.66 : hh;
  cairo_set_line_width(cr, 1.8);
  // Butt caps end each symbol line exactly at its end point, so the corner-to-corner lines meet
  // the frame corners cleanly.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  switch (cls) {
    case Inf:
      // Both diagonals, one stroke, for the infantry cross.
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
      // On the diamond the line runs from (cx - 6.75, cy + 12) to (cx + 6.75, cy - 12) with hw 15
      // and hh 9. It overshoots the diamond's points and the clip trims it.
      cairo_stroke(cr);
      break;
    case Art:
      // The artillery dot uses 55% of the smaller half-size: 4.95 in the friendly 15 x 9 box.
      disc(cr, cx, cy, std::min(sw, sh) * 0.55);
      cairo_fill(cr);
      break;
    case Skirm: {
      // a loose skirmish line: zigzag across the frame
      double x0 = cx - sw * 0.9, x1 = cx + sw * 0.9;
      // Seven points spread over 90% of the symbol width, odd ones above the centre and even ones
      // below, by 45% of the half-height.
      int n = 6;
      for (int i = 0; i <= n; ++i) {
        double x = x0 + (x1 - x0) * i / n;
        double y = cy + ((i % 2) ? -sh * 0.45 : sh * 0.45);
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    }
    case Special:
      // Five-pointed star, inner radius 40% of the outer, filled.
      star(cr, cx, cy, std::min(sw, sh) * 0.95, std::min(sw, sh) * 0.4);
      cairo_fill(cr);
      break;
    case HuntAll:
    case HuntArt: {
      // A ring at 78% of the smaller half-size. Four ticks run from 3 pixels outside it to 35% of
      // its radius inside, so each one crosses the ring.
      double r = std::min(sw, sh) * 0.78;
      cairo_set_line_width(cr, 1.5);
      disc(cr, cx, cy, r);
      cairo_stroke(cr);
      line(cr, cx - r - 3, cy, cx - r * 0.35, cy);
      line(cr, cx + r * 0.35, cy, cx + r + 3, cy);
      line(cr, cx, cy - r - 3, cx, cy - r * 0.35);
      line(cr, cx, cy + r * 0.35, cx, cy + r + 3);
      cairo_stroke(cr);
      // Only the artillery hunter gets the centre dot, which tells the two hunter classes apart.
      if (cls == HuntArt) {
        disc(cr, cx, cy, r * 0.32);
        cairo_fill(cr);
      }
      break;
    }
    default:
      break;
  }
  cairo_restore(cr);
}

// Draws one 55 x 55 cell with its origin at the cell's top-left. gen_strip and the field guide
// translate to the cell before calling.
void draw_chit(cairo_t* cr, int code) {
  ChitInfo ci = chit_info(code);
  if (ci.cls == Empty) {
    // the palette's eraser cell
    rounded(cr, 2.5, 2.5, 50, 50, 5);
    set(cr, rgb(214, 212, 204));
    cairo_fill_preserve(cr);
    double dash[] = {3, 2};
    // Dash of 3 on and 2 off for the eraser's outline. Clearing it right after keeps the text
    // drawn next and any later stroke solid.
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
  // Diagonal gradient from the light colour at the top-left to 80% of the base at the
  // bottom-right.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 55, 55);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, base.r * 0.8, base.g * 0.8, base.b * 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke_in(cr, dark, 2);
  rounded(cr, 3.5, 3.5, 48, 48, 3.5);
  stroke_in(cr, kWhite, 1, 0.35);
  // class tag, top right (the live strength numeral sits top left)
  font(cr, 8);
  set(cr, kWhite);
  // The tag is right-aligned on x 51, leaving the top-left corner empty.
  text(cr, ci.tag, 51, 10, Right);
  // NATO frame with the class symbol
  Rgb ff = ci.enemy ? rgb(255, 214, 206) : rgb(206, 224, 255);
  unit_symbol(cr, 27.5, 29, 15, 9, ci.cls, ci.enemy, ff, kInk);
  // initial strength, bottom centre; strength band at the sides
  font(cr, 11);
  // With a band, the numeral moves left to x 21 to make room for the band text right-aligned on x
  // 52. Code 17 draws "12" at 21 and "10-15" at the right.
  text_halo(cr, std::to_string(ci.strength), ci.band[0] ? 21 : 27.5, 47, kWhite, dark);
  if (ci.band[0]) {
    font(cr, 6, true);
    set(cr, kWhite);
    text(cr, ci.band, 52, 48, Right);
  }
}

// A picture strip: frames drawn left to right, `cols` to a row, each into
// its own clipped cell.
void gen_strip(const char* path, int cw, int ch, int cols, int frames,
               void (*draw)(cairo_t* cr, int frame)) {
  // The canvas height rounds frames / cols up: 26 frames at 13 per row give 2 rows, and 100 at 10
  // give 10. Transparent, so empty cell corners stay see-through.
  Canvas c(cw * cols, ch * ((frames + cols - 1) / cols), true);
  for (int f = 0; f < frames; ++f) {
    // The save/restore pair undoes each frame's translation, clip and whatever line width, cap,
    // dash or font draw() left behind. Every frame then starts from the canvas's fresh state.
    cairo_save(c.cr);
    // Frame f lands in column f % cols and row f / cols. Frame 23 of the 12-wide tile strip sits
    // in column 11, row 1, at (880, 64).
    cairo_translate(c.cr, cw * (f % cols), ch * (f / cols));
    cairo_rectangle(c.cr, 0, 0, cw, ch);
    // Ink past the cell's edge is cut off, so one frame never spills into its neighbour.
    cairo_clip(c.cr);
    draw(c.cr, f);
    cairo_restore(c.cr);
  }
  c.save(path);
}

// One frame per chit code 0..99, ten to a row: a 550 x 550 sheet.
void gen_chits() { gen_strip("userstuff/55x55chits.PNG", 55, 55, 10, 100, draw_chit); }

// --------------------------------------------------------- strength numbers

void gen_numerals(bool enemy, const char* path) {
  // Sixteen 22-pixel cells. Cell 0 stays empty because n starts at 1, and numeral n is centred at
  // 22n + 11, so 15 sits at x 341.
  Canvas c(352, 22, true);
  for (int n = 1; n <= 15; ++n) {
    cairo_t* cr = c.cr;
    double cx = 22 * n + 11, cy = 11;
    // A radius of 9.8 leaves room in the 22-pixel cell for the 1.6-wide outline.
    disc(cr, cx, cy, 9.8);
    fill_stroke(cr, enemy ? rgb(255, 236, 228) : rgb(236, 242, 255), enemy ? kEnemyDark : kFriendDark, 1.6);
    set(cr, enemy ? rgb(150, 20, 14) : rgb(18, 44, 140));
    std::string s = std::to_string(n);
    // Two-digit numerals use a smaller size so "10".."15" fit inside the disc.
    font(cr, n >= 10 ? 10.5 : 12.5);
    text(cr, s, cx, cy + 0.5);
  }
  c.save(path);
}

// ------------------------------------------------------------- hex tiles

// Terrain painting helpers, all drawn inside a clip set by the caller.
void speckle(cairo_t* cr, Rng& rng, double w, double h, Rgb col, int n, double rmin, double rmax,
             double alpha) {
  // Each speck takes four draws from rng (x, y, radius, opacity). Changing n or the order of calls
  // shifts every later draw from the same generator.
  for (int i = 0; i < n; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h);
    double r = rng.range(rmin, rmax);
    disc(cr, x, y, r);
    set(cr, col, alpha * rng.range(0.5, 1.0));
    cairo_fill(cr);
  }
}

void grass_base(cairo_t* cr, Rng& rng, double w, double h, Rgb col, double texture) {
  set(cr, col);
  cairo_paint(cr);
  speckle(cr, rng, w, h, shade(col, 0.8), static_cast<int>(60 * texture), 0.6, 1.6, 0.5);
  speckle(cr, rng, w, h, shade(col, 1.15), static_cast<int>(40 * texture), 0.5, 1.3, 0.5);
}

void tree(cairo_t* cr, double x, double y, double r, Rgb leaf) {
  // A shadow disc offset down and right at 25% ink, then the crown, then a lighter highlight up
  // and left at 45% of the radius.
  disc(cr, x + r * 0.25, y + r * 0.3, r);
  set(cr, kInk, 0.25);
  cairo_fill(cr);
  disc(cr, x, y, r);
  set(cr, leaf);
  cairo_fill(cr);
  disc(cr, x - r * 0.3, y - r * 0.3, r * 0.45);
  set(cr, shade(leaf, 1.25), 0.7);
  cairo_fill(cr);
}

void pine(cairo_t* cr, double x, double y, double s, Rgb leaf) {
  // The whole triangle in the leaf colour first. The left half is then redrawn lighter as its lit
  // side.
  cairo_move_to(cr, x, y - s);
  cairo_line_to(cr, x + s * 0.6, y + s * 0.6);
  cairo_line_to(cr, x - s * 0.6, y + s * 0.6);
  cairo_close_path(cr);
  set(cr, leaf);
  cairo_fill(cr);
  // lit side
  cairo_move_to(cr, x, y - s);
  cairo_line_to(cr, x, y + s * 0.6);
  cairo_line_to(cr, x - s * 0.6, y + s * 0.6);
  cairo_close_path(cr);
  set(cr, shade(leaf, 1.3));
  cairo_fill(cr);
  // The trunk stub starts at the triangle's base and reaches 0.3 * s below it.
  line(cr, x, y + s * 0.6, x, y + s * 0.9);
  stroke_in(cr, rgb(80, 56, 30), 1.2);
}

void house(cairo_t* cr, double x, double y, double w, double h, Rgb wall, Rgb roof) {
  // Shadow offset 1.5 down and right at 30% ink, drawn first so the house covers all but its lower
  // and right rim.
  cairo_rectangle(cr, x + 1.5, y + 1.5, w, h);
  set(cr, kInk, 0.3);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  fill_stroke(cr, wall, shade(wall, 0.5), 0.8);
  // roof seen from above: two halves
  cairo_rectangle(cr, x, y, w, h / 2);
  set(cr, roof);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + h / 2, w, h / 2);
  set(cr, shade(roof, 0.75));
  cairo_fill(cr);
  line(cr, x, y + h / 2, x + w, y + h / 2);
  set(cr, shade(roof, 0.5));
  cairo_stroke(cr);
}

// A band from hex side a to hex side b (sides 0..5 clockwise from the top)
// through the tile centre, drawn as a curve.
void side_point(int side, double cx, double cy, double hw, double hh, double& x, double& y) {
  // midpoints of the six sides of a flat-topped hex
  static const double ang[6] = {-90, -30, 30, 90, 150, 210};
  // Sides 0..5 are at -90, -30, 30, 90, 150 and 210 degrees: top, upper right, lower right,
  // bottom, lower left, upper left, with cairo's y pointing down.
  double a = ang[side] * kPi / 180;
  // hw * 0.866 (cos 30 degrees) lands the slanted sides on their edge midpoints. Side 1 gives (cx
  // + 0.75 hw, cy - hh / 2), halfway between the vertices (cx + hw / 2, cy - hh) and (cx + hw,
  // cy).
  double rx = hw * 0.866, ry = hh;
  x = cx + rx * std::cos(a);
  y = cy + ry * std::sin(a);
  // In doubles cos of plus or minus 90 degrees is not exactly zero. Setting x = cx puts the top
  // and bottom points exactly on the centre line.
  if (side == 0 || side == 3) x = cx;
}

void band(cairo_t* cr, int a, int b, double cx, double cy, double hw, double hh, double width,
          Rgb col, Rgb edge) {
  double x0, y0, x1, y1;
  side_point(a, cx, cy, hw, hh, x0, y0);
  side_point(b, cx, cy, hw, hh, x1, y1);
  auto path = [&] {
    // The band starts 30% beyond the side's midpoint, outside the hex, so the tile's clip cuts it
    // at the edge with no cap or gap showing.
    cairo_move_to(cr, x0 + (x0 - cx) * 0.3, y0 + (y0 - cy) * 0.3);
    cairo_line_to(cr, x0, y0);
    // Both control points lie halfway between an end and the centre. The curve bends toward the
    // centre, and opposite sides (0 and 3) give a straight band through it.
    cairo_curve_to(cr, (x0 + cx) / 2, (y0 + cy) / 2, (x1 + cx) / 2, (y1 + cy) / 2, x1, y1);
    cairo_line_to(cr, x1 + (x1 - cx) * 0.3, y1 + (y1 - cy) * 0.3);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Drawn twice: the edge colour 2 pixels wider first, then the band colour over it, leaving a
  // 1-pixel border on each side. The path is rebuilt because each stroke consumes it.
  path();
  stroke_in(cr, edge, width + 2);
  path();
  stroke_in(cr, col, width);
}

// The colour of plain tile 13 and of the first grass tint.
const Rgb kGrass = rgb(118, 158, 82);

// Terrain kinds of the hex-tile strip, in frame order.
enum TileKind { TGrass, TPlain, TField, TWoods, TForest, TOrchard, THill, TMountain, TRough,
                TSand, TMarsh, TWater, TRoad, TRiver, TTown, TFarm, TSnow, TMud };

struct TileDef {
  TileKind kind;
  // Index within its kind: the tint, crop, link pair or count a frame uses.
  int var;
};

// Maps a frame of the tile strip to a kind and variant. 13 is tested first because it lies inside
// the grass range, leaving grass 1..12 with var = f. Frame 77 gives a river with var 5, which
// kLinks turns into sides 2 and 4.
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
  // Road and river variants run 0..11, one for each of the twelve rows of kLinks.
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

void draw_tile(cairo_t* cr, int f) {
  // Each cell is 80 x 64. hw 40.5 puts the left and right points half a pixel beyond the cell, so
  // the clipped hex covers the full width.
  const double W = 80, H = 64, cx = 40, cy = 32, hw = 40.5, hh = 31.5;
  // Frame 0 draws only a dashed outline and a label, with no clip or edge shading.
  if (f == 0) {
    // unused: an empty outline so the painter's first cell reads as "none"
    hex_path(cr, cx, cy, 39, 30);
    double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_in(cr, rgb(220, 220, 220), 1.5, 0.9);
    cairo_set_dash(cr, nullptr, 0, 0);
    font(cr, 9);
    set(cr, rgb(230, 230, 230));
    text(cr, "NONE", cx, cy);
    return;
  }
  TileDef d = tile_def(f);
  // Each frame seeds its own generator from f, so a tile draws identically on every run while
  // different tiles get different speckles.
  Rng rng(static_cast<std::uint32_t>(f * 7919 + 17));
  // Everything up to the restore at the end is clipped to the hex. cairo_paint in each case
  // therefore fills the hex only.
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
      // Variants 1..12 cycle through twelve tints, so variant 12 reuses the first.
      grass_base(cr, rng, W, H, tints[d.var % 12], 1.0);
      // Flowers on variants 1, 4, 7 and 10.
      if (d.var % 3 == 1) {  // meadow flowers
        static const Rgb fl[3] = {rgb(240, 230, 110), rgb(240, 240, 240), rgb(210, 120, 200)};
        speckle(cr, rng, W, H, fl[d.var % 3], 26, 0.7, 1.2, 1.0);
      }
      // Tufts on variants 3, 7 and 11. Each is two short strokes splaying up from a point.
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
      // The stripe angle is (var % 3) * 60 degrees, plus 0.25 rad for odd variants. Variant 5
      // turns 2 * kPi / 3 + 0.25.
      double ang = (d.var % 3) * kPi / 3 + (d.var % 2 ? 0.25 : 0);
      cairo_save(cr);
      // Rotating about the tile centre, with stripes 120 long from y -50 to 50, keeps every angle
      // covering the hex.
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, ang);
      for (double y = -50; y < 50; y += 5) {
        line(cr, -60, y, 60, y);
        stroke_in(cr, shade(cc, 0.72), 1.4, 0.8);
      }
      cairo_restore(cr);
      // Variants 5..9 get a hedge from (0, 42 - var) to (80, 20 + var). Variant 5 runs from y 37
      // down to y 25.
      if (d.var >= 5) {  // hedge through the field
        line(cr, 0, cy + 10 - d.var, W, cy - 12 + d.var);
        stroke_in(cr, rgb(62, 98, 44), 3);
      }
      break;
    }
    case TWoods:
      grass_base(cr, rng, W, H, rgb(100, 140, 70), 0.7);
      // Variant v has 9 + 2v trees, from 9 to 19.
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
      // Rows every 12 pixels from y 8. Every other row starts 6 pixels further right: y 8 starts
      // at x 6, y 20 at x 12.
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
      // The hilltop moves -8, 0 or +8 pixels sideways by var % 3, and sits 4 below centre for
      // variants 3..5, 3 above for 0..2.
      double hx = cx + (d.var % 3 - 1) * 8, hy = cy + (d.var / 3 ? 4 : -3);
      // Largest ring first, so each smaller and lighter ring covers the middle of the last. Ring 5
      // keeps the base colour and ring 1 is 24% lighter.
      for (int ring = 5; ring >= 1; --ring) {
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        // The scale makes the disc an ellipse 1.3 times wider. Restoring before fill_stroke keeps
        // the outline from being stretched along with it.
        cairo_scale(cr, 1.3, 1.0);
        disc(cr, 0, 0, ring * 7.0);
        cairo_restore(cr);
        fill_stroke(cr, shade(hc, 1.0 + (5 - ring) * 0.06), shade(hc, 0.62), 0.9, 1.0, 0.7);
      }
      break;
    }
    case TMountain: {
      set(cr, rgb(132, 126, 110));
      cairo_paint(cr);
      for (int i = 0; i < 3; ++i) {
        // Three peaks about 24 pixels apart, each jittered.
        double px = 16 + i * 24 + rng.range(-4, 4), py = 18 + rng.range(0, 8);
        double s = rng.range(16, 22);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + s, py + s * 1.5);
        cairo_line_to(cr, px - s, py + s * 1.5);
        cairo_close_path(cr);
        set(cr, rgb(110, 102, 92));
        cairo_fill(cr);
        // The right half of each peak is redrawn darker as its shaded side.
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + s, py + s * 1.5);
        cairo_line_to(cr, px + 2, py + s * 1.5);
        cairo_close_path(cr);
        set(cr, rgb(84, 78, 70));
        cairo_fill(cr);
        // The snow cap is the top 30% of the peak, pure white on variant 2.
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
      // Variant v scatters 10 + 3v stones.
      for (int i = 0; i < 10 + d.var * 3; ++i) {
        double x = rng.range(4, 76), y = rng.range(4, 60), r = rng.range(1.5, 3.5);
        disc(cr, x, y, r);
        fill_stroke(cr, rgb(150, 146, 136), rgb(90, 86, 80), 0.7);
      }
      for (int i = 0; i < 8; ++i) tree(cr, rng.range(4, 76), rng.range(4, 60), 2.5, rgb(84, 110, 56));
      break;
    case TSand: {
      Rgb sc = d.var == 0 ? rgb(222, 202, 144) : d.var == 1 ? rgb(210, 186, 130) : rgb(230, 214, 160);
      set(cr, sc);
      cairo_paint(cr);
      speckle(cr, rng, W, H, shade(sc, 0.85), 60, 0.4, 1.0, 0.7);
      // Four dune lines about 14 pixels apart, each an S-curve across the tile.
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
      for (int i = 0; i < 7 + d.var; ++i) {
        double x = rng.range(6, 74), y = rng.range(6, 58);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Scaled 2.2 wide to make flat pools. The restore comes before the fill, which uses the
        // path as already built.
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
      // Variant 0 is open water over the whole hex. The others place a shore on one side.
      if (d.var == 0) {  // open water, whole hex
        set(cr, wc);
        cairo_paint(cr);
      } else {  // lake shore on one side
        cairo_save(cr);
        // The lake centre shifts (var - 2) * 14 sideways: variant 1 to the left, 2 centred and
        // low, 3 to the right.
        cairo_translate(cr, cx + (d.var - 2) * 14, cy + (d.var == 2 ? 10 : -6));
        cairo_scale(cr, 1.4, 1);
        disc(cr, 0, 0, 22);
        cairo_restore(cr);
        set(cr, rgb(196, 186, 130));
        cairo_set_line_width(cr, 4);
        // The 4-wide bank is stroked first and the water filled over it. Only the outer 2 pixels
        // of bank stay visible.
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
      // The street joins side var % 3 to the side opposite it, three positions on.
      band(cr, d.var % 3, (d.var % 3) + 3, cx, cy, hw, hh, 6, rgb(190, 180, 160), rgb(130, 122, 110));
      for (int i = 0; i < 7 + d.var; ++i) {
        static const Rgb roofs[4] = {rgb(170, 70, 50), rgb(120, 64, 52), rgb(96, 96, 110),
                                     rgb(150, 96, 60)};
        double x = rng.range(8, 62), y = rng.range(6, 48);
        house(cr, x, y, rng.range(8, 13), rng.range(7, 10), rgb(220, 210, 190), roofs[rng.pick(4)]);
      }
      break;
    case TFarm:
      grass_base(cr, rng, W, H, rgb(130, 160, 84), 0.7);
      // A field over the lower part of the tile, from y 36 down, with slanted furrows.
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
      // Variant v has 4v pines, none on variant 0.
      for (int i = 0; i < 4 * d.var; ++i)
        pine(cr, rng.range(6, 74), rng.range(8, 58), 5.5, rgb(50, 86, 66));
      break;
    case TMud:
      set(cr, rgb(128, 104, 72));
      cairo_paint(cr);
      speckle(cr, rng, W, H, rgb(96, 76, 52), 50, 0.8, 2.5, 0.7);
      speckle(cr, rng, W, H, rgb(110, 130, 140), 6 + 6 * d.var, 1.5, 3.0, 0.6);
      break;
  }
  // gentle shading toward the hex edge
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 18, cx, cy, 44);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.03, 0.03, 0.03, 0.16);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Removes the hex clip, so the next frame starts unclipped.
  cairo_restore(cr);
}

// 96 frames, twelve to a row: a 960 x 512 sheet.
void gen_hextiles() { gen_strip("userstuff/hextiles.PNG", 80, 64, 12, 96, draw_tile); }

// ------------------------------------------------------------------ ground

void flag_pic(cairo_t* cr, double x, double y, double w, double h, Rgb col, bool star_on) {
  // pole
  line(cr, x, y, x, y + h * 1.9);
  // The pole is 1.9 times the cloth height.
  stroke_in(cr, rgb(70, 56, 40), 2);
  disc(cr, x, y - 1, 1.8);
  set(cr, kGold);
  cairo_fill(cr);
  // cloth with a wave
  cairo_move_to(cr, x + 1, y);
  // The top and bottom edges wave by 3 pixels in opposite directions.
  cairo_curve_to(cr, x + w * 0.35, y - 3, x + w * 0.65, y + 3, x + w, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_curve_to(cr, x + w * 0.65, y + h + 3, x + w * 0.35, y + h - 3, x + 1, y + h);
  cairo_close_path(cr);
  fill_stroke(cr, col, shade(col, 0.45), 1);
  if (star_on) {
    star(cr, x + w * 0.5, y + h * 0.5, h * 0.33, h * 0.14);
    set(cr, kWhite);
    cairo_fill(cr);
  }
}

// The first vertex is at kPi / 8, so the octagon has flat edges facing up, down, left and right.
void token(cairo_t* cr, double cx, double cy, double r, Rgb fill, Rgb edge) {
  // octagonal marker token
  for (int i = 0; i < 8; ++i) {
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
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  // Clears the shadow's preserved path before the face's outline is built again.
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
  // Vertical gradient, 20% lighter at the top and 15% darker at the bottom.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  Rgb a = shade(fill, 1.2), b = shade(fill, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke_in(cr, edge, 1.6);
}

void rock(cairo_t* cr, double x, double y, double r, Rng& rng) {
  // Seven points, each with a random radius of 75..110% and flattened to 80% vertically. Every
  // call takes seven draws from the caller's generator.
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
  // A diagonal gradient from light grey at the top-left to dark at the bottom-right gives each
  // stone its lit side.
  cairo_pattern_t* p = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.70, 0.68, 0.64);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.36, 0.34, 0.32);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke_in(cr, rgb(50, 48, 44), 0.9);
}

// Ground pictures 14..95: features laid over the hex tile.  Each kind comes
// in several variants.
enum Feature { FTree, FPines, FBush, FHouse, FFarm, FChurch, FMill, FCamp, FRocks, FCrater,
               FHedge, FWall, FFence, FHay, FCrops, FPond, FGraves, FRuin, FWell, FWagon,
               FFlowers };
// Must equal the number of Feature entries, since draw_feature splits the frame index into kind
// and variant by it.
constexpr int kFeatureCount = 21;

void draw_feature(cairo_t* cr, int g) {
  // Frames 14..95 give idx 0..81, so the kind is idx % 21 and var = idx / 21 runs 0..3. Frame 50
  // is idx 36, a pond with var 1. Var 3 reaches only kinds 0..18; wagon and flowers stop at var 2.
  int idx = g - 14;
  Feature f = static_cast<Feature>(idx % kFeatureCount);
  int var = idx / kFeatureCount;  // 0..3
  // Per-frame seed, so each feature frame draws the same picture on every run.
  Rng rng(static_cast<std::uint32_t>(g * 104729 + 3));
  const double cx = 27.5, cy = 27.5;
  switch (f) {
    case FTree:
      // One tree for var 0, of radius 12, at the centre. Larger variants add scattered trees and
      // shrink all of them to radius 8.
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
      // Variants 2 and 3 add an outbuilding, its roof taken from the next entry of the table.
      if (var >= 2) house(cr, 8, 38, 14, 10, rgb(210, 196, 170), roofs[(var + 1) % 4]);
      break;
    }
    case FFarm:
      house(cr, 8, 10, 22, 15, rgb(228, 216, 190), rgb(168, 70, 50));
      house(cr, 30, 26, 18, 20, rgb(170, 120, 80), rgb(110, 70, 50));
      // Odd variants add a round haystack.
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
      // The sails turn 0.3 rad further with each variant.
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
      for (int i = 0; i < 2 + var; ++i) {
        // Tents three to a row, 14 pixels apart, with rows 16 apart. Variant 3 has five tents:
        // three above, two below.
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
        // The first crater is centred and of radius 11. The rest are scattered and of radius 6.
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
      // Nine bushes 5 pixels apart along a line turned var * 45 degrees.
      double a = var * kPi / 4;
      for (int i = -4; i <= 4; ++i)
        tree(cr, cx + i * 5 * std::cos(a), cy + i * 5 * std::sin(a), 4, rgb(58, 104, 44));
      break;
    }
    case FWall: {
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
        // The straw ring reuses the edge colour and width fill_stroke left behind.
        fill_stroke(cr, rgb(222, 190, 90), rgb(160, 130, 50), 1);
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
      for (double x = 11; x < 46; x += 4) {
        line(cr, x, 12, x, 43);
        stroke_in(cr, shade(cc[var], 0.7), 1.2);
      }
      break;
    }
    case FPond:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The pond narrows from 1.3 times wide on var 0 to 1.0 on var 3.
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
        // Three graves to a row, 12 apart, with rows 14 apart.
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
      cairo_line_to(cr, 34 + var * 2, 42);
      cairo_stroke(cr);
      cairo_move_to(cr, 26, 14);
      cairo_line_to(cr, 42, 14);
      cairo_line_to(cr, 42, 30);
      cairo_stroke(cr);
      for (int i = 0; i < 6; ++i) rock(cr, rng.range(14, 40), rng.range(16, 40), 2.2, rng);
      break;
    case FWell:
      disc(cr, cx, cy, 8);
      set(cr, rgb(160, 150, 136));
      cairo_fill(cr);
      disc(cr, cx, cy, 5);
      set(cr, rgb(40, 70, 110));
      cairo_fill(cr);
      if (var) house(cr, 34, 34, 12, 9, rgb(220, 210, 190), rgb(150, 90, 60));
      break;
    case FWagon:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // Variant 0 turns the wagon -0.6 rad, variant 1 leaves it level, variant 2 turns it +0.6.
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

// One 55 x 55 cell of the ground strip. 0 is the eraser, 1..9 control points, 10 and 11 postures,
// 12 and 13 flags, 96 fast ground, 97..99 obstacles, and everything else a feature from
// draw_feature.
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
    // Indexed by g itself, so entry 0 is never used.
    static const char* calls[10] = {"",        "SK",      "INF1-5",  "INF5-10", "INF10-15",
                                    "CAV1-5",  "CAV5-10", "CAV10-15", "HUNTART", "HUNTALL"};
    token(cr, cx, cy, 24, rgb(236, 196, 72), rgb(110, 76, 10));
    set(cr, rgb(70, 44, 6));
    font(cr, 7);
    text(cr, "CP", cx, 11);
    font(cr, 17);
    text(cr, std::to_string(g), cx, 25);
    // The class name is fitted into 38 pixels from size 8.
    text_fit(cr, calls[g], cx, 41, 38, 8);
    return;
  }
  if (g == 10) {  // aggressive posture
    token(cr, cx, cy, 24, rgb(214, 72, 44), rgb(96, 20, 8));
    set(cr, kWhite);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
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
    flag_pic(cr, 14, 9, 28, 18, g == 12 ? kFriend : kEnemy, true);
    font(cr, 7.5);
    // Centred 6 pixels right of the cell centre, under the flag's cloth.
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
    Rng rng(static_cast<std::uint32_t>(g * 31));
    // hazard-striped ring round the hex square, the tile showing inside
    cairo_save(cr);
    // Two rounded rectangles under the even-odd rule make a 4-pixel ring. The inner 43 x 43 stays
    // transparent so the tile shows through.
    rounded(cr, 2, 2, 51, 51, 6);
    rounded(cr, 6, 6, 43, 43, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    set(cr, rgb(240, 200, 40));
    cairo_paint(cr);
    // Lines every 9 pixels from x -54 to 63, each running 55 across and 55 down, so the stripes
    // cover the whole ring at 45 degrees.
    for (int i = -6; i < 8; ++i) line(cr, i * 9, 0, i * 9 + 55, 55);
    stroke_in(cr, rgb(40, 30, 10), 3.5);
    // Drops the ring clip, so the obstacle itself draws over the tile area.
    cairo_restore(cr);
    // 97 is rocks, 98 crossed stakes and 99 felled logs.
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

// 100 frames for codes 0..99, ten to a row.
void gen_ground() { gen_strip("userstuff/55x55ground.PNG", 55, 55, 10, 100, draw_ground); }

// ---------------------------------------------------------------- hex grid

// The game draws alpha as all or nothing, so the grid is drawn aliased in a
// solid colour that reads as a thin dark seam on every tile.
const Rgb kGridInk = rgb(44, 60, 36);

void grid_stroke(cairo_t* cr) {
  // No antialiasing, so every grid pixel is fully covered or fully clear and none comes out partly
  // transparent.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  set(cr, kGridInk);
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Round joins and caps fill the corners where edges meet.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// One repeat of the board grid: the even column's hex whole, with the top
// edge of the odd column's hex that sits half a row lower.
void gen_basehex() {
  // Columns step 60 pixels, three quarters of an 80-wide hex, so two columns repeat every 120. The
  // 2 extra pixels leave room for the line's round cap.
  Canvas c(122, 64, true);
  cairo_t* cr = c.cr;
  // The even column's hex spans x 0..80 and y 0..62. Its right point at (80, 31) is where the next
  // column's top edge starts.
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
  // How many entries of xy are used: 2 or 3.
  int points;
  // Points of an open polyline in the piece's own pixels.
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
    // Never closed, so only the listed edges are drawn and nothing joins the last point back to
    // the first.
    cairo_move_to(c.cr, p.xy[0][0], p.xy[0][1]);
    for (int i = 1; i < p.points; ++i) cairo_line_to(c.cr, p.xy[i][0], p.xy[i][1]);
    grid_stroke(c.cr);
    c.save(p.path);
  }
}

// Minimap grid cells: two map columns each, opaque.
void gen_minicell(int w, int h, const char* path) {
  Canvas c(w, h, false);
  cairo_t* cr = c.cr;
  set(cr, rgb(40, 58, 40));
  cairo_paint(cr);
  // With hw = w / 3 a hex is 2w / 3 wide and the column step w / 2 is three quarters of that. A
  // 40-wide cell gives hw 13.3 and a step of 20.
  double hw = w / 3.0, hh = h / 2.0;  // column step w/2 = 3/4 of a hex width
  // The hex is shifted 1 pixel right, so its left point does not sit on the cell edge.
  hex_path(cr, hw + 1, hh, hw, hh);
  fill_stroke(cr, rgb(52, 74, 50), rgb(86, 112, 80), 1);
  line(cr, 2 * hw + 1, hh, w + 1, hh);
  // Strokes in the edge colour and width fill_stroke left set.
  cairo_stroke(cr);
  c.save(path);
}

// ------------------------------------------------------------ small marks

void gen_side_marker(bool enemy, const char* path) {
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
  line(cr, 1, 0.5, 1, 10);
  stroke_in(cr, rgb(240, 230, 200), 1.4);
  cairo_rectangle(cr, 1.6, 0.6, 6, 5);
  fill_stroke(cr, enemy ? rgb(240, 50, 36) : rgb(60, 130, 250), kWhite, 0.8, 1.0, 0.9);
  c.save(path);
}

void gen_window_outline(int w, int h, double lw, const char* path) {
  Canvas c(w, h, true);
  cairo_t* cr = c.cr;
  // The lw / 2 + 0.5 inset keeps the whole stroke inside the picture.
  cairo_rectangle(cr, lw / 2 + 0.5, lw / 2 + 0.5, w - lw - 1, h - lw - 1);
  // A darker band 2 pixels wider at 60% goes first, so the yellow frame reads on light and dark
  // ground alike.
  stroke_in(cr, kInk, lw + 2, 0.6);
  cairo_rectangle(cr, lw / 2 + 0.5, lw / 2 + 0.5, w - lw - 1, h - lw - 1);
  stroke_in(cr, rgb(255, 230, 60), lw);
  c.save(path);
}

void gen_dot(int size, Rgb col, const char* path) {
  Canvas c(size, size, true);
  cairo_t* cr = c.cr;
  // Two discs: a darker rim 0.3 inside the edge, then the colour 1.1 inside. A 5-pixel dot has
  // radii 2.2 and 1.4.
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
  // Bracket arms are 28% of the side: 15.4 on the 55-pixel mark. Lines are 3 wide on large marks
  // and 2 on small.
  double s = size, k = s * 0.28, lw = size > 30 ? 3 : 2;
  // yellow corner brackets: this chit is the chosen shooter
  set(cr, kInk, 0.5);
  cairo_set_line_width(cr, lw + 2);
  auto brackets = [&] {
    // m keeps the stroke's outer edge 1 pixel inside the picture.
    double m = lw / 2 + 1;
    cairo_move_to(cr, m, m + k); cairo_line_to(cr, m, m); cairo_line_to(cr, m + k, m);
    cairo_move_to(cr, s - m - k, m); cairo_line_to(cr, s - m, m); cairo_line_to(cr, s - m, m + k);
    cairo_move_to(cr, s - m, s - m - k); cairo_line_to(cr, s - m, s - m); cairo_line_to(cr, s - m - k, s - m);
    cairo_move_to(cr, m + k, s - m); cairo_line_to(cr, m, s - m); cairo_line_to(cr, m, s - m - k);
  };
  brackets();
  cairo_stroke(cr);
  brackets();
  stroke_in(cr, rgb(255, 220, 40), lw);
  // Only the 55-pixel mark has room for the label. The 20-pixel version has brackets alone.
  if (size > 30) {
    font(cr, 8);
    text_halo(cr, "FIRE", s / 2, s - 10, rgb(255, 220, 40), kInk);
  }
  c.save(path);
}

void crosshair(cairo_t* cr, double cx, double cy, double r, double lw, Rgb col) {
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0) {
      set(cr, kWhite, 0.7);
      cairo_set_line_width(cr, lw + 2);
    } else {
      set(cr, col);
      cairo_set_line_width(cr, lw);
    }
    disc(cr, cx, cy, r);
    cairo_stroke(cr);
    // Each tick runs from 0.45 to 1.35 of the radius, crossing the ring.
    line(cr, cx - r * 1.35, cy, cx - r * 0.45, cy);
    line(cr, cx + r * 0.45, cy, cx + r * 1.35, cy);
    line(cr, cx, cy - r * 1.35, cx, cy - r * 0.45);
    line(cr, cx, cy + r * 0.45, cx, cy + r * 1.35);
    cairo_stroke(cr);
  }
}

void gen_target_mark(int size, const char* path) {
  Canvas c(size, size, true);
  double s = size;
  // The radius is 30% of the size: 16.5 on 55, so the ticks reach 22.3 from the centre and stay
  // inside the picture.
  crosshair(c.cr, s / 2, s / 2, s * 0.3, size > 30 ? 2.2 : 1.4, rgb(230, 30, 20));
  c.save(path);
}

// Hover panel: the computer chit that has this one under fire, and the
// chit under fire.
void gen_hover_mark(bool attacker, const char* path) {
  Canvas c(55, 55, true);
  cairo_t* cr = c.cr;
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
  // Two lines get a 27-high box from y 14. One line gets a 17-high box from y 19. Both are centred
  // on the 55-pixel square.
  double y0 = l2 ? 14 : 19;
  double hgt = l2 ? 27 : 17;
  rounded(cr, 1.5, y0, 52, hgt, 4);
  fill_stroke(cr, col, kWhite, 1.5, 0.92);
  // The labels come out white because fill_stroke left the white edge as the source.
  font(cr, 9);
  if (l2) {
    text_fit(cr, l1, 27.5, y0 + 8, 48, 9);
    text_fit(cr, l2, 27.5, y0 + 19, 48, 9);
  } else {
    // A single line is centred in its box and may start at size 11.
    text_fit(cr, l1, 27.5, y0 + hgt / 2, 48, 11);
  }
  c.save(path);
}

// ------------------------------------------------------------ battle marks

void gen_fire() {
  Canvas c(35, 35, true);
  cairo_t* cr = c.cr;
  // Fixed seed, so the flame's jagged tips are the same each run.
  Rng rng(99);
  // burst of flame
  for (int layer = 0; layer < 3; ++layer) {
    static const Rgb cols[3] = {rgb(200, 40, 10), rgb(250, 140, 20), rgb(255, 236, 120)};
    // Three layers of radius 16, 11 and 6, from dark red to pale yellow, each drawn over the last.
    double r = 16 - layer * 5;
    int n = 11;
    for (int i = 0; i < 2 * n; ++i) {
      double a = -kPi / 2 + i * kPi / n;
      // 22 points per layer: inner ones at 55% of the radius, outer ones at a random 85..105% for
      // ragged tips.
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
  // Pass 0 draws everything 2 pixels wider in 70% ink. Pass 1 draws the bone colour over it,
  // leaving a dark outline.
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
  // Eye sockets go in last, over both passes.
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
  // The upper half-circle from angle kPi to 2 * kPi joins the two side walls at y 11 into a
  // rounded top.
  cairo_arc(cr, 13.5, 11, 9.5, kPi, 2 * kPi);
  cairo_line_to(cr, 23, 28);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(4, 0, 23, 30);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.80, 0.80, 0.78);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.48, 0.48, 0.46);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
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
  // Three jagged sides from (4, 14): down the left, along the bottom and back up the right. The
  // top is left open.
  auto path = [&] {
    cairo_move_to(cr, 4, 14);
    for (int i = 0; i < 8; ++i) cairo_line_to(cr, 4 + (i % 2) * 4, 18 + i * 4.5);
    cairo_line_to(cr, 8, 51);
    for (int i = 0; i < 9; ++i) cairo_line_to(cr, 12 + i * 4.5, 51 - (i % 2) * 4);
    cairo_line_to(cr, 51, 47);
    for (int i = 0; i < 8; ++i) cairo_line_to(cr, 51 - (i % 2) * 4, 43 - i * 4.5);
  };
  // Drawn twice, a dark 6-wide line then a light 3-wide one, leaving a dark rim on each side.
  path();
  stroke_in(cr, rgb(70, 46, 24), 6);
  path();
  stroke_in(cr, rgb(160, 120, 70), 3);
  c.save("userstuff/trench.PNG");
}

// ------------------------------------------------------------------- dice

void d6_face(cairo_t* cr, int v) {
  // A 35% ink shadow offset 1.5 right and down, then the face over it.
  rounded(cr, 6, 4, 39, 39, 7);
  set(cr, kInk, 0.35);
  cairo_fill(cr);
  rounded(cr, 4.5, 2.5, 39, 39, 7);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 42);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.82, 0.82, 0.78);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke_in(cr, rgb(60, 60, 60), 1.2);
  // Pip positions on a 3 x 3 grid, 12 pixels apart from (12, 10), indexed by face value. Face 5
  // uses the four corners and the centre.
  static const int pips[7][6][2] = {
      {},
      {{1, 1}},
      {{0, 0}, {2, 2}},
      {{0, 0}, {1, 1}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
  set(cr, v == 1 ? rgb(190, 20, 20) : rgb(20, 20, 24));
  // Face 1 gets one larger red pip. The rest get v dark pips.
  for (int i = 0; i < v; ++i) {
    disc(cr, 12 + pips[v][i][0] * 12, 10 + pips[v][i][1] * 12, v == 1 ? 5 : 3.6);
    cairo_fill(cr);
  }
}

void d10_face(cairo_t* cr, int v, Rgb col) {
  // ten-sided die seen from above: a kite
  auto kite = [&](double dx, double dy) {
    // The offset is applied to the points themselves, so kite(1.5, 1.5) draws the shadow shifted.
    cairo_move_to(cr, 25 + dx, 1.5 + dy);
    cairo_line_to(cr, 46 + dx, 20 + dy);
    cairo_line_to(cr, 25 + dx, 45 + dy);
    cairo_line_to(cr, 4 + dx, 20 + dy);
    cairo_close_path(cr);
  };
  kite(1.5, 1.5);
  set(cr, kInk, 0.35);
  cairo_fill(cr);
  kite(0, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 46);
  Rgb a = shade(col, 1.25), b = shade(col, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke_in(cr, shade(col, 0.45), 1.2);
  // facet lines
  line(cr, 4, 20, 14, 25);
  line(cr, 46, 20, 36, 25);
  line(cr, 14, 25, 25, 45);
  line(cr, 36, 25, 25, 45);
  line(cr, 14, 25, 36, 25);
  stroke_in(cr, shade(col, 0.55), 0.8, 0.6);
  // "10" uses a smaller size to fit the kite's upper face.
  font(cr, v == 10 ? 12 : 14);
  text_halo(cr, std::to_string(v), 25, 17, kWhite, shade(col, 0.4), Center, 2.5);
}

// 26 frames: 0..9 the first d10 (1..10), 10..15 a d6 (1..6),
// 16..25 the second d10 (1..10).
void dice_face(cairo_t* cr, int f) {
  // Frames 0..9 are the green d10 at 1..10, frames 10..15 the d6 at 1..6 (f - 9), and frames
  // 16..25 the orange d10 at 1..10 (f - 15).
  if (f < 10)
    d10_face(cr, f + 1, rgb(40, 130, 70));
  else if (f < 16)
    d6_face(cr, f - 9);
  else
    d10_face(cr, f - 15, rgb(190, 110, 30));
}

// 26 frames at 13 per row: two rows, 650 x 94.
void gen_dice() { gen_strip("grafix/mydice.PNG", 50, 47, 13, 26, dice_face); }

// ------------------------------------------------------------------ cards

void suit_shape(cairo_t* cr, int suit, double cx, double cy, double s) {
  // Each shape is filled on the spot in the current source, so callers set the suit colour first.
  switch (suit) {
    case 0:  // spade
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

void draw_card(cairo_t* cr, int f) {
  // frame = 13 * suit + rank; suits spades, hearts, diamonds, clubs; ranks A..K
  int suit = f / 13, rank = f % 13;
  static const char* names[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  rounded(cr, 0.5, 0.5, 38, 51, 3.5);
  fill_stroke(cr, rgb(252, 252, 248), rgb(60, 60, 60), 1);
  // Hearts and diamonds in red, spades and clubs in near-black.
  Rgb col = (suit == 1 || suit == 2) ? rgb(200, 20, 24) : rgb(16, 16, 20);
  set(cr, col);
  // Rank 9 is "10", the only two-character name, set a size smaller.
  font(cr, rank == 9 ? 9 : 10);
  text(cr, names[rank], 3, 7, Left);
  suit_shape(cr, suit, 6.5, 16, 3.2);
  // centre: a big suit sign and the rank
  set(cr, col);
  // Jack, queen and king get a framed box with a large letter. The ace gets one large suit sign.
  // Ranks 1..9 get rank + 1 pips.
  if (rank >= 10) {
    rounded(cr, 10, 12, 19, 28, 2);
    fill_stroke(cr, suit == 1 || suit == 2 ? rgb(250, 226, 200) : rgb(220, 226, 246), col, 0.8);
    font(cr, 15);
    text(cr, names[rank], 19.5, 26);
  } else if (rank == 0) {
    suit_shape(cr, suit, 20, 27, 10);
  } else {
    // pips in the usual card layout: left, middle and right columns
    const double L = 13.5, M = 20, R = 26.5;
    struct Pip {
      double x, y;
    };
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
    // layouts[rank] holds rank + 1 pips: the "7" card is rank 6, which has seven.
    for (const Pip& pp : layouts[rank]) suit_shape(cr, suit, pp.x, pp.y, 3.3);
  }
  // bottom corner, upside down
  cairo_save(cr);
  // Rotating half a turn about (39, 52) maps the corner mark's (3, 7) to (36, 45), so the bottom
  // corner repeats the top one upside down.
  cairo_translate(cr, 39, 52);
  cairo_rotate(cr, kPi);
  set(cr, col);
  font(cr, rank == 9 ? 9 : 10);
  text(cr, names[rank], 3, 7, Left);
  suit_shape(cr, suit, 6.5, 16, 3.2);
  cairo_restore(cr);
}

void gen_cards() {
  // Four rows, one per suit, ace to king.
  gen_strip("grafix/packofcards.PNG", 39, 52, 13, 52, draw_card);  // 13 x 4 cards
}

// ------------------------------------------------------------ icon helpers

void icon_chit(cairo_t* cr, double x, double y, double w, double h) {
  // Two squares one pixel smaller than the box's shorter side: a red one behind, 5 pixels left,
  // and a blue one in front, 3 pixels right.
  double s = std::min(w, h) - 1;
  double cx = x + w / 2, cy = y + h / 2;
  rounded(cr, cx - s / 2 - 5, cy - s / 2, s, s, 2);
  set(cr, kEnemy);
  cairo_fill(cr);
  rounded(cr, cx - s / 2 + 3, cy - s / 2 + 1, s, s, 2);
  fill_stroke(cr, kFriend, kWhite, 0.8);
  // The infantry box and cross on the front square, a little right and down of the centre.
  double bx = cx + 3, by = cy + 1, bw = s * 0.32, bh = s * 0.22;
  cairo_rectangle(cr, bx - bw, by - bh, 2 * bw, 2 * bh);
  stroke_in(cr, kWhite, 1);
  line(cr, bx - bw, by - bh, bx + bw, by + bh);
  line(cr, bx - bw, by + bh, bx + bw, by - bh);
  cairo_stroke(cr);
}

void icon_ground(cairo_t* cr, double x, double y, double w, double h) {
  double cx = x + w / 2, cy = y + h / 2;
  // The hex is 1.5 times as wide as the box is tall and fills its height.
  hex_path(cr, cx, cy, h * 0.75, h * 0.5);
  fill_stroke(cr, rgb(120, 160, 80), rgb(40, 70, 30), 0.8);
  tree(cr, cx - 4, cy - 1, 3.2, rgb(40, 100, 40));
  flag_pic(cr, cx + 3, cy - h * 0.4, 6, 4, rgb(236, 196, 72), false);
}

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
  // The off eye is greyed and crossed with a red slash.
  if (!on) {
    line(cr, cx - 10, cy + 6, cx + 10, cy - 6);
    stroke_in(cr, rgb(230, 40, 30), 2);
  }
}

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
  // A nine-pointed burst, inner radius 22% of the box's shorter side.
  star(cr, cx, cy, std::min(w, h) * 0.5, std::min(w, h) * 0.22, 9);
  fill_stroke(cr, col, shade(col, 0.5), 0.8);
}

void icon_card(cairo_t* cr, double x, double y, double w, double h, bool shown) {
  // A card is 0.72 times as wide as it is tall. Two overlap: a blue back behind, and a face or
  // back in front.
  double cw = h * 0.72, ch = h;
  double cx = x + w / 2 - cw / 2;
  rounded(cr, cx - 3, y + 1, cw, ch - 1, 1.5);
  fill_stroke(cr, rgb(60, 80, 160), kWhite, 0.8);
  rounded(cr, cx + 3, y, cw, ch - 1, 1.5);
  set(cr, shown ? rgb(255, 255, 250) : rgb(70, 90, 170));
  cairo_fill_preserve(cr);
  set(cr, shown ? rgb(60, 60, 60) : kWhite);
  cairo_stroke(cr);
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

// Starts from the ButtonStyle defaults, so the label is always kWhite unless changed after.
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
  // nullptr means no icon: the label is then centred on the whole button.
  Icon icon;
  // Starting label size, which text_fit may shrink.
  double size;
};

// One row per button picture. Captureless lambdas convert to the Icon function pointer, which is
// how the variants pass extra arguments such as the eye's on/off state.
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
  // Each button gets its own canvas of its listed size, so the picture is exactly the button.
  for (const ButtonPic& b : kButtons) {
    Canvas c(b.w, b.h, true);
    button(c, b.label, b.style, b.icon, b.size);
    c.save(b.path);
  }
}

// A tall narrow button with its label written downwards.
void gen_vbutton(const char* path, int w, int h, const std::string& label, ButtonStyle st,
                 const std::string& state = "") {
  Canvas c(w, h, true);
  cairo_t* cr = c.cr;
  button_face(cr, w, h, st);
  cairo_save(cr);
  // With a state lamp the label's centre rises 6 pixels, leaving the bottom for the lamp.
  cairo_translate(cr, w / 2.0, state.empty() ? h / 2.0 : h / 2.0 - 6);
  // A quarter turn clockwise, so the label reads from top to bottom.
  cairo_rotate(cr, kPi / 2);
  set(cr, st.label);
  // Centred at the rotated origin, with the button's height less 16 as the width limit: 42 on a
  // 58-high button.
  text_fit(cr, label, 0, 0, h - 16, 8.5);
  cairo_restore(cr);
  if (!state.empty()) {
    // The lamp is green when the style is lit, dark otherwise.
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
  Canvas c(96, 29, true);
  cairo_t* cr = c.cr;
  button_face(cr, 96, 29, style(active ? rgb(120, 60, 40) : kBtnGrey));
  if (active) {
    static const char* labels[4] = {"HUNT", "INF", "CAV", "SK"};
    for (int i = 0; i < 4; ++i) {
      // Cells at x 4 + 21i. The picture sits at screen x 166, so cell i lands at 170 + 21i, as the
      // board's wells have it.
      double x = 4 + 21 * i;
      rounded(cr, x + 0.5, 4.5, 19, 19, 3);
      fill_stroke(cr, rgb(40, 30, 26), rgb(230, 180, 120), 1);
      set(cr, kWhite);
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
  // A radial gradient from a light spot 5 pixels up and left of the centre to the rim, so the knob
  // looks domed.
  cairo_pattern_t* p = cairo_pattern_create_radial(kx - 5, ky - 5, 2, kx, ky, 17);
  Rgb kc = computer ? rgb(200, 70, 50) : rgb(70, 160, 80);
  cairo_pattern_add_color_stop_rgb(p, 0, shade(kc, 1.4).r, shade(kc, 1.4).g, shade(kc, 1.4).b);
  cairo_pattern_add_color_stop_rgb(p, 1, shade(kc, 0.7).r, shade(kc, 0.7).g, shade(kc, 0.7).b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke_in(cr, rgb(20, 20, 20), 1.2);
  // pointer
  double a = computer ? -kPi / 2 - 0.55 : -kPi / 2 + 0.55;
  line(cr, kx, ky, kx + 15 * std::cos(a), ky + 15 * std::sin(a));
  set(cr, kWhite);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Caps go back to butt, so the round cap does not carry over to later strokes on this canvas.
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
  // The defensive pointer aims down-left at 135 degrees, the aggressive one up-right at -45.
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
    // Dot k has its left edge at picture x 110.5 + 8k. With the picture at screen x 330, dot 1
    // sits at about 448.
    double x = 110 + 8 * k;  // dot k at screen x 440 + 8k, y 759
    cairo_rectangle(cr, x + 0.5, 1.5, 4, 4);
    stroke_in(cr, rgb(120, 130, 140), 1);
  }
  c.save("grafix/delay.PNG");
}

void gen_cup(bool open, const char* path) {
  // The cup stops where the Move For Me and turn-reset buttons begin: their
  // clicks come first, so only x 601..640 of its rectangle reaches the cup.
  Canvas c(40, 31, true);
  cairo_t* cr = c.cr;
  button_face(cr, 40, 31, style(rgb(110, 74, 44), open));
  // leather cup
  double cx = 11, cy = 16;
  // A tapered cup 16 wide at the mouth and 12 at the base, left of the label.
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
  // Open, the label moves down under the tumbled die and "roll" is dropped.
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
  for (int i = -1; i <= 1; ++i) {
    // Three ribs in one stroke, slightly converging toward the bottom like the bin's sides.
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
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 28);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.52, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.27, 0.38);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_in(cr, rgb(20, 24, 34), 1);
    // arrow
    double ax = 11, ay = 10;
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
  // The dozer is drawn 4 pixels in, clear of the arrow tip.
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
  // Opaque, with a near-black fill that is not exact black, so it stays visible.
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

// ----------------------------------------------------------- full screens

// A shared framed backdrop for the big overlays of the board area.
void sheet(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, Rgb edge) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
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
  // Right-aligned 20 pixels from the sheet's right edge.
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
  // The same 480 x 335 frame as the report's, 130 pixels lower: screen y 335.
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
  // Entries go in two columns 220 apart with rows 64 apart. Eleven entries fill six rows, the last
  // ending at y 475, above the notes at 492.
  const Entry chits[] = {{3, "Skirmishers (SK)"},   {12, "Infantry (INF)"},  {28, "Cavalry (CAV)"},
                         {38, "Artillery (ART)"},   {45, "Special (SPEC)"},  {92, "Enemy infantry"},
                         {72, "Enemy cavalry"},     {52, "Enemy artillery"}, {57, "Enemy HUNTALL"},
                         {62, "Enemy HUNTART"},     {97, "Enemy skirmishers"}};
  font(cr, 13);
  set(cr, rgb(60, 40, 20));
  text(cr, "Chits", 40, 86, Left);
  int i = 0;
  for (const Entry& e : chits) {
    double x = 40 + (i % 2) * 220, y = 100 + (i / 2) * 64;
    cairo_save(cr);
    // draw_chit draws at its own origin, so the translation places the cell. The restore removes
    // it before the caption.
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
    double x = 500, y = 100 + i * 60;
    // A grass square behind each marker, since ground cells are transparent outside their marks.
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
  for (const char* h : help) text(cr, h, 40, 560 + 18 * i++, Left);
  c.save("grafix/screen.PNG");
}

// Backdrop of the chit and ground palettes: a 10 x 10 grid of 55-pixel cells.
void gen_palette_backdrop() {
  Canvas c(560, 560, false);
  cairo_t* cr = c.cr;
  set(cr, rgb(70, 76, 70));
  cairo_paint(cr);
  for (int r = 0; r < 10; ++r)
    for (int col = 0; col < 10; ++col) {
      // Ten by ten cells of 55 pixels, each inset half a pixel for a crisp 1-wide border.
      // Alternating shades make a checkerboard by (row + column) % 2.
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
  for (int r = 0; r < 8; ++r)
    for (int col = 0; col < 12; ++col) {
      // Twelve by eight cells of 80 x 64, the same layout as the hex-tile strip. The grid ends at
      // y 512, above the help text.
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

// ---------------------------------------------------------------- board

void board_frame(cairo_t* cr) {
  // wooden frame round the board area 22..1002 x 20..700
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 20);
  // A dark gradient band across the top 20 pixels.
  cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.22, 0.27);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.13, 0.14, 0.18);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, 1024, 20);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  set(cr, rgb(34, 38, 46));
  // Side columns 22 pixels wide left and right of the board, down to y 700.
  cairo_rectangle(cr, 0, 20, 22, 680);
  cairo_rectangle(cr, 1002, 20, 22, 680);
  cairo_fill(cr);
  // bevel lines at the board edge
  cairo_rectangle(cr, 21.5, 19.5, 981, 681);
  stroke_in(cr, rgb(12, 14, 18), 1);
  cairo_rectangle(cr, 20.5, 18.5, 983, 683);
  set(cr, rgb(90, 100, 116));
  cairo_stroke(cr);
}

// A recessed well with a caption, for controls that have no picture.
void well(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
          double size = 8, Rgb col = rgb(230, 230, 230)) {
  // A dark fill with a lighter 1-wide edge. The caption is fitted into the well's width less 3.
  rounded(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
  fill_stroke(cr, rgb(24, 28, 34), rgb(100, 110, 124), 1);
  if (!label.empty()) {
    set(cr, col);
    text_fit(cr, label, x + w / 2, y + h / 2, w - 3, size);
  }
}

void gen_board() {
  Canvas c(1024, 768, false);
  cairo_t* cr = c.cr;
  // board area: open country under the grid
  Rng rng(2024);
  cairo_save(cr);
  cairo_rectangle(cr, 22, 20, 980, 680);
  // The clip keeps the country texture inside the board area. The speckles are scattered over the
  // whole 1024 x 768 but only the board shows them.
  cairo_clip(cr);
  set(cr, rgb(108, 146, 78));
  cairo_paint(cr);
  for (int i = 0; i < 140; ++i) {  // soft patches
    // 140 soft patches of radius 20..70, each fading from 50% to nothing at its rim.
    double x = rng.range(22, 1002), y = rng.range(20, 700), r = rng.range(20, 70);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    Rgb t = rng.uni() < 0.5 ? rgb(96, 134, 70) : rgb(124, 158, 86);
    cairo_pattern_add_color_stop_rgba(p, 0, t.r, t.g, t.b, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, t.r, t.g, t.b, 0);
    cairo_set_source(cr, p);
    disc(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  speckle(cr, rng, 1024, 768, rgb(84, 120, 60), 5000, 0.5, 1.2, 0.45);
  speckle(cr, rng, 1024, 768, rgb(140, 170, 100), 3000, 0.5, 1.0, 0.4);
  cairo_restore(cr);
  // The frame goes on after the restore, so it covers the board's edges unclipped.
  board_frame(cr);
  // panel strip
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 700, 0, 768);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.22, 0.25, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.14, 0.16, 0.20);
  cairo_set_source(cr, p);
  // The panel strip runs from y 700 to the bottom, 68 pixels.
  cairo_rectangle(cr, 0, 700, 1024, 68);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  line(cr, 0, 702.5, 1024, 702.5);
  stroke_in(cr, rgb(110, 120, 136), 1);
  // wells under the pictured controls, so a missing picture still shows
  // where its button is
  well(cr, 4, 705, 16, 58, "");
  well(cr, 22, 705, 44, 28, "CHITS");
  well(cr, 70, 705, 44, 28, "GROUND");
  well(cr, 118, 705, 44, 28, "ART");
  well(cr, 166, 705, 44, 28, "DOZER");
  well(cr, 214, 705, 45, 30, "CARD");
  well(cr, 272, 705, 47, 56, "CLEAR");
  well(cr, 22, 736, 44, 28, "BACK");
  well(cr, 70, 736, 45, 28, "STRIKE");
  well(cr, 118, 736, 45, 28, "COUNT");
  well(cr, 957, 705, 45, 30, "SAVE");
  well(cr, 957, 736, 45, 29, "LOAD");
  well(cr, 1005, 705, 14, 58, "");
  // fire switch with its four class toggles (the switch picture lies over
  // this; the labels show the cells)
  well(cr, 166, 736, 96, 29, "");
  static const char* fl[4] = {"HUNT", "INF", "CAV", "SK"};
  // The four cells sit at x 170 + 21i, y 740, where the armed fire switch draws its toggles.
  for (int i = 0; i < 4; ++i) well(cr, 170 + 21 * i, 740, 20, 20, fl[i], 7);
  // turn dial, report button, posture dial, delay row
  well(cr, 330, 704, 115, 51, "");
  font(cr, 7);
  set(cr, rgb(220, 220, 220));
  text(cr, "END TURN", 422, 727);
  well(cr, 335, 724, 62, 28, "REPORT");
  well(cr, 444, 725, 81, 30, "POSTURE");
  well(cr, 330, 758, 228, 10, "");
  // card table and the switch next to it
  well(cr, 530, 705, 39, 52, "");
  set(cr, rgb(170, 180, 190));
  font(cr, 7);
  text(cr, "CARD", 549.5, 725);
  text(cr, "TABLE", 549.5, 735);
  well(cr, 573, 705, 20, 20, "SW", 7);
  // dice cup and right panel
  well(cr, 600, 704, 65, 31, "DICE");
  well(cr, 640, 707, 75, 18, "MOVE FOR ME", 7);
  well(cr, 640, 727, 75, 18, "RESET TURN", 7);
  well(cr, 640, 747, 75, 18, "");
  well(cr, 720, 707, 40, 20, "MAP");
  // the information toggle has no picture: its label lives here
  rounded(cr, 767.5, 707.5, 39, 19, 4);
  cairo_pattern_t* ip = cairo_pattern_create_linear(0, 707, 0, 727);
  cairo_pattern_add_color_stop_rgb(ip, 0, 0.36, 0.50, 0.72);
  cairo_pattern_add_color_stop_rgb(ip, 1, 0.18, 0.28, 0.46);
  cairo_set_source(cr, ip);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ip);
  stroke_in(cr, rgb(20, 26, 40), 1);
  set(cr, kWhite);
  font(cr, 9);
  text(cr, "INFO", 787, 717);
  well(cr, 720, 727, 88, 20, "REMOVE TRENCH", 7);
  well(cr, 720, 747, 88, 20, "ADD TRENCH", 7);
  // hover panel: the chit under the mouse, its strength and class
  rounded(cr, 808.5, 704.5, 146, 62, 4);
  set(cr, rgb(20, 24, 30));
  cairo_fill_preserve(cr);
  set(cr, rgb(90, 100, 116));
  cairo_stroke(cr);
  cairo_rectangle(cr, 809.5, 709.5, 56, 56);
  set(cr, rgb(60, 66, 78));
  cairo_stroke(cr);
  font(cr, 6.5, false);
  set(cr, rgb(150, 160, 170));
  text(cr, "HOVER", 837.5, 736);
  c.save("userstuff/board.PNG");
}

// Overlay drawn at (0, 0) every frame outside the minimaps: the frame round
// the board area, covering whatever spills over its edge.  Transparent over
// the board and over the icon bar from y 705 down.
void gen_screened() {
  Canvas c(1024, 768, true);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  // Under the even-odd rule, the full rectangle down to y 705 minus the board area leaves only the
  // frame round the board open for drawing.
  cairo_rectangle(cr, 0, 0, 1024, 705);
  cairo_rectangle(cr, 22, 20, 980, 680);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  board_frame(cr);
  // Matches the top of gen_board's panel strip, so where this overlay ends at y 705 the colours
  // meet without a seam.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 700, 0, 705);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.22, 0.25, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.21, 0.24, 0.29);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 700, 1024, 5);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The same divider line at y 702.5 as on the board picture.
  line(cr, 0, 702.5, 1024, 702.5);
  stroke_in(cr, rgb(110, 120, 136), 1);
  cairo_restore(cr);
  c.save("grafix/screened.PNG");
}

// ------------------------------------------------------------------- main

void gen_interface() {
  // Each generator makes its own canvas and seeds its own generator, so the order of these calls
  // only decides the order the files are written.
  gen_basehex();
  gen_minicell(40, 20, "grafix/mbasehex.PNG");
  gen_minicell(20, 10, "grafix/tbasehex.PNG");
  gen_side_marker(true, "grafix/red.PNG");
  gen_side_marker(false, "grafix/blue.PNG");
  gen_window_outline(326, 232, 2, "grafix/jump.PNG");
  gen_window_outline(164, 118, 1.5, "grafix/mjump.PNG");
  gen_info_icon();
  gen_vbutton("grafix/tiles.PNG", 16, 58, "TILE", style(kBtnGreen));
  gen_tile_backdrop();
  gen_small_flag(true, "grafix/ry1.PNG");
  gen_small_flag(false, "grafix/by1.PNG");
  gen_tag("NO", "TARGET", rgb(110, 110, 120), "grafix/notag.PNG");
  gen_tag("ON", "TARGET", rgb(200, 130, 20), "grafix/ontag.PNG");
  gen_tag("HIT!", nullptr, rgb(210, 30, 20), "grafix/hittag.PNG");
  gen_delay_row();
  gen_dot(5, rgb(255, 220, 40), "grafix/dot.PNG");
  gen_vbutton("grafix/stron.PNG", 14, 58, "STR", style(kBtnBlue, true), "on");
  gen_vbutton("grafix/stroff.PNG", 14, 58, "STR", style(kBtnGrey), "off");
  gen_plate();
  gen_dot(6, rgb(255, 90, 40), "grafix/fdot.PNG");
  gen_dot(6, rgb(90, 230, 90), "grafix/mdot.PNG");
  gen_grid_pieces();
  gen_info_screen();
  gen_cpu_screen();
  gen_buttons();
  gen_numerals(false, "grafix/1to15.PNG");
  gen_numerals(true, "grafix/1to15enemy.PNG");
  gen_dice();
  gen_cup(false, "grafix/cup.PNG");
  gen_cup(true, "grafix/cup2.PNG");
  gen_trash();
  gen_deq(false, "grafix/deq1.PNG");
  gen_deq(true, "grafix/deq2.PNG");
  gen_bulldoze_cursor();
  gen_bones();
  gen_stone();
  gen_back();
  gen_strike_cursor();
  gen_palette_backdrop();
  gen_lamp(true, "grafix/on.PNG");
  gen_lamp(false, "grafix/off.PNG");
  gen_cards();
  gen_reported();
  gen_dial(true, "grafix/dial1.PNG");
  gen_dial(false, "grafix/dial2.PNG");
  gen_posture_dial(true, "grafix/dial1d.PNG");
  gen_posture_dial(false, "grafix/dial2d.PNG");
  gen_shooter_mark(55, "grafix/t1.PNG");
  gen_target_mark(55, "grafix/t2.PNG");
  gen_shooter_mark(20, "grafix/tinit1.PNG");
  gen_target_mark(20, "grafix/tinit2.PNG");
  gen_hover_mark(true, "grafix/tinit8.PNG");
  gen_hover_mark(false, "grafix/tinit9.PNG");
  gen_progress();
  gen_screened();
}

void gen_module() {
  gen_board();
  gen_chits();
  gen_hextiles();
  gen_ground();
  gen_fire();
  gen_trench();
}

}  // namespace

// Expects exactly one argument, the run folder. Anything else prints the usage line and returns 2
// before any file is touched.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <run folder>\n");
    return 2;
  }
  // Every path save() writes is built from this, so it must be set before the first generator
  // runs.
  g_run = argv[1];
  // The error_code form keeps an existing folder, or one that cannot be made, from throwing. A
  // folder that is missing shows up later as save()'s write failure and exit.
  std::error_code ec;
  std::filesystem::create_directories(g_run + "/grafix", ec);
  std::filesystem::create_directories(g_run + "/userstuff", ec);
  gen_interface();
  gen_module();
  // The count includes only pictures save() wrote successfully.
  std::printf("artgen: %d pictures written to %s\n", g_written, g_run.c_str());
  // Hand back the font caches, so leak checkers see a clean exit.
  cairo_debug_reset_static_data();
  // Every Canvas is a local of some generator and is gone by now, so nothing still uses cairo's or
  // fontconfig's caches when they are released.
  FcFini();
  return 0;
}
