// The end of the frame: turn counter, minimap, tile painter,
// info screen, the computer-turn screens, then the ranged-fire tags, the
// notices and their timers.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/steps.h"

namespace sk {

namespace {

// n spaces, for lining up the screen's columns.
std::string_view blanks(int n) {
  // Holds 16 spaces, so n must lie between 0 and 16; the widest gap asked for here is 13.
  static constexpr char kSpaces[] = "                ";
  return std::string_view(kSpaces, static_cast<std::size_t>(n));
}

// Shown while the computer plays the player's side (Move For Me).
void move_for_me_screen(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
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
  // Only the values 1 and 0 draw an eye picture and a caption; any other oart leaves this row
  // empty.
  if (g.oart == 1) {
    p.draw(pic.geye2, 250, 280);
    p.draw_text(45, 280, "Artilary is Active");
  } else if (g.oart == 0) {
    p.draw(pic.geye, 250, 280);
    p.draw_text(45, 280, "Artilary NOT active");
  }
  // One row of the fire summary: the GameState flag it reads, its y, the on caption, the spaces
  // before the reach text, and the off caption.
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
    // A flag of 1 draws the on picture and the caption padded to its reach, 0 draws the off
    // picture; any other value draws nothing in that row.
    if (g.*l.flag == 1) {
      p.draw(pic.on, 250, l.y);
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
  disptinibdm8(g);
}

// A tag left at (0,0), or at exactly (934,674), is moved to (535,707); the second test cannot undo
// the first, since (535,707) matches neither pair.
void fix_tag_place(i32& x, i32& y) {
  if (x == 0 && y == 0) x = 535, y = 707;
  if (x == 934 && y == 674) x = 535, y = 707;
}

}  // namespace

// The Turn box and minimap come first, then the tile painter, info screen and Move For Me screen,
// so later pictures lie over earlier ones.
void step_minimap_half(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.draw(pic.tblack, 640, 747);
  p.draw_text(644, 749, plat::Line() << "Turn " << g.turn);
  if (g.minisel == 1) {
    dispminibd(g);
    // The marker moves 20 pixels per window step from (22,20): mapleft 3 and maptop 2 put it at
    // (82,60).
    p.draw(pic.jump, 22 + 20 * g.mapleft, 20 + 20 * g.maptop);
  } else if (g.minisel == 2) {
    disptinibd3rt(g);
    p.draw(pic.jump, 22 + 20 * g.mapleft, 20 + 20 * g.maptop);
  } else if (g.minisel == 3) {
    disptinibd3(g);
    // In the third view the marker moves 10 pixels per step and is stamped four times, at origins
    // 490 apart across and 340 apart down.
    p.draw(pic.mjump, 22 + 10 * g.mapleft, 20 + 10 * g.maptop);
    p.draw(pic.mjump, 22 + 10 * g.mapleft, 360 + 10 * g.maptop);
    p.draw(pic.mjump, 512 + 10 * g.mapleft, 20 + 10 * g.maptop);
    p.draw(pic.mjump, 512 + 10 * g.mapleft, 360 + 10 * g.maptop);
  }
  if (g.da == 1) disptinibd4rt(g);
  if (g.vdrop == 1) getile(g);
  if (g.nfo == 1) p.draw(pic.screen, 22, 20);
  if (p.mouse_y() > 703) g.drawsaveload = 0;
  if (g.aicon2 == 1) move_for_me_screen(g);
}

void step_notices_half(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  // hitit and tggyyt are one-frame requests: each starts its timer at hangon and is cleared so the
  // timer is not restarted next frame; tggyyt 2 starts gxytim and stops ontim.
  if (g.hitit == 1) {
    g.htim = g.hangon;
    g.hitit = 0;
  }
  if (g.tggyyt == 1) {
    g.ontim = g.hangon;
    g.tggyyt = 0;
  }
  if (g.tggyyt == 2) {
    g.gxytim = g.hangon;
    g.ontim = 0;
    g.tggyyt = 0;
  }
  i32* timers[10] = {&g.gxytim, &g.htim, &g.stim, &g.btim, &g.rtim,
                     &g.ntim, &g.ontim, &g.maptim, &g.rptim, &g.nrptim};
  // Each running timer drops 30 per frame and is drawn while above 1: rptim set to 500 reads 470
  // at its first draw and 20 at its sixteenth, then -10.
  for (i32* t : timers)
    if (*t > 0) *t -= 30;
  fix_tag_place(g.gx, g.gy);
  fix_tag_place(g.tgxt, g.tgyt);
  fix_tag_place(g.tgxt2, g.tgyt2);
  if (g.htim > 1) p.draw(pic.notag, g.gx, g.gy);
  if (g.ontim > 1) p.draw(pic.ontag, g.tgxt, g.tgyt);
  if (g.gxytim > 1) p.draw(pic.hittag, g.tgxt2, g.tgyt2);
  if (g.rptim > 1) p.draw(pic.nnoottdd, 335, 724);
  if (g.rtim > 1) p.draw(pic.ddoonnee, 957, 736);
  if (g.stim > 1) p.draw(pic.ddoonnee, 957, 705);
  if (g.btim > 1) p.draw(pic.ddoonnee, 22, 736);
  if (g.nrptim > 1) p.draw(pic.ngoodit, 335, 724);
  if (g.ntim > 1) p.draw(pic.ngoodit2, 22, 736);
  // maptim also needs the advanced edition; from 200 it shows for six frames.
  if (g.advanced() && g.maptim > 1) p.draw(pic.minimap2, 720, 707);
  if (g.aicon == 1) g.itsreported = 0;
}

}  // namespace sk
