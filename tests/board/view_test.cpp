// The board view: the board picture, the grid and icon bar, and the window's
// tiles, grounds, chits and their marks as the frame draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "board/board.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using support::stripe_map;
using support::with_handle;
using plat::DrawCall;

namespace {

// Frame of the first tile and first chit drawn at window column 0, row 0.
std::pair<int, int> corner_frames(const support::NullGame& b, const std::vector<DrawCall>& d) {
  int tile = -1, chit = -1;
  for (const auto& c : d) {
    if (c.kind != DrawCall::Blit) continue;
    if (tile < 0 && c.handle == b.g.pic.thehextiles && c.x == 22 && c.y == 19) tile = c.frame;
    if (chit < 0 && c.handle == b.g.pic.chits && c.x == 34 && c.y == 23) chit = c.frame;
  }
  return {tile, chit};
}

struct Expect {
  int handle, x, y, frame;
};

void expect_draws(const std::vector<DrawCall>& got, const std::vector<Expect>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "draw " << i);
    EXPECT_EQ(got[i].kind, DrawCall::Blit);
    EXPECT_EQ(got[i].handle, want[i].handle);
    EXPECT_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].y, want[i].y);
    EXPECT_EQ(got[i].frame, want[i].frame);
  }
}

// Fills every map hex under the window (hidden cells included) with a
// distinct tile, ground, chit and strength, a trench and both dots and marks.
void fill_window_area(GameState& g) {
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.bigstore[g.mapleft + j][g.maptop + r];
      const int n = 1 + (j * VIEWROWS + r) % 49;
      h[L_TILE] = 1 + (j * VIEWROWS + r) % 95;
      h[L_GROUND] = n;
      h[L_CHIT] = n;
      h[L_STR] = 1 + r;
      h[L_TRENCH] = 1;
      h[L_SHOTS] = 1;
      h[L_MOVES] = 1;
      h[L_SHOOTER] = 1;
      h[L_TARGET] = 1;
    }
}


}  // namespace

// After a scroll the frame draws tiles and ground of the window as it stood,
// chits of the new window; the next frame draws both from the new origin.
TEST(BoardView, DispiconsShowsThePreRefreshWindowAfterAScroll) {
  support::NullGame b;
  GameState& g = b.g;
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

TEST(BoardView, DispiconsVisitsSlotsThenRowsAndSkipsHiddenCells) {
  support::NullGame b;
  GameState& g = b.g;
  fill_window_area(g);
  refresh(g);
  std::vector<Expect> want;
  for (int s = 0; s < 16; ++s)
    for (int r = 0; r < 11; ++r) {
      if (s >= 8 && r == 10) continue;
      const i32* h = g.store[s][r];
      want.push_back({g.pic.thehextiles, h[L_X] - 12, h[L_Y] - 4, h[L_TILE]});
      want.push_back({g.pic.ground, h[L_X], h[L_Y], h[L_GROUND]});
    }
  auto got = b.draws_of(dispicons);
  EXPECT_EQ(got.size(), 336u);
  expect_draws(got, want);
  // Slot 8 (window column 1) is drawn after all even columns.
  EXPECT_EQ(got[2 * 88].x, 94 - 12);
}

TEST(BoardView, DispbitsRefreshesThenDrawsEightStepsPerCell) {
  support::NullGame b;
  GameState& g = b.g;
  g.strok = 1;
  fill_window_area(g);
  // Make some cells enemy chits: no dots, enemy numerals.
  for (int r = 0; r < 11; ++r) g.bigstore[2][r][L_CHIT] = 50 + r;
  auto got = b.draws_of(dispbits);
  // The refresh reached every cell, hidden ones included.
  EXPECT_EQ(g.store[15][10][L_CHIT], g.bigstore[15][10][L_CHIT]);
  std::vector<Expect> want;
  const Pictures& p = g.pic;
  for (int s = 0; s < 16; ++s)
    for (int r = 0; r < 11; ++r) {
      if (s >= 8 && r == 10) continue;  // the hidden cells
      const i32* h = g.store[s][r];
      const int x = h[L_X], y = h[L_Y], c = h[L_CHIT];
      want.push_back({p.chits, x, y, c});
      want.push_back({p.trench, x, y, 0});
      if (c < 50) {
        want.push_back({p.fift, x + 5, y + 5, h[L_STR]});
        want.push_back({p.fdot, x - 1, y + 49, 0});
        want.push_back({p.mdot, x + 6, y + 49, 0});
      } else {
        want.push_back({p.fifte, x + 5, y + 5, h[L_STR]});
      }
      want.push_back({p.t1, x, y, 0});
      want.push_back({p.t2, x, y, 0});
    }
  expect_draws(got, want);
}

TEST(BoardView, DispbitsCellCases) {
  struct Case {
    const char* what;
    int chit, str, trench, shots, moves, shooter, target, strok;
    std::vector<i32 Pictures::*> pics;  // in drawing order
  };
  const Case cases[] = {
      {"empty hex keeps trench and marks", 0, 5, 1, 1, 1, 1, 1, 1,
       {&Pictures::trench, &Pictures::t1, &Pictures::t2}},
      {"trench flag 2 draws nothing", 0, 0, 2, 0, 0, 0, 0, 1, {}},
      {"trench flag -1 draws nothing", 0, 0, -1, 0, 0, 0, 0, 1, {}},
      {"friendly 49 numeral", 49, 3, 0, 0, 0, 0, 0, 1, {&Pictures::chits, &Pictures::fift}},
      {"enemy 50 numeral", 50, 3, 0, 0, 0, 0, 0, 1, {&Pictures::chits, &Pictures::fifte}},
      {"strok 0 hides numerals", 49, 3, 0, 0, 0, 0, 0, 0, {&Pictures::chits}},
      {"strength 0 no numeral", 10, 0, 0, 0, 0, 0, 0, 1, {&Pictures::chits}},
      {"strength -2 no numeral", 10, -2, 0, 0, 0, 0, 0, 1, {&Pictures::chits}},
      {"enemy never shows dots", 60, 0, 0, 3, 3, 0, 0, 1, {&Pictures::chits}},
      {"friendly fired and moved", 7, 0, 0, 1, 2, 0, 0, 1,
       {&Pictures::chits, &Pictures::fdot, &Pictures::mdot}},
      {"chit 100 has no side", 100, 4, 0, 1, 1, 0, 0, 1, {&Pictures::chits}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::NullGame b;
    GameState& g = b.g;
    g.strok = c.strok;
    i32* h = g.bigstore[4][3];  // window column 4 = slot 2, row 3: (274, 209)
    h[L_CHIT] = c.chit, h[L_STR] = c.str, h[L_TRENCH] = c.trench, h[L_SHOTS] = c.shots;
    h[L_MOVES] = c.moves, h[L_SHOOTER] = c.shooter, h[L_TARGET] = c.target;
    auto got = b.draws_of(dispbits);
    ASSERT_EQ(got.size(), c.pics.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].handle, g.pic.*(c.pics[i]));
      const int h_ = got[i].handle;
      const int dx = h_ == g.pic.fift || h_ == g.pic.fifte ? 5 : h_ == g.pic.fdot ? -1 : h_ == g.pic.mdot ? 6 : 0;
      const int dy = h_ == g.pic.fift || h_ == g.pic.fifte ? 5 : h_ == g.pic.fdot || h_ == g.pic.mdot ? 49 : 0;
      EXPECT_EQ(got[i].x, 274 + dx);
      EXPECT_EQ(got[i].y, 209 + dy);
      if (h_ == g.pic.chits) {
        EXPECT_EQ(got[i].frame, c.chit);
      }
      if (h_ == g.pic.fift || h_ == g.pic.fifte) {
        EXPECT_EQ(got[i].frame, c.str);
      }
    }
  }
}

TEST(BoardView, HiddenCellsAreNeverDrawnButAreRefreshed) {
  support::NullGame b;
  GameState& g = b.g;
  g.strok = 1;
  for (auto& col : g.bigstore)
    for (auto& hex : col) hex[L_GROUND] = 0;  // no posture markers
  for (int j = 1; j < 16; j += 2) {
    i32* h = g.bigstore[j][10];
    h[L_CHIT] = 5, h[L_GROUND] = 5, h[L_TILE] = 5, h[L_TRENCH] = 1, h[L_SHOOTER] = 1, h[L_STR] = 3;
    h[L_SHOTS] = h[L_MOVES] = h[L_TARGET] = 1;
  }
  auto bits = b.draws_of(dispbits);
  auto icons = b.draws_of(dispicons);
  EXPECT_TRUE(bits.empty());
  EXPECT_TRUE(icons.empty());
  for (int s = 8; s < 16; ++s) EXPECT_EQ(g.store[s][10][L_CHIT], 5);
}

TEST(BoardView, DispbdDrawsTheBoardPicture) {
  support::NullGame b;
  expect_draws(b.draws_of(dispbd), {{b.g.pic.bd, 0, 0, 0}});
}

TEST(BoardView, DispgridGridEdgesAndIconBar) {
  support::NullGame b;
  GameState& g = b.g;
  const Pictures& p = g.pic;
  // Start-up state: eye 1, bull 1, cardy 1, bang 1, hcbt 0, strok 0, drawsaveload 0.
  std::vector<Expect> want;
  for (int r = 0; r < 11; ++r)
    for (int k = 0; k < 8; ++k) want.push_back({p.hexbase, 22 + 120 * k, 20 + 62 * r, 0});
  for (int k = 0; k < 10; ++k) want.push_back({p.hexbase2, 920, 51 + 62 * k, 0});
  want.push_back({p.hexbase3, 922, -10, 0});
  want.push_back({p.hexbase4, 920, 671, 0});
  const std::vector<Expect> grid = want;
  want.push_back({p.Selectc, 22, 705, 0});
  want.push_back({p.gicon, 70, 705, 0});
  want.push_back({p.geye2, 118, 705, 0});
  want.push_back({p.doser, 166, 705, 0});
  want.push_back({p.cbutt, 214, 705, 0});
  want.push_back({p.bang1, 70, 736, 0});
  want.push_back({p.bang4, 70, 736, 0});
  want.push_back({p.clear, 118, 736, 0});
  want.push_back({p.buttile, 4, 705, 0});
  want.push_back({p.stroff, 1005, 705, 0});
  want.push_back({p.ssave, 957, 705, 0});
  want.push_back({p.lload, 957, 736, 0});
  want.push_back({p.trash, 272, 705, 0});
  expect_draws(b.draws_of(dispgrid), want);

  // The other states: eye 2, bulldozer on (cursor at the mouse), card shown,
  // strike on, strength shown, Save/Load pictures hidden.
  g.eye = 2, g.bull = 2, g.cardy = 3, g.bang = 2, g.hcbt = 0, g.strok = 1, g.drawsaveload = 1;
  b.p.mx = 300, b.p.my = 710;
  want = grid;
  want.push_back({p.Selectc, 22, 705, 0});
  want.push_back({p.gicon, 70, 705, 0});
  want.push_back({p.geye, 118, 705, 0});
  want.push_back({p.dose, 166, 705, 0});
  want.push_back({p.cbutt2, 214, 705, 0});
  want.push_back({p.bang2, 70, 736, 0});
  want.push_back({p.clear, 118, 736, 0});
  want.push_back({p.buttile, 4, 705, 0});
  want.push_back({p.stron, 1005, 705, 0});
  want.push_back({p.bully, 300, 710, 0});
  want.push_back({p.trash, 272, 705, 0});
  expect_draws(b.draws_of(dispgrid), want);

  // Values that select no picture: eye 0, cardy 2, bang 3; bang 1 with a
  // strike left shows bang1 alone.
  g.eye = 0, g.bull = 1, g.cardy = 2, g.bang = 3, g.strok = 2;
  auto got = b.draws_of(dispgrid);
  for (int h : {p.geye, p.geye2, p.cbutt, p.cbutt2, p.bang1, p.bang2, p.bang4, p.stron, p.stroff, p.bully})
    EXPECT_TRUE(with_handle(got, h).empty()) << h;
  g.bang = 1, g.hcbt = 2;
  got = b.draws_of(dispgrid);
  EXPECT_EQ(with_handle(got, p.bang1).size(), 1u);
  EXPECT_TRUE(with_handle(got, p.bang4).empty());
}

// The strike button's place (70,736) shows bang1 for strike mode off, bang2
// for on, and bang4 over bang1 only while no strike is left (hcbt below 1).
TEST(BoardView, StrikeButtonFacesByModeAndStrikesLeft) {
  struct Case {
    int bang, hcbt;
    std::vector<i32 Pictures::*> faces;  // drawn at (70,736), in order
  };
  const Case cases[] = {
      {1, -1, {&Pictures::bang1, &Pictures::bang4}},
      {1, 0, {&Pictures::bang1, &Pictures::bang4}},
      {1, 1, {&Pictures::bang1}},
      {1, 2, {&Pictures::bang1}},
      {2, 0, {&Pictures::bang2}},
      {2, 1, {&Pictures::bang2}},
      {0, 0, {}},
      {3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bang " << c.bang << " hcbt " << c.hcbt);
    support::NullGame b;
    GameState& g = b.g;
    g.bang = c.bang, g.hcbt = c.hcbt;
    std::vector<int> got, want;
    for (const DrawCall& d : b.draws_of(dispgrid))
      if (d.kind == DrawCall::Blit && d.x == 70 && d.y == 736) got.push_back(d.handle);
    for (auto pic : c.faces) want.push_back(g.pic.*pic);
    EXPECT_EQ(got, want);
  }
}

// Friendly chits are codes 1..49 and enemy ones 50..99: the side picks the
// numeral picture and whether the fired and moved dots show; any other code
// draws its chit alone (0 and below draw nothing).
TEST(BoardView, ChitSideAtTheEndsOfTheCodeRanges) {
  struct Case {
    int chit;
    std::vector<i32 Pictures::*> pics;  // in drawing order
  };
  const Case cases[] = {
      {-1, {}},
      {0, {}},
      {1, {&Pictures::chits, &Pictures::fift, &Pictures::fdot, &Pictures::mdot}},
      {49, {&Pictures::chits, &Pictures::fift, &Pictures::fdot, &Pictures::mdot}},
      {50, {&Pictures::chits, &Pictures::fifte}},
      {99, {&Pictures::chits, &Pictures::fifte}},
      {100, {&Pictures::chits}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chit " << c.chit);
    support::NullGame b;
    GameState& g = b.g;
    g.strok = 1;
    g.mapleft = 0, g.maptop = 0;
    i32* h = g.bigstore[4][3];  // window column 4 = slot 2, row 3: (274, 209)
    h[L_CHIT] = c.chit, h[L_STR] = 7, h[L_SHOTS] = 1, h[L_MOVES] = 1;
    const std::vector<DrawCall> got = b.draws_of(dispbits);
    ASSERT_EQ(got.size(), c.pics.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].handle, g.pic.*(c.pics[i])) << "draw " << i;
      if (c.pics[i] == &Pictures::chits) {
        EXPECT_EQ(got[i].frame, c.chit);
        EXPECT_EQ(got[i].x, 274);
        EXPECT_EQ(got[i].y, 209);
      }
      if (c.pics[i] == &Pictures::fift || c.pics[i] == &Pictures::fifte) {
        EXPECT_EQ(got[i].frame, 7);
        EXPECT_EQ(got[i].x, 279);
        EXPECT_EQ(got[i].y, 214);
      }
    }
  }
}
