// A bare view window for the combat and computer tests: a state on the
// logic-test platform with the window's screen positions (initit, no
// start-up), a scripted random source, and helpers to place chits, compare
// the window before and after a call and check what a kill cleared.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/logged_random.h"
#include "platform/null.h"
#include "state/state.h"
#include "tests/support/random_sources.h"

namespace support {

struct BareWindow {
  struct Window {
    sk::i32 v[sk::WINW][sk::WINH][sk::LAYERS];
  };

  // A strict empty script is installed: any draw fails the test.
  explicit BareWindow(sk::Edition ed = sk::Edition::Advanced) : g(sk::make_state(ed, &p)) {
    sk::initit(*g);
    script({});
  }
  plat::NullPlatform p;
  std::unique_ptr<sk::GameState> g;
  plat::ScriptedRandom* scripted = nullptr;
  RangeRandom* range = nullptr;

  // Window cell by slot, and by window column (slot = the production slot
  // order written out: even columns 0..7, odd ones 8..15).
  sk::i32* hex(int slot, int row) { return g->store[slot][row]; }
  static int slot_of(int column) { return column % 2 == 0 ? column / 2 : 8 + (column - 1) / 2; }
  sk::i32* at_col(int column, int row) { return g->store[slot_of(column)][row]; }
  void put(int slot, int row, int code, int str) { hex(slot, row)[sk::L_CHIT] = code, hex(slot, row)[sk::L_STR] = str; }
  void put_col(int column, int row, int code, int str = 0) {
    at_col(column, row)[sk::L_CHIT] = code, at_col(column, row)[sk::L_STR] = str;
  }

  // A fresh script (and a fresh draw log).
  plat::ScriptedRandom& script(std::vector<int> values, bool strict = true) {
    plat::ScriptedRandom& r = use_random<plat::ScriptedRandom>(p, std::move(values));
    r.strict = strict;
    scripted = &r, range = nullptr;
    return r;
  }
  // A fresh per-range source instead.
  RangeRandom& ranged() {
    RangeRandom& r = use_random<RangeRandom>(p);
    range = &r, scripted = nullptr;
    return r;
  }
  // Draws made from the script, and that nothing came from beyond it.
  std::size_t draws() const { return scripted ? scripted->log().size() : range->log.size(); }
  bool script_used_up() const { return scripted->left() == 0; }

  Window snap() const {
    Window w;
    std::memcpy(w.v, g->store, sizeof w.v);
    return w;
  }

  // The computer's fire sweep: a per-range source whose resolutions all miss
  // ({1, 30} answers 30), the window emptied and armed to fire.
  void arm_sweep() {
    ranged().fixed[{1, 30}] = 30;
    empty_window();
  }
  void empty_window() {
    for (int c = 0; c < sk::VIEWCOLS; ++c)
      for (int r = 0; r < sk::VIEWROWS; ++r)
        for (int k = sk::L_CHIT; k < sk::LAYERS; ++k) g->store[c][r][k] = 0;
    g->ff = 1, g->target = 1, g->tarnumb = 1;
  }
  // The number of targets one sweep in scan order `hv` marks.
  int sweep(int hv) {
    g->hv = hv;
    const int before = g->tarnumb;
    sk::fire_sweep(*g, &sk::GameState::ff);
    return g->tarnumb - before;
  }
  // Window cells holding a target mark.
  int marked() const {
    int n = 0;
    for (int c = 0; c < sk::VIEWCOLS; ++c)
      for (int r = 0; r < sk::VIEWROWS; ++r) n += g->store[c][r][sk::L_TARGET] != 0;
    return n;
  }
};

// Every (slot, row, layer) whose value differs, as text, for messages.
inline std::vector<std::string> diff(const BareWindow::Window& a, const BareWindow::Window& b) {
  std::vector<std::string> out;
  for (int s = 0; s < sk::WINW; ++s)
    for (int r = 0; r < sk::WINH; ++r)
      for (int k = 0; k < sk::LAYERS; ++k)
        if (a.v[s][r][k] != b.v[s][r][k])
          out.push_back("(" + std::to_string(s) + "," + std::to_string(r) + ")[" + std::to_string(k) + "] " +
                        std::to_string(a.v[s][r][k]) + "->" + std::to_string(b.v[s][r][k]));
  return out;
}

// Sets every layer of a hex but the screen position to 100 + layer, so a
// test sees what a clear kept.
inline void fill_layers(sk::i32* h) {
  for (int k = 2; k < sk::LAYERS; ++k) h[k] = 100 + k;
}

// What the kills clear: a barrage or ranged-fire kill (chit, its flags and
// marks, its moves and shots; not the battle mark, trench, ground or tile)
// and a melee kill (chit, flags and strength only).
inline constexpr sk::LayerSet kFireKillLayers =
    sk::layers({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24});
inline constexpr sk::LayerSet kMeleeKillLayers = sk::layers({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15});

// The layers of `set` are 0 and all others (2..26, but `except`) still
// 100 + layer.
inline void expect_cleared_exactly(const sk::i32* h, sk::LayerSet set, std::initializer_list<int> except = {}) {
  for (int k = 2; k < sk::LAYERS; ++k) {
    bool skip = false;
    for (int e : except) skip = skip || e == k;
    if (skip) continue;
    if (set.has(k))
      EXPECT_EQ(h[k], 0) << "layer " << k;
    else
      EXPECT_EQ(h[k], 100 + k) << "layer " << k;
  }
}

}  // namespace support
