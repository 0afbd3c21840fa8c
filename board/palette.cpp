// The chit and ground palettes (10 x 10 cells of 55 x 55 from the screen's
// top-left corner) and the hex-tile painter.
#include "board/board.h"
#include "platform/platform.h"

namespace sk {

namespace {

// What differs between the chit palette and the ground palette.
struct Palette {
  i32 GameState::*open;     // chitit / chitit2
  i32 GameState::*in_hand;  // gotit / gotit2
  i32 GameState::*code;     // aframe / aframe2: the code in hand
  i32 GameState::*picked;   // zflag / zflag2
  i32 Pictures::*strip;     // chits / ground
  bool chit;                // the chit pick also clears fir and mverd
};

constexpr Palette kChitPalette{&GameState::chitit, &GameState::gotit, &GameState::aframe,
                               &GameState::zflag, &Pictures::chits, true};
constexpr Palette kGroundPalette{&GameState::chitit2, &GameState::gotit2, &GameState::aframe2,
                                 &GameState::zflag2, &Pictures::ground, false};

void open_palette(GameState& g, const Palette& pal) {
  g.fir = 0;
  g.*pal.open = 1;
  g.pf->wait_release(plat::BUTTON_LEFT);
}

void draw_palette(GameState& g, const Palette& pal) {
  plat::Platform& p = *g.pf;
  p.draw(g.pic.drop, 0, 0, 0);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) p.draw(g.pic.*pal.strip, 55 * c, 55 * r, 10 * r + c);
}

// The palette cell under (x, y), or -1 on a seam or outside the palette.
// Row 0 has no lower bound; column 0 does.
int palette_cell(int x, int y) {
  for (int n = 0; n < 100; ++n) {
    const int c = n % 10, r = n / 10;
    const bool col = 55 * c < x && x < 55 * c + 55;
    const bool row = r == 0 ? y < 55 : (55 * r < y && y < 55 * r + 55);
    if (col && row) return n;
  }
  return -1;
}

// The pick takes the cell under the mouse at the release. A release on no
// cell keeps the code already in that hand. Each palette writes only its own
// hand: a ground pick never recodes the chit in hand.
void pick(GameState& g, const Palette& pal) {
  plat::Platform& p = *g.pf;
  p.wait_release(plat::BUTTON_LEFT);
  if (pal.chit) g.fir = 0;
  const int x = p.mouse_x();
  const int y = p.mouse_y();
  const int n = palette_cell(x, y);
  if (n >= 0) g.*pal.code = n;
  g.*pal.in_hand = 1;
  g.*pal.open = 0;
  g.*pal.picked = 1;
  if (pal.chit) g.mverd = 0;
}

// The window cell at screen position (mhexx, mhexy) gets hex tile bframe.
// Returns whether one did.
bool paint_tile(GameState& g) {
  i32* h = cell_at(g, g.mhexx, g.mhexy);
  if (h != nullptr) h[L_TILE] = g.bframe;
  return h != nullptr;
}

// The tile-palette band of a coordinate: k with w*k < v < w*k + w for k in
// 1..n-1, else 0 (band edges and positions beyond the palette count 0).
int tile_band(int v, int w, int n) {
  for (int k = 1; k < n; ++k)
    if (w * k < v && v < w * k + w) return k;
  return 0;
}

}  // namespace

void getchit(GameState& g) { open_palette(g, kChitPalette); }
void getchit2(GameState& g) { open_palette(g, kGroundPalette); }
void selchit(GameState& g) { pick(g, kChitPalette); }
void selchit2(GameState& g) { pick(g, kGroundPalette); }
void dispchits(GameState& g) { draw_palette(g, kChitPalette); }
void dispchits2(GameState& g) { draw_palette(g, kGroundPalette); }

void getile(GameState& g) {
  plat::Platform& p = *g.pf;
  // The computer's turn leaves the painter on screen but takes no clicks.
  const bool live = !g.computer_playing();
  if (g.bgotit == 0) {
    p.draw_scaled(g.pic.bdrop, 0, 0, 0, 1024, 703);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 12; ++c) p.draw(g.pic.thehextiles, 80 * c, 64 * r, 12 * r + c);
  }
  if (g.bgotit == 0 && p.mouse_down(plat::BUTTON_LEFT) && p.mouse_y() < 512 && p.mouse_x() < 960 &&
      live) {
    p.wait_release(plat::BUTTON_LEFT);
    g.bframe = 0;
    const int x = p.mouse_x();
    const int y = p.mouse_y();
    g.bframe = tile_band(x, 80, 12) + 12 * tile_band(y, 64, 8);
    g.bgotit = 1;
  }
  if (g.bgotit == 1) {
    const int x = p.mouse_x();
    const int y = p.mouse_y();
    p.draw(g.pic.thehextiles, x - 40, y - 32, g.bframe);
  }
  // Left paint: one hex, then the painter closes.
  if (g.bgotit == 1 && p.mouse_down(plat::BUTTON_LEFT) && p.mouse_y() < 700 && live) {
    p.wait_release(plat::BUTTON_LEFT);
    const i32 kept = g.flag;
    getsq(g);
    if (g.flag == 1) {
      if (paint_tile(g)) g.bgotit = 0, g.vdrop = 0;
      g.flag = kept;
    }
  }
  // Right paint: waits only for the left button, so holding the right one
  // paints the hex under the mouse in every frame.
  if (g.bgotit == 1 && p.mouse_down(plat::BUTTON_RIGHT) && p.mouse_y() < 700 && live) {
    p.wait_release(plat::BUTTON_LEFT);
    const i32 kept = g.flag;
    getsq(g);
    if (g.flag == 1) {
      paint_tile(g);
      g.flag = kept;
    }
  }
}

}  // namespace sk
