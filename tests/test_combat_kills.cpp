// What a kill leaves in its hex, layer by layer, for each way a chit dies:
// the barrage and both ranged fires empty the hex of the chit and of its
// turn's shooting and moving, the melee only of the chit and its flags.
// Every layer starts nonzero, the trench flag included, so a kill that
// clears too much or too little shows.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/test_combat_fixture.h"

using namespace sk;
using namespace combat_test;

namespace {

// Layers a barrage or ranged-fire kill zeroes.
const std::set<int> kFireKill = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24};
// Layers a melee kill zeroes.
const std::set<int> kMeleeKill = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};

// Every layer but the screen position gets 100 + layer; the caller then
// sets the chit.
void fill(i32* h) {
  for (int k = 2; k < LAYERS; ++k) h[k] = 100 + k;
}

// After a kill: the layers of `cleared` are 0, layer 17 holds `mark`, the
// trench flag `trench`, every other layer its 100 + layer.
void expect_killed(const i32* h, const std::set<int>& cleared, int mark, int trench) {
  for (int k = 2; k < LAYERS; ++k) {
    i32 want = cleared.count(k) ? 0 : 100 + k;
    if (k == L_MARK) want = mark;
    if (k == L_TRENCH) want = trench;
    EXPECT_EQ(h[k], want) << "layer " << k;
  }
}

std::vector<int> with_saves(int first, int save, int cells = 176) {
  std::vector<int> v{first};
  v.insert(v.end(), cells, save);
  return v;
}

}  // namespace

TEST(CombatKills, BarrageKillKeepsTrenchGroundTileAndItsMark) {
  // A shown hex and a hidden one (slot 12, row 10); the trench fails to save.
  for (auto [s, r] : {std::pair{4, 4}, {12, 10}}) {
    SCOPED_TRACE(::testing::Message() << "slot " << s << " row " << r);
    Fixture f;
    i32* h = f.hex(s, r);
    fill(h);
    h[L_CHIT] = 38;
    h[L_STR] = 1;
    h[L_TRENCH] = 1;
    const i32 x = h[L_X], y = h[L_Y];
    f.g->cbt = 1;
    f.script({1, 1, 4});  // scan order 1, a hit, the trench's save number 4
    battleit(*f.g);
    EXPECT_TRUE(f.script_used_up());
    expect_killed(h, kFireKill, 1, 1);
    EXPECT_EQ(h[L_X], x);
    EXPECT_EQ(h[L_Y], y);
  }
}

TEST(CombatKills, PlayersRangedFireKillLeavesCrossbonesAndTheTrench) {
  Fixture f;
  i32* h = f.hex(9, 3);
  fill(h);
  h[L_CHIT] = 72;
  h[L_STR] = 1;
  h[L_TRENCH] = 1;
  h[L_TARGET] = 1;
  f.script(with_saves(19, 16));  // the volley goes on; no save holds
  fireit(*f.g);
  EXPECT_TRUE(f.script_used_up());
  expect_killed(h, kFireKill, 2, 1);
}

TEST(CombatKills, ComputersRangedFireKillLeavesCrossbonesAndTheTrench) {
  // A friendly and an enemy target alike.
  for (int code : {12, 88}) {
    SCOPED_TRACE(code);
    Fixture f;
    i32* h = f.hex(2, 7);
    fill(h);
    h[L_CHIT] = code;
    h[L_STR] = 1;
    h[L_TRENCH] = 1;
    h[L_ACTED] = 0;
    h[L_TARGET] = 60;
    f.script(with_saves(12, 16));
    fireit2(*f.g);
    EXPECT_TRUE(f.script_used_up());
    expect_killed(h, kFireKill, 2, 1);
  }
}

TEST(CombatKills, MeleeKillClearsOnlyTheChitAndItsFlags) {
  // Slot 4 (window column 8) and slot 12 (column 9) are neighbours in a row.
  struct Case {
    const char* what;
    int friendly_str, enemy_str, draw;
    bool enemy_dies;
  } const cases[] = {
      {"enemy killed: crossbones", 5, 1, 4, true},
      {"friendly killed: stone", 1, 5, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    i32* S = f.hex(4, 4);
    i32* N = f.hex(12, 4);
    fill(S);
    fill(N);
    S[L_CHIT] = 8, S[L_STR] = c.friendly_str, S[L_STRUCK] = 0, S[L_TRENCH] = 1;
    N[L_CHIT] = 85, N[L_STR] = c.enemy_str, N[L_STRUCK] = 0, N[L_TRENCH] = 1;
    for (int k = 6; k <= 11; ++k) N[k] = 0;  // not yet engaged
    f.script({c.draw});
    battleline(*f.g);
    EXPECT_TRUE(f.script_used_up());
    const i32* dead = c.enemy_dies ? N : S;
    const i32* alive = c.enemy_dies ? S : N;
    expect_killed(dead, kMeleeKill, c.enemy_dies ? 2 : 3, 1);
    EXPECT_EQ(alive[L_CHIT], c.enemy_dies ? 8 : 85);
    EXPECT_EQ(alive[L_STRUCK], 1);
    EXPECT_EQ(alive[L_MARK], 117);
    EXPECT_EQ(alive[L_SHOTS], 122);
  }
}

// Every shown hex of the window draws its mark, the window's edge columns
// and rows included: 1 the fire at (x + 10, y + 10), 2 the crossbones and
// 3 the stone at (x + 14, y + 10); the hidden row-10 hexes of the odd
// columns draw nothing.
TEST(BattleMarks, EveryShownHexDrawsItsMark) {
  Fixture f;
  f.g->pic.burny = 7, f.g->pic.bones = 8, f.g->pic.coff = 9;
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) f.g->store[slot(j)][r][L_MARK] = 1 + (j + r) % 3;
  f.p.clear_log();
  burn(*f.g);
  std::set<std::pair<int, int>> seen;
  for (const plat::DrawCall& d : f.p.current_draws()) {
    ASSERT_EQ(d.kind, plat::DrawCall::Picture);
    seen.insert({d.x, d.y});
  }
  EXPECT_EQ(seen.size(), 16u * 11 - 8);
  EXPECT_EQ(f.p.current_draws().size(), 16u * 11 - 8);
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) {
      const int x = 34 + 60 * j, y = 23 + 62 * r + (j % 2 ? 31 : 0);
      const int mark = 1 + (j + r) % 3;
      const int dx = mark == 1 ? 10 : 14;
      const bool shown = !(j % 2 == 1 && r == 10);
      bool found = false;
      for (const plat::DrawCall& d : f.p.current_draws())
        if (d.x == x + dx && d.y == y + 10) {
          found = true;
          EXPECT_EQ(d.handle, 6 + mark) << j << "," << r;
        }
      EXPECT_EQ(found, shown) << "window column " << j << " row " << r;
    }
}
