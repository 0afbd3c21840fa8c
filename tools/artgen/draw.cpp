// The shared drawing kit: colours, the canvas, shapes, text and the
// pieces that more than one picture family draws.
#include "art.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace artgen {

void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void stroke_in(cairo_t* cr, Rgb col, double width, double a) {
  set(cr, col, a);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// fill_preserve keeps the path so that the edge stroke traces the same shape; the stroke then
// consumes it.
void fill_stroke(cairo_t* cr, Rgb fill, Rgb edge, double width, double fill_a,
                 double edge_a) {
  set(cr, fill, fill_a);
  cairo_fill_preserve(cr);
  stroke_in(cr, edge, width, edge_a);
}

// Takes over the pattern: it gets stops at offsets 0 and 1, becomes the source and is released
// here. The context keeps its own reference while the pattern is the source. The Lay value picks
// fill, fill keeping the path, or painting the whole clip.
void gradient(cairo_t* cr, cairo_pattern_t* p, Stop from, Stop to, Lay how) {
  cairo_pattern_add_color_stop_rgba(p, 0, from.c.r, from.c.g, from.c.b, from.a);
  cairo_pattern_add_color_stop_rgba(p, 1, to.c.r, to.c.g, to.c.b, to.a);
  cairo_set_source(cr, p);
  switch (how) {
    case Lay::Fill: cairo_fill(cr); break;
    case Lay::FillKeep: cairo_fill_preserve(cr); break;
    case Lay::Paint: cairo_paint(cr); break;
  }
  cairo_pattern_destroy(p);
}

// ------------------------------------------------------------------ output

namespace {
// This folder is prefixed to every relative path in Canvas::save, so it has to be set before the
// first save.
std::string g_run;
// Counts only PNGs that wrote successfully, because a failed write exits first.
int g_written = 0;
}  // namespace

void set_run_folder(const std::string& run) { g_run = run; }
int pictures_written() { return g_written; }

// An alpha canvas starts fully transparent; an opaque one is painted panel dark. Grey antialiasing
// without hinting lets glyphs sit at fractional positions, which the centring in text relies on.
Canvas::Canvas(int w_, int h_, bool alpha) : w(w_), h(h_) {
  s = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
  cr = cairo_create(s);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  if (!alpha) {
    set(cr, kPanelDark);
    cairo_paint(cr);
  }
}

Canvas::~Canvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

void Canvas::save(const std::string& rel) {
  // The flush before reading the raw pixels and the mark_dirty after writing them keep cairo's
  // view of the data in step with the direct edits.
  cairo_surface_flush(s);
  // An opaque picture must never hold exact black: the loader would mask it.
  if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24) {
    unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
      for (int x = 0; x < w; ++x)
        if ((row[x] & 0xFFFFFFu) == 0) row[x] = 0xFF080808u;
    }
    cairo_surface_mark_dirty(s);
  }
  std::string path = g_run + "/" + rel;
  // A failed write ends the whole run with status 1.
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    std::exit(1);
  }
  ++g_written;
}

// ------------------------------------------------------------ shape helpers

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The new sub-path keeps a line from joining any current point. The corners are traced clockwise
  // from the top right, and r must not exceed half of w or h.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// The hexagon is flat-topped with points left and right; hw is half the width tip to tip, and the
// top edge spans hw.
void hex_path(cairo_t* cr, double cx, double cy, double hw, double hh) {
  cairo_move_to(cr, cx - hw, cy);
  cairo_line_to(cr, cx - hw / 2, cy - hh);
  cairo_line_to(cr, cx + hw / 2, cy - hh);
  cairo_line_to(cr, cx + hw, cy);
  cairo_line_to(cr, cx + hw / 2, cy + hh);
  cairo_line_to(cr, cx - hw / 2, cy + hh);
  cairo_close_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// There are 2n vertices alternating between ro and ri, stepping π/n. The first outer point faces
// straight up at −π/2.
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int n) {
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

void font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double text_width(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Width is taken from the advance of the currently selected font, so callers set the font first.
  return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, double x, double y, Align a) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double w = e.x_advance;
  // Horizontal placement uses the advance. Vertically, y is treated as the middle of the capitals:
  // the baseline goes half an estimated cap height below it.
  double px = a == Left ? x : a == Center ? x - w / 2 : x - w;
  double cap = fe.ascent * 0.72;  // close to the cap height of DejaVu
  cairo_move_to(cr, px, y + cap / 2);
  cairo_show_text(cr, s.c_str());
}

void text_fit(cairo_t* cr, const std::string& s, double x, double y, double maxw, double size,
              bool bold, Align a) {
  font(cr, size, bold);
  // The size drops in 0.5 steps and stops at 5 even if the text is still too wide. The final size
  // stays selected after the call.
  while (size > 5 && text_width(cr, s) > maxw) {
    size -= 0.5;
    font(cr, size, bold);
  }
  text(cr, s, x, y, a);
}

// Uses the caller's current font. The glyph outline is stroked in the halo colour at 90% with
// width hw and then filled in fg, so only the outer half of the halo shows.
void text_halo(cairo_t* cr, const std::string& s, double x, double y, Rgb fg, Rgb halo,
               Align a, double hw) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double w = e.x_advance;
  double px = a == Left ? x : a == Center ? x - w / 2 : x - w;
  double cap = fe.ascent * 0.72;
  cairo_move_to(cr, px, y + cap / 2);
  cairo_text_path(cr, s.c_str());
  set(cr, halo, 0.9);
  cairo_set_line_width(cr, hw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, fg);
  cairo_fill(cr);
}

void gen_strip(const char* path, int cw, int ch, int cols, int frames,
               void (*draw)(cairo_t* cr, int frame)) {
  // Rows round up: 100 frames at 10 columns give 10 rows, and 15 frames would give 2. Each frame
  // is translated to its cell and clipped to it, so draw works in 0..cw, 0..ch and cannot spill
  // into neighbours. save/restore resets any state the frame changes.
  Canvas c(cw * cols, ch * ((frames + cols - 1) / cols), true);
  for (int f = 0; f < frames; ++f) {
    cairo_save(c.cr);
    cairo_translate(c.cr, cw * (f % cols), ch * (f / cols));
    cairo_rectangle(c.cr, 0, 0, cw, ch);
    cairo_clip(c.cr);
    draw(c.cr, f);
    cairo_restore(c.cr);
  }
  c.save(path);
}

// ------------------------------------------------------------ shared pieces

void speckle(cairo_t* cr, Rng& rng, double w, double h, Rgb col, int n, double rmin, double rmax,
             double alpha) {
  for (int i = 0; i < n; ++i) {
    // Each disc takes four draws from rng, in order x, y, radius, then the alpha factor.
    double x = rng.range(0, w), y = rng.range(0, h);
    double r = rng.range(rmin, rmax);
    disc(cr, x, y, r);
    set(cr, col, alpha * rng.range(0.5, 1.0));
    cairo_fill(cr);
  }
}

void tree(cairo_t* cr, double x, double y, double r, Rgb leaf) {
  // A 25% ink disc offset down and right goes under the crown, and a smaller lighter disc up and
  // left on top of it.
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
  line(cr, x, y + s * 0.6, x, y + s * 0.9);
  stroke_in(cr, rgb(80, 56, 30), 1.2);
}

void house(cairo_t* cr, double x, double y, double w, double h, Rgb wall, Rgb roof) {
  // A 1.5 px offset shadow goes under the walls. The upper and lower halves of the roof take
  // different shades, split by a darker ridge line.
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


void flag_pic(cairo_t* cr, double x, double y, double w, double h, Rgb col, bool star_on) {
  // pole
  line(cr, x, y, x, y + h * 1.9);
  stroke_in(cr, rgb(70, 56, 40), 2);
  disc(cr, x, y - 1, 1.8);
  set(cr, kGold);
  cairo_fill(cr);
  // cloth with a wave
  cairo_move_to(cr, x + 1, y);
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

void crosshair(cairo_t* cr, double cx, double cy, double r, double lw, Rgb col) {
  // The first pass lays a wider white line at 70% under the coloured second pass, so the mark
  // shows on both dark and light ground.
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
    line(cr, cx - r * 1.35, cy, cx - r * 0.45, cy);
    line(cr, cx + r * 0.45, cy, cx + r * 1.35, cy);
    line(cr, cx, cy - r * 1.35, cx, cy - r * 0.45);
    line(cr, cx, cy + r * 0.45, cx, cy + r * 1.35);
    cairo_stroke(cr);
  }
}

}  // namespace artgen
