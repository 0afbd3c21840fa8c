// The random sequence and the sources that stand in for it: the plain
// sequence's bounds and steps, the scripted source's values and their
// checks, the recording source's log, and batches of draws that are the
// same steps as that many single draws.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/logged_random.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"

namespace {

TEST(RandomSequence, BoundsInEitherOrderOneStepPerDraw) {
  plat::DefaultRandom r;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int a = r.draw(3, 7), b = r.draw(7, 3);
    ASSERT_GE(a, 3);
    ASSERT_LE(a, 7);
    ASSERT_GE(b, 3);
    ASSERT_LE(b, 7);
    seen.insert(a);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.draw(-4, -4), -4);
  // The bounds of one draw, the whole int range included, never change how
  // far the sequence moves.
  plat::DefaultRandom x, y, wide;
  x.draw(0, 1);
  y.draw(-1000000, 1000000);
  wide.draw(INT_MAX, INT_MIN);
  for (int i = 0; i < 20; ++i) {
    const int v = x.draw(1, 6);
    EXPECT_EQ(v, y.draw(1, 6));
    EXPECT_EQ(v, wide.draw(1, 6));
  }
  // Never seeded: two fresh platforms draw the same sequence.
  plat::HeadlessPlatform p, q;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(p.rand_range(0, 99), q.rand_range(0, 99));
}

TEST(RandomSequence, ScriptedAndRecording) {
  plat::HeadlessPlatform p;
  auto s = std::make_unique<plat::ScriptedRandom>(std::vector<int>{4, 1});
  auto* sr = s.get();
  p.set_random(std::move(s));
  EXPECT_EQ(p.rand_range(1, 6), 4);
  EXPECT_EQ(p.rand_range(6, 1), 1);
  const int fallback = p.rand_range(0, 1);
  EXPECT_TRUE(fallback == 0 || fallback == 1);
  ASSERT_EQ(sr->log().size(), 3u);
  EXPECT_EQ(sr->log()[1].a, 6);
  sr->add(9);
  EXPECT_THROW(p.rand_range(1, 6), std::logic_error);
  plat::RecordingRandom rec;
  plat::DefaultRandom plain;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rec.draw(0, 9), plain.draw(0, 9));
  EXPECT_EQ(rec.log().size(), 5u);
}

}  // namespace

namespace {

// The scripted source: its values in order, checked against the bounds
// given in either order, every draw logged as asked; then the plain
// sequence.
TEST(ScriptedRandom, ScriptedValuesAtTheirBoundsAndAfter) {
  const struct {
    int a, b, v;
    bool fits;
  } cases[] = {
      {1, 6, 1, true},   {1, 6, 6, true},   {1, 6, 0, false},  {1, 6, 7, false},
      {6, 1, 1, true},   {6, 1, 6, true},   {6, 1, 0, false},  {6, 1, 7, false},
      {4, 4, 4, true},   {4, 4, 3, false},  {4, 4, 5, false},  {-3, 3, -3, true},
      {20, 1, 20, true}, {1, 20, 21, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " value " << c.v);
    plat::ScriptedRandom strict({c.v});
    if (c.fits) {
      EXPECT_EQ(strict.draw(c.a, c.b), c.v);
    } else {
      EXPECT_THROW(strict.draw(c.a, c.b), std::logic_error);
    }
    plat::ScriptedRandom loose({c.v});
    loose.strict = false;
    EXPECT_EQ(loose.draw(c.a, c.b), c.v);
    ASSERT_EQ(loose.log().size(), 1u);
    EXPECT_EQ(loose.log()[0].a, c.a);
    EXPECT_EQ(loose.log()[0].b, c.b);
    EXPECT_EQ(loose.log()[0].value, c.v);
    EXPECT_EQ(loose.left(), 0u);
  }
  plat::ScriptedRandom s({3, 2});
  plat::DefaultRandom plain;
  EXPECT_EQ(s.draw(1, 6), 3);
  EXPECT_EQ(s.left(), 1u);
  EXPECT_EQ(s.draw(1, 6), 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.draw(1, 100), plain.draw(1, 100)) << i;
  EXPECT_EQ(s.log().size(), 7u);
}

// A recording source plays the plain sequence unless it is given a seed;
// a seed plays a sequence of its own, the same each time.
TEST(ScriptedRandom, ASeededRecordingSourcePlaysItsOwnSequence) {
  auto first = [](plat::RandomSource& r) {
    std::vector<int> v;
    for (int i = 0; i < 12; ++i) v.push_back(r.draw(1, 1000000));
    return v;
  };
  plat::DefaultRandom plain;
  plat::RecordingRandom unseeded, seven(7), seven_again(7), eight(8);
  const std::vector<int> p = first(plain);
  EXPECT_EQ(first(unseeded), p);
  const std::vector<int> s7 = first(seven);
  EXPECT_NE(s7, p);
  EXPECT_EQ(first(seven_again), s7);
  const std::vector<int> s8 = first(eight);
  EXPECT_NE(s8, s7);
  EXPECT_NE(s8, p);
  ASSERT_EQ(seven.log().size(), 12u);
  EXPECT_EQ(seven.log()[11].value, s7[11]);
}

}  // namespace

namespace {

// A batch on the plain sequence or on a recording source gives the values
// that many single draws of the plain sequence give, writes nothing past
// its end and leaves the sequence where the single draws leave it; the
// recording source logs every draw of the batch with its bounds.
TEST(RandomBatch, SameValuesAsSingleDraws) {
  struct Case {
    int a, b, n;
  };
  const Case cases[] = {{1, 20, 176}, {20, 1, 5}, {-3, 3, 40}, {7, 7, 3}, {1, 30, 0}};
  enum Source { Plain, Recording };
  for (Source source : {Plain, Recording})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (source == Plain ? "plain " : "recording ") << c.a << ".." << c.b
                                        << " x" << c.n);
      plat::NullPlatform single, batch;
      plat::RecordingRandom* log = nullptr;
      if (source == Recording) {
        auto rec = std::make_unique<plat::RecordingRandom>();
        log = rec.get();
        batch.set_random(std::move(rec));
      }
      std::vector<int> want, got(static_cast<size_t>(c.n) + 1, -99);
      single.rand_range(1, 30);
      batch.rand_range(1, 30);
      for (int i = 0; i < c.n; ++i) want.push_back(single.rand_range(c.a, c.b));
      batch.rand_fill(c.a, c.b, got.data(), c.n);
      EXPECT_EQ(got[static_cast<size_t>(c.n)], -99) << "wrote past the batch";
      got.pop_back();
      EXPECT_EQ(got, want);
      if (log) {
        ASSERT_EQ(log->log().size(), static_cast<size_t>(c.n) + 1);  // the 1..30 draw first
        for (int i = 0; i < c.n; ++i) {
          const plat::DrawRecord& r = log->log()[static_cast<size_t>(i) + 1];
          EXPECT_EQ(r.a, c.a) << i;
          EXPECT_EQ(r.b, c.b) << i;
          EXPECT_EQ(r.value, got[static_cast<size_t>(i)]) << i;
        }
      }
      // And the sequence goes on from the same place.
      EXPECT_EQ(single.rand_range(1, 1000), batch.rand_range(1, 1000));
    }
}

TEST(RandomBatch, ScriptedAndRecordedSourcesSeeEveryDraw) {
  // A scripted source gives its values to a batch and sees every draw of it.
  plat::NullPlatform p;
  int out[5] = {};
  {
    auto s = std::make_unique<plat::ScriptedRandom>(std::vector<int>{4, 20, 1});
    plat::ScriptedRandom* log = s.get();
    p.set_random(std::move(s));
    p.rand_fill(1, 20, out, 5);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 20);
    EXPECT_EQ(out[2], 1);
    ASSERT_EQ(log->log().size(), 5u);
    for (const plat::DrawRecord& r : log->log()) {
      EXPECT_EQ(r.a, 1);
      EXPECT_EQ(r.b, 20);
    }
  }
  // A scripted value out of the batch's bounds is refused as for one draw.
  p.set_random(std::make_unique<plat::ScriptedRandom>(std::vector<int>{21}));
  EXPECT_THROW(p.rand_fill(1, 20, out, 1), std::logic_error);
}

}  // namespace

namespace {

// A battle with chits everywhere or scattered, trenches under a share of
// them, and every fire permit and flag up.
using namespace sk;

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

TEST(RecordingRandom, ComputerTurnEndsAsWithEveryDrawMade) {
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
