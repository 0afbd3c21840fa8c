// Draws nobody reads: the sequence moves on by exactly as many steps as
// were asked for, the values that are read are those single draws give,
// and a source that records its draws still sees every one of them. A
// whole computer turn played on the plain sequence (which may pass over
// unread draws) ends exactly as one played on a recording source (which
// draws every number one by one).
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
#include "tests/test_read_source.h"

using namespace sk;
using sk_test::ReadTwentyElseOne;

namespace {

// The value after n single draws, and the values of those draws.
std::vector<int> singles(plat::DefaultRandom& r, int a, int b, int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(r.draw(a, b));
  return v;
}

TEST(RandomSkip, SkippingIsThatManySteps) {
  const long long lengths[] = {0, 1, 2, 11, 12, 13, 63, 64, 127, 128, 129, 176, 255, 256, 257, 511, 1000, 4099};
  for (long long n : lengths) {
    plat::DefaultRandom stepped, skipped;
    stepped.draw(1, 30);
    skipped.draw(1, 30);
    singles(stepped, 1, 20, static_cast<int>(n));
    skipped.skip(n);
    EXPECT_EQ(skipped.state_, stepped.state_) << n << " steps";
    EXPECT_EQ(skipped.draw(1, 1000), stepped.draw(1, 1000)) << n << " steps";
  }
}

TEST(RandomSkip, ReadDrawsHaveTheValuesOfSingleDraws) {
  struct Case {
    int a, b, n;
    std::vector<int> read;  // the steps whose values are read
  };
  const Case cases[] = {
      {1, 20, 176, {}},
      {1, 20, 176, {0}},
      {1, 20, 176, {175}},
      {1, 20, 176, {0, 1, 2, 3}},
      {1, 20, 176, {5, 63, 64, 65, 127, 128, 150, 175}},
      {1, 20, 176, {30, 31, 100}},
      {20, 1, 9, {0, 2, 4, 6, 8}},
      {-3, 3, 64, {63}},
      {1, 6, 65, {64}},
      {1, 20, 1, {0}},
      {1, 20, 1, {}},
      {1, 20, 0, {}},
  };
  for (const Case& c : cases) {
    plat::DefaultRandom single, some;
    single.draw(0, 1);
    some.draw(0, 1);
    const std::vector<int> want = singles(single, c.a, c.b, c.n);
    std::uint64_t bits[3] = {};
    for (int i : c.read) bits[i / 64] |= std::uint64_t(1) << (i % 64);
    std::vector<int> got(static_cast<size_t>(c.n) + 1, -99);
    some.draw_some(c.a, c.b, got.data(), c.n, bits);
    for (int i : c.read) EXPECT_EQ(got[static_cast<size_t>(i)], want[static_cast<size_t>(i)]) << "step " << i;
    EXPECT_EQ(got[static_cast<size_t>(c.n)], -99) << "wrote past the batch";
    EXPECT_EQ(some.draw(1, 1000), single.draw(1, 1000)) << c.n << " steps, " << c.read.size() << " read";
  }
}

// Through the platform: the plain sequence, and sources that see every draw.
TEST(RandomSkip, RecordingSourcesSeeEveryDrawOfABatch) {
  const std::uint64_t none[3] = {0, 0, 0};
  const std::uint64_t one[3] = {0, 0, std::uint64_t(1) << 3};  // step 131
  plat::NullPlatform plain, single;
  std::vector<int> got(176), want(176);
  plain.rand_fill_some(1, 20, got.data(), 176, one);
  for (int& v : want) v = single.rand_range(1, 20);
  EXPECT_EQ(got[131], want[131]);
  EXPECT_EQ(plain.rand_range(1, 1000), single.rand_range(1, 1000));

  // (A scripted source under a batch: with the other batch tests.)
  plat::NullPlatform p;
  auto rec = std::make_unique<plat::RecordingRandom>();
  plat::RecordingRandom* rlog = rec.get();
  p.set_random(std::move(rec));
  std::vector<int> all(176);
  p.rand_fill_some(1, 20, all.data(), 176, none);
  ASSERT_EQ(rlog->log().size(), 176u);
  plat::DefaultRandom fresh;
  for (size_t i = 0; i < 176; ++i) {
    EXPECT_EQ(rlog->log()[i].value, fresh.draw(1, 20)) << i;
    EXPECT_EQ(all[i], rlog->log()[i].value) << i;
  }
}

// Every hex of the window entrenched, two of every three marked as the
// target: each marked hex reads its own save number, so each takes a hit
// (strength 5 to 4) and the others keep theirs.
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
  for (const Fire& f : fires) {
    SCOPED_TRACE(f.name);
    plat::NullPlatform p;
    p.set_random(std::make_unique<ReadTwentyElseOne>());
    auto g = make_state(Edition::Advanced, &p);
    g->deq2 = 2;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) {
        i32* h = g->store[c][r];
        h[L_CHIT] = f.code, h[L_STR] = 5, h[L_TRENCH] = 1;
        h[L_TARGET] = (c * 11 + r) % 3 == 2 ? 0 : f.target;
      }
    f.fire(*g);
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r)
        EXPECT_EQ(g->store[c][r][L_STR], (c * 11 + r) % 3 == 2 ? 5 : 4) << "slot " << c << " row " << r;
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
