// The turn as the frames run it: a whole turn in each edition, hesitations
// resumed in the next frame, the mid-turn clean-ups, the take-back, Move For
// Me with its swap and swap back, the cavalry release, the computer's turn
// dispatched frame by frame, the hand's edits of the window kept through an
// end of the turn in the same frame, and the rectangles of the turn dial and
// Move For Me.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "shell/steps.h"
#include "tests/support/chit_table.h"
#include "tests/support/game_fixture.h"
#include "tests/support/random_sources.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using support::down_at;
using support::HeadlessGame;
using support::hesitate_at;
using support::kDialX;
using support::kDialY;
using support::kMoveX;
using support::kMoveY;
using support::per_turn;
using support::same_map;
using support::start_computer_turn;
using support::window_matches_map;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

namespace {

// A handful of chits of both sides in every sector, some of them close
// enough to fight and to shoot.
void small_battle(GameState& g) {
  const int spots[][2] = {{5, 5}, {20, 14}, {36, 25}, {6, 27}, {40, 4}, {22, 30}};
  int i = 0;
  for (auto& s : spots) {
    support::put_chit(g, s[0], s[1], 6 + i);           // friendly infantry
    support::put_chit(g, s[0] + 3, s[1], 66 + i);      // enemy cavalry
    support::put_chit(g, s[0] + 2, s[1] + 2, 85 + i);  // enemy infantry
    support::put_chit(g, s[0] - 2, s[1] + 1, 1 + i);   // friendly skirmishers
    ++i;
  }
  support::put_chit(g, 10, 3, 52);  // enemy artillery in sector 1
  support::put_chit(g, 3, 8, 37);   // friendly artillery
  g.bigstore[6][27][L_TRENCH] = 1;
}

// A hex no AI window and no view window reaches, with every kind of layer set.
constexpr int kFarX = 50, kFarY = 35;
void mark_far_hex(GameState& g) {
  i32* h = g.bigstore[kFarX][kFarY];
  support::put_chit(g, kFarX, kFarY, 10, 14);
  for (int k = 4; k < LAYERS; ++k)
    if (k != L_STR) h[k] = k;
  h[L_TRENCH] = 1;
}


constexpr int kCavalry = 31;  // friendly cavalry, chit palette cell 31

struct Button {
  const char* name;
  // A point inside the button that also picks a window hex of row 10, and
  // that hex on a map whose window stands at (0, 0).
  int x, y;
  int hex_x, hex_y;
};

// The turn dial is 400 < x < 445, 700 < y < 755; Move For Me 640 < x < 715,
// 707 < y < 725. The row-10 pick areas of the even columns reach down to
// y 711: window column 6 spans 394 < x < 452, column 10 spans 634 < x < 692.
constexpr Button kButtons[] = {
    {"turn dial", 420, 705, 6, 10},
    {"Move For Me", 660, 710, 10, 10},
};

int count_on_map(const GameState& g, int code) {
  int n = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) n += g.bigstore[x][y][L_CHIT] == code;
  return n;
}

std::unique_ptr<HeadlessGame> new_game(Edition ed) {
  return std::make_unique<HeadlessGame>(ed, support::twenty_source());
}

// Frames until the script is used up and the turn is the player's again.
void play_out(HeadlessGame& t) {
  for (int i = 0; i < 50 && !(t.p.script_done() && t.g.da == 2); ++i) frame(t.g);
  ASSERT_TRUE(t.p.script_done());
  ASSERT_EQ(t.g.da, 2);
}

}  // namespace

TEST(ComputerTurnDispatch, RunsTheWholeTurnAndStopsAtAHesitation) {
  {
    support::BareWindow f;
    GameState& g = *f.g;
    support::RangeRandom& rr = f.ranged();
    g.da = 1;
    step_computer_turn(g);
    EXPECT_EQ(g.da, 2);
    EXPECT_EQ(g.alloy, 0);
    EXPECT_EQ(rr.count(1, 20), 8 * 21 * 2);
    EXPECT_EQ(g.viv, 20);
    EXPECT_EQ(g.cbt5, -48);  // windows 11, 12 and 13, eight passes
  }
  // A hesitation in window 13 of pass 2 ends the frame there.
  support::BareWindow f;
  GameState& g = *f.g;
  support::RangeRandom& rr = f.ranged();
  rr.q[{1, 20}] = hesitate_at(2, 13);
  g.da = 1;
  step_computer_turn(g);
  EXPECT_EQ(g.da, 1);
  EXPECT_EQ(g.alloy2, 2);
  EXPECT_EQ(g.alloy, 13);
  EXPECT_EQ(g.viv, 13);
  EXPECT_EQ(g.mapleft, 16);
  EXPECT_EQ(g.maptop, 16);
  // Next frame it goes on from the same window and finishes the turn.
  commit(g);
  step_computer_turn(g);
  EXPECT_EQ(g.da, 2);
}


TEST(TurnFlow, WholeTurnFromTheDialClickInEachEdition) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    HeadlessGame t(ed, std::make_unique<plat::RecordingRandom>(7));
    GameState& g = t.g;
    small_battle(g);
    mark_far_hex(g);
    g.turn = 4;
    refresh(g);
    // The player scrolls away from (0,0), one arrow-key step a frame.
    for (int i = 0; i < 12; ++i) {
      t.p.key(plat::KEY_RIGHT, i);
      if (i < 11) t.p.key(plat::KEY_DOWN, i);
    }
    for (int i = 0; i <= 12; ++i) frame(g);
    ASSERT_EQ(g.da, 2);
    ASSERT_EQ(g.mapleft, g.advanced() ? 24 : 0);
    ASSERT_EQ(g.maptop, g.advanced() ? 11 : 0);
    const auto before_map = support::copy_of(g.bigstore);
    const MapArray& before = before_map->m;

    // A scroll in the frame of the click is undone with the turn's end.
    t.p.key(plat::KEY_RIGHT, t.p.frames());
    t.p.click(kDialX, kDialY, plat::BUTTON_LEFT, t.p.frames());
    const int frames = t.finish_turn();
    ASSERT_GT(frames, 0) << "the turn never came back";
    if (!g.advanced()) {
      EXPECT_EQ(frames, 1);
    }

    EXPECT_EQ(g.turn, 6);
    EXPECT_TRUE(same_map(g.bigrestore, before));  // the map at the click
    EXPECT_TRUE(same_map(g.restore2, g.bigstore));  // the map at the end
    const i32* far = g.bigstore[kFarX][kFarY];
    for (int k = 2; k < LAYERS; ++k)
      EXPECT_EQ(far[k], per_turn(k) ? 0 : before[kFarX][kFarY][k]) << "layer " << k;
    EXPECT_EQ(g.viv, g.advanced() ? 20 : 1);
    EXPECT_EQ(g.alloy, 0);
    EXPECT_EQ(g.alloy2, 0);
    EXPECT_EQ(g.tarnumb, 1);
    EXPECT_EQ(g.alloy3, 1);
    EXPECT_EQ(g.fir, 0);
    EXPECT_EQ(g.movme, 0);
    EXPECT_EQ(g.aicon, 0);
    EXPECT_EQ(g.mapleft, g.advanced() ? 24 : 0);
    EXPECT_EQ(g.maptop, g.advanced() ? 11 : 0);
    EXPECT_TRUE(window_matches_map(g));
    EXPECT_EQ(g.maptim, g.advanced() ? 0 : 200 - 30 * frames);
    // Each AI window fired or skipped once; the next frame re-arms them.
    EXPECT_EQ(g.ff, 0);
    EXPECT_EQ(g.ff9, g.advanced() ? 0 : 1);
    EXPECT_EQ(g.ffz, g.advanced() ? 0 : 1);

    frame(g);
    EXPECT_EQ(g.da, 2);
    EXPECT_EQ(g.ff, 1);
    EXPECT_EQ(g.ff9, 1);
    EXPECT_EQ(g.zml, g.mapleft);
    EXPECT_TRUE(same_map(g.restore2, g.bigstore));  // the next commit changes nothing
  }
}

TEST(TurnFlow, StandardEditionEndsInTheClickFrameWhateverItDraws) {
  support::NullGame t(Edition::Standard, support::twenty_source());
  GameState& g = t.g;
  // Hesitation and fire skip on every draw.
  auto& rnd = start_computer_turn(t, std::deque<int>(100, 20), {.fresh_log = true});
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(rnd.count(1, 20), 16);  // eight passes of the one window
  EXPECT_EQ(g.switch_, 9);
  EXPECT_EQ(g.viv, 1);
}

TEST(TurnFlow, HesitationInAMiddleWindowResumesNextFrameWithItsMarksCommitted) {
  support::NullGame t(Edition::Advanced, support::twenty_source());
  GameState& g = t.g;
  support::put_chit(g, 34, 3, 12);
  support::put_chit(g, 38, 3, 85);
  // No fire: the 1..20 draws are the hesitations and skips; compute2m,
  // origin (0,16), third pass, hesitates.
  auto& rnd = start_computer_turn(t, hesitate_at(2, 5), {.fresh_log = true});

  EXPECT_EQ(g.da, 1);
  EXPECT_EQ(g.alloy2, 2);
  EXPECT_EQ(g.alloy, 5);
  EXPECT_EQ(g.mapleft, 0);
  EXPECT_EQ(g.maptop, 16);
  EXPECT_EQ(g.switch_, 4);
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) {
      EXPECT_EQ(g.store[c][r][L_ACTED], c % 2 == 0 ? 1 : 0) << c << "," << r;
      EXPECT_EQ(g.bigstore[slot_col(c)][16 + r][L_ACTED], 0);  // not committed yet
    }

  frame(g);
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(rnd.count(1, 20), 2 * 168 + 1);  // every window once, the hesitating one twice
  for (int c = 0; c < VIEWCOLS; ++c)
    for (int r = 0; r < VIEWROWS; ++r) {
      EXPECT_EQ(g.bigstore[slot_col(c)][16 + r][L_ACTED], c % 2 == 0 ? 1 : 0) << c << "," << r;
      EXPECT_EQ(g.restore2[slot_col(c)][16 + r][L_ACTED], c % 2 == 0 ? 1 : 0);
    }
}

TEST(TurnFlow, PauseInTheFirstPassClearsEveryActedFlagOnce) {
  support::NullGame t(Edition::Advanced, support::twenty_source());
  GameState& g = t.g;
  start_computer_turn(t, hesitate_at(0, 3, 3));  // compute2, origin (0,11), three tries
  ASSERT_EQ(g.da, 1);
  EXPECT_EQ(g.switch_, 2);
  i32* far = g.bigstore[kFarX][kFarY];
  far[L_ACTED] = 1;
  far[L_MARK] = 2;
  g.vdrop = 1;

  frame(g);  // acted-flag clean-up, then compute2 hesitates again
  EXPECT_EQ(g.switch_, 4);
  EXPECT_EQ(g.vdrop, 0);
  EXPECT_EQ(far[L_MARK], 2);
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) ASSERT_EQ(g.bigstore[x][y][L_ACTED], 0) << x << "," << y;
  EXPECT_EQ(g.store[0][0][L_ACTED], 1);  // the retry's hold-back, uncommitted

  far[L_ACTED] = 1;
  frame(g);  // no second clean-up
  EXPECT_EQ(g.switch_, 4);
  EXPECT_EQ(far[L_ACTED], 1);
  EXPECT_EQ(g.bigstore[0][11][L_ACTED], 1);  // the hold-back came in with the commit
  EXPECT_GT(t.finish_turn(), 0);
  EXPECT_EQ(g.switch_, 11);
}

TEST(TurnFlow, PauseInTheSecondPassClearsThePerTurnLayersEveryFrame) {
  support::NullGame t(Edition::Advanced, support::twenty_source());
  GameState& g = t.g;
  start_computer_turn(t, hesitate_at(1, 2, 3));  // computem of the second pass
  ASSERT_EQ(g.da, 1);
  ASSERT_EQ(g.alloy2, 1);
  EXPECT_EQ(g.switch_, 3);
  i32* far = g.bigstore[kFarX][kFarY];
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int k = 4; k < LAYERS; ++k) far[k] = 5;
    g.vdrop = 1;
    frame(g);
    EXPECT_EQ(g.switch_, 3);
    EXPECT_EQ(g.vdrop, 0);
    for (int k = 4; k < LAYERS; ++k) EXPECT_EQ(far[k], per_turn(k) ? 0 : 5) << k;
    for (int x = 0; x < MAPW; ++x)
      for (int y = 0; y < MAPH; ++y)
        for (int k = 4; k < LAYERS; ++k)
          if (per_turn(k) && !(x == kFarX && y == kFarY)) {
            ASSERT_EQ(g.bigstore[x][y][k], 0) << x << "," << y << " layer " << k;
          }
  }
  EXPECT_GT(t.finish_turn(), 0);
  EXPECT_EQ(g.switch_, 9);
}

TEST(TurnFlow, TakeBackOfAPausedTurn) {
  support::NullGame t(Edition::Advanced, support::twenty_source());
  GameState& g = t.g;
  small_battle(g);
  g.mapleft = 16, g.maptop = 5;
  refresh(g);
  auto& rnd = start_computer_turn(t, hesitate_at(0, 1));  // computesi, origin (8,0)
  ASSERT_EQ(g.da, 1);
  ASSERT_EQ(g.alloy, 1);
  ASSERT_EQ(g.switch_, 2);
  g.restore2[kFarX][kFarY][L_CHIT] = 77;
  const int tarnumb = g.tarnumb;

  const int draws = rnd.count(1, 20);
  down_at(t.p, 444, 754);  // the dial's corner
  frame(g);
  EXPECT_FALSE(t.p.left);  // it waited for the release
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.alloy2, 0);
  EXPECT_EQ(g.alloy, 1);
  EXPECT_EQ(rnd.count(1, 20), draws);  // no window pass ran
  EXPECT_EQ(g.turn, 2);       // the same click did not end the new turn
  EXPECT_EQ(g.switch_, 2);    // and no clean-up acted
  EXPECT_EQ(g.bigstore[8][0][L_ACTED], 1);
  EXPECT_EQ(g.restore2[kFarX][kFarY][L_CHIT], 77);
  EXPECT_EQ(g.tarnumb, tarnumb);
  EXPECT_EQ(g.mapleft, 8);  // left where the computer stopped
  EXPECT_EQ(g.maptop, 0);

  frame(g);
  EXPECT_EQ(g.alloy, 0);
  EXPECT_EQ(g.zml, 8);
  EXPECT_EQ(g.zmt, 0);
  EXPECT_EQ(g.ff, 1);
  EXPECT_EQ(g.ff11, 1);

  // The next turn starts afresh from the first window.
  down_at(t.p, kDialX, kDialY);
  rnd.log.clear();
  EXPECT_EQ(t.finish_turn(), 1);
  EXPECT_EQ(rnd.count(1, 20), 2 * 168);
  EXPECT_EQ(g.turn, 4);
  EXPECT_EQ(g.restore2[kFarX][kFarY][L_CHIT], 0);
  EXPECT_EQ(g.mapleft, 8);
  EXPECT_TRUE(window_matches_map(g));
}

TEST(TurnFlow, MoveForMeSwapsAndSwapsBackAcrossFrames) {
  HeadlessGame t(Edition::Advanced, support::twenty_source());
  GameState& g = t.g;
  small_battle(g);
  // Every code 1..99 where no window reaches (columns 48..50).
  auto at = [&](int n) -> i32* { return g.bigstore[48 + n % 3][n / 3]; };
  for (int n = 1; n < 100; ++n) {
    i32* h = at(n);
    h[L_CHIT] = n;
    h[L_STR] = support::expected_strength(n);
    h[L_GROUND] = 20 + n % 5;
    h[L_CLAIM] = 1;
    h[L_TRENCH] = n % 2;
    h[L_TILE] = n % 96;
    h[26] = n;
    h[L_ACTED] = 1;
    h[L_MARK] = 2;
    h[L_MOVES] = 3;
  }
  g.bigrestore[0][0][L_CHIT] = 9;
  g.turn = 3;
  g.mapleft = 8, g.maptop = 4;
  refresh(g);
  start_computer_turn(t, hesitate_at(0, 1), {.at = {kMoveX, kMoveY}});

  // Paused with the sides swapped.
  ASSERT_EQ(g.da, 1);
  EXPECT_EQ(g.movme, 3);
  EXPECT_EQ(g.aicon, 1);
  EXPECT_EQ(g.aicon2, 1);
  EXPECT_EQ(g.turn, 4);
  EXPECT_EQ(g.switch_, 1);  // only the first window pass counted
  EXPECT_EQ(g.hcbt, 6);     // the computer's artillery 50..54 and the 52 of the battle
  for (int n = 1; n < 100; ++n) EXPECT_EQ(at(n)[L_CHIT], support::expected_mirror(n)) << n;

  // The dial cannot take a Move For Me turn back; it runs to its end.
  t.p.click(kDialX, kDialY, plat::BUTTON_LEFT, t.p.frames());
  frame(g);
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.turn, 4);
  EXPECT_EQ(g.movme, 0);
  EXPECT_EQ(g.aicon2, 0);
  EXPECT_EQ(g.aicon, 1);
  EXPECT_EQ(g.switch_, 8);
  EXPECT_EQ(g.bigrestore[0][0][L_CHIT], 9);
  for (int n = 1; n < 100; ++n) {
    const i32* h = at(n);
    const bool gone = n == 55;
    EXPECT_EQ(h[L_CHIT], gone ? 0 : n) << n;
    EXPECT_EQ(h[L_STR], gone ? 0 : support::expected_strength(n)) << n;
    EXPECT_EQ(h[L_CLAIM], gone ? 0 : 1) << n;
    EXPECT_EQ(h[26], gone ? 0 : n) << n;
    EXPECT_EQ(h[L_GROUND], 20 + n % 5);
    EXPECT_EQ(h[L_TRENCH], n % 2);
    EXPECT_EQ(h[L_TILE], n % 96);
    EXPECT_EQ(h[L_ACTED], 0);
    EXPECT_EQ(h[L_MARK], 0);
    EXPECT_EQ(h[L_MOVES], 0);
  }
  EXPECT_TRUE(same_map(g.restore2, g.bigstore));
  EXPECT_EQ(g.mapleft, 8);
  EXPECT_EQ(g.maptop, 4);
  EXPECT_TRUE(window_matches_map(g));
  frame(g);  // the held dial is let go here and starts nothing
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.turn, 4);
}

TEST(TurnFlow, CavalryOnFastGroundIsReleasedEveryFrame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    support::NullGame t(ed);
    GameState& g = t.g;
    struct Case {
      int x, y, code, ground;
      bool adv, std_;  // released in each edition
    } cases[] = {
        {3, 3, 70, 96, true, true},      // enemy cavalry in view
        {20, 3, 25, 96, true, false},    // friendly cavalry beyond the standard scan
        {6, 12, 79, 96, true, false},    // below it
        {4, 3, 85, 96, false, false},    // infantry
        {5, 4, 30, 95, false, false},    // other ground
        {49, 34, 21, 96, true, false},   // where no window reaches
    };
    for (auto& c : cases) {
      support::put_chit(g, c.x, c.y, c.code, c.ground);
      g.bigstore[c.x][c.y][L_ACTED] = 2;
      g.bigstore[c.x][c.y][L_CLAIM] = 1;
    }
    refresh(g);
    frame(g);
    for (auto& c : cases) {
      const bool released = g.advanced() ? c.adv : c.std_;
      EXPECT_EQ(g.bigstore[c.x][c.y][L_ACTED], released ? 0 : 2) << c.x << "," << c.y;
      EXPECT_EQ(g.bigstore[c.x][c.y][L_CLAIM], released ? 0 : 1) << c.x << "," << c.y;
    }
    EXPECT_EQ(g.store[slot(3)][3][L_ACTED], 2);  // the window keeps its own until the commit
  }
}


TEST(TurnFlow, CavalryOnFastGroundMovesAgainInEveryPass) {
  // Standard edition, nothing hesitates: an enemy cavalry chit heads for a
  // friendly cavalry chit one hex per computer pass while it stands on fast
  // ground; on other ground, or as infantry, once per turn.
  for (int ground : {96, 95}) {
    SCOPED_TRACE(ground);
    support::NullGame t(Edition::Standard, support::twenty_source());
    GameState& g = t.g;
    for (int x = 0; x < 16; ++x)
      for (int y = 1; y < 11; ++y) g.bigstore[x][y][L_GROUND] = ground;
    support::put_chit(g, 2, 5, 70, ground);   // enemy cavalry
    support::put_chit(g, 14, 5, 28, ground);  // its goal
    support::put_chit(g, 2, 8, 87, ground);   // enemy infantry
    support::put_chit(g, 14, 8, 13, ground);  // its goal
    refresh(g);
    start_computer_turn(t, {});
    ASSERT_EQ(g.da, 2);
    EXPECT_EQ(g.bigstore[ground == 96 ? 10 : 3][5][L_CHIT], 70);
    EXPECT_EQ(g.bigstore[3][8][L_CHIT], 87);
    if (ground == 96) {
      // No release follows the eighth pass.
      EXPECT_EQ(g.bigstore[10][5][L_ACTED], 1);
      EXPECT_EQ(g.restore2[10][5][L_ACTED], 1);
    }
  }
}


// The left button held on the button while the right button picks up a chit
// under the same pointer: the chit is in hand and off the board, before the
// computer's turn, after it, and once it is put down again it stands once.
TEST(WindowCommit, PickUpWhileTheLeftButtonHoldsTheTurnButton) {
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Button& b : kButtons) {
      SCOPED_TRACE(b.name);
      SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
      auto t = new_game(ed);
      GameState& g = t->g;
      support::put_chit(g, b.hex_x, b.hex_y, kCavalry);
      refresh(g);
      const int f = t->p.frames() + 1;
      t->p.hold(b.x, b.y, BUTTON_LEFT, f);
      t->p.press(BUTTON_RIGHT, f);
      t->p.let_go(BUTTON_RIGHT);  // the pick-up's wait
      t->p.let_go(BUTTON_LEFT);   // the turn button's wait
      play_out(*t);
      EXPECT_EQ(g.gotit, 1);
      EXPECT_EQ(g.aframe, kCavalry);
      EXPECT_EQ(g.bigstore[b.hex_x][b.hex_y][L_CHIT], 0);
      EXPECT_EQ(count_on_map(g, kCavalry), 0);
      if (std::string(b.name) == "turn dial") {
        EXPECT_EQ(g.bigrestore[b.hex_x][b.hex_y][L_CHIT], 0);
      }
      // Put down on window column 2, row 3: map hex (2, 3).
      t->p.click(174, 250, BUTTON_LEFT, t->p.frames() + 1);
      play_out(*t);
      frame(g);
      EXPECT_EQ(g.gotit, 0);
      EXPECT_EQ(g.bigstore[2][3][L_CHIT], kCavalry);
      EXPECT_EQ(count_on_map(g, kCavalry), 1);
    }
}

// A chit from the palette put down, then in the same frame a new left press
// on the button: the dropped chit is in the map when the turn ends.
TEST(WindowCommit, PaletteDropThenTurnButtonInTheSameFrame) {
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Button& b : kButtons) {
      SCOPED_TRACE(b.name);
      SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
      auto t = new_game(ed);
      GameState& g = t->g;
      plat::HeadlessPlatform& p = t->p;
      int f = p.frames() + 1;
      p.click(40, 720, BUTTON_LEFT, f++);  // chit palette button
      p.click(75, 185, BUTTON_LEFT, f++);  // cell 31
      // Drop on window column 2, row 3 (map hex (2, 3)); a few queries after
      // the drop has read the pointer, it is on the button and pressed.
      p.hold(174, 250, BUTTON_LEFT, f);
      p.let_go(BUTTON_LEFT);
      plat::ScriptEvent to_button{plat::ScriptEvent::Move};
      to_button.x = b.x, to_button.y = b.y + 10, to_button.pumps = 6;
      p.push(to_button);
      p.press(BUTTON_LEFT);
      p.let_go(BUTTON_LEFT);
      const int drop_frame = f;
      play_out(*t);
      EXPECT_EQ(p.frames(), drop_frame + 1) << "the drop and the turn share one frame";
      EXPECT_EQ(g.gotit, 0);
      EXPECT_EQ(g.bigstore[2][3][L_CHIT], kCavalry);
      EXPECT_EQ(g.bigstore[2][3][L_STR], 11);
      EXPECT_EQ(count_on_map(g, kCavalry), 1);
      if (std::string(b.name) == "turn dial") {
        EXPECT_EQ(g.bigrestore[2][3][L_CHIT], kCavalry);
        EXPECT_EQ(g.turn, 2);
      } else {
        EXPECT_EQ(g.turn, 1);
      }
    }
}

// The turn dial (400 < x < 445, 700 < y < 755) and Move For Me (640 < x <
// 715, 707 < y < 725) on the player's turn in the standard edition, and the
// take-back of a paused computer turn on the dial's rectangle in the
// advanced edition: each answers one pixel inside every edge and at its
// corners, and nothing one pixel outside.
TEST(TurnRectangles, EachTakesExactlyItsPixels) {
  struct Rectangle {
    const char* name;
    Edition ed;
    int x0, x1, y0, y1, probe_x, probe_y;
    std::vector<std::pair<int, int>> corners;  // more points inside
    bool paused;                               // the dial's click first pauses a computer turn
    std::function<void(const GameState&, bool inside)> expect;
  };
  const Rectangle rows[] = {
      {"turn dial", Edition::Standard, 400, 445, 700, 755, 420, 730, {{401, 701}, {444, 754}}, false,
       [](const GameState& g, bool inside) {
         EXPECT_EQ(g.turn, inside ? 2 : 0);
         EXPECT_EQ(g.aicon, 0);
         EXPECT_EQ(g.da, 2);
       }},
      {"Move For Me", Edition::Standard, 640, 715, 707, 725, 680, 715, {{641, 708}, {714, 724}}, false,
       [](const GameState& g, bool inside) {
         EXPECT_EQ(g.turn, inside ? 1 : 0);
         EXPECT_EQ(g.aicon, inside ? 1 : 0);
         EXPECT_EQ(g.da, 2);
       }},
      {"take-back", Edition::Advanced, 400, 445, 700, 755, 420, 730,
       {{401, 701}, {444, 754}, {401, 754}, {444, 701}}, true,
       [](const GameState& g, bool inside) {
         EXPECT_EQ(g.da, inside ? 2 : 1);
         EXPECT_EQ(g.alloy2, 0);
         EXPECT_EQ(g.turn, 2);
       }},
  };
  for (const Rectangle& r : rows) {
    const support::Control c{r.name, r.x0, r.x1, r.y0, r.y1, r.probe_x, r.probe_y, false, nullptr, nullptr};
    std::vector<support::Probe> probes = support::edge_probes(c);
    for (const auto& [x, y] : r.corners) probes.push_back({x, y, true});
    for (const support::Probe& pr : probes) {
      SCOPED_TRACE(::testing::Message() << r.name << " at " << pr.x << "," << pr.y);
      support::NullGame t(r.ed, r.paused ? support::twenty_source() : nullptr);
      GameState& g = t.g;
      if (r.paused) {
        start_computer_turn(t, hesitate_at(0, 1, 50));
        ASSERT_EQ(g.da, 1);
      }
      down_at(t.p, pr.x, pr.y);
      frame(g);
      t.p.left = false;
      r.expect(g, pr.inside);
    }
  }
}

namespace {

using LoadedTurn = support::LoadedBattleTest;

// A saved battle's turn is taken as read, whatever its size: the turn dial
// and Move For Me step it as 32-bit two's-complement arithmetic.
TEST_F(LoadedTurn, TurnDialAndMoveForMeStepALoadedTurn) {
  const struct {
    std::int32_t turn;
    bool dial;  // else Move For Me
    std::int32_t after;
  } cases[] = {
      {kMax - 1, true, kMin},     {kMax, true, kMin + 1}, {kMax, false, kMin},
      {kMin, true, kMin + 2},     {-2, true, 0},          {40, false, 41},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.turn) + (c.dial ? " dial" : " Move For Me"));
    support::NullGame t;
    support::SavedBattle b;
    b.options[7] = c.turn;
    load(t, b);
    ASSERT_EQ(t.g.turn, c.turn);
    if (c.dial)
      t.click(420, 720);
    else
      t.click(650, 716);
    EXPECT_EQ(t.g.turn, c.after);
  }
}

}  // namespace
