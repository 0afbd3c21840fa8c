// Melee between neighbouring hexes (battleline, and the second phase of
// battleit), and the neighbour table it shares with the movement code.
#include "board/neighbours.h"
#include "combat/combat.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using namespace support;

namespace {

using Window = BareWindow::Window;

struct Nb {
  int layer, s, r;  // flag layer of the direction, neighbour hex
};
struct DirCase {
  int s, r;
  std::vector<Nb> nbs;  // in direction order
};

}  // namespace

TEST(Melee, DirectionsAtEdgesCornersAndBothParities) {
  const std::vector<DirCase> cases = {
      {0, 0, {{6, 8, 0}, {11, 0, 1}}},
      {0, 10, {{6, 8, 10}, {7, 8, 9}, {10, 0, 9}}},
      {15, 0, {{9, 7, 0}, {8, 7, 1}, {11, 15, 1}}},
      {15, 10, {{9, 7, 10}, {10, 15, 9}}},
      {8, 0, {{6, 1, 0}, {7, 1, 1}, {9, 0, 0}, {8, 0, 1}, {11, 8, 1}}},
      {7, 10, {{6, 15, 10}, {7, 15, 9}, {9, 14, 10}, {8, 14, 9}, {10, 7, 9}}},
      {3, 0, {{6, 11, 0}, {9, 10, 0}, {11, 3, 1}}},
      {11, 10, {{6, 4, 10}, {9, 3, 10}, {10, 11, 9}}},
      {11, 0, {{6, 4, 0}, {7, 4, 1}, {9, 3, 0}, {8, 3, 1}, {11, 11, 1}}},
      {7, 5, {{6, 15, 5}, {7, 15, 4}, {9, 14, 5}, {8, 14, 4}, {10, 7, 4}, {11, 7, 6}}},
      {8, 5, {{6, 1, 5}, {7, 1, 6}, {9, 0, 5}, {8, 0, 6}, {10, 8, 4}, {11, 8, 6}}},
      {15, 4, {{9, 7, 4}, {8, 7, 5}, {10, 15, 3}, {11, 15, 5}}},
      {5, 5, {{6, 13, 5}, {7, 13, 4}, {9, 12, 5}, {8, 12, 4}, {10, 5, 4}, {11, 5, 6}}},
      {12, 5, {{6, 5, 5}, {7, 5, 6}, {9, 4, 5}, {8, 4, 6}, {10, 12, 4}, {11, 12, 6}}},
      {4, 10, {{6, 12, 10}, {7, 12, 9}, {9, 11, 10}, {8, 11, 9}, {10, 4, 9}}},
  };
  for (const auto& c : cases) {
    // The k-th neighbour in direction order takes the friendly blow: the
    // k draws before it are 2 (only the enemy strikes), it and the rest 7.
    for (std::size_t k = 0; k < c.nbs.size(); ++k) {
      SCOPED_TRACE("source " + std::to_string(c.s) + "," + std::to_string(c.r) + " blow " + std::to_string(k));
      BareWindow f;
      // Enemies everywhere, also in the unused slot 16 and row 11.
      for (int s = 0; s < WINW; ++s)
        for (int r = 0; r < WINH; ++r) f.put(s, r, 80, 10);
      f.put(c.s, c.r, 10, 20);
      const Window before = f.snap();
      std::vector<int> s;
      for (std::size_t i = 0; i < c.nbs.size(); ++i) s.push_back(i < k ? 2 : 7);
      f.script(s);
      battleline(*f.g);
      ASSERT_EQ(f.draws(), c.nbs.size());
      for (const auto& d : f.scripted->log()) EXPECT_TRUE(d.a == 1 && d.b == 10);
      Window want = before;
      i32* src = want.v[c.s][c.r];
      for (std::size_t i = 0; i < c.nbs.size(); ++i) {
        const Nb& n = c.nbs[i];
        i32* nb = want.v[n.s][n.r];
        nb[n.layer] = 1;
        src[n.layer] = 1;
        if (i < k) nb[L_STRUCK] = 1, src[L_STR] -= 1;
        if (i == k) nb[L_STR] -= 1, src[L_STRUCK] = 1;
      }
      const auto d = diff(want, f.snap());
      EXPECT_TRUE(d.empty()) << ::testing::PrintToString(d);
    }
  }
}

namespace {

struct ExCase {
  const char* what;
  int fc, fs, fst;  // friendly code, strength, struck flag
  int ec, es, est;  // enemy code, strength, struck flag
  int m;
  // results: friendly strength, struck, mark; enemy strength, struck, mark
  int fs2, fst2, fm2;
  int es2, est2, em2;
};

}  // namespace

TEST(Melee, ExchangeOfOnePair) {
  const std::vector<ExCase> cases = {
      {"3: enemy only", 10, 5, 0, 80, 5, 0, 3, 4, 0, 0, 5, 1, 0},
      {"4: both", 10, 5, 0, 80, 5, 0, 4, 4, 1, 0, 4, 1, 0},
      {"6: both", 10, 5, 0, 80, 5, 0, 6, 4, 1, 0, 4, 1, 0},
      {"7: friendly only", 10, 5, 0, 80, 5, 0, 7, 5, 1, 0, 4, 0, 0},
      {"1: enemy only", 10, 5, 0, 80, 5, 0, 1, 4, 0, 0, 5, 1, 0},
      {"10: friendly only", 10, 5, 0, 80, 5, 0, 10, 5, 1, 0, 4, 0, 0},
      {"41 never strikes", 41, 5, 0, 80, 5, 0, 10, 5, 0, 0, 5, 0, 0},
      {"35 strikes", 35, 5, 0, 80, 5, 0, 10, 5, 1, 0, 4, 0, 0},
      {"42 strikes", 42, 5, 0, 80, 5, 0, 10, 5, 1, 0, 4, 0, 0},
      {"36 never strikes", 36, 5, 0, 80, 5, 0, 10, 5, 0, 0, 5, 0, 0},
      {"40 never strikes", 40, 5, 0, 80, 5, 0, 10, 5, 0, 0, 5, 0, 0},
      {"36 is struck", 36, 5, 0, 80, 5, 0, 2, 4, 0, 0, 5, 1, 0},
      {"55 never strikes", 10, 5, 0, 55, 5, 0, 1, 5, 0, 0, 5, 0, 0},
      {"56 strikes", 10, 5, 0, 56, 5, 0, 1, 4, 0, 0, 5, 1, 0},
      {"54 never strikes", 10, 5, 0, 54, 5, 0, 1, 5, 0, 0, 5, 0, 0},
      {"50 can be killed", 10, 5, 0, 50, 1, 0, 7, 5, 1, 0, 0, 0, 2},
      {"enemy killed, no blow back", 10, 5, 0, 80, 1, 0, 5, 5, 1, 0, 0, 0, 2},
      {"both wounded", 10, 2, 0, 80, 2, 0, 5, 1, 1, 0, 1, 1, 0},
      {"friendly killed", 10, 1, 0, 80, 5, 0, 2, 0, 0, 3, 5, 1, 0},
      {"friendly 36 killed", 36, 1, 0, 80, 5, 0, 2, 0, 0, 3, 5, 1, 0},
      {"friendly strikes, then dies", 10, 1, 0, 80, 2, 0, 5, 0, 0, 3, 1, 1, 0},
      {"friendly already struck", 10, 5, 1, 80, 5, 0, 5, 4, 1, 0, 5, 1, 0},
      {"enemy already struck", 10, 5, 0, 80, 5, 1, 5, 5, 1, 0, 4, 1, 0},
      {"both already struck", 10, 5, 1, 80, 5, 1, 5, 5, 1, 0, 5, 1, 0},
      {"artillery against artillery", 38, 5, 0, 52, 5, 0, 5, 5, 0, 0, 5, 0, 0},
      {"no floor: enemy strength -2 dies at its next hit", 10, 5, 0, 80, -2, 0, 8, 5, 1, 0, 0, 0, 2},
      {"no floor: friendly strength 0 dies at its next hit", 10, 0, 0, 80, 5, 0, 2, 0, 0, 3, 5, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BareWindow f;
    i32* S = f.hex(5, 5);
    i32* N = f.hex(13, 5);  // direction 1, flag layer 6
    f.put(5, 5, c.fc, c.fs);
    f.put(13, 5, c.ec, c.es);
    S[L_STRUCK] = c.fst;
    N[L_STRUCK] = c.est;
    f.script({c.m});
    battleline(*f.g);
    ASSERT_EQ(f.draws(), 1u);
    EXPECT_EQ(S[L_STR], c.fs2);
    EXPECT_EQ(S[L_STRUCK], c.fst2);
    EXPECT_EQ(S[L_MARK], c.fm2);
    EXPECT_EQ(S[L_CHIT], c.fm2 == 3 ? 0 : c.fc);
    EXPECT_EQ(S[6], c.fm2 == 3 ? 0 : 1);
    EXPECT_EQ(N[L_STR], c.es2);
    EXPECT_EQ(N[L_STRUCK], c.est2);
    EXPECT_EQ(N[L_MARK], c.em2);
    EXPECT_EQ(N[L_CHIT], c.em2 == 2 ? 0 : c.ec);
    EXPECT_EQ(N[6], c.em2 == 2 ? 0 : 1);
  }
}

TEST(Melee, KillsClearTheirShortListAndKeepTheRest) {
  for (bool enemy_dies : {true, false}) {
    SCOPED_TRACE(enemy_dies ? "enemy" : "friendly");
    BareWindow f;
    i32* S = f.hex(2, 6);
    i32* N = f.hex(2, 7);  // direction 6, flag layer 11
    fill_layers(S);
    fill_layers(N);
    S[L_CHIT] = 15, N[L_CHIT] = 90;
    S[L_STRUCK] = N[L_STRUCK] = 0;
    for (int k = 6; k <= 11; ++k) S[k] = N[k] = 0;
    S[L_STR] = enemy_dies ? 5 : 1;
    N[L_STR] = enemy_dies ? 1 : 5;
    f.script({enemy_dies ? 9 : 1});
    battleline(*f.g);
    i32* dead = enemy_dies ? N : S;
    EXPECT_EQ(dead[L_MARK], enemy_dies ? 2 : 3);
    expect_cleared_exactly(dead, kMeleeKillLayers, {L_MARK});
    i32* alive = enemy_dies ? S : N;
    EXPECT_EQ(alive[11], 1);
    EXPECT_EQ(alive[L_STRUCK], 1);
  }
}

TEST(Melee, SweepOrderAndEngagementFlags) {
  // An enemy at slot 9 (window column 3) between friendly chits at slot 1
  // (column 2, its direction 1) and slot 2 (column 4, its direction 3).
  {
    BareWindow f;
    f.put(1, 5, 10, 5);
    f.put(2, 5, 10, 5);
    f.put(9, 5, 80, 5);
    f.script({8, 2});
    battleline(*f.g);
    EXPECT_EQ(f.draws(), 2u);
    EXPECT_EQ(f.hex(9, 5)[6], 1);
    EXPECT_EQ(f.hex(9, 5)[9], 1);
    EXPECT_EQ(f.hex(9, 5)[L_STR], 4);  // slot 1 drew first: the 8
    EXPECT_EQ(f.hex(2, 5)[L_STR], 4);  // then slot 2: the 2
    EXPECT_EQ(f.hex(1, 5)[L_STR], 5);
    EXPECT_EQ(f.hex(1, 5)[6], 1);
    EXPECT_EQ(f.hex(2, 5)[9], 1);
  }
  // The same enemy, killed by the first, is not engaged by the second.
  {
    BareWindow f;
    f.put(1, 5, 10, 5);
    f.put(2, 5, 10, 5);
    f.put(9, 5, 80, 1);
    f.script({7});
    battleline(*f.g);
    EXPECT_EQ(f.draws(), 1u);
    EXPECT_EQ(f.hex(9, 5)[L_MARK], 2);
    EXPECT_EQ(f.hex(2, 5)[9], 0);
  }
  // An enemy flag already set for a direction is skipped without a draw;
  // the friendly hex's own flag does not matter.
  {
    BareWindow f;
    f.put(1, 5, 10, 5);
    f.put(2, 5, 10, 5);
    f.put(9, 5, 80, 5);
    f.hex(9, 5)[6] = 1;
    f.hex(2, 5)[9] = 1;
    f.script({7});
    battleline(*f.g);
    EXPECT_EQ(f.draws(), 1u);
    EXPECT_EQ(f.hex(9, 5)[9], 1);
    EXPECT_EQ(f.hex(1, 5)[L_STRUCK], 0);
    EXPECT_EQ(f.hex(2, 5)[L_STRUCK], 1);
  }
  // Odd columns come after every even column: slot 8 draws last.
  {
    BareWindow f;
    f.put(8, 0, 10, 5);   // window column 1, engages slot 0 row 0 (dir 3)
    f.put(0, 0, 80, 5);
    f.put(7, 10, 10, 5);  // window column 14, engages slot 15 row 10 (dir 1)
    f.put(15, 10, 80, 5);
    f.script({7, 3});
    battleline(*f.g);
    EXPECT_EQ(f.draws(), 2u);
    EXPECT_EQ(f.hex(15, 10)[L_STR], 4);
    EXPECT_EQ(f.hex(8, 0)[L_STR], 4);
  }
}

TEST(Melee, ADeadSourceHexFightsOnInItsRemainingDirections) {
  BareWindow f;
  f.put(5, 5, 10, 1);
  f.put(13, 5, 85, 5);  // direction 1
  f.put(5, 4, 85, 1);   // direction 5
  f.put(5, 6, 85, 5);   // direction 6
  f.script({2, 8, 9});
  battleline(*f.g);
  ASSERT_EQ(f.draws(), 3u);
  const i32* S = f.hex(5, 5);
  EXPECT_EQ(S[L_CHIT], 0);
  EXPECT_EQ(S[L_MARK], 3);
  EXPECT_EQ(S[6], 0);        // cleared by the kill
  EXPECT_EQ(S[10], 1);       // set afterwards, on the empty hex
  EXPECT_EQ(S[11], 1);
  EXPECT_EQ(S[L_STRUCK], 1);  // its blow in direction 5
  EXPECT_EQ(S[L_STR], 0);
  EXPECT_EQ(f.hex(13, 5)[L_STRUCK], 1);
  EXPECT_EQ(f.hex(5, 4)[L_CHIT], 0);  // killed by the empty hex
  EXPECT_EQ(f.hex(5, 4)[L_MARK], 2);
  EXPECT_EQ(f.hex(5, 6)[L_STR], 5);   // engaged, but no further blow
  EXPECT_EQ(f.hex(5, 6)[11], 1);
  EXPECT_EQ(f.hex(5, 6)[L_STRUCK], 0);
}

TEST(Melee, SecondRunAndQuietWindowsDrawNothing) {
  BareWindow f;
  f.put(3, 3, 10, 9);
  f.put(11, 3, 80, 9);
  f.put(3, 4, 90, 9);
  f.put(6, 6, 20, 5);   // friendly with no enemy beside it
  f.put(6, 8, 80, 5);   // two rows away: no neighbour
  f.put(14, 6, 30, 5);  // a friendly neighbour is no pair
  f.script({5, 5});
  battleline(*f.g);
  EXPECT_EQ(f.draws(), 2u);
  const Window after = f.snap();
  f.script({});
  battleline(*f.g);
  EXPECT_EQ(f.draws(), 0u);
  EXPECT_TRUE(diff(after, f.snap()).empty());
}

TEST(Melee, BattleitRunsTheSameMeleeAfterItsBarrage) {
  auto setup = [](BareWindow& f) {
    for (int s = 0; s < VIEWCOLS; ++s)
      for (int r = 0; r < VIEWROWS; ++r) f.put(s, r, s < 8 ? 1 + (s * 11 + r) % 49 : 50 + (s + r) % 50, 1 + (s + r) % 4);
  };
  BareWindow a, b;
  setup(a);
  setup(b);
  b.g->oart = 0;
  std::vector<int> m;
  for (int i = 0; i < 600; ++i) m.push_back(1 + (i * 7) % 10);
  a.script(m);
  battleline(*a.g);
  const std::size_t n = a.draws();
  m.resize(n);
  std::vector<int> mb = {4};
  mb.insert(mb.end(), m.begin(), m.end());
  b.script(mb);
  battleit(*b.g);
  EXPECT_EQ(b.draws(), n + 1);
  EXPECT_TRUE(b.script_used_up());
  EXPECT_TRUE(diff(a.snap(), b.snap()).empty());
}

// What a melee kill leaves in its hex: the chit and its flags and strength
// go, every other layer (the trench flag included) stays, and the dead hex
// takes crossbones (an enemy) or the stone (a friendly chit). Every layer
// starts nonzero, so a kill that clears too much or too little shows.
TEST(Melee, MeleeKillClearsOnlyTheChitAndItsFlags) {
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
    BareWindow f;
    i32* S = f.hex(4, 4);
    i32* N = f.hex(12, 4);
    fill_layers(S);
    fill_layers(N);
    S[L_CHIT] = 8, S[L_STR] = c.friendly_str, S[L_STRUCK] = 0, S[L_TRENCH] = 1;
    N[L_CHIT] = 85, N[L_STR] = c.enemy_str, N[L_STRUCK] = 0, N[L_TRENCH] = 1;
    for (int k = 6; k <= 11; ++k) N[k] = 0;  // not yet engaged
    f.script({c.draw});
    battleline(*f.g);
    EXPECT_TRUE(f.script_used_up());
    const i32* dead = c.enemy_dies ? N : S;
    const i32* alive = c.enemy_dies ? S : N;
    expect_cleared_exactly(dead, kMeleeKillLayers, {L_MARK, L_TRENCH});
    EXPECT_EQ(dead[L_MARK], c.enemy_dies ? 2 : 3);
    EXPECT_EQ(dead[L_TRENCH], 1);
    EXPECT_EQ(alive[L_CHIT], c.enemy_dies ? 8 : 85);
    EXPECT_EQ(alive[L_STRUCK], 1);
    EXPECT_EQ(alive[L_MARK], 117);
    EXPECT_EQ(alive[L_SHOTS], 122);
  }
}
