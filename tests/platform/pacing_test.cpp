// The shown frames' pacing: one slot every period, and a late frame shown
// at once, the slots starting again from it.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pacing.h"

namespace {

TEST(FramePacing, ALateFrameStartsTheSlotsAgain) {
  struct Case {
    std::uint64_t last, now, want;
  };
  // Period 16.
  const Case kCases[] = {
      {0, 1000, 1000},     // the first frame: at once
      {1000, 1001, 1016},  // early: waits for its slot
      {1000, 1015, 1016},
      {1000, 1016, 1016},  // on time
      {1000, 1017, 1017},  // late: at once
      {1000, 1100, 1100},  // five periods late: at once, no catching up
      {1100, 1101, 1116},  // the frame after a late one: a whole period on
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.last << " " << c.now);
    EXPECT_EQ(plat::frame_slot(c.last, c.now, 16), c.want);
  }
}

// Ten frames, the fourth taking three periods: the frames after it keep the
// period from its slot on instead of running early to make up for it.
TEST(FramePacing, NothingMakesUpForLostTime) {
  const std::uint64_t kWork[] = {4, 4, 4, 48, 4, 4, 4, 4, 4, 4};
  const std::uint64_t kShown[] = {4, 20, 36, 84, 100, 116, 132, 148, 164, 180};
  std::uint64_t now = 0, slot = 0;
  for (int i = 0; i < 10; ++i) {
    now += kWork[i];
    slot = plat::frame_slot(slot, now, 16);
    EXPECT_EQ(slot, kShown[i]) << "frame " << i;
    now = slot;
  }
}

}  // namespace
