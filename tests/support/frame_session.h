// A scripted session that shows most of what the game draws: the board
// empty and full, hover panels, the three minimaps (and a map edit while
// one is up), the notices screen, scrolling, and a whole computer turn.
// Input goes through a driver so that any back end can play it.
#pragma once

#include <cstdint>
#include <functional>

#include "board/board.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/turn.h"
#include "state/state.h"

namespace session {

struct Driver {
  virtual ~Driver() = default;
  virtual void move(int x, int y) = 0;  // the pointer is there at the next query
  virtual void key(int code) = 0;       // one hit, seen at the next query
};

// Every cell of the view window filled: tile, ground, chit, trench,
// strength, both dots and both marks.
inline void fill_window(sk::GameState& g) {
  for (int j = 0; j < sk::VIEWCOLS; ++j)
    for (int r = 0; r < sk::VIEWROWS; ++r) {
      sk::i32* h = g.bigstore[g.mapleft + j][g.maptop + r];
      const int n = 1 + (j * sk::VIEWROWS + r) % 49;
      h[sk::L_TILE] = 1 + (j * sk::VIEWROWS + r) % 95;
      h[sk::L_GROUND] = n;
      h[sk::L_CHIT] = (j + r) % 3 == 0 ? 50 + n : n;
      h[sk::L_STR] = 1 + r;
      h[sk::L_TRENCH] = r % 2;
      h[sk::L_SHOTS] = j % 2;
      h[sk::L_MOVES] = 1;
      h[sk::L_SHOOTER] = r % 3 == 0;
      h[sk::L_TARGET] = r % 4 == 0;
    }
  g.strok = 1;
}

// Plays the session; `after` runs after every frame with the frame's number.
inline void play(sk::GameState& g, Driver& d, const std::function<void(int)>& after) {
  int n = 0;
  auto frames = [&](int k) {
    for (int i = 0; i < k; ++i) {
      sk::frame(g);
      after(n++);
    }
  };
  sk::startup(g);
  frames(2);
  fill_window(g);
  for (int x = 0; x < 50; ++x) g.bigstore[x][30][sk::L_TILE] = 1 + x % 90, g.bigstore[x][31][sk::L_CHIT] = 60 + x % 30;
  sk::refresh(g);
  frames(2);
  const int hover[][2] = {{100, 100}, {300, 250}, {620, 480}, {900, 600}, {60, 720}, {500, 730}, {990, 710}};
  for (const auto& h : hover) {
    d.move(h[0], h[1]);
    frames(2);
  }
  d.move(512, 420);
  for (int m = 1; m <= 3; ++m) {
    g.minisel = m;
    frames(3);
    g.bigstore[7 + m][9][sk::L_CHIT] = 12 + m;  // the map changes under the minimap
    g.bigstore[20][20 + m][sk::L_TILE] = 40 + m;
    g.bigstore[21][3][sk::L_TRENCH] = m % 2;
    frames(2);
    d.move(200 + 100 * m, 300);
    frames(1);
  }
  g.minisel = 0;
  frames(1);
  g.nfo = 1;
  frames(2);
  g.nfo = 0;
  d.key(plat::KEY_RIGHT);
  frames(2);
  d.key(plat::KEY_DOWN);
  frames(2);
  // A whole computer turn, as the turn dial starts it.
  g.da = 3;
  sk::end_player_turn(g, false);
  for (int i = 0; i < 400 && g.da != 2; ++i) frames(1);
  frames(2);
}

}  // namespace session
