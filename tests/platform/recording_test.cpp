// The draw log every back end keeps: each call of a frame as made, the
// frame count, and the presented frame that stays while the next is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/run_folder.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(DrawLog, CallsOfAFrameAndThePresentedFrame) {
  support::ScratchDir dir;
  plat::HeadlessPlatform p;
  p.clear();
  const std::string white = dir.png("white.png", 2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu), false);
  ASSERT_FALSE(white.empty());
  const int w = p.load_picture(white, 1);
  p.present();
  p.clear();
  p.draw(w, 5, 6);
  p.draw_scaled(w, 0, 1, 2, 3, 4);
  p.draw_text(7, 8, "hi");
  EXPECT_EQ(p.current_draws().size(), 4u);
  p.present();
  const auto& log = p.frame_draws();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].kind, plat::DrawCall::Clear);
  EXPECT_EQ(log[1].kind, plat::DrawCall::Picture);
  EXPECT_EQ(log[1].handle, w);
  EXPECT_EQ(log[1].x, 5);
  EXPECT_EQ(log[1].y, 6);
  EXPECT_EQ(log[2].kind, plat::DrawCall::Scaled);
  EXPECT_EQ(log[2].h, 4);
  EXPECT_EQ(log[3].kind, plat::DrawCall::Text);
  EXPECT_EQ(log[3].text, "hi");
  EXPECT_EQ(log[4].kind, plat::DrawCall::Present);
  EXPECT_TRUE(p.current_draws().empty());
  EXPECT_EQ(p.frames(), 2);
  // The presented frame stays while the next one is drawn.
  p.clear();
  EXPECT_EQ(p.pixel(5, 6), 0u);
  EXPECT_EQ(p.presented_pixel(5, 6), kWhite);
  const std::string shot = dir.path("shot.png").string();
  ASSERT_TRUE(p.save_png(shot));
  const int back = p.load_picture(shot, 0);
  EXPECT_EQ(p.pic_width(back), 1024);
  EXPECT_EQ(p.pic_height(back), 768);
  p.draw(back, 0, 0);
  EXPECT_EQ(p.pixel(6, 7), kWhite);
  EXPECT_EQ(p.pixel(10, 10), 0u);
}
}  // namespace
