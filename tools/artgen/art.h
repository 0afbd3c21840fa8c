// Shared drawing kit of the picture generator: colours, the canvas that
// writes a PNG, shape and text helpers, and the few pieces of one picture
// family that another family draws as well.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

inline constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- colours

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb shade(Rgb a, double f) {  // f < 1 darker, f > 1 lighter
  if (f < 1) return mix(rgb(8, 8, 8), a, f);
  return mix(a, rgb(255, 255, 255), f - 1);
}

inline constexpr Rgb kInk = rgb(8, 8, 8);
inline constexpr Rgb kWhite = rgb(250, 250, 246);
inline constexpr Rgb kPanelDark = rgb(30, 34, 42);
inline constexpr Rgb kGold = rgb(232, 190, 70);
inline constexpr Rgb kGrass = rgb(118, 158, 82);

inline constexpr Rgb kFriend = rgb(50, 96, 184);
inline constexpr Rgb kFriendLight = rgb(112, 156, 226);
inline constexpr Rgb kFriendDark = rgb(18, 36, 88);
inline constexpr Rgb kEnemy = rgb(184, 46, 38);
inline constexpr Rgb kEnemyLight = rgb(228, 108, 92);
inline constexpr Rgb kEnemyDark = rgb(92, 18, 14);

void set(cairo_t* cr, Rgb c, double a = 1.0);
// Strokes the current path in one colour and width.
void stroke_in(cairo_t* cr, Rgb col, double width, double a = 1.0);
// Fills the current path, then strokes its outline.
void fill_stroke(cairo_t* cr, Rgb fill, Rgb edge, double width, double fill_a = 1.0,
                 double edge_a = 1.0);

// A gradient's end: a colour and its opacity.
struct Stop {
  Rgb c;
  double a = 1.0;
  Stop(Rgb c_, double a_ = 1.0) : c(c_), a(a_) {}
};
// How a gradient is laid: into the current path (which goes, or stays for a
// stroke after), or over the whole clip.
enum class Lay { Fill, FillKeep, Paint };
// Lays pattern p as a two-stop gradient, `from` at its start and `to` at its
// end, and destroys it.
void gradient(cairo_t* cr, cairo_pattern_t* p, Stop from, Stop to, Lay how);

// ------------------------------------------------------------- randomness

// Small fixed generator so every run draws the same speckles.
struct Rng {
  std::uint32_t s;
  explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {
    if (s == 0) s = 1;
  }
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uni() { return (next() >> 8) / 16777216.0; }                 // [0,1)
  double range(double a, double b) { return a + (b - a) * uni(); }
  int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

// ------------------------------------------------------------------ output

// Where save() writes, and how many pictures it has written.
void set_run_folder(const std::string& run);
int pictures_written();

struct Canvas {
  cairo_surface_t* s;
  cairo_t* cr;
  int w, h;
  Canvas(int w_, int h_, bool alpha);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  // Writes the picture to <run folder>/rel; exits on failure.
  void save(const std::string& rel);
};

// A picture strip: frames drawn left to right, `cols` to a row, each into
// its own clipped cell.
void gen_strip(const char* path, int cw, int ch, int cols, int frames,
               void (*draw)(cairo_t* cr, int frame));

// ------------------------------------------------------------ shape helpers

void rounded(cairo_t* cr, double x, double y, double w, double h, double r);
// Flat-topped hex of the board: half width hw, half height hh.
void hex_path(cairo_t* cr, double cx, double cy, double hw, double hh);
void line(cairo_t* cr, double x0, double y0, double x1, double y1);
void disc(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int n = 5);

// ------------------------------------------------------------- text helpers

enum Align { Left, Center, Right };

void font(cairo_t* cr, double size, bool bold = true);
double text_width(cairo_t* cr, const std::string& s);
// Text whose visual centre line sits at y (caps height centred).
void text(cairo_t* cr, const std::string& s, double x, double y, Align a = Center);
// Text fitted into a width: shrinks the size until it fits.
void text_fit(cairo_t* cr, const std::string& s, double x, double y, double maxw, double size,
              bool bold = true, Align a = Center);
// Text with a thin dark halo, readable on any ground.
void text_halo(cairo_t* cr, const std::string& s, double x, double y, Rgb fg, Rgb halo,
               Align a = Center, double hw = 2.0);

// ------------------------------------------------ pieces several families draw

// Terrain painting, drawn inside a clip set by the caller.
void speckle(cairo_t* cr, Rng& rng, double w, double h, Rgb col, int n, double rmin, double rmax,
             double alpha);
void tree(cairo_t* cr, double x, double y, double r, Rgb leaf);
void pine(cairo_t* cr, double x, double y, double s, Rgb leaf);
void house(cairo_t* cr, double x, double y, double w, double h, Rgb wall, Rgb roof);
void flag_pic(cairo_t* cr, double x, double y, double w, double h, Rgb col, bool star_on);
void crosshair(cairo_t* cr, double cx, double cy, double r, double lw, Rgb col);

// One 55 x 55 cell of the chit strip and of the ground strip.
void draw_chit(cairo_t* cr, int code);
void draw_ground(cairo_t* cr, int g);

// ------------------------------------------------------ the picture families

void gen_chit_and_ground_strips();  // chits, strength numerals, ground markers
void gen_tiles();                   // hex tiles, the board grid, minimap cells
void gen_panel();                   // panel buttons, dials, dice and cards
void gen_screens_and_notices();     // full screens, backdrops, marks, tags
void gen_board_pictures();          // the board and the frame laid over it

}  // namespace artgen
