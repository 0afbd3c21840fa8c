// The SDL back end on the dummy video driver: it opens, draws, reads its
// input and keeps the frame's calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless.h"

TEST(SdlBackEnd, OpensOnTheDummyDriver) {
  const char* drv = std::getenv("SDL_VIDEODRIVER");
  if (!drv || std::string(drv) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  auto p = plat::make_sdl_platform();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->open_display(1024, 768, 32, 60));
  const int pic = p->create_picture(4, 4, 1);
  EXPECT_EQ(pic, 1);
  p->clear();
  p->draw(pic, 10, 10);
  p->draw_text(0, 0, "Skirmora");
  p->grab(pic, 0, 0, 0);
  p->present();
  EXPECT_GE(p->mouse_x(), 0);
  EXPECT_LE(p->mouse_x(), 1023);
  EXPECT_FALSE(p->mouse_down(plat::BUTTON_LEFT));
  EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), 0);
  EXPECT_FALSE(p->quit_requested());
  // The window keeps the frame's calls too: a frame that repeats them is
  // not drawn again.
  ASSERT_EQ(p->frame_draws().size(), 4u);
  EXPECT_EQ(p->frame_draws()[0].kind, plat::DrawCall::Clear);
  EXPECT_EQ(p->frame_draws()[1].kind, plat::DrawCall::Blit);
  EXPECT_EQ(p->frame_draws()[2].kind, plat::DrawCall::Text);
  EXPECT_EQ(p->frame_draws()[3].kind, plat::DrawCall::Present);
}
