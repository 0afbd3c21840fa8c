// The frame's opening steps and board drawing, run through the real frame.
#include <gtest/gtest.h>

#include "board/board.h"
#include "tests/test_board_util.h"

using namespace sk;
using boardtest::Board;
using boardtest::with_handle;
using plat::DrawCall;

// Window steps differ by axis: Up and Down move maptop by one row, Left and Right move mapleft by
// two columns.
TEST(BoardFrame, ArrowKeysInOrderAndSpentWhileTargeting) {
  Board b;
  GameState& g = *b.g;
  // 22 is the lowest maptop Down may reach, so the three Down hits here are refused.
  g.maptop = 22;
  // Down refused at the bound, then Up taken.
  b.p.hits[plat::KEY_DOWN] = 3;
  b.p.hits[plat::KEY_UP] = 1;
  b.frame();
  // 22 - 1 = 21 from the single Up hit; the refused Down hits add nothing.
  EXPECT_EQ(g.maptop, 21);
  // Right then Left at 32: only Left moves.
  g.mapleft = 32;
  b.p.hits[plat::KEY_RIGHT] = 1;
  b.p.hits[plat::KEY_LEFT] = 1;
  b.frame();
  // Right is refused at 32, so only Left acts: 32 - 2 = 30.
  EXPECT_EQ(g.mapleft, 30);
  // Hits while a shooter waits are spent, not kept.
  g.target = 1;
  b.p.hits[plat::KEY_DOWN] = 1;
  b.frame();
  EXPECT_EQ(b.p.hits[plat::KEY_DOWN], 0);
  g.target = 0;
  // The Down hit was spent while target was set, so it is not applied now and maptop stays 21.
  b.frame();
  EXPECT_EQ(g.maptop, 21);
  // A tag up holds the window, the hit spent too.
  g.htim = 30;
  b.p.hits[plat::KEY_DOWN] = 1;
  b.frame();
  EXPECT_EQ(g.maptop, 21);
  // Standard edition: read and spent, no move.
  Board s(Edition::Standard);
  s.p.hits[plat::KEY_DOWN] = 1;
  s.p.hits[plat::KEY_RIGHT] = 1;
  s.frame();
  EXPECT_EQ(s.g->maptop, 0);
  EXPECT_EQ(s.g->mapleft, 0);
  EXPECT_EQ(s.p.hits[plat::KEY_DOWN] + s.p.hits[plat::KEY_RIGHT], 0);
}

// While minisel is set, the frame copies it into mini2 and skips the screened overlay; Return
// clears both, and the overlay comes back.
TEST(BoardFrame, ReturnLeavesTheMinimap) {
  Board b;
  GameState& g = *b.g;
  g.minisel = 2;
  auto d = b.frame();
  EXPECT_EQ(g.mini2, 2);
  EXPECT_TRUE(with_handle(d, g.pic.screened).empty());
  // Two Return hits still give a single draw of the overlay.
  b.p.hits[plat::KEY_RETURN] = 2;
  d = b.frame();
  EXPECT_EQ(g.minisel, 0);
  EXPECT_EQ(g.mini2, 0);
  EXPECT_EQ(with_handle(d, g.pic.screened).size(), 1u);
}

// Pointer x 0 or 1023 steps mapleft by two, y 0 or 767 steps maptop by one, and a window already
// at a bound or in Standard stays put.
TEST(BoardFrame, EdgeHoldScrollsOnceAndReleasesWhenThePointerMoves) {
  struct Case {
    Edition ed;
    int mx, my;
    int left0, top0;
    int want_left, want_top;
  };
  const Case cases[] = {
      {Edition::Advanced, 0, 300, 4, 5, 2, 5},     {Edition::Advanced, 1023, 300, 4, 5, 6, 5},
      {Edition::Advanced, 500, 0, 4, 5, 4, 4},     {Edition::Advanced, 500, 767, 4, 5, 4, 6},
      {Edition::Advanced, 0, 300, 0, 0, 0, 0},     {Edition::Advanced, 500, 767, 4, 22, 4, 22},
      {Edition::Standard, 0, 300, 0, 0, 0, 0},     {Edition::Standard, 500, 767, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Board b(c.ed);
    GameState& g = *b.g;
    g.mapleft = c.left0, g.maptop = c.top0;
    refresh(g);
    b.p.mx = c.mx, b.p.my = c.my;
    // The pointer jumps to (512, 384) after 25 wait ticks, so a wait count of 25 shows the frame
    // held even where it could not scroll.
    b.p.move_after = 25;
    b.frame();
    EXPECT_EQ(g.mapleft, c.want_left);
    EXPECT_EQ(g.maptop, c.want_top);
    EXPECT_EQ(b.p.waits, 25);  // held until the pointer left the edge
    // Off the edge: the next frame neither scrolls nor holds.
    b.frame();
    EXPECT_EQ(g.mapleft, c.want_left);
    EXPECT_EQ(g.maptop, c.want_top);
    EXPECT_EQ(b.p.waits, 25);
  }
}

// With a shooter chosen the map does not scroll, yet the frame still waits until the pointer
// leaves the edge.
TEST(BoardFrame, EdgeHoldWithShooterChosenStillWaits) {
  Board b;
  GameState& g = *b.g;
  g.mapleft = 4;
  g.target = 1;
  b.p.mx = 0;
  b.p.move_after = 7;
  b.frame();
  EXPECT_EQ(g.mapleft, 4);
  EXPECT_EQ(b.p.waits, 7);
}

TEST(BoardFrame, CornerLeavingAlongTheTopEdgeScrollsTwice) {
  Board b;
  GameState& g = *b.g;
  g.mapleft = 4, g.maptop = 5;
  b.p.mx = 0, b.p.my = 0;
  b.p.move_after = 3, b.p.tox = 40, b.p.toy = 0;      // slides right along the top
  b.p.move_after2 = 9, b.p.tox2 = 40, b.p.toy2 = 50;  // then off the edge
  b.frame();
  // The corner gives only the left step; the up step comes once the pointer slides along the top
  // edge alone.
  EXPECT_EQ(g.mapleft, 2);
  EXPECT_EQ(g.maptop, 4);
  EXPECT_EQ(b.p.waits, 9);
  // Leaving the corner downwards instead: no up step.
  Board c;
  c.g->mapleft = 4, c.g->maptop = 5;
  c.p.mx = 0, c.p.my = 0;
  c.p.move_after = 3, c.p.tox = 0, c.p.toy = 40;
  c.p.move_after2 = 6, c.p.tox2 = 30, c.p.toy2 = 40;
  c.frame();
  EXPECT_EQ(c.g->mapleft, 2);
  EXPECT_EQ(c.g->maptop, 5);
}

// The pointer never leaves the right edge, so only the quit request after 100000 waits ends the
// hold.
TEST(BoardFrame, WindowCloseEndsAnEdgeHold) {
  Board b;
  b.p.mx = 1023;
  b.frame();  // never moves: the runaway guard asks to quit
  EXPECT_TRUE(b.p.quit_requested());
  // The one right step was taken before the hold.
  EXPECT_EQ(b.g->mapleft, 2);
}

// Level 5 is what a miss leaves, so each case expecting 5 lies just off a dot or lacks the left
// button.
TEST(BoardFrame, DelayDotsSetTheLevelWhileHeld) {
  struct Case {
    int x, y;
    bool left, right;
    int want;
  };
  const Case cases[] = {
      {449, 760, true, false, 1},  {453, 764, true, false, 1},  {448, 760, true, false, 5},
      {454, 760, true, false, 5},  {449, 759, true, false, 5},  {449, 765, true, false, 5},
      {455, 762, true, false, 5},  {457, 760, true, false, 2},  {481, 762, true, false, 5},
      {489, 762, true, false, 6},  {497, 760, true, false, 7},  {509, 764, true, false, 8},
      {513, 762, true, false, 9},  {525, 764, true, false, 10}, {526, 764, true, false, 5},
      {465, 762, false, true, 5},  {465, 762, false, false, 5}, {469, 762, true, false, 3},
      {473, 762, true, false, 4},
  };
  for (const Case& c : cases) {
    Board b;
    b.p.mx = c.x, b.p.my = c.y;
    b.p.left = c.left, b.p.right = c.right;
    b.frame();
    EXPECT_EQ(b.g->laggy, c.want) << c.x << "," << c.y;
  }
  // Held over several frames, dragged along the row: follows the pointer.
  Board b;
  b.p.left = true;
  b.p.mx = 466, b.p.my = 762;
  b.frame();
  EXPECT_EQ(b.g->laggy, 3);
  b.frame();
  EXPECT_EQ(b.g->laggy, 3);
  b.p.mx = 498;
  b.frame();
  EXPECT_EQ(b.g->laggy, 7);
  // Releasing the button keeps the last level set.
  b.p.left = false;
  b.frame();
  EXPECT_EQ(b.g->laggy, 7);
}

// In both editions the screened overlay is drawn once at (0, 0), and the banner is the text drawn
// at (22, 0).
TEST(BoardFrame, OverlayAndBannerPerEdition) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Board b(ed);
    auto d = b.frame();
    EXPECT_EQ(b.g->mini2, 0);
    auto scr = with_handle(d, b.g->pic.screened);
    ASSERT_EQ(scr.size(), 1u);
    EXPECT_EQ(scr[0].x, 0);
    EXPECT_EQ(scr[0].y, 0);
    std::string banner;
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
