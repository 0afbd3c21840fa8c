// Shared set-up for the combat tests: a state on the null platform with the
// window's screen positions, a strict scripted random source, and helpers
// to place chits and to compare the window before and after a call.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "combat/combat.h"
#include "platform/headless.h"
#include "platform/null.h"
#include "state/state.h"

namespace combat_test {

using sk::i32;

struct Window {
  i32 v[sk::WINW][sk::WINH][sk::LAYERS];
};

struct Fixture {
  plat::NullPlatform p;
  std::unique_ptr<sk::GameState> g;
  plat::ScriptedRandom* rnd = nullptr;

  Fixture() {
    g = sk::make_state(sk::Edition::Advanced, &p);
    sk::initit(*g);
    script({});
  }
  // Installs a fresh strict script (and a fresh draw log).
  void script(std::vector<int> values) {
    auto r = std::make_unique<plat::ScriptedRandom>(std::move(values));
    r->strict = true;
    rnd = r.get();
    p.set_random(std::move(r));
  }
  i32* hex(int s, int r) { return g->store[s][r]; }
  void put(int s, int r, int code, int str) {
    g->store[s][r][sk::L_CHIT] = code;
    g->store[s][r][sk::L_STR] = str;
  }
  Window snap() const {
    Window w;
    std::memcpy(w.v, g->store, sizeof w.v);
    return w;
  }
  // Number of draws made, and that nothing came from beyond the script.
  std::size_t draws() const { return rnd->log().size(); }
  bool script_used_up() const { return rnd->left() == 0; }
};

// Every (slot, row, layer) whose value differs, as text, for messages.
inline std::vector<std::string> diff(const Window& a, const Window& b) {
  std::vector<std::string> out;
  for (int s = 0; s < sk::WINW; ++s)
    for (int r = 0; r < sk::WINH; ++r)
      for (int k = 0; k < sk::LAYERS; ++k)
        if (a.v[s][r][k] != b.v[s][r][k])
          out.push_back("(" + std::to_string(s) + "," + std::to_string(r) + ")[" + std::to_string(k) +
                        "] " + std::to_string(a.v[s][r][k]) + "->" + std::to_string(b.v[s][r][k]));
  return out;
}

// Sets every layer of a hex but the screen position to a recognisable
// value (100 + layer), so a test sees what a clear list kept.
inline void fill_layers(i32* h) {
  for (int k = 2; k < sk::LAYERS; ++k) h[k] = 100 + k;
}

// What the kills clear, layer by layer: a barrage or ranged-fire kill
// (chit, its flags and marks, its moves and shots; not the battle mark,
// trench, ground or tile) and a melee kill (chit, flags and strength only).
constexpr sk::LayerSet kFireKillLayers =
    sk::layers({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24});
constexpr sk::LayerSet kMeleeKillLayers = sk::layers({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15});

// The layers of `set` are 0 and all others (2..26) still 100 + layer.
inline void expect_cleared_exactly(const i32* h, sk::LayerSet set, std::initializer_list<int> except = {}) {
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

}  // namespace combat_test
