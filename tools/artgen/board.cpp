// The board picture under everything, and the frame laid over its edge.
#include "art.h"

#include <algorithm>
#include <string>

namespace artgen {
namespace {

// ---------------------------------------------------------------- board

void board_frame(cairo_t* cr) {
  // wooden frame round the board area 22..1002 x 20..700
  cairo_rectangle(cr, 0, 0, 1024, 20);
  gradient(cr, cairo_pattern_create_linear(0, 0, 0, 20), Rgb{0.20, 0.22, 0.27}, Rgb{0.13, 0.14, 0.18},
           Lay::Fill);
  set(cr, rgb(34, 38, 46));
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

// A recessed well under a control's picture, so that a missing picture
// still shows where its button is.  Wells carry no label: every pictured
// control draws its own, and the minimaps and the computer-turn screen
// write their texts over this strip.
void well(cairo_t* cr, double x, double y, double w, double h) {
  rounded(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
  fill_stroke(cr, rgb(24, 28, 34), rgb(100, 110, 124), 1);
}

void gen_board() {
  Canvas c(1024, 768, false);
  cairo_t* cr = c.cr;
  // board area: open country under the grid
  Rng rng(2024);
  cairo_save(cr);
  cairo_rectangle(cr, 22, 20, 980, 680);
  cairo_clip(cr);
  set(cr, rgb(108, 146, 78));
  cairo_paint(cr);
  for (int i = 0; i < 140; ++i) {  // soft patches
    double x = rng.range(22, 1002), y = rng.range(20, 700), r = rng.range(20, 70);
    Rgb t = rng.uni() < 0.5 ? rgb(96, 134, 70) : rgb(124, 158, 86);
    disc(cr, x, y, r);
    gradient(cr, cairo_pattern_create_radial(x, y, 0, x, y, r), {t, 0.5}, {t, 0}, Lay::Fill);
  }
  speckle(cr, rng, 1024, 768, rgb(84, 120, 60), 5000, 0.5, 1.2, 0.45);
  speckle(cr, rng, 1024, 768, rgb(140, 170, 100), 3000, 0.5, 1.0, 0.4);
  cairo_restore(cr);
  board_frame(cr);
  // panel strip
  cairo_rectangle(cr, 0, 700, 1024, 68);
  gradient(cr, cairo_pattern_create_linear(0, 700, 0, 768), Rgb{0.22, 0.25, 0.30}, Rgb{0.14, 0.16, 0.20},
           Lay::Fill);
  line(cr, 0, 702.5, 1024, 702.5);
  stroke_in(cr, rgb(110, 120, 136), 1);
  well(cr, 4, 705, 16, 58);
  well(cr, 22, 705, 44, 28);
  well(cr, 70, 705, 44, 28);
  well(cr, 118, 705, 44, 28);
  well(cr, 166, 705, 44, 28);
  well(cr, 214, 705, 45, 30);
  well(cr, 272, 705, 47, 56);
  well(cr, 22, 736, 44, 28);
  well(cr, 70, 736, 45, 28);
  well(cr, 118, 736, 45, 28);
  well(cr, 957, 705, 45, 30);
  well(cr, 957, 736, 45, 29);
  well(cr, 1005, 705, 14, 58);
  // fire switch with its four class toggles (the switch picture lies over
  // this)
  well(cr, 166, 736, 96, 29);
  for (int i = 0; i < 4; ++i) well(cr, 170 + 21 * i, 740, 20, 20);
  // turn dial, report button, posture dial, delay row
  well(cr, 330, 704, 115, 51);
  well(cr, 335, 724, 62, 28);
  well(cr, 444, 725, 81, 30);
  well(cr, 330, 758, 228, 10);
  // card table and the switch next to it
  well(cr, 530, 705, 39, 52);
  // the small switch has no picture: its label lives here
  well(cr, 573, 705, 20, 20);
  set(cr, rgb(230, 230, 230));
  text_fit(cr, "SW", 583, 715, 17, 7);
  // dice cup and right panel
  well(cr, 600, 704, 65, 31);
  well(cr, 640, 707, 75, 18);
  well(cr, 640, 727, 75, 18);
  well(cr, 640, 747, 75, 18);
  well(cr, 720, 707, 40, 20);
  // the information toggle has no picture: its label lives here
  rounded(cr, 767.5, 707.5, 39, 19, 4);
  gradient(cr, cairo_pattern_create_linear(0, 707, 0, 727), Rgb{0.36, 0.50, 0.72}, Rgb{0.18, 0.28, 0.46},
           Lay::FillKeep);
  stroke_in(cr, rgb(20, 26, 40), 1);
  set(cr, kWhite);
  font(cr, 9);
  text(cr, "INFO", 787, 717);
  well(cr, 720, 727, 88, 20);
  well(cr, 720, 747, 88, 20);
  // hover panel: the chit under the mouse, its strength and class
  rounded(cr, 808.5, 704.5, 146, 62, 4);
  set(cr, rgb(20, 24, 30));
  cairo_fill_preserve(cr);
  set(cr, rgb(90, 100, 116));
  cairo_stroke(cr);
  cairo_rectangle(cr, 809.5, 709.5, 56, 56);
  set(cr, rgb(60, 66, 78));
  cairo_stroke(cr);
  c.save("userstuff/board.PNG");
}

// Overlay drawn at (0, 0) every frame outside the minimaps: the frame round
// the board area, covering whatever spills over its edge.  Transparent over
// the board and over the icon bar from y 705 down.
void gen_screened() {
  Canvas c(1024, 768, true);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 1024, 705);
  cairo_rectangle(cr, 22, 20, 980, 680);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  board_frame(cr);
  cairo_rectangle(cr, 0, 700, 1024, 5);
  gradient(cr, cairo_pattern_create_linear(0, 700, 0, 705), Rgb{0.22, 0.25, 0.30}, Rgb{0.21, 0.24, 0.29},
           Lay::Fill);
  line(cr, 0, 702.5, 1024, 702.5);
  stroke_in(cr, rgb(110, 120, 136), 1);
  cairo_restore(cr);
  c.save("grafix/screened.PNG");
}

}  // namespace

void gen_board_pictures() {
  gen_board();
  gen_screened();
}

}  // namespace artgen
