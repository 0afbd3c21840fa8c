// The hover panel at the right of the panel strip: the chit under the
// mouse with its strength, class, moves and shots; then the dice faces and
// the strike cursor. Battle marks are drawn first. Also the return of the
// Save and Load buttons that the panel hides.
#include <string>

#include "board/board.h"
#include "combat/combat.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"
#include "state/codes.h"

namespace sk {

namespace {

// Dice face positions by value: three d6, then toss10b and toss10a.
struct DiePos {
  int x, y;
};
constexpr DiePos kToss1[6] = {{670, 705}, {670, 705}, {670, 705}, {670, 705}, {670, 705}, {670, 705}};
constexpr DiePos kToss2[6] = {{725, 675}, {725, 685}, {725, 655}, {725, 665}, {725, 675}, {725, 700}};
constexpr DiePos kToss3[6] = {{780, 674}, {780, 686}, {780, 700}, {780, 705}, {780, 678}, {780, 680}};
constexpr DiePos kToss10b[10] = {{840, 705}, {841, 695}, {842, 675}, {843, 695}, {844, 685},
                                 {845, 665}, {839, 685}, {838, 692}, {837, 677}, {836, 690}};
constexpr DiePos kToss10a[10] = {{900, 700}, {903, 705}, {904, 690}, {913, 698}, {906, 703},
                                 {907, 676}, {918, 690}, {909, 680}, {915, 690}, {920, 685}};

struct Die {
  i32 GameState::*value;
  const DiePos* pos;
  int faces;
  int frame_base;  // frame = frame_base + value
};
constexpr Die kDice[5] = {
    {&GameState::toss1, kToss1, 6, 9},      {&GameState::toss2, kToss2, 6, 9},
    {&GameState::toss3, kToss3, 6, 9},      {&GameState::toss10b, kToss10b, 10, 15},
    {&GameState::toss10a, kToss10a, 10, -1},
};

void hover_panel(GameState& g, const i32* h) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  const int c = h[L_CHIT];
  const bool friendly = c >= 1 && c <= 49;
  p.draw(pic.chits, 810, 710, c);
  if (friendly && h[L_MOVES] > 0) p.draw_text(870, 710, "Moved " + std::to_string(h[L_MOVES]));
  if (friendly && h[L_MOVES] == 0 && g.aicon == 0) p.draw_text(870, 710, "Not Moved");
  if (friendly && h[L_SHOTS] > 0) p.draw_text(870, 722, "Fired " + std::to_string(h[L_SHOTS]));
  if (friendly && h[L_SHOTS] == 0 && g.aicon == 0) p.draw_text(870, 722, "Not Fired");
  if (friendly && h[L_SHOTS] == 0 && g.aicon == 1) p.draw_text(870, 722, "CPU Help");
  if (friendly && h[L_MOVES] == 0 && g.aicon == 1) p.draw_text(870, 710, "CPU Help");
  if (friendly && h[L_TARGET] > 0) {
    g.drawsaveload = 1;
    if (g.aicon == 0) {
      p.draw(pic.chits, 950, 710, h[L_TARGET]);
      p.draw(pic.tinit8, 950, 710);
      p.draw(pic.tinit9, 810, 710);
    }
  }
  p.draw_text(870, 734, "STR " + std::to_string(h[L_STR]));
  if (c >= 1 && c <= 99) p.draw_text(870, 746, chit_label(c));
}

}  // namespace

void step_hover(GameState& g) {
  plat::Platform& p = *g.pf;
  burn(g);
  const i32 kept = g.flag;
  getsqk(g);
  g.drawsaveload = 0;
  if (g.flag == 1) {
    const i32* h = cell_at(g, g.mhexx, g.mhexy);
    if (h != nullptr && h[L_CHIT] > 0) hover_panel(g, h);
  }
  g.flag = kept;
  if (g.cupstate == 2)
    for (const Die& d : kDice) {
      const int v = g.*d.value;
      if (v >= 1 && v <= d.faces) p.draw(g.pic.dice, d.pos[v - 1].x, d.pos[v - 1].y, d.frame_base + v);
    }
  if (g.bang == 2 && g.hcbt > 0) draw_at_pointer(p, g.pic.bang3, 10, 10);
}

// The hover panel of a chit with a target hides the Save and Load buttons;
// they come back near the end of the frame once the pointer is below the
// board.
void step_save_buttons_back(GameState& g) {
  if (g.pf->mouse_y() > 703) g.drawsaveload = 0;
}

}  // namespace sk
