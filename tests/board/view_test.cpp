// The board view: the window's tiles, grounds and chits as the frame draws
// them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/board.h"
#include "tests/test_board_util.h"

using namespace sk;
using boardtest::Board;
using boardtest::with_handle;
using plat::DrawCall;

namespace {

// Per map column: tile = column + 1, chit = column + 1 (friendly).
void stripe_map(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      g.bigstore[x][y][L_TILE] = 1 + x % 95;
      g.bigstore[x][y][L_CHIT] = 1 + x % 49;
      g.bigstore[x][y][L_GROUND] = 0;
    }
  refresh(g);
}

// Frame of the first tile and first chit drawn at window column 0, row 0.
std::pair<int, int> corner_frames(const Board& b, const std::vector<DrawCall>& d) {
  int tile = -1, chit = -1;
  for (const auto& c : d) {
    if (c.kind != DrawCall::Picture) continue;
    if (tile < 0 && c.handle == b.g->pic.thehextiles && c.x == 22 && c.y == 19) tile = c.frame;
    if (chit < 0 && c.handle == b.g->pic.chits && c.x == 34 && c.y == 23) chit = c.frame;
  }
  return {tile, chit};
}

}  // namespace

// After a scroll the frame draws tiles and ground of the window as it stood,
// chits of the new window; the next frame draws both from the new origin.
TEST(BoardView, DispiconsShowsThePreRefreshWindowAfterAScroll) {
  Board b;
  GameState& g = *b.g;
  g.mapleft = 4;
  stripe_map(g);
  b.frame();
  b.p.hits[plat::KEY_RIGHT] = 1;
  auto d = b.frame();
  EXPECT_EQ(g.mapleft, 6);
  EXPECT_EQ(corner_frames(b, d), std::make_pair(1 + 4, 1 + 6));
  d = b.frame();
  EXPECT_EQ(corner_frames(b, d), std::make_pair(1 + 6, 1 + 6));
  // A flag captured in the map shows one frame late as well.
  g.bigstore[6][0][L_GROUND] = 13;  // friendly chit on the enemy flag
  refresh(g);
  d = b.frame();
  auto ground = with_handle(d, g.pic.ground);
  ASSERT_FALSE(ground.empty());
  EXPECT_EQ(ground.front().frame, 13);
  d = b.frame();
  ground = with_handle(d, g.pic.ground);
  ASSERT_FALSE(ground.empty());
  EXPECT_EQ(ground.front().frame, 12);
}
