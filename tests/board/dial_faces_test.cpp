// The faces of the two dials: the posture dial's from the posture in every
// frame, the turn dial's frame by frame through a turn, per edition.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "tests/support/game_fixture.h"
#include "tests/support/random_sources.h"

using namespace sk;
using support::down_at;
using support::kDialX;
using support::kDialY;
using support::kMoveX;
using support::kMoveY;
using support::NullGame;
using plat::DrawCall;

namespace {

// The faces drawn at the turn dial's place in the last frame, in order:
// "c" for the computer's face, "p" for the player's.
std::string faces(const plat::NullPlatform& p, int dil1, int dil2) {
  std::string s;
  for (const plat::DrawCall& d : p.frame_draws())
    if (d.kind == plat::DrawCall::Blit && d.x == 330 && d.y == 704) {
      if (d.handle == dil1) s += 'c';
      else if (d.handle == dil2) s += 'p';
      else s += '?';
    }
  return s;
}

std::vector<std::pair<int, int>> places(const std::vector<DrawCall>& v) {
  std::vector<std::pair<int, int>> out;
  for (const DrawCall& c : v) out.emplace_back(c.x, c.y);
  return out;
}

}  // namespace

// The turn dial's face, frame by frame through the real loop. The panel
// draws one face for the phase the previous frame left; the advanced
// edition's computer-turn screen draws the computer's face again at the
// end of every frame in which the turn is still under way; the standard
// edition covers the player's face with the computer's in the six frames
// after each dial click (not after Move For Me; the advanced edition's MAP
// button starts the same timer but shows it elsewhere).
TEST(TurnDialFace, FrameByFrame) {
  struct Case {
    const char* what;
    Edition ed;
    int holds;       // hold-backs of window 1 in the first pass
    bool take_back;  // the dial clicked again in the second frame
    int x, y;        // the first click: the dial, Move For Me or the MAP button
    std::vector<std::string> want;  // from the frame of the click on
  };
  const int kMapX = 740, kMapY = 717;
  const std::vector<Case> cases = {
      {"advanced, no hold-back", Edition::Advanced, 0, false, kDialX, kDialY, {"p", "p", "p"}},
      {"advanced, two hold-backs", Edition::Advanced, 2, false, kDialX, kDialY, {"pc", "cc", "c", "p", "p"}},
      {"advanced, taken back", Edition::Advanced, 5, true, kDialX, kDialY, {"pc", "c", "p", "p"}},
      {"advanced, Move For Me", Edition::Advanced, 1, false, kMoveX, kMoveY, {"pc", "c", "p"}},
      {"advanced, MAP button", Edition::Advanced, 0, false, kMapX, kMapY, {"p", "p", "p"}},
      {"standard", Edition::Standard, 0, false, kDialX, kDialY,
       {"p", "pc", "pc", "pc", "pc", "pc", "pc", "p", "p"}},
      {"standard, Move For Me", Edition::Standard, 0, false, kMoveX, kMoveY, {"p", "p", "p"}},
      {"standard, MAP button", Edition::Standard, 0, false, kMapX, kMapY, {"p", "p", "p"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Game<plat::NullPlatform> t(c.ed, support::twenty_source());
    GameState& g = t.g;
    g.pic.dil1 = 901;
    g.pic.dil2 = 902;
    g.deq2 = 1;
    frame(g);
    EXPECT_EQ(faces(t.p, 901, 902), "p") << "before the click";
    support::start_computer_turn(t, c.holds > 0 ? support::hesitate_at(0, 1, c.holds) : std::deque<int>{},
                                 {.first_frame = false, .at = {c.x, c.y}});
    for (std::size_t n = 0; n < c.want.size(); ++n) {
      if (n == 1 && c.take_back) down_at(t.p, kDialX, kDialY);
      if (n > 0) frame(g);
      EXPECT_EQ(faces(t.p, 901, 902), c.want[n]) << "frame " << n << " after the click";
    }
    EXPECT_EQ(g.da, 2);
  }
}

TEST(PostureDialFace, FollowsThePostureAWindowPassSet) {
  // The face is drawn from defence2 in every frame, whoever set it.
  NullGame t;
  t.g.defence2 = 2;
  t.idle();
  EXPECT_EQ(places(t.of(&Pictures::dil1d)), (std::vector<std::pair<int, int>>{{444, 725}}));
  EXPECT_TRUE(t.of(&Pictures::dil2d).empty());
  t.g.defence2 = 7;  // no face for a value it never holds
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::dil1d).empty());
  EXPECT_TRUE(t.of(&Pictures::dil2d).empty());
}

TEST(TurnDialFace, StandardEditionShowsTheComputerFaceForSixFramesAfterATurn) {
  NullGame t(Edition::Standard);
  t.idle();
  EXPECT_EQ(places(t.of(&Pictures::dil2)), (std::vector<std::pair<int, int>>{{330, 704}}));
  EXPECT_TRUE(t.of(&Pictures::dil1).empty());
  t.click(422, 727);  // the turn dial ends the turn
  ASSERT_EQ(t.g.bbbb, 1);
  for (int f = 1; f <= 8; ++f) {
    t.idle();
    const bool computer_face = f <= 6;
    EXPECT_EQ(places(t.of(&Pictures::dil2)), (std::vector<std::pair<int, int>>{{330, 704}})) << f;
    EXPECT_EQ(t.of(&Pictures::dil1).size(), computer_face ? 1u : 0u) << f;
    if (computer_face) {
      EXPECT_EQ(places(t.of(&Pictures::dil1)), (std::vector<std::pair<int, int>>{{330, 704}}));
    }
  }
}

TEST(TurnDialFace, AdvancedEditionHasNoAfterTurnFace) {
  NullGame t;
  t.g.maptim = 200;  // the MAP button's timer, which the advanced dial ignores
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::dil1).empty());
  EXPECT_EQ(t.of(&Pictures::dil2).size(), 1u);
}
