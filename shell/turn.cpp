// The turn flow: the computer's pass counters held at 0 through the
// player's turn, the turn dial (end of the player's turn and the take-back
// of a paused computer turn), Move For Me with its side swap, and the
// computer-turn dispatch with the cavalry release and the end of the turn.
#include "board/board.h"
#include "board/sector_count.h"
#include "computer/computer.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"
#include "shell/turn.h"
#include "state/codes.h"
#include "state/wrap.h"

namespace sk {

namespace {

// Clears the layers of set s in every window cell, then in the whole map.
void clear_window_and_map(GameState& g, LayerSet s) {
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) clear_layers(g.store[c][r], s);
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) clear_layers(g.bigstore[x][y], s);
}

// While a paused computer turn runs: once the counter says so, the acted
// flags (switch 2) or all per-turn layers (switch 3) are cleared again.
void mid_turn_cleanups(GameState& g) {
  if (g.da == 1 && g.switch_ == 2) {
    clear_window_and_map(g, layers({L_ACTED}));
    g.vdrop = 0;
    g.switch_ = 4;
  }
  if (g.da == 1 && g.switch_ == 3) {
    clear_window_and_map(g, clr::turn_end);
    g.vdrop = 0;
  }
}

// Earlier in the frame the hand may have changed the view window (a drop, a
// pick-up); the window goes into the map before the end of the turn reads
// the map and reloads the window from it, so no chit is lost or doubled.
void keep_window_edits(GameState& g) { commit(g); }

}  // namespace

// Two sweeps through the band 101..200: the first lifts every chit code
// 1..99 to 100 + its mirror code (200 for 55, which has none); the second
// brings 101..199 but 155 down by 100 and erases the hexes left at 200 or
// outside 0..99.
void side_swap(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32& n = g.bigstore[x][y][L_CHIT];
      if (n < 1 || n > 99) continue;
      const int m = mirror_code(n);
      n = m != 0 ? 100 + m : 200;
    }
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32* h = g.bigstore[x][y];
      i32& n = h[L_CHIT];
      if ((n >= 101 && n <= 154) || (n >= 156 && n <= 199))
        n -= 100;
      else if (n == 200)
        clear_layers(h, clr::swap_erase);
      if (n < 0 || n > 99) clear_layers(h, clr::swap_erase);
    }
}

void end_player_turn(GameState& g, bool move_for_me) {
  // 1
  g.fir = 0;
  g.bang = 1;
  if (!move_for_me && !g.advanced()) g.maptim = 200;
  // 2: artillery recount
  countcbt(g);
  for (const Sector& s : kSectors)
    if (g.*s.count > 2) g.*s.count -= 1;
  g.hcbt = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      const i32 c = g.bigstore[x][y][L_CHIT];
      if (c >= 36 && c <= 40) ++g.hcbt;
    }
  // 3, 4
  g.bbbb = 1;
  g.turn = wrap_add(g.turn, move_for_me ? 1 : 2);
  if (!move_for_me) {
    // 5: the computer's turn; the step counter of the mid-turn clean-ups
    g.da = 1;
    g.aicon = 0;
    g.switch_ = 1;
    g.jo = 0;
    // 6: before-turn snapshot
    copy_map(g.bigrestore, g.bigstore);
  }
  // 7: per-turn clear
  clear_window_and_map(g, clr::turn_end);
  g.vdrop = 0;
}

void fast_ground_release(GameState& g) {
  const int w = g.advanced() ? MAPW : 16;
  const int h = g.advanced() ? MAPH : 11;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      i32* hex = g.bigstore[x][y];
      if (hex[L_GROUND] != G_FAST) continue;
      if (hex[L_CHIT] >= 21 && hex[L_CHIT] <= 35) clear_layers(hex, clr::fast_ground);
      if (hex[L_CHIT] >= 65 && hex[L_CHIT] <= 79) clear_layers(hex, clr::fast_ground);
    }
}

void end_computer_turn(GameState& g) {
  if (g.movme == 3) {
    side_swap(g);
    g.movme = 0;
    g.aicon2 = 0;
  }
  g.alloy = 0;
  g.jm = 1;
  g.da = 2;
  g.tarnumb = 1;
  g.alloy2 = 0;
  copy_map(g.restore2, g.bigstore);
  g.fir = 0;
  g.mapleft = g.zml;
  g.maptop = g.zmt;
  refresh(g);
}

// Through the player's turn the computer's pass counters stay at 0, so its
// turn starts from the first pass and the first window.
void step_pass_resets(GameState& g) {
  if (g.da == 2) g.alloy2 = 0;
  if (g.da == 2) g.alloy = 0;
}

void step_turn_dial(GameState& g) {
  plat::Platform& p = *g.pf;
  // Take-back of a paused computer turn (not of a Move For Me turn).
  if (left_in(p, 400, 445, 700, 755) && g.da == 1 && g.aicon2 == 0) {
    p.wait_release(plat::BUTTON_LEFT);
    g.da = 2;
    g.alloy2 = 0;
  }
  // End of the player's turn.
  if (left_in(p, 400, 445, 700, 755) && g.da == 2) {
    p.wait_release(plat::BUTTON_LEFT);
    g.da = 3;
    keep_window_edits(g);
    end_player_turn(g, false);
  }
  mid_turn_cleanups(g);
}

void step_move_for_me(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.draw(pic.minimap, 720, 707);
  p.draw(pic.addtrench, 720, 747);
  p.draw(pic.remtrench, 720, 727);
  p.draw(pic.reseturn, 640, 727);
  p.draw(pic.moveme, 640, 707);
  if (left_in(p, 640, 715, 707, 725) && g.da == 2) {
    p.wait_release(plat::BUTTON_LEFT);
    keep_window_edits(g);
    g.movme = 1;
    g.aicon = 1;
    g.aicon2 = 1;
    g.da = 1;
    g.alloy2 = 0;
    side_swap(g);
    refresh(g);
    g.movme = 3;
    end_player_turn(g, true);
  }
  mid_turn_cleanups(g);
}

void step_computer_turn(GameState& g) {
  const int last = g.advanced() ? kAiWindows - 1 : 0;
  // The release depends on the map alone, so one with no window pass
  // since the one before it finds nothing new and is skipped.
  bool map_touched = true;
  for (int k = 0; k < 8; ++k) {
    if (g.da == 1 && g.alloy2 == k) {
      map_touched = true;
      // Each test reads `alloy` as the pass before it left it; a pass that
      // hesitated left it unchanged, and the rest waits for the next frame.
      for (int i = 0; i <= last; ++i) {
        if (g.alloy != i) continue;
        window_pass(g, i);
        if (g.alloy == i) break;
      }
      if (g.alloy == 21) {
        if (k < 7) {
          g.alloy = 0;
          g.alloy2 = k + 1;
        } else {
          end_computer_turn(g);
        }
      }
      if (k == 7) {
        g.alloy3 = 1;
        g.alloy4 = 1;
      }
    }
    if (k < 7 && map_touched) {
      fast_ground_release(g);
      map_touched = false;
    }
  }
}

}  // namespace sk
