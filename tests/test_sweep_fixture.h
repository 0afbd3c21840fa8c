// The computer's fire sweep on a fresh advanced-edition state: an empty
// window, armed to fire, whose resolutions all miss, so every mark stays as
// the sweep set it.
#pragma once

#include <memory>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "tests/computer_random.h"

struct SweepFixture {
  plat::NullPlatform p;
  std::unique_ptr<sk::GameState> g = sk::make_state(sk::Edition::Advanced, &p);
  RangeRandom* rr;
  SweepFixture() {
    sk::initit(*g);
    auto r = std::make_unique<RangeRandom>();
    r->fixed[{1, 30}] = 30;
    rr = r.get();
    p.set_random(std::move(r));
    clear();
  }
  // An empty window, armed to fire, for the next case.
  void clear() {
    for (int c = 0; c < sk::VIEWCOLS; ++c)
      for (int r = 0; r < sk::VIEWROWS; ++r)
        for (int k = sk::L_CHIT; k < sk::LAYERS; ++k) g->store[c][r][k] = 0;
    g->ff = 1;
    g->target = 1;
    g->tarnumb = 1;
  }
  sk::i32* hex(int col, int row) { return g->store[sk::slot(col)][row]; }
  void put(int col, int row, int code) { hex(col, row)[sk::L_CHIT] = code; }
  // The number of targets one sweep in scan order `hv` marks.
  int run(int hv) {
    g->hv = hv;
    const int before = g->tarnumb;
    sk::fire_sweep(*g, &sk::GameState::ff);
    return g->tarnumb - before;
  }
  int marked() {
    int n = 0;
    for (int c = 0; c < sk::VIEWCOLS; ++c)
      for (int r = 0; r < sk::VIEWROWS; ++r) n += g->store[c][r][sk::L_TARGET] != 0;
    return n;
  }
};
