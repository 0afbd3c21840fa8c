// The headless back end's painting switch and the bounds of its pixel reads.
#include <gtest/gtest.h>

#include "platform/headless.h"

namespace {

// With painting off a present leaves the shown pixels as they were, while
// the draw log still records the frame; painting on again shows the next.
TEST(HeadlessPainting, OffLeavesTheShownFrameAlone) {
  plat::HeadlessPlatform p;
  auto inked = [&p] {
    int n = 0;
    for (int y = 100; y < 116; ++y)
      for (int x = 100; x < 164; ++x) n += p.presented_pixel(x, y) != 0;
    return n;
  };
  p.set_painting(false);
  p.clear();
  p.draw_text(100, 100, "########");
  p.present();
  EXPECT_EQ(inked(), 0);
  ASSERT_EQ(p.frame_draws().size(), 3u);  // clear, text, present
  EXPECT_EQ(p.frame_draws()[1].kind, plat::DrawCall::Text);
  p.set_painting(true);
  p.clear();
  p.draw_text(100, 100, "########");
  p.present();
  EXPECT_GT(inked(), 0) << "drawn once painting is back on";
}

// Reads off the screen give 0, one past each edge included.
TEST(HeadlessPainting, PixelReadsOffTheScreenGiveZero) {
  plat::HeadlessPlatform p;
  for (int i = 0; i < 2; ++i) {
    p.clear();
    p.draw_text(0, 0, "#");
    p.draw_text(1016, 752, "#");
    if (i == 0) p.present();
  }
  const int kOff[][2] = {{-1, 0}, {0, -1}, {1024, 0}, {0, 768}, {1023, 768}, {1024, 767}, {5000, 5000}};
  for (const auto& o : kOff) {
    SCOPED_TRACE(testing::Message() << o[0] << "," << o[1]);
    EXPECT_EQ(p.pixel(o[0], o[1]), 0u);
    EXPECT_EQ(p.presented_pixel(o[0], o[1]), 0u);
  }
}

}  // namespace
