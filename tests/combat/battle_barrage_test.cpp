// The computer's artillery barrage (first phase of battleit): its scan
// orders and reach, its shot budget and cap of marked hexes, the trench
// saves and what a kill leaves in its hex.
#include "combat/combat.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using namespace support;

namespace {

using Window = BareWindow::Window;

struct At {
  int s, r;
};

// Which target each scan order reaches first, with one shot.
struct ScanCase {
  int hv;
  std::vector<At> fired;  // hexes fired at, in order
  int cbt_after;
};

void run_scan_case(At a, At b, const ScanCase& c) {
  SCOPED_TRACE("hv " + std::to_string(c.hv));
  BareWindow f;
  f.put(a.s, a.r, 10, 3);
  f.put(b.s, b.r, 25, 3);
  f.g->cbt = 1;
  // The first hex fired at is hit, any second one missed.
  std::vector<int> s = {c.hv};
  for (std::size_t i = 0; i < c.fired.size(); ++i) s.push_back(i == 0 ? 1 : 3);
  f.script(s);
  battleit(*f.g);
  ASSERT_EQ(f.draws(), s.size());
  EXPECT_TRUE(f.script_used_up());
  EXPECT_EQ(f.scripted->log()[0].a, 1);
  EXPECT_EQ(f.scripted->log()[0].b, 8);
  for (std::size_t i = 1; i < s.size(); ++i) {
    EXPECT_EQ(f.scripted->log()[i].a, 1);
    EXPECT_EQ(f.scripted->log()[i].b, 3);
  }
  EXPECT_EQ(f.g->cbt, c.cbt_after);
  EXPECT_EQ(f.g->hv, c.hv);
  const At first = c.fired[0];
  for (At t : {a, b}) {
    const bool hit = t.s == first.s && t.r == first.r;
    EXPECT_EQ(f.hex(t.s, t.r)[L_STR], hit ? 2 : 3) << t.s << "," << t.r;
    EXPECT_EQ(f.hex(t.s, t.r)[L_MARK], hit ? 1 : 0) << t.s << "," << t.r;
  }
}

}  // namespace

TEST(Barrage, ScanOrdersPickTheirTargetsAcrossSlotsAndRows) {
  const At a{0, 5}, b{1, 0};
  const std::vector<ScanCase> cases = {
      {1, {a, b}, 1}, {2, {a}, 0}, {3, {b}, 0}, {4, {b}, 0},
      {5, {b}, 0},    {6, {b}, 0}, {7, {a}, 0}, {8, {a}, 0},
  };
  for (const auto& c : cases) run_scan_case(a, b, c);
}

TEST(Barrage, ScanOrdersFollowSlotOrderWithinARow) {
  // Window column 1 is slot 8, window column 2 is slot 1.
  const At col1{8, 4}, col2{1, 4};
  const std::vector<ScanCase> cases = {
      {1, {col2, col1}, 1}, {2, {col2}, 0}, {3, {col2}, 0}, {4, {col2}, 0},
      {5, {col1}, 0},       {6, {col1}, 0}, {7, {col1}, 0}, {8, {col1}, 0},
  };
  for (const auto& c : cases) run_scan_case(col1, col2, c);
}

TEST(Barrage, ShotBudgetSwitchAndTargetCodes) {
  struct Case {
    const char* what;
    int hv, cbt, oart;
    std::vector<int> codes;  // placed at slot 2, rows 0.. (strength 5)
    int hit_draws, cbt_after;
  };
  const std::vector<Case> cases = {
      {"order 2 spends its two shots", 2, 2, 1, {1, 6, 21, 36, 40}, 2, 0},
      {"order 1 fires at all, spends none", 1, 2, 1, {1, 6, 21, 36, 40}, 5, 2},
      {"order 8 with more shots than targets", 8, 9, 1, {5, 20, 35}, 3, 6},
      {"no shots", 3, 0, 1, {1, 6}, 0, 0},
      {"negative shots", 1, -1, 1, {1, 6}, 0, -1},
      {"artillery switch off", 2, 5, 0, {1, 6}, 0, 5},
      {"artillery switch other than 1", 1, 5, 2, {1, 6}, 0, 5},
      {"special and enemy chits are no targets", 2, 5, 1, {41, 0, 49, 0, 50, 0, 99}, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BareWindow f;
    for (std::size_t i = 0; i < c.codes.size(); ++i) f.put(2, int(i), c.codes[i], 5);
    f.g->cbt = c.cbt;
    f.g->oart = c.oart;
    std::vector<int> s = {c.hv};
    for (int i = 0; i < c.hit_draws; ++i) s.push_back(2);  // all miss
    f.script(s);
    const Window before = f.snap();
    battleit(*f.g);
    EXPECT_EQ(f.draws(), s.size());
    EXPECT_TRUE(f.script_used_up());
    EXPECT_EQ(f.g->cbt, c.cbt_after);
    EXPECT_TRUE(diff(before, f.snap()).empty());
  }
}

TEST(Barrage, MarkCapCountsEveryMarkedHexOfTheWindow) {
  struct Case {
    const char* what;
    std::vector<At> marked;  // empty hexes with a battle mark
    std::vector<At> targets; // strength 5, each drawn a hit
    std::vector<bool> lands;
  };
  const std::vector<Case> cases = {
      {"four marks: nothing lands", {{0, 0}, {3, 3}, {12, 10}, {15, 9}}, {{1, 1}, {2, 2}, {4, 4}},
       {false, false, false}},
      {"three marks: the first hit closes the cap", {{0, 0}, {3, 3}, {12, 10}}, {{1, 1}, {2, 2}},
       {true, false}},
      {"two marks: two hits land", {{0, 0}, {3, 3}}, {{1, 1}, {2, 2}, {4, 4}}, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BareWindow f;
    int m = 1;
    for (At a : c.marked) f.hex(a.s, a.r)[L_MARK] = m++ % 3 + 1;  // marks 2, 3, 1, 2
    for (At t : c.targets) f.put(t.s, t.r, 7, 5);
    f.g->cbt = 10;
    std::vector<int> s = {2};
    for (std::size_t i = 0; i < c.targets.size(); ++i) s.push_back(1);
    f.script(s);
    battleit(*f.g);
    EXPECT_EQ(f.draws(), s.size());
    EXPECT_EQ(f.g->cbt, 10 - int(c.targets.size()));  // refused shots still cost
    for (std::size_t i = 0; i < c.targets.size(); ++i) {
      const i32* h = f.hex(c.targets[i].s, c.targets[i].r);
      EXPECT_EQ(h[L_STR], c.lands[i] ? 4 : 5) << i;
      EXPECT_EQ(h[L_MARK], c.lands[i] ? 1 : 0) << i;
    }
  }
}

TEST(Barrage, AHitOnAMarkedHexDoesNotRaiseTheCount) {
  BareWindow f;
  f.hex(0, 0)[L_MARK] = 3;
  f.hex(3, 3)[L_MARK] = 2;
  f.put(1, 1, 7, 5);
  f.hex(1, 1)[L_MARK] = 3;  // the third mark, on the first target
  f.put(2, 2, 7, 5);
  f.g->cbt = 5;
  f.script({2, 1, 1});
  battleit(*f.g);
  EXPECT_EQ(f.hex(1, 1)[L_MARK], 1);  // replaced by the artillery mark
  EXPECT_EQ(f.hex(1, 1)[L_STR], 4);
  EXPECT_EQ(f.hex(2, 2)[L_MARK], 1);  // the fourth mark
  EXPECT_EQ(f.hex(2, 2)[L_STR], 4);
}

TEST(Barrage, TrenchSaves) {
  struct Case {
    int trench;
    std::vector<int> draws;  // after hv
    bool lands;
    int dg_after;
  };
  const std::vector<Case> cases = {
      {1, {1, 5}, false, 2}, {1, {1, 13}, false, 2}, {1, {1, 4}, true, 1}, {1, {1, 1}, true, 1},
      {1, {2}, false, 2},    {1, {3}, false, 3},     {2, {1}, true, 1},    {-1, {1}, true, 1},
      {0, {1}, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("trench " + std::to_string(c.trench) + " draws " + std::to_string(c.draws.size()));
    BareWindow f;
    f.put(6, 7, 12, 4);
    f.hex(6, 7)[L_TRENCH] = c.trench;
    f.g->cbt = 1;
    std::vector<int> s = {2};
    s.insert(s.end(), c.draws.begin(), c.draws.end());
    f.script(s);
    battleit(*f.g);
    ASSERT_EQ(f.draws(), s.size());
    if (c.draws.size() == 2) {
      EXPECT_EQ(f.scripted->log()[2].a, 1);
      EXPECT_EQ(f.scripted->log()[2].b, 13);
      EXPECT_EQ(f.g->tjk, c.draws[1]);
    }
    EXPECT_EQ(f.g->dg, c.dg_after);
    EXPECT_EQ(f.hex(6, 7)[L_STR], c.lands ? 3 : 4);
    EXPECT_EQ(f.hex(6, 7)[L_MARK], c.lands ? 1 : 0);
    EXPECT_EQ(f.hex(6, 7)[L_TRENCH], c.trench);
    EXPECT_EQ(f.g->cbt, 0);
  }
}

// What a barrage kill leaves: strength 1 and 0 (and below) die on one hit,
// there is no floor; an entrenched chit dies when its save number fails; a
// hidden hex is a target like any. The hex keeps its trench, ground, tile
// and screen place and takes the artillery mark whatever it held.
TEST(Barrage, KillKeepsTheArtilleryMarkAndTheHexItself) {
  struct Case {
    int str, trench, mark_before;
    std::vector<int> draws;  // scan order 1, a hit (, the trench's save number)
  };
  const std::vector<Case> cases = {
      {1, 0, 2, {1, 1}},
      {0, 0, 2, {1, 1}},
      {-3, 0, 2, {1, 1}},
      {1, 1, 100 + L_MARK, {1, 1, 4}},  // the trench fails to save
  };
  for (const Case& c : cases) {
    for (At a : {At{4, 4}, At{12, 10}}) {
      SCOPED_TRACE(::testing::Message() << "strength " << c.str << " trench " << c.trench << " at slot " << a.s
                                        << " row " << a.r);
      BareWindow f;
      i32* h = f.hex(a.s, a.r);
      fill_layers(h);
      h[L_CHIT] = 38;
      h[L_STR] = c.str;
      h[L_MARK] = c.mark_before;
      h[L_TRENCH] = c.trench;
      const i32 x = h[L_X], y = h[L_Y];
      f.g->cbt = 1;
      f.script(c.draws);
      battleit(*f.g);
      EXPECT_TRUE(f.script_used_up());
      EXPECT_EQ(h[L_MARK], 1);
      expect_cleared_exactly(h, kFireKillLayers, {L_MARK, L_TRENCH});
      EXPECT_EQ(h[L_TRENCH], c.trench);
      EXPECT_EQ(h[L_X], f.g->store[a.s][a.r][L_X]);
      EXPECT_EQ(h[L_X], x);
      EXPECT_EQ(h[L_Y], y);
    }
  }
}

TEST(Barrage, AWoundLowersStrengthAndMarksOnly) {
  BareWindow f;
  i32* h = f.hex(9, 2);
  fill_layers(h);
  h[L_CHIT] = 3, h[L_STR] = 4, h[L_MARK] = 3, h[L_TRENCH] = 0;
  const Window before = f.snap();
  f.g->cbt = 1;
  f.script({3, 1});
  battleit(*f.g);
  const auto d = diff(before, f.snap());
  ASSERT_EQ(d.size(), 2u) << ::testing::PrintToString(d);
  EXPECT_EQ(h[L_STR], 3);
  EXPECT_EQ(h[L_MARK], 1);
}

TEST(Barrage, MeleeFollowsWithTheBarragesResults) {
  // A friendly chit killed by the barrage does not fight; a wounded one
  // fights with its lowered strength; the melee runs with the switch off.
  {
    BareWindow f;
    f.put(2, 3, 10, 1);
    f.put(10, 3, 85, 5);  // its direction-1 neighbour
    f.g->cbt = 1;
    f.script({2, 1});
    battleit(*f.g);
    EXPECT_EQ(f.draws(), 2u);
    EXPECT_EQ(f.hex(10, 3)[L_ENG0], 0);
  }
  {
    BareWindow f;
    f.put(2, 3, 10, 2);
    f.put(10, 3, 85, 5);
    f.g->cbt = 1;
    f.script({2, 1, 2});  // hit, then melee number 2: the enemy strikes
    battleit(*f.g);
    EXPECT_EQ(f.draws(), 3u);
    EXPECT_EQ(f.hex(2, 3)[L_MARK], 3);  // killed in melee: stone over the fire mark
    EXPECT_EQ(f.hex(2, 3)[L_CHIT], 0);
  }
  {
    BareWindow f;
    f.put(2, 3, 10, 2);
    f.put(10, 3, 85, 5);
    f.g->oart = 0;
    f.g->cbt = 4;
    f.script({5, 8});
    battleit(*f.g);
    EXPECT_EQ(f.scripted->log()[1].b, 10);
    EXPECT_EQ(f.hex(10, 3)[L_STR], 4);
    EXPECT_EQ(f.g->cbt, 4);
  }
}

TEST(Barrage, EveryScanOrderWithBudgetCapAndTrench) {
  // Three marked hexes, four targets (the first entrenched), two shots;
  // every hex fired at draws a hit, the trench saves (draw 9). The first
  // unsaved hit makes the fourth mark and closes the cap.
  const At trench{0, 5}, t2{1, 0}, t3{9, 4}, t4{14, 10};
  const std::vector<std::pair<int, std::vector<At>>> orders = {
      {1, {trench, t2, t3, t4}}, {2, {trench, t2}}, {3, {t2, t3}}, {4, {t2, t3}},
      {5, {t4, t3}},             {6, {t4, t3}},     {7, {t4, trench}}, {8, {t4, trench}},
  };
  for (const auto& [hv, fired] : orders) {
    SCOPED_TRACE("hv " + std::to_string(hv));
    BareWindow f;
    for (At m : {At{5, 5}, At{6, 6}, At{12, 10}}) f.hex(m.s, m.r)[L_MARK] = 2;
    for (At t : {trench, t2, t3, t4}) f.put(t.s, t.r, 30, 6);
    f.hex(trench.s, trench.r)[L_TRENCH] = 1;
    f.g->cbt = 2;
    std::vector<int> s = {hv};
    for (At t : fired) {
      s.push_back(1);
      if (t.s == trench.s && t.r == trench.r) s.push_back(9);
    }
    f.script(s);
    battleit(*f.g);
    EXPECT_EQ(f.draws(), s.size());
    EXPECT_TRUE(f.script_used_up());
    EXPECT_EQ(f.g->cbt, hv == 1 ? 2 : 0);
    auto same = [](At a, At b) { return a.s == b.s && a.r == b.r; };
    At first{-1, -1};  // the first unsaved hex in firing order
    for (At x : fired)
      if (!same(x, trench)) {
        first = x;
        break;
      }
    for (At t : {trench, t2, t3, t4}) {
      const bool lands = same(t, first);
      EXPECT_EQ(f.hex(t.s, t.r)[L_STR], lands ? 5 : 6) << t.s << "," << t.r;
      EXPECT_EQ(f.hex(t.s, t.r)[L_MARK], lands ? 1 : 0) << t.s << "," << t.r;
    }
  }
}

// Every scan order of the barrage reaches every hex of the window, the four
// corners included (row 10's hidden slots too), and nothing beyond it: the
// map's own column 50, never in the window, stays out of the fire even when
// a loaded map put friendly chits there.
TEST(Barrage, EveryScanOrderFiresAtEachCornerOfTheWindowAndNothingElse) {
  const struct { int s, r; } corners[] = {{0, 0}, {15, 0}, {0, 10}, {15, 10}, {7, 10}, {8, 0}};
  for (int hv = 1; hv <= 8; ++hv)
    for (const auto& c : corners) {
      SCOPED_TRACE(::testing::Message() << "scan order " << hv << ", slot " << c.s << " row " << c.r);
      BareWindow f;
      for (int y = 0; y < MAPH; ++y) {
        f.g->bigstore[50][y][L_CHIT] = 10;
        f.g->bigstore[50][y][L_STR] = 5;
      }
      f.put(c.s, c.r, 10, 5);
      f.g->cbt = 3;
      f.script({hv, 1});  // the scan order, then a hit on the one target
      battleit(*f.g);
      EXPECT_TRUE(f.script_used_up());
      EXPECT_EQ(f.draws(), 2u);
      EXPECT_EQ(f.hex(c.s, c.r)[L_STR], 4);
      EXPECT_EQ(f.hex(c.s, c.r)[L_MARK], 1);
      // order 1 spends nothing, the others one shot per hex fired at
      EXPECT_EQ(f.g->cbt, hv == 1 ? 3 : 2);
      for (int y = 0; y < MAPH; ++y) {
        EXPECT_EQ(f.g->bigstore[50][y][L_STR], 5) << "column 50 row " << y;
        EXPECT_EQ(f.g->bigstore[50][y][L_MARK], 0) << "column 50 row " << y;
      }
    }
}

// The barrage's cap of four marked hexes counts hexes, not hits: a hex that
// already carries a battle mark takes its new hit without using up another
// place under the cap, whichever mark it carried.
TEST(Barrage, AHexMarkedBeforeTakesItsHitWithoutRaisingTheCount) {
  // Two marked hexes elsewhere and three targets of strength 5 hit in turn.
  // With the first target marked before, the window holds three marks and
  // its hit adds none: the second hit makes four and the third is refused.
  // Unmarked, its hit makes the third mark: the same outcome.
  for (i32 first_mark : {1, 2, 3, 0}) {
    SCOPED_TRACE(::testing::Message() << "first target's mark " << first_mark);
    BareWindow f;
    f.hex(0, 0)[L_MARK] = 2;
    f.hex(5, 7)[L_MARK] = 1;
    f.put(1, 1, 7, 5);
    f.hex(1, 1)[L_MARK] = first_mark;
    f.put(2, 2, 7, 5);
    f.put(3, 3, 7, 5);
    f.g->cbt = 5;
    f.script({2, 1, 1, 1});  // scan order 2 (slot by slot, rising), each drawn a hit
    battleit(*f.g);
    EXPECT_TRUE(f.script_used_up());
    const struct { int s, r; i32 str, mark; } want[] = {{1, 1, 4, 1}, {2, 2, 4, 1}, {3, 3, 5, 0}};
    for (const auto& w : want) {
      EXPECT_EQ(f.hex(w.s, w.r)[L_STR], w.str) << w.s << "," << w.r;
      EXPECT_EQ(f.hex(w.s, w.r)[L_MARK], w.mark) << w.s << "," << w.r;
    }
    EXPECT_EQ(f.g->cbt, 2);
  }
}
