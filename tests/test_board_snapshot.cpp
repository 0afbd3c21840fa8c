// The board snapshot made at start-up: the board picture's area under
// (22, 20), grabbed into a masked picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "shell/shell.h"
#include "test_saveload_tmpdir.h"

using namespace sk;

namespace {

class BoardSnapshot : public RunFolder {};

}  // namespace

// A 600 x 400 board in four bands of 100 columns: opaque colour, pure black,
// colour at alpha 128 and colour at alpha 127. Drawn over white at (22, 20),
// the snapshot shows the board's own colours, opaque, and white wherever the
// board was black, was skipped or does not reach.
TEST_F(BoardSnapshot, BlackSkippedAndUncoveredPixelsAreTransparent) {
  std::vector<std::uint32_t> board(600 * 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) {
      const std::uint32_t band[4] = {0xFF336699u, 0xFF000000u, 0x80CC8844u, 0x7F44CC88u};
      board[static_cast<size_t>(y) * 600 + x] = x < 400 ? band[x / 100] : 0xFF112233u;
    }
  ASSERT_TRUE(plat::write_png("userstuff/board.PNG", 600, 400, board, true));
  ASSERT_TRUE(plat::write_png("white.png", 980, 682, std::vector<std::uint32_t>(980 * 682, 0xFFFFFFFFu),
                              false));
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    ASSERT_GT(g->pic.bd, 0);
    ASSERT_GT(g->pic.ampz, 0);
    const int white = p.load_picture("white.png", 1);
    p.clear();
    p.draw(white, 22, 20, 0);
    p.draw(g->pic.ampz, 22, 20, 0);
    const struct {
      int x, y;  // screen = board pixel
      std::uint32_t want;
      const char* what;
    } kCases[] = {
        {22, 20, 0x336699, "the snapshot's first pixel, opaque colour"},
        {99, 399, 0x336699, "last row of the board"},
        {150, 50, 0xFFFFFF, "pure black"},
        {250, 50, 0xCC8844, "alpha 128: drawn, then fully opaque"},
        {350, 50, 0xFFFFFF, "alpha 127: skipped, so black underneath"},
        {599, 50, 0x112233, "last column of the board"},
        {600, 50, 0xFFFFFF, "right of the board"},
        {50, 400, 0xFFFFFF, "below the board"},
        {1001, 701, 0xFFFFFF, "the snapshot's last pixel"},
    };
    for (const auto& c : kCases) EXPECT_EQ(p.pixel(c.x, c.y), c.want) << c.what;
  }
}
