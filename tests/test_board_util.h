// Shared set-up for the board view tests: a logic-test platform whose edge
// holds end, a started state with every picture handle distinct, and
// helpers to read the logged draws.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/board.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/state.h"

namespace boardtest {

// NullPlatform whose pointer jumps to (tox, toy) after `move_after` busy-wait
// turns (and on to a second place after `move_after2`), so an edge hold can
// end; a runaway wait asks to quit.
class EdgePlatform : public plat::NullPlatform {
 public:
  int move_after = -1, move_after2 = -1;
  int tox = 512, toy = 384, tox2 = 512, toy2 = 384;
  bool quit = false;
  void wait_tick() override {
    plat::NullPlatform::wait_tick();
    if (waits == move_after) mx = tox, my = toy;
    if (waits == move_after2) mx = tox2, my = toy2;
    if (waits > 100000) quit = true;
  }
  bool quit_requested() const override { return quit; }
};

struct Board {
  explicit Board(sk::Edition ed = sk::Edition::Advanced) : g(sk::make_state(ed, &p)) {
    sk::startup(*g);
    // Handle i + 1 for picture-table entry i: every picture tells itself apart.
    for (int i = 0; i < 90; ++i) g->pic.*(sk::kPictureTable[i].handle) = i + 1;
    p.clear_log();
  }
  EdgePlatform p;
  std::unique_ptr<sk::GameState> g;

  // Runs dispicons/dispbits/... with a fresh log and returns the draws.
  template <class F>
  std::vector<plat::DrawCall> draws_of(F&& f) {
    p.clear_log();
    f(*g);
    std::vector<plat::DrawCall> out = p.current_draws();
    p.clear_log();
    return out;
  }
  std::vector<plat::DrawCall> frame() {
    sk::frame(*g);
    return p.frame_draws();
  }
};

inline std::vector<plat::DrawCall> with_handle(const std::vector<plat::DrawCall>& v, int h) {
  std::vector<plat::DrawCall> out;
  for (const auto& c : v)
    if (c.kind == plat::DrawCall::Picture && c.handle == h) out.push_back(c);
  return out;
}

}  // namespace boardtest
