// The screens laid over the board near the end of the frame: the
// computer-turn screen, the tile painter, the information screen and the
// Move For Me screen.
#include <string_view>

#include "board/board.h"
#include "board/computer_turn_screen.h"
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

namespace {

// n spaces, for lining up the screen's columns.
std::string_view blanks(int n) {
  // Sixteen spaces: n must lie in 0..16, because the view takes the array's first n characters
  // with no check.
  static constexpr char kSpaces[] = "                ";
  return std::string_view(kSpaces, static_cast<std::size_t>(n));
}

// Shown while the computer plays the player's side (Move For Me).
void move_for_me_screen(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  // The panel picture goes first, so the text and icons are drawn over it.
  p.draw(pic.cppp, 22, 20);
  p.draw_text(30, 30, "The Computer is Moveing & Fireing For You!");
  p.draw_text(30, 65, plat::Line() << "You will NOT be able To use the Forward & Back Buttons" << blanks(12)
                                    << "To Review Movement And Fire Targets");
  p.draw_text(30, 115, plat::Line() << "You will NOT be able To use the HUNTALL1-5 STR 5 chit" << blanks(13)
                                     << "all erased from board");
  p.draw_text(30, 130, "Chit Not compatible with 'Move For Me' feature.");
  p.draw_text(30, 190, plat::Line() << "BATTLE REPORT NOT compatible with 'Move For Me' Feature" << blanks(11)
                                     << "but next Computers turn its OK again");
  p.draw(pic.back, 480, 65);
  p.draw(pic.chits, 480, 115, 55);
  p.draw(pic.moveme, 480, 30);
  p.draw(pic.report, 480, 190);
  // Only 1 or 0 draws an artillery line; any other value leaves the row empty.
  if (g.oart == 1) {
    p.draw(pic.geye2, 250, 280);
    p.draw_text(45, 280, "Artilary is Active");
  } else if (g.oart == 0) {
    p.draw(pic.geye, 250, 280);
    p.draw_text(45, 280, "Artilary NOT active");
  }
  // One row of the fire-class list: the class's flag as a member pointer, its height, the active
  // text, the number of spaces before its reach, and the inactive text.
  struct Line {
    i32 GameState::*flag;
    int y;
    const char* on;
    int gap;
    const char* reach;
    const char* off;
  };
  const Line lines[4] = {
      {&GameState::ohunt, 340, "HUNTERs fire is Active", 7, "100 pixels", "HUNTERs fire NOT active"},
      {&GameState::oinf, 380, "INF fire is Active", 11, "150 pixels", "INF fire NOT active"},
      {&GameState::ocav, 420, "CAV fire is Active", 11, "200 pixels", "CAV fire NOT active"},
      {&GameState::osk, 460, "SK fire is Active", 13, "75 pixels", "SK fire NOT active"},
  };
  for (const Line& l : lines) {
    // As with artillery, a flag other than 1 or 0 draws nothing for that row.
    if (g.*l.flag == 1) {
      p.draw(pic.on, 250, l.y);
      // For example, with INF active the row reads "INF fire is Active", then 11 spaces, then "150
      // pixels".
      p.draw_text(45, l.y, plat::Line() << l.on << blanks(l.gap) << l.reach);
    } else if (g.*l.flag == 0) {
      p.draw(pic.off, 250, l.y);
      p.draw_text(45, l.y, l.off);
    }
  }
  p.draw_text(45, 540, "A 'Move For Me' costs 1 TURN. ");
  p.draw_text(45, 590, "A Computer move costs 2 TURNs ");
  p.draw(pic.moveme, 280, 540);
  p.draw_scaled(pic.dil1, 0, 280, 590, 80, 25);
  // This call comes after all of the screen's own drawing, so whatever it draws lies on top.
  disptinibdm8(g);
}

}  // namespace

void step_computer_turn_screen(GameState& g) {
  // The computer-turn screen is drawn only while da is 1.
  if (g.da == 1) disptinibd4rt(g);
}

void step_tile_painter(GameState& g) {
  // The tile painter runs only while vdrop is 1.
  if (g.vdrop == 1) getile(g);
}

void step_info_screen(GameState& g) {
  // The information screen is drawn at the same place as the Move For Me panel.
  if (g.nfo == 1) g.pf->draw(g.pic.screen, 22, 20);
}

void step_move_for_me_screen(GameState& g) {
  // The Move For Me screen is drawn only while aicon2 is 1.
  if (g.aicon2 == 1) move_for_me_screen(g);
}

}  // namespace sk
