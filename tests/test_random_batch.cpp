// A batch of draws is the same steps as that many single draws: the same
// values in the same order, each recorded with its bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless.h"
#include "platform/null.h"

namespace {

TEST(RandomBatch, SameValuesAndOrderAsSingleDraws) {
  struct Case {
    int a, b, n;
  };
  const Case cases[] = {{1, 20, 176}, {20, 1, 5}, {-3, 3, 40}, {7, 7, 3}, {1, 30, 0}};
  for (const Case& c : cases) {
    plat::NullPlatform single, batch;
    std::vector<int> want, got(static_cast<size_t>(c.n) + 1, -99);
    single.rand_range(1, 30);
    batch.rand_range(1, 30);
    for (int i = 0; i < c.n; ++i) want.push_back(single.rand_range(c.a, c.b));
    batch.rand_fill(c.a, c.b, got.data(), c.n);
    EXPECT_EQ(got[static_cast<size_t>(c.n)], -99) << "wrote past the batch";
    got.pop_back();
    EXPECT_EQ(got, want) << c.a << ".." << c.b;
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
