// The minimaps (whole map at 20 pixels, with fire marks, four quadrant
// maps at 10 pixels), the small report maps and the computer-turn screen.
#include <string>

#include "board/board.h"
#include "platform/platform.h"

namespace sk {

namespace {

// Visits map columns 0..49 (even ones first, then odd) and rows 0..32.
template <class F>
void each_hex(F&& f) {
  for (int parity = 0; parity < 2; ++parity)
    for (int x = parity; x < 50; x += 2)
      for (int y = 0; y <= 32; ++y) f(x, y);
}

void minimap_header(GameState& g) {
  plat::Platform& p = *g.pf;
  p.draw(g.pic.bd, 0, 0);
  p.draw(g.pic.minimap, 720, 707);
  p.draw(g.pic.moveme, 640, 707);
  p.draw_text(22, 710,
              "MiniMap = " + std::to_string(g.mini2) + " MiniMaps are slow Press MAP & hold a second");
  p.draw_text(22, 740,
              "Press RETURN to Exit miniMaps, OR Cycle Through 3 different Types Of minimap with the "
              "Map Button !USE CURSOR KEYS!");
}

void grid20(GameState& g) {
  for (int r = 0; r <= 32; ++r)
    for (int k = 0; k < 24; ++k) g.pf->draw(g.pic.mhexbase, 22 + 40 * k, 20 + 20 * r);
}

// The whole map at 20 pixels: tiles, ground, trenches, chits and marks.
void dispoverview(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  grid20(g);
  auto o = [](int x) { return x % 2 ? 10 : 0; };
  each_hex([&](int x, int y) {
    const int t = g.bigstore[x][y][L_TILE];
    if (t > 0) p.draw_scaled(pic.thehextiles, t, 20 * x + 23, 20 * y + 20 + o(x), 25, 21);
  });
  each_hex([&](int x, int y) {
    const int gr = g.bigstore[x][y][L_GROUND];
    if (gr > 0) p.draw_scaled(pic.ground, gr, 20 * x + 25, 20 * y + 20 + o(x), 20, 20);
  });
  each_hex([&](int x, int y) {
    if (g.bigstore[x][y][L_TRENCH] > 0) p.draw_scaled(pic.trench, 0, 20 * x + 23, 20 * y + 20 + o(x), 25, 21);
  });
  each_hex([&](int x, int y) {
    const i32* h = g.bigstore[x][y];
    const int cx = 20 * x + 25, cy = 20 * y + 20 + o(x);
    if (h[L_CHIT] > 0) p.draw_scaled(pic.chits, h[L_CHIT], cx, cy, 20, 20);
    if (h[L_SHOOTER] > 0) p.draw_scaled(pic.tinit1, 0, cx, cy, 20, 20);
    if (h[L_TARGET] > 0) p.draw_scaled(pic.tinit2, 0, cx, cy, 20, 20);
    if (h[L_MARK] == 1) p.draw_scaled(pic.burny, 0, cx, cy, 20, 20);
  });
}

// Small report map with its top edge at T; `swapped` gives the side markers
// to the opposite code ranges.
void small_map(GameState& g, int T, bool swapped) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  for (int r = 0; r <= 32; ++r)
    for (int c = 0; c < 24; ++c) p.draw(pic.thexbase, 409 + 20 * c, T + 10 * r);
  auto o = [](int x) { return x % 2 ? 5 : 0; };
  auto pass = [&](int parity, auto test, int pic_handle, int dx) {
    for (int x = parity; x < 50; x += 2)
      for (int y = 0; y <= 32; ++y)
        if (test(g.bigstore[x][y])) p.draw(pic_handle, 410 + dx + 10 * x, T + 10 * y + o(x));
  };
  auto enemy = [](const i32* h) { return h[L_CHIT] > 49; };
  auto friendly = [](const i32* h) { return h[L_CHIT] > 0 && h[L_CHIT] < 50; };
  auto fflag = [](const i32* h) { return h[L_GROUND] == 12; };
  auto eflag = [](const i32* h) { return h[L_GROUND] == 13; };
  const int hi = swapped ? pic.bluet : pic.redt, lo = swapped ? pic.redt : pic.bluet;
  pass(0, enemy, hi, 0);
  pass(1, enemy, hi, 0);
  pass(0, friendly, lo, 0);
  pass(1, friendly, lo, 0);
  pass(0, fflag, pic.by1, 2);
  pass(1, fflag, pic.by1, 2);
  pass(0, eflag, pic.ry1, 2);
  pass(1, eflag, pic.ry1, 2);
}

}  // namespace

void dispminibd(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  minimap_header(g);
  grid20(g);
  auto o = [](int x) { return x % 2 ? 10 : 0; };
  each_hex([&](int x, int y) {
    const int t = g.bigstore[x][y][L_TILE];
    if (t > 0) p.draw_scaled(pic.thehextiles, t, 23 + 20 * x, 20 + 20 * y + o(x), 25, 21);
  });
  each_hex([&](int x, int y) {
    const int gr = g.bigstore[x][y][L_GROUND];
    if (gr > 0) p.draw_scaled(pic.ground, gr, 25 + 20 * x, 20 + 20 * y + o(x), 20, 20);
  });
  each_hex([&](int x, int y) {
    const int c = g.bigstore[x][y][L_CHIT];
    if (c > 0) p.draw_scaled(pic.chits, c, 25 + 20 * x, 20 + 20 * y + o(x), 20, 20);
  });
}

void disptinibd3rt(GameState& g) {
  minimap_header(g);
  dispoverview(g);
}

void disptinibd3(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  minimap_header(g);
  struct Quad {
    int x0, y0;
  };
  const Quad quads[4] = {{22, 20}, {512, 20}, {22, 360}, {512, 360}};
  for (int q = 0; q < 4; ++q) {
    const int X0 = quads[q].x0, Y0 = quads[q].y0;
    for (int r = 0; r <= 32; ++r)
      for (int k = 0; k < 24; ++k) p.draw(pic.thexbase, X0 + 20 * k, Y0 + 10 * r);
    auto o = [](int x) { return x % 2 ? 5 : 0; };
    auto hx = [&](int i) { return X0 + 2 + 10 * i; };
    auto hy = [&](int i, int j) { return Y0 + 10 * j + o(i); };
    auto tx = [&](int i) { return X0 + 1 + 10 * i; };
    auto ty = [&](int i, int j) { return Y0 + 1 + 10 * j + o(i); };
    auto tiles = [&] {
      each_hex([&](int i, int j) {
        const int t = g.bigstore[i][j][L_TILE];
        if (t > 0) p.draw_scaled(pic.thehextiles, t, tx(i), ty(i, j), 12, 9);
      });
    };
    auto grounds = [&] {
      each_hex([&](int i, int j) {
        const int gr = g.bigstore[i][j][L_GROUND];
        if (gr > 0) p.draw_scaled(pic.ground, gr, hx(i), hy(i, j), 10, 10);
      });
    };
    auto trenches = [&] {
      each_hex([&](int i, int j) {
        if (g.bigstore[i][j][L_TRENCH] > 0) p.draw_scaled(pic.trench, 0, tx(i), ty(i, j), 12, 9);
      });
    };
    if (q == 0) {
      tiles();
      grounds();
      trenches();
      each_hex([&](int i, int j) {
        const int c = g.bigstore[i][j][L_CHIT];
        if (c > 0) p.draw_scaled(pic.chits, c, hx(i), hy(i, j), 10, 10);
      });
    } else if (q == 1) {
      grounds();
      each_hex([&](int i, int j) {
        if (g.bigstore[i][j][L_CHIT] > 49) p.draw(pic.redt, hx(i), hy(i, j));
      });
      each_hex([&](int i, int j) {
        const int c = g.bigstore[i][j][L_CHIT];
        if (c >= 1 && c <= 49) p.draw(pic.bluet, hx(i), hy(i, j));
      });
    } else if (q == 2) {
      tiles();
      grounds();
      trenches();
    } else {
      grounds();
      each_hex([&](int i, int j) {
        const i32* h = g.bigstore[i][j];
        if (h[L_CHIT] > 0) p.draw_scaled(pic.chits, h[L_CHIT], hx(i), hy(i, j), 10, 10);
        if (h[L_SHOOTER] > 0) p.draw_scaled(pic.tinit1, 0, hx(i), hy(i, j), 10, 10);
        if (h[L_TARGET] > 0) p.draw_scaled(pic.tinit2, 0, hx(i), hy(i, j), 10, 10);
        if (h[L_MARK] == 1) p.draw_scaled(pic.burny, 0, hx(i), hy(i, j), 10, 10);
      });
    }
  }
}

void disptinibdm7(GameState& g) { small_map(g, 205, false); }
void disptinibdm8(GameState& g) { small_map(g, 335, true); }

void disptinibd4rt(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.draw(pic.bd, 0, 0);
  if (g.aicon2 == 0) {
    p.draw_text(22, 704, "Click Dial again to EXIT Early");
    p.draw_text(22, 719, "Before Computer is Finished");
    p.draw_text(22, 734, "!NOT! !RECOMENDED!");
  }
  if (g.aicon2 > 0) {
    p.draw_text(22, 704, "After useing 'Move For Me' some");
    p.draw_text(22, 719, "Options will be unavailable");
    p.draw_text(22, 734, "Untill Next Computer Turn");
  }
  if (g.da == 1) p.draw(pic.dil1, 330, 704);
  if (g.da == 2) p.draw(pic.dil2, 330, 704);
  if (g.defence2 == 2) p.draw(pic.dil1d, 444, 725);
  if (g.defence2 == 1) p.draw(pic.dil2d, 444, 725);
  for (int k = 0; k < 10; ++k)
    if (g.viv > k) p.draw(pic.ruh, 630 + 15 * k, 714);
  p.draw_text(630, 740, "Control will Return To You Shortly");
  dispoverview(g);
}

}  // namespace sk
