// The overlay picture and the banner line over the board, per edition.
#include <string>

#include "board/board.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;
using support::with_handle;

using support::EdgeGame;

// For each edition, one EdgeGame frame keeps the minimap closed (mini2 0), blits the screened
// overlay once at the origin, and draws that edition's banner text at (22,0).
TEST(Overlay, OverlayAndBannerPerEdition) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    EdgeGame b(ed);
    auto d = b.frame();
    EXPECT_EQ(b.g.mini2, 0);
    auto scr = with_handle(d, b.g.pic.screened);
    ASSERT_EQ(scr.size(), 1u);
    EXPECT_EQ(scr[0].x, 0);
    EXPECT_EQ(scr[0].y, 0);
    std::string banner;
    // If several texts land at (22,0), the last one drawn is kept.
    for (const auto& c : d)
      if (c.kind == DrawCall::Text && c.x == 22 && c.y == 0) banner = c.text;
    if (ed == Edition::Advanced)
      EXPECT_EQ(banner,
                "Advanced Skirmora v90.8 Created by Varnholt 480213 !MOUSE TAP & KEEP TAPPING THE "
                "EDGES TO MOVE AROUND THE MAP");
    else
      EXPECT_EQ(banner,
                "Skirmora v9.8 Created by Varnholt 480213 - You May Also be interested in the "
                "AdvSkirmora(bigger Maps)");
  }
}

// The overlay is frame 0 of its picture, over the whole screen.
TEST(Overlay, ScreenedIsFrameZeroAtTheOrigin) {
  NullGame t;
  // minisel 0, so no minimap is selected in this frame.
  t.g.minisel = 0;
  t.idle();
  const auto d = t.of(&Pictures::screened);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].kind, DrawCall::Blit);
  EXPECT_EQ(d[0].x, 0);
  EXPECT_EQ(d[0].y, 0);
  EXPECT_EQ(d[0].frame, 0);
}
