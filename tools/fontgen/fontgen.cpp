// Makes the game's built-in 8 x 16 text font from a monospaced outline font
// (DejaVu Sans Mono): one row of 16 bytes per printable ASCII character
// 32..126, most significant bit leftmost.
//
//   fontgen <font.ttf> <out.cpp>
//
// The glyphs are rendered hinted, one bit a pixel, with the baseline under
// row 10 of the cell, so capitals and digits fill rows 2..10 and the hyphen
// sits on row 7.  All ink is then brought inside rows 2..12 (capitals and
// digits inside 2..10): texts are written 12 pixels apart, and a line's
// lowest ink (row 12) must stay clear of the next line's highest (row
// 2 + 12).  A glyph that reaches past its band is mended row by row:
// punctuation moves as a whole when it fits, and otherwise a row is taken
// out where the glyph repeats itself or is blank, so stems and tails get
// one pixel shorter rather than cut off.  The run fails if any glyph still
// breaks its band.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

constexpr int kCellW = 8, kCellH = 16;
constexpr int kTop = 2;          // highest row any glyph may ink
constexpr int kBottom = 12;      // lowest row any glyph may ink
constexpr int kBaseline = 11;    // first row below capitals and digits
constexpr double kPixelSize = 12;  // capitals and digits 9 pixels tall

// A glyph drawn into a taller work area: row r of the cell is rows[r + kPad].
constexpr int kPad = 8;
constexpr int kWorkH = kCellH + 2 * kPad;
using Rows = std::array<unsigned, kWorkH>;  // bit 7 leftmost, as in the table

int top_row(const Rows& g) {
  for (int r = 0; r < kWorkH; ++r)
    if (g[r]) return r - kPad;
  return kCellH;
}
int bottom_row(const Rows& g) {
  for (int r = kWorkH - 1; r >= 0; --r)
    if (g[r]) return r - kPad;
  return -1;
}
unsigned row(const Rows& g, int r) { return g[r + kPad]; }

// Moves the whole glyph down by dy rows (up when dy < 0).
void shift(Rows& g, int dy) {
  Rows out{};
  for (int r = 0; r < kWorkH; ++r)
    if (r + dy >= 0 && r + dy < kWorkH) out[r + dy] = g[r];
  g = out;
}

// Takes cell row r out; the rows above it (from_above) or below it move
// one row toward the gap.
void take_out(Rows& g, int r, bool from_above) {
  const int at = r + kPad;
  if (from_above) {
    for (int i = at; i > 0; --i) g[i] = g[i - 1];
    g[0] = 0;
  } else {
    for (int i = at; i < kWorkH - 1; ++i) g[i] = g[i + 1];
    g[kWorkH - 1] = 0;
  }
}

// The row of lo..hi best taken out: a blank row between inked ones, then a
// row equal to its neighbour, then the middle of the span.
int row_to_take(const Rows& g, int lo, int hi) {
  const int t = top_row(g), b = bottom_row(g);
  for (int r = lo; r <= hi; ++r)
    if (r > t && r < b && row(g, r) == 0) return r;
  for (int r = lo; r <= hi; ++r)
    if (row(g, r) == row(g, r + 1) || row(g, r) == row(g, r - 1)) return r;
  return (lo + hi) / 2;
}

// Brings the glyph's ink inside rows kTop..lowest; false if it cannot.
bool mend(Rows& g, bool movable, int lowest) {
  const int height = bottom_row(g) - top_row(g) + 1;
  if (movable && height <= lowest - kTop + 1) {
    if (top_row(g) < kTop) shift(g, kTop - top_row(g));
    if (bottom_row(g) > lowest) shift(g, lowest - bottom_row(g));
  }
  // Above the band: shorten the part above the middle of the x-height.
  for (int guard = 0; top_row(g) < kTop && guard < kCellH; ++guard)
    take_out(g, row_to_take(g, top_row(g), 5), true);
  // Below it: shorten what hangs under the baseline; a capital with a tail
  // (Q) gets a shorter body instead, so that it keeps the tail.
  const int from = lowest < kBaseline ? kTop + 1 : kBaseline;
  for (int guard = 0; bottom_row(g) > lowest && guard < kCellH; ++guard)
    take_out(g, row_to_take(g, from, bottom_row(g)), false);
  return top_row(g) >= kTop && bottom_row(g) <= lowest;
}

// Renders character c hinted and one bit a pixel, origin at the cell's left
// edge and the baseline at the top of row kBaseline.
bool render(cairo_font_face_t* face, char c, Rows& g, std::string& why) {
  constexpr int kWorkW = 16;  // room to see ink that would leave the cell
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kWorkW, kWorkH);
  cairo_t* cr = cairo_create(s);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, kPixelSize);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  const char text[2] = {c, '\0'};
  cairo_move_to(cr, 0, kPad + kBaseline);
  cairo_show_text(cr, text);
  cairo_surface_flush(s);
  bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  if (!ok) why = cairo_status_to_string(cairo_status(cr));
  const unsigned char* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  g.fill(0);
  for (int y = 0; ok && y < kWorkH; ++y)
    for (int x = 0; x < kWorkW; ++x) {
      if (d[y * stride + x] < 128) continue;
      if (x >= kCellW) {
        ok = false;
        why = "ink right of the cell";
        break;
      }
      g[y] |= 0x80u >> x;
    }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen <font.ttf> <out.cpp>\n");
    return 2;
  }
  FT_Library lib;
  FT_Face ft;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, argv[1], 0, &ft) != 0) {
    std::fprintf(stderr, "fontgen: cannot read the font %s\n", argv[1]);
    return 1;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);

  std::string out;
  out += "// Generated by tools/fontgen from ";
  out += argv[1];
  out += ". Do not edit.\n";
  out += "namespace plat {\n";
  out += "// Printable ASCII 32..126, 16 rows each, most significant bit leftmost.\n";
  out += "extern const unsigned char kFont8x16[95][16];\n";
  out += "const unsigned char kFont8x16[95][16] = {\n";
  int status = 0;
  char buf[32];
  for (int c = 32; c <= 126; ++c) {
    Rows g;
    std::string why;
    // Capitals and digits stand on the baseline; punctuation may move.
    const bool tall = std::isupper(c) || std::isdigit(c);
    const int lowest = tall ? kBaseline - 1 : kBottom;
    if (!render(face, static_cast<char>(c), g, why)) {
      std::fprintf(stderr, "fontgen: character %d: %s\n", c, why.c_str());
      status = 1;
    } else if (!mend(g, !std::isalnum(c), lowest)) {
      std::fprintf(stderr, "fontgen: character %d does not fit rows %d..%d\n", c, kTop, lowest);
      status = 1;
    }
    out += "  {";
    for (int r = 0; r < kCellH; ++r) {
      std::snprintf(buf, sizeof buf, "%s0x%02x", r ? ", " : "", row(g, r));
      out += buf;
    }
    std::snprintf(buf, sizeof buf, "},  // %d\n", c);
    out += buf;
  }
  out += "};\n}  // namespace plat\n";

  cairo_font_face_destroy(face);
  FT_Done_Face(ft);
  FT_Done_FreeType(lib);
  cairo_debug_reset_static_data();
  if (status != 0) return status;

  FILE* o = std::fopen(argv[2], "wb");
  if (!o || std::fwrite(out.data(), 1, out.size(), o) != out.size() || std::fclose(o) != 0) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
