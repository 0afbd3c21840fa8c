// Soak: many whole turns on random battles of both editions, through the
// frame loop. After every turn the game must be the player's again within a
// bounded number of frames, and no layer may hold a value its drawing or
// its readers cannot take.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/random_battle.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using support::same_map;

namespace {

// Battles and turns per battle; the sanitizer and unoptimised builds play
// fewer. SKIRMORA_SOAK_BATTLES overrides the battle count.
int battles() {
  if (const char* e = std::getenv("SKIRMORA_SOAK_BATTLES")) return std::atoi(e);
#if defined(SKIRMORA_TEST_SANITIZED)
  return 20;
#elif !defined(NDEBUG)
  return 20;
#else
  return 60;
#endif
}
constexpr int kTurnsPerBattle = 10;
constexpr int kFrameLimit = 2000;

using battle::chance;
using battle::pick;
using battle::random_battle;
using battle::Rng;

// The player looks somewhere else (advanced edition).
void scroll_somewhere(GameState& g, Rng& r) {
  if (!g.advanced()) return;
  commit(g);
  g.mapleft = 2 * pick(r, 0, 16);
  g.maptop = pick(r, 0, 22);
  refresh(g);
}

::testing::AssertionResult drawable(const i32 (&h)[LAYERS], const char* where, int x, int y) {
  auto bad = [&](const char* what, int v) {
    return ::testing::AssertionFailure() << where << " " << x << "," << y << ": " << what << " " << v;
  };
  const i32 c = h[L_CHIT];
  if (c < 0 || c > 99) return bad("chit", c);
  if (h[L_GROUND] < 0 || h[L_GROUND] > 99) return bad("ground", h[L_GROUND]);
  if (h[L_TILE] < 0 || h[L_TILE] > 95) return bad("tile", h[L_TILE]);
  // The numeral strips hold frames 0..15; a chit on the board has one.
  if (h[L_STR] < 0 || h[L_STR] > 15) return bad("strength", h[L_STR]);
  if (c > 0 && h[L_STR] < 1) return bad("strength of a chit", h[L_STR]);
  if (h[L_MARK] < 0 || h[L_MARK] > 3) return bad("battle mark", h[L_MARK]);
  if (h[L_SHOOTER] < 0) return bad("shooter mark", h[L_SHOOTER]);
  // The hover panel draws the chit picture of the code in the target mark.
  if (h[L_TARGET] < 0 || h[L_TARGET] > 99) return bad("target mark", h[L_TARGET]);
  if (h[L_TRENCH] < 0 || h[L_TRENCH] > 1) return bad("trench", h[L_TRENCH]);
  if (h[L_ACTED] < 0 || h[L_ACTED] > 2) return bad("acted flag", h[L_ACTED]);
  if (h[L_CLAIM] < 0 || h[L_CLAIM] > 1) return bad("goal claim", h[L_CLAIM]);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult all_drawable(const GameState& g) {
  const MapArray* maps[] = {&g.bigstore, &g.restore2, &g.bigrestore};
  const char* names[] = {"map", "after-turn snapshot", "before-turn snapshot"};
  for (int m = 0; m < 3; ++m)
    for (int x = 0; x < MAPW; ++x)
      for (int y = 0; y < MAPH; ++y) {
        auto ok = drawable((*maps[m])[x][y], names[m], x, y);
        if (!ok) return ok;
      }
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) {
      auto ok = drawable(g.store[c][r], "window", c, r);
      if (!ok) return ok;
    }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Soak, RandomBattlesAlwaysComeBackToThePlayer) {
  const int n = battles();
  int turns = 0, frames = 0, takebacks = 0, movme = 0;
  for (int b = 0; b < n; ++b) {
    const unsigned seed = 1000 + b;
    SCOPED_TRACE("battle seed " + std::to_string(seed));
    Rng r(seed);
    const Edition ed = b % 3 == 2 ? Edition::Standard : Edition::Advanced;
    support::NullGame t(ed, std::make_unique<plat::RecordingRandom>(seed), support::Handles::AsLoaded);
    GameState& g = t.g;
    random_battle(g, r);
    scroll_somewhere(g, r);
    frame(g);
    for (int turn = 0; turn < kTurnsPerBattle; ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn));
      const bool move_for_me = chance(r, 0.2);
      const int zml = g.mapleft, zmt = g.maptop;
      t.p.mx = move_for_me ? 680 : 420;
      t.p.my = move_for_me ? 715 : 730;
      t.p.left = true;
      movme += move_for_me;
      int k = 0;
      bool taken_back = false;
      do {
        frame(g);
        t.p.left = false;
        ++k;
        // Now and then the player takes a paused turn back.
        if (g.da == 1 && !move_for_me && chance(r, 0.002)) {
          t.p.mx = 420, t.p.my = 730, t.p.left = true;
          taken_back = true;
        }
      } while (g.da != 2 && k < kFrameLimit);
      ASSERT_EQ(g.da, 2) << "not back after " << k << " frames";
      frames += k;
      ++turns;
      EXPECT_EQ(g.alloy2, 0);
      EXPECT_EQ(g.movme, 0);
      EXPECT_EQ(g.aicon2, 0);
      if (taken_back) {
        ++takebacks;
        EXPECT_EQ(g.alloy2, 0);
      } else {
        EXPECT_EQ(g.alloy, 0);
        EXPECT_EQ(g.tarnumb, 1);
        EXPECT_EQ(g.mapleft, zml);
        EXPECT_EQ(g.maptop, zmt);
        EXPECT_TRUE(same_map(g.restore2, g.bigstore));
      }
      ASSERT_TRUE(all_drawable(g));
      frame(g);  // a frame of the player's turn
      ASSERT_TRUE(all_drawable(g));
      if (chance(r, 0.3)) scroll_somewhere(g, r);
    }
  }
  RecordProperty("turns", turns);
  std::printf("soak: %d turns (%d Move For Me, %d taken back) in %d frames\n", turns, movme,
              takebacks, frames);
}
