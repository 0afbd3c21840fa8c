// Draws nobody reads are made all the same: a volley draws a save number
// for every hex of the window, in scan order, whether or not a hex reads
// it, and a source that records its draws sees every one with its bounds.
// A whole computer turn played on the plain sequence ends exactly as one
// played on a recording source.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"

using namespace sk;

namespace {

// Through the platform: a batch on a recording source is that many single
// draws of the plain sequence, each recorded with its bounds.
TEST(RandomSkip, RecordingSourcesSeeEveryDrawOfABatch) {
  plat::NullPlatform p;
  auto rec = std::make_unique<plat::RecordingRandom>();
  plat::RecordingRandom* rlog = rec.get();
  p.set_random(std::move(rec));
  std::vector<int> all(176);
  p.rand_fill(1, 20, all.data(), 176);
  ASSERT_EQ(rlog->log().size(), 176u);
  plat::DefaultRandom fresh;
  for (size_t i = 0; i < 176; ++i) {
    EXPECT_EQ(rlog->log()[i].a, 1) << i;
    EXPECT_EQ(rlog->log()[i].b, 20) << i;
    EXPECT_EQ(rlog->log()[i].value, fresh.draw(1, 20)) << i;
    EXPECT_EQ(all[i], rlog->log()[i].value) << i;
  }
}

// Every hex of the window entrenched, two of every three marked as the
// target. The volley draws 1..30 once, then 1..20 once for each of the 176
// hexes in scan order (slot outer, row inner), read or not; each marked
// hex reads its own save number: 20 for the marked ones (each takes a hit,
// strength 5 to 4), 1 for the others (saved, were they to read it).
TEST(RandomSkip, EveryEntrenchedTargetReadsItsOwnSaveNumber) {
  struct Fire {
    const char* name;
    void (*fire)(GameState&);
    i32 code, target;
  };
  const Fire fires[] = {
      {"player's fire", [](GameState& g) { fireit(g); }, 60, 1},
      {"computer's fire", [](GameState& g) { fireit2(g); }, 10, 10},
  };
  auto marked = [](int c, int r) { return (c * 11 + r) % 3 != 2; };
  for (const Fire& f : fires) {
    SCOPED_TRACE(f.name);
    std::vector<int> script{1};
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) script.push_back(marked(c, r) ? 20 : 1);
    plat::NullPlatform p;
    auto s = std::make_unique<plat::ScriptedRandom>(script);
    plat::ScriptedRandom* log = s.get();
    p.set_random(std::move(s));
    auto g = make_state(Edition::Advanced, &p);
    g->deq2 = 2;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) {
        i32* h = g->store[c][r];
        h[L_CHIT] = f.code, h[L_STR] = 5, h[L_TRENCH] = 1;
        h[L_TARGET] = marked(c, r) ? f.target : 0;
      }
    f.fire(*g);
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r)
        EXPECT_EQ(g->store[c][r][L_STR], marked(c, r) ? 4 : 5) << "slot " << c << " row " << r;
    ASSERT_EQ(log->log().size(), 177u);
    EXPECT_EQ(log->log()[0].a, 1);
    EXPECT_EQ(log->log()[0].b, 30);
    for (std::size_t i = 1; i < 177; ++i) {
      EXPECT_EQ(log->log()[i].a, 1) << "draw " << i;
      EXPECT_EQ(log->log()[i].b, 20) << "draw " << i;
    }
    EXPECT_EQ(log->left(), 0u);
  }
}

// A battle with chits everywhere or scattered, trenches under a share of
// them, and every fire permit and flag up.
void battle(GameState& g, unsigned seed, double density) {
  std::mt19937 r(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); };
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32* h = g.bigstore[x][y];
      if (std::uniform_real_distribution<>(0, 1)(r) < density) {
        const int code = pick(1, 99);
        h[L_CHIT] = code;
        h[L_STR] = pick(1, initial_strength(code));
      }
      if (pick(0, 3) == 0) h[L_TRENCH] = 1;
    }
  g.deq2 = 2;
  g.ohunt = g.ocav = g.oinf = g.osk = 1;
}

// Plays one computer turn from the dial click; the frames it took.
int play_turn(GameState& g, plat::NullPlatform& p) {
  p.mx = 420, p.my = 730, p.left = true;
  int frames = 0;
  do {
    frame(g);
    ++frames;
  } while (g.da != 2 && frames < 5000);
  return frames;
}

TEST(RandomSkip, ComputerTurnEndsAsWithEveryDrawMade) {
  struct Case {
    Edition ed;
    unsigned seed;
    double density;
  };
  const Case cases[] = {{Edition::Advanced, 1, 1.0},  {Edition::Advanced, 2, 0.9},
                        {Edition::Advanced, 3, 0.4},  {Edition::Standard, 4, 1.0},
                        {Edition::Standard, 5, 0.5}, {Edition::Advanced, 6, 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    plat::NullPlatform plain, recorded;
    auto rec = std::make_unique<plat::RecordingRandom>();
    plat::RecordingRandom* log = rec.get();
    recorded.set_random(std::move(rec));
    auto a = make_state(c.ed, &plain);
    auto b = make_state(c.ed, &recorded);
    startup(*a);
    startup(*b);
    battle(*a, c.seed, c.density);
    battle(*b, c.seed, c.density);
    refresh(*a);
    refresh(*b);
    frame(*a);
    frame(*b);
    log->clear();
    const int fa = play_turn(*a, plain);
    const int fb = play_turn(*b, recorded);
    EXPECT_EQ(fa, fb);
    EXPECT_EQ(a->da, 2);
    EXPECT_GT(log->log().size(), 1000u);  // the turn fired
    EXPECT_EQ(std::memcmp(a->bigstore, b->bigstore, sizeof(MapArray)), 0);
    EXPECT_EQ(std::memcmp(a->store, b->store, sizeof(WinArray)), 0);
    EXPECT_EQ(a->tarnumb, b->tarnumb);
    // Both sequences stand at the same step.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plain.rand_range(1, 1 << 30), recorded.rand_range(1, 1 << 30));
  }
}

}  // namespace
