#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "movement/movement.h"
#include "platform/logged_random.h"
#include "platform/null.h"

using namespace sk;

// A view window for the movement tests, addressed by window column, and a
// table of who each routine moves toward what.
namespace {

// A view window with its screen positions, addressed by window column.
struct Win {
  plat::NullPlatform p;
  plat::ScriptedRandom* rnd = nullptr;
  std::unique_ptr<GameState> g;

  explicit Win(Edition ed = Edition::Advanced) : g(make_state(ed, &p)) { script({}); }

  void script(std::vector<int> draws) {
    auto r = std::make_unique<plat::ScriptedRandom>(std::move(draws));
    rnd = r.get();
    p.set_random(std::move(r));
  }
  void clear() {
    for (auto& col : g->store)
      for (auto& cell : col)
        for (int k = 2; k < LAYERS; ++k) cell[k] = 0;
    for (int j = 0; j < 16; ++j)
      for (int r = 0; r < 11; ++r) {
        at(j, r, L_X) = 34 + 60 * j;
        at(j, r, L_Y) = 23 + 62 * r + (j % 2 ? 31 : 0);
      }
  }
  i32& at(int j, int r, int k) { return g->store[slot(j)][r][k]; }
  int chit(int j, int r) { return at(j, r, L_CHIT); }
  void put(int j, int r, int code, int str = 3) {
    at(j, r, L_CHIT) = code;
    at(j, r, L_STR) = str;
  }
  void run(Mover m) { run_mover(*g, m); }
  // Window column and row of the one hex holding `code`, or {-1,-1}.
  std::pair<int, int> find(int code) {
    std::pair<int, int> at_ = {-1, -1};
    for (int j = 0; j < 16; ++j)
      for (int r = 0; r < 11; ++r)
        if (chit(j, r) == code) at_ = {j, r};
    return at_;
  }
};

inline std::vector<int> many(int v, int n = 64) { return std::vector<int>(n, v); }

constexpr Mover kAll[kMoverCount] = {
    Mover::skirmishers1, Mover::infantry1,  Mover::infantry2,  Mover::infantry3,
    Mover::cav1,         Mover::cav2,       Mover::cav3,       Mover::art1,
    Mover::hunt1,        Mover::rand1,      Mover::qskirmishers1, Mover::qinfantry1,
    Mover::qinfantry2,   Mover::qinfantry3, Mover::qcav1,      Mover::qcav2,
    Mover::qcav3,        Mover::qart1,      Mover::qhunt1,     Mover::qrand1};

// Who each routine moves toward what, in kAll's order: the chits it moves
// (random: any code above 54 below its draw), and its goal, friendly chit
// codes or one ground marker.
struct Who {
  bool random;
  int mover_lo, mover_hi;
  bool marker;
  int goal_lo, goal_hi;
};
constexpr Who kWho[kMoverCount] = {
    {false, 95, 99, false, 1, 5},   {false, 90, 94, false, 6, 10},  {false, 85, 89, false, 11, 15},
    {false, 80, 84, false, 16, 20}, {false, 75, 79, false, 21, 25}, {false, 70, 74, false, 26, 30},
    {false, 65, 69, false, 31, 35}, {false, 60, 64, false, 36, 40}, {false, 55, 59, false, 1, 49},
    {true, 55, 98, false, 1, 49},   {false, 95, 99, true, 1, 1},    {false, 90, 94, true, 2, 2},
    {false, 85, 89, true, 3, 3},    {false, 80, 84, true, 4, 4},    {false, 75, 79, true, 5, 5},
    {false, 70, 74, true, 6, 6},    {false, 65, 69, true, 7, 7},    {false, 60, 64, true, 8, 8},
    {false, 55, 59, true, 9, 9},    {true, 55, 98, true, 10, 10},
};
inline const Who& who(Mover m) {
  for (int i = 0; i < kMoverCount; ++i)
    if (kAll[i] == m) return kWho[i];
  return kWho[0];
}

// Puts the goal of `m` at (j, r): a friendly chit of its goal codes or its marker.
inline void put_goal(Win& w, Mover m, int j, int r) {
  const Who& row = who(m);
  if (row.marker)
    w.at(j, r, L_GROUND) = row.goal_lo;
  else
    w.put(j, r, row.goal_lo);
}
inline int a_mover(Mover m) { return who(m).random ? 60 : who(m).mover_lo; }
inline bool is_random(Mover m) { return who(m).random; }

}  // namespace

TEST(Movement, TableNamesAndOrders) {
  const char* names[kMoverCount] = {
      "skirmishers1", "infantry1", "infantry2", "infantry3", "cav1",   "cav2",   "cav3",
      "art1",         "hunt1",     "rand1",     "qskirmishers1", "qinfantry1", "qinfantry2",
      "qinfantry3",   "qcav1",     "qcav2",     "qcav3",  "qart1",  "qhunt1", "qrand1"};
  for (int i = 0; i < kMoverCount; ++i) EXPECT_STREQ(mover_name(kAll[i]), names[i]);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(kChaseOrder[i], kAll[i]);
    EXPECT_EQ(kMarkerOrder[i], kAll[10 + i]);
  }
}

// For every routine, every enemy code as the mover and every friendly code
// and every ground marker 1..11 as the one possible goal: the mover steps
// right toward the goal exactly when the routine moves that code toward it.
TEST(Movement, WhoMovesTowardWhatOverAllTwentyRoutines) {
  Win w;
  for (Mover m : kAll) {
    const Who& row = who(m);
    for (int code = 50; code <= 99; ++code) {
      const bool mover = code >= row.mover_lo && code <= row.mover_hi;
      for (int t = 1; t <= 60; ++t) {
        const bool marker = t > 49;
        const int v = marker ? t - 49 : t;
        const bool goal = row.marker == marker && v >= row.goal_lo && v <= row.goal_hi;
        w.clear();
        w.script(many(99));
        w.put(8, 5, code);
        if (marker) w.at(14, 5, L_GROUND) = v;
        else w.put(14, 5, v);
        w.g->counter = 0;
        w.run(m);
        const bool moved = w.chit(9, 5) == code;
        ASSERT_EQ(moved, mover && goal)
            << mover_name(m) << " code " << code << (marker ? " marker " : " goal ") << v;
        ASSERT_EQ(w.chit(8, 5), moved ? 0 : code);
        ASSERT_EQ(w.at(14, 5, L_CLAIM), moved ? 1 : 0);
        ASSERT_EQ(w.g->counter, 1);
      }
    }
  }
}

// One mover (infantry1: 90 toward friendly 6) and one goal; where the mover
// ends after a pass, by edition. {-1,-1} = it does not move.
TEST(Movement, StepsAndBoundsAtTheEdges) {
  struct Case {
    const char* what;
    int mj, mr, gj, gr;
    int aj, ar;  // advanced edition
    int sj, sr;  // standard edition
  };
  const Case cases[] = {
      {"left from an odd column", 5, 4, 1, 4, 4, 4, 4, 4},
      {"left from an even column", 6, 4, 1, 2, 5, 4, 5, 4},
      {"no sideways step into the goal's column; down instead", 5, 4, 4, 7, 5, 5, 5, 5},
      {"column 0: down", 0, 4, 0, 8, 0, 5, 0, 5},
      {"column 0 never up", 0, 6, 0, 1, -1, -1, -1, -1},
      {"column 1 up", 1, 6, 1, 1, 1, 5, 1, 5},
      {"row 1 never up", 3, 1, 2, 0, -1, -1, -1, -1},
      {"row 10 up", 4, 10, 4, 2, 4, 9, 4, 9},
      {"row 9 never down", 4, 9, 5, 10, -1, -1, -1, -1},
      {"odd column row 8 down into row 9", 5, 8, 5, 10, 5, 9, -1, -1},
      {"even column row 8 down into row 9", 4, 8, 4, 10, 4, 9, 4, 9},
      {"row 0 down", 2, 0, 2, 5, 2, 1, 2, 1},
      {"right into row 10 of an odd column", 2, 10, 9, 10, 3, 10, -1, -1},
      {"left into row 10 of an odd column", 6, 10, 1, 10, 5, 10, -1, -1},
      {"left from row 10 of an odd column", 5, 10, 0, 10, 4, 10, 4, 10},
      {"right from row 10 of an odd column", 5, 10, 9, 10, 6, 10, 6, 10},
      {"column 15 takes no step right", 15, 3, 15, 4, -1, -1, -1, -1},
      {"right from column 12", 12, 3, 15, 3, 13, 3, 13, 3},
      {"right from column 13", 13, 3, 15, 3, 14, 3, 14, 3},
      {"right from column 0", 0, 3, 15, 3, 1, 3, 1, 3},
      {"up, odd mover, even goal: stops in the goal's row", 3, 5, 2, 4, 3, 4, 3, 4},
      {"up, even mover, odd goal a row up: no step", 2, 5, 3, 4, -1, -1, -1, -1},
      {"down, even mover, odd goal", 2, 3, 3, 6, 2, 4, 2, 4},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Win w(ed);
    for (const Case& c : cases) {
      w.clear();
      w.put(c.mj, c.mr, 90, 4);
      w.put(c.gj, c.gr, 6);
      w.g->counter = 0;
      w.run(Mover::infantry1);
      const int ej = ed == Edition::Advanced ? c.aj : c.sj;
      const int er = ed == Edition::Advanced ? c.ar : c.sr;
      const auto want = ej < 0 ? std::make_pair(c.mj, c.mr) : std::make_pair(ej, er);
      EXPECT_EQ(w.find(90), want) << c.what << (ed == Edition::Advanced ? " (advanced)" : " (standard)");
      EXPECT_EQ(w.at(c.gj, c.gr, L_CLAIM), ej < 0 ? 0 : 1) << c.what;
    }
  }
}

// Pass after pass (acted flags and claims cleared between), a chit closing
// on a goal in its own or the neighbouring column stops by column parity.
TEST(Movement, VerticalApproachStopsByParity) {
  struct Case {
    int mj, mr, gj, gr, stop;
  };
  const Case cases[] = {
      {4, 10, 4, 5, 6}, {5, 10, 4, 5, 5}, {4, 10, 5, 5, 6},  // up
      {4, 0, 4, 5, 4},  {4, 0, 5, 5, 5},  {5, 0, 4, 5, 4},   // down
  };
  for (const Case& c : cases) {
    Win w;
    w.clear();
    w.put(c.mj, c.mr, 90);
    w.put(c.gj, c.gr, 6);
    for (int pass = 0; pass < 15; ++pass) {
      w.run(Mover::infantry1);
      for (int j = 0; j < 16; ++j)
        for (int r = 0; r < 11; ++r) w.at(j, r, L_ACTED) = w.at(j, r, L_CLAIM) = 0;
    }
    EXPECT_EQ(w.find(90), std::make_pair(c.mj, c.stop)) << c.mj << "," << c.mr << " -> " << c.gj << "," << c.gr;
  }
}

// Ground 97..99 in the way stops every routine but the two skirmisher ones;
// fast ground 96 stops nobody.
TEST(Movement, ObstaclesRefusedExceptForSkirmishers) {
  Win w;
  for (Mover m : kAll) {
    for (int ground : {96, 97, 98, 99}) {
      w.clear();
      w.script(many(99));
      const int code = is_random(m) ? 95 : a_mover(m);  // rand: a skirmisher too
      w.put(8, 5, code);
      put_goal(w, m, 14, 5);
      w.at(9, 5, L_GROUND) = ground;
      w.run(m);
      const bool may = ground < 97 || m == Mover::skirmishers1 || m == Mover::qskirmishers1;
      EXPECT_EQ(w.chit(9, 5) == code, may) << mover_name(m) << " onto " << ground;
      EXPECT_EQ(w.at(9, 5, L_GROUND), ground);  // ground stays with the hex
    }
  }
}

// Standard edition: a chit in an odd column at row 8 with its goal below
// steps into row 9 only in qinfantry3 and qcav3; the advanced edition lets all.
TEST(Movement, StandardEditionDownwardRefusal) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Win w(ed);
    for (Mover m : kAll) {
      w.clear();
      w.script(many(99));
      w.put(5, 8, a_mover(m));
      put_goal(w, m, 5, 10);
      w.run(m);
      const bool may = ed == Edition::Advanced || m == Mover::qinfantry3 || m == Mover::qcav3;
      EXPECT_EQ(w.chit(5, 9) == a_mover(m), may)
          << mover_name(m) << (ed == Edition::Advanced ? " advanced" : " standard");
      // rand1, qrand1: one draw per sweep, none at row 8 going down in the standard edition
      const std::size_t draws = !is_random(m) ? 0 : ed == Edition::Advanced ? 4 : 3;
      EXPECT_EQ(w.rnd->log().size(), draws) << mover_name(m);
    }
  }
}

// A step carries code and strength, sets the acted flag and clears layers
// 5..9 on the new hex, empties layers 2, 4..9 and 15 on the old one, and
// leaves every other layer with its hex.
TEST(Movement, StepWritesExactlyTheChitLayers) {
  Win w;
  w.clear();
  for (int k = 3; k < LAYERS; ++k) w.at(4, 6, k) = 100 + k, w.at(5, 6, k) = 200 + k;
  w.at(4, 6, L_ACTED) = 0;
  w.at(5, 6, L_ACTED) = 7;  // the destination's acted flag is not tested
  w.at(5, 6, L_GROUND) = 96;
  w.put(4, 6, 90, 5);
  w.at(5, 6, L_CHIT) = 0;
  w.put(12, 6, 6);
  w.run(Mover::infantry1);
  ASSERT_EQ(w.chit(5, 6), 90);
  for (int k = 3; k < LAYERS; ++k) {
    int moved_to = 200 + k, left = 100 + k;
    if (k == L_GROUND) moved_to = 96;
    if (k == L_STR) moved_to = 5, left = 0;
    if (k == L_ACTED) moved_to = 1, left = 0;
    if (k >= L_CLAIM && k <= 9) moved_to = 0, left = 0;
    EXPECT_EQ(w.at(5, 6, k), moved_to) << "layer " << k;
    EXPECT_EQ(w.at(4, 6, k), left) << "layer " << k;
  }
  EXPECT_EQ(w.chit(4, 6), 0);
}

// Goal choice and claims: the last free goal in slot order is chased; a
// claimed, acted or hit goal is passed over; the first mover in slot order
// steps; each sweep claims its goal and the later sweeps chase another.
TEST(Movement, GoalClaimsSetAndHonoured) {
  Win w;
  // Column 3 (slot 9) wins over column 14 (slot 7); in one column the lower.
  w.clear();
  w.put(14, 4, 6);
  w.put(3, 2, 7);
  w.put(3, 9, 8);
  w.put(8, 9, 90);
  w.run(Mover::infantry1);
  EXPECT_EQ(w.chit(7, 9), 90);
  EXPECT_EQ(w.at(3, 9, L_CLAIM), 1);
  EXPECT_EQ(w.at(3, 2, L_CLAIM), 0);
  EXPECT_EQ(w.at(14, 4, L_CLAIM), 0);

  // A goal with claim 1, acted 1 or acted 2 is no goal; the one before it is.
  for (auto [layer, v] : {std::pair{L_CLAIM, 1}, {L_ACTED, 1}, {L_ACTED, 2}}) {
    w.clear();
    w.put(3, 5, 6);
    w.put(14, 5, 6);
    w.at(3, 5, layer) = v;
    w.put(9, 5, 90);
    w.g->counter = 0;
    w.run(Mover::infantry1);
    EXPECT_EQ(w.chit(10, 5), 90) << layer << "=" << v;
    EXPECT_EQ(w.at(14, 5, L_CLAIM), 1);
  }
  // A mover with acted 1 or 2 stays.
  for (int v : {1, 2}) {
    w.clear();
    w.put(14, 5, 6);
    w.put(9, 5, 90);
    w.at(9, 5, L_ACTED) = v;
    w.run(Mover::infantry1);
    EXPECT_EQ(w.chit(9, 5), 90);
    EXPECT_EQ(w.at(14, 5, L_CLAIM), 0);
  }
  // Two movers for one goal far right: column 2 (slot 1) goes before column 1.
  w.clear();
  w.put(15, 3, 6);
  w.put(1, 7, 90);
  w.put(2, 4, 91);
  w.g->counter = 0;
  w.run(Mover::infantry1);
  EXPECT_EQ(w.chit(3, 4), 91);
  EXPECT_EQ(w.chit(1, 7), 90);

  // Two goals: RIGHT claims the last, UP chases the other, DOWN finds none;
  // the next pass (acted flags cleared) finds both claimed and moves nothing.
  w.clear();
  w.put(14, 2, 6);
  w.put(14, 8, 6);
  w.put(4, 2, 91);
  w.put(4, 8, 90);
  w.run(Mover::infantry1);
  EXPECT_EQ(w.chit(5, 2), 91);
  EXPECT_EQ(w.chit(4, 7), 90);
  EXPECT_EQ(w.at(14, 8, L_CLAIM), 1);
  EXPECT_EQ(w.at(14, 2, L_CLAIM), 1);
  w.at(5, 2, L_ACTED) = w.at(4, 7, L_ACTED) = 0;
  w.run(Mover::infantry1);
  EXPECT_EQ(w.chit(5, 2), 91);
  EXPECT_EQ(w.chit(4, 7), 90);

  // A claim left by one routine keeps the hex from every other: art1 claims
  // the friendly artillery, hunt1 then chases the other friendly chit.
  w.clear();
  w.put(10, 5, 36);
  w.put(3, 5, 1);
  w.put(6, 5, 60);
  w.put(8, 6, 55);
  w.run(Mover::art1);
  EXPECT_EQ(w.chit(7, 5), 60);
  w.run(Mover::hunt1);
  EXPECT_EQ(w.chit(7, 6), 55);
  EXPECT_EQ(w.at(3, 5, L_CLAIM), 1);

  // Markers: the chit on the hex is not looked at, and a chit on the goal
  // hex itself stays while another heads for it.
  w.clear();
  w.at(9, 4, L_GROUND) = 1;
  w.put(9, 4, 95);
  w.put(5, 4, 96);
  w.g->counter = 0;
  w.run(Mover::qskirmishers1);
  EXPECT_EQ(w.chit(9, 4), 95);
  EXPECT_EQ(w.chit(6, 4), 96);
  EXPECT_EQ(w.at(9, 4, L_CLAIM), 1);
}

// Every 21st pass of any routine clears the claims of the loaded window,
// those of that very pass included, and only there.
TEST(Movement, ClaimsLapseOnThe21stPass) {
  Win w;
  w.clear();
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) w.at(j, r, L_CLAIM) = 1;
  w.g->store[16][3][L_CLAIM] = 1;
  w.g->store[2][11][L_CLAIM] = 1;
  w.at(3, 3, L_CLAIM) = 0;
  w.put(3, 3, 6);
  w.put(8, 3, 90);
  w.g->counter = 19;
  w.run(Mover::qcav2);  // any routine counts
  EXPECT_EQ(w.g->counter, 20);
  EXPECT_EQ(w.at(0, 0, L_CLAIM), 1);
  w.run(Mover::infantry1);  // claims (3,3) on its way, then the reset
  EXPECT_EQ(w.chit(7, 3), 90);
  EXPECT_EQ(w.g->counter, 0);
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) ASSERT_EQ(w.at(j, r, L_CLAIM), 0) << j << "," << r;
  EXPECT_EQ(w.g->store[16][3][L_CLAIM], 1);  // outside the window's cells
  EXPECT_EQ(w.g->store[2][11][L_CLAIM], 1);
  for (int i = 0; i < 20; ++i) w.run(Mover::qhunt1);
  EXPECT_EQ(w.g->counter, 20);
}

// The random movers draw once from 55..99 for each visited hex holding a
// code above 54, in every sweep whose bounds admit the hex, before any
// other test; a goal or not makes no difference.
TEST(Movement, RandomMoversDrawPerVisitedChit) {
  for (Mover m : {Mover::rand1, Mover::qrand1}) {
    for (Edition ed : {Edition::Advanced, Edition::Standard}) {
      const bool adv = ed == Edition::Advanced;
      Win w(ed);
      // A window full of code 99: nothing can move, every admitted hex draws.
      w.clear();
      for (int j = 0; j < 16; ++j)
        for (int r = 0; r < 11; ++r) w.put(j, r, 99);
      w.run(m);
      EXPECT_EQ(w.rnd->log().size(), adv ? 176u + 176 + 160 + 144 : 169u + 168 + 160 + 136);
      for (const auto& d : w.rnd->log()) ASSERT_TRUE(d.a == 55 && d.b == 99);
      EXPECT_EQ(w.g->counter, 1);

      // Artillery 50..54, friendly chits and empty hexes never draw.
      w.clear();
      w.script({});
      for (int j = 0; j < 16; ++j)
        for (int r = 0; r < 11; ++r) w.put(j, r, (j * 11 + r) % 55);
      w.at(4, 4, L_GROUND) = 10;
      w.run(m);
      EXPECT_EQ(w.rnd->log().size(), 0u);

      // One chit, no goal: draws per hex, by edition.
      struct Cell {
        int j, r, adv, std;
      };
      const Cell cells[] = {{0, 0, 3, 3},  {3, 0, 3, 3},  {3, 9, 3, 3},  {4, 8, 4, 4},
                            {5, 8, 4, 3},  {4, 10, 3, 1}, {0, 10, 3, 2}, {5, 10, 3, 3},
                            {15, 10, 3, 3}, {14, 10, 3, 1}, {6, 5, 4, 4}};
      for (int code : {55, 99}) {
        for (const Cell& c : cells) {
          w.clear();
          w.script({});
          w.put(c.j, c.r, code);
          w.run(m);
          EXPECT_EQ(w.rnd->log().size(), std::size_t(adv ? c.adv : c.std))
              << mover_name(m) << " " << c.j << "," << c.r << (adv ? " advanced" : " standard");
          EXPECT_EQ(w.chit(c.j, c.r), code);
        }
      }
    }
  }
}

// The draw decides: a chit moves only when its code is below the drawn
// value; a chit that stepped into a hex the scan has yet to visit draws again.
TEST(Movement, RandomMoversDrawDecidesAndStepsRedraw) {
  for (Mover m : {Mover::rand1, Mover::qrand1}) {
    Win w;
    // Goal far right. LEFT: two draws, no goal that way. RIGHT: 70 draws 70
    // and stays; 80 draws 81 and steps from column 3 into column 4 (slot 2,
    // already passed). UP and DOWN: the goal is claimed, two draws each.
    w.clear();
    w.script({55, 55, 70, 81, 99, 99, 99, 99});
    w.put(2, 5, 70);
    w.put(3, 5, 80);
    put_goal(w, m, 15, 5);
    w.run(m);
    EXPECT_EQ(w.chit(2, 5), 70) << mover_name(m);
    EXPECT_EQ(w.chit(4, 5), 80) << mover_name(m);
    EXPECT_EQ(w.rnd->left(), 0u);
    EXPECT_EQ(w.rnd->log().size(), 8u);

    // DOWN from row 3 to row 4: drawn for again at row 4 (the fifth draw).
    w.clear();
    w.script({99, 99, 99, 99, 99});
    w.put(2, 3, 60);
    put_goal(w, m, 2, 9);
    w.run(m);
    EXPECT_EQ(w.chit(2, 4), 60);
    EXPECT_EQ(w.rnd->log().size(), 5u);

    // LEFT from column 6 (slot 3) to column 5 (slot 10): drawn again there.
    w.clear();
    w.script({99, 99, 99, 99, 99});
    w.put(6, 2, 60);
    put_goal(w, m, 0, 2);
    w.run(m);
    EXPECT_EQ(w.chit(5, 2), 60);
    EXPECT_EQ(w.rnd->log().size(), 5u);
  }
}

// With goals and movers to spare a pass moves exactly four chits, one hex
// each, and loses or duplicates none.
TEST(Movement, AtMostFourStepsPerPass) {
  Win w;
  w.clear();
  // Goals, last in slot order first: left of the movers, right, above, below.
  w.put(1, 5, 41);
  w.put(14, 5, 6);
  w.put(14, 0, 21);
  w.put(0, 10, 36);
  for (auto [j, r] : {std::pair{2, 2}, {4, 8}, {6, 4}, {8, 6}, {10, 2}, {12, 8}}) w.put(j, r, 57);
  int before[16][11];
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) before[j][r] = w.chit(j, r);
  w.run(Mover::hunt1);
  int moved = 0, chits = 0;
  for (int j = 0; j < 16; ++j)
    for (int r = 0; r < 11; ++r) {
      chits += w.chit(j, r) != 0;
      if (w.at(j, r, L_ACTED) == 1) {
        ++moved;
        EXPECT_EQ(before[j][r], 0);
      }
    }
  EXPECT_EQ(moved, 4);
  EXPECT_EQ(chits, 10);
  for (auto [j, r] : {std::pair{3, 8}, {3, 2}, {6, 3}, {8, 7}}) EXPECT_EQ(w.chit(j, r), 57) << j << "," << r;
  for (auto [j, r] : {std::pair{1, 5}, {14, 5}, {14, 0}, {0, 10}}) EXPECT_EQ(w.at(j, r, L_CLAIM), 1);
}

// Only friendly chits 1..49 are goals: an enemy chit of any code 50..99, and
// an empty hex, are no goal for any routine, so a lone mover stays put.
TEST(MovementGoalsAndEdges, EnemyChitsAndEmptyHexesAreNoGoal) {
  Win w;
  for (Mover m : kAll) {
    if (who(m).marker) continue;
    for (int code = 50; code <= 99; ++code) {
      w.clear();
      w.script(many(99));
      w.put(8, 5, a_mover(m));
      w.put(14, 5, code);
      w.g->counter = 0;
      w.run(m);
      ASSERT_EQ(w.chit(8, 5), a_mover(m)) << mover_name(m) << " toward " << code;
      ASSERT_EQ(w.at(14, 5, L_CLAIM), 0) << mover_name(m) << " toward " << code;
    }
  }
}

// Row 10 of the odd columns: in the standard edition no routine steps
// sideways into it, the two without the downward refusal included; the
// advanced edition lets every routine. Mover at column 2 (or 6) row 10, goal
// further along row 10; the step would land in column 3 (or 5).
TEST(MovementGoalsAndEdges, StandardEditionKeepsEveryRoutineOutOfTheHiddenRow) {
  struct Case {
    int mj, gj, to;
  };
  const Case cases[] = {{2, 9, 3}, {6, 1, 5}};
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Win w(ed);
    for (Mover m : kAll)
      for (const Case& c : cases) {
        w.clear();
        w.script(many(99));
        w.put(c.mj, 10, a_mover(m));
        put_goal(w, m, c.gj, 10);
        w.g->counter = 0;
        w.run(m);
        const bool may = ed == Edition::Advanced;
        EXPECT_EQ(w.chit(c.to, 10) == a_mover(m), may)
            << mover_name(m) << " from column " << c.mj << (may ? " advanced" : " standard");
        EXPECT_EQ(w.chit(c.mj, 10) == a_mover(m), !may) << mover_name(m);
      }
  }
}

// A goal in the window's very first hex (column 0, row 0) is chased and
// claimed like any other, by the fixed and the random routines.
TEST(MovementGoalsAndEdges, GoalInTheFirstHexIsChased) {
  Win w;
  for (Mover m : kAll) {
    w.clear();
    w.script(many(99));
    w.g->counter = 0;
    w.put(4, 0, a_mover(m));
    put_goal(w, m, 0, 0);
    w.run(m);
    EXPECT_EQ(w.chit(3, 0), a_mover(m)) << mover_name(m);
    EXPECT_EQ(w.chit(4, 0), 0) << mover_name(m);
    EXPECT_EQ(w.at(0, 0, L_CLAIM), 1) << mover_name(m);
  }
}

// Upward steps into row 1 and out of window column 2 are allowed; the
// refusals are only for row 0 and column 0. Where the mover ends, by edition
// alike (infantry1: 90 toward friendly 6).
TEST(MovementGoalsAndEdges, UpwardStepsNextToTheRefusedEdges) {
  struct Case {
    int mj, mr, gj, gr, ej, er;
  };
  const Case cases[] = {
      {4, 2, 4, 0, 4, 1},  // even column into row 1
      {3, 2, 3, 0, 3, 1},  // odd column into row 1
      {2, 5, 2, 1, 2, 4},  // window column 2
      {1, 5, 1, 1, 1, 4},  // window column 1
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    Win w(ed);
    for (const Case& c : cases) {
      w.clear();
      w.put(c.mj, c.mr, 90);
      w.put(c.gj, c.gr, 6);
      w.run(Mover::infantry1);
      EXPECT_EQ(w.find(90), std::make_pair(c.ej, c.er)) << c.mj << "," << c.mr;
      EXPECT_EQ(w.at(c.gj, c.gr, L_CLAIM), 1) << c.mj << "," << c.mr;
    }
  }
}

// A chit in the hex ahead, friendly or enemy artillery (which no routine
// moves), stops the step: both chits keep their hexes and the goal stays
// unclaimed. A random mover that has already
// acted draws but stays.
TEST(MovementGoalsAndEdges, OccupiedHexesAndActedRandomMoversStay) {
  Win w;
  for (Mover m : kAll) {
    for (int blocker : {1, 49, 50, 54}) {
      w.clear();
      w.g->counter = 0;
      w.script(many(99));
      w.put(8, 5, a_mover(m), 4);
      w.put(9, 5, blocker, 2);
      put_goal(w, m, 14, 5);
      w.run(m);
      ASSERT_EQ(w.chit(8, 5), a_mover(m)) << mover_name(m) << " blocked by " << blocker;
      ASSERT_EQ(w.at(8, 5, L_STR), 4);
      ASSERT_EQ(w.chit(9, 5), blocker) << mover_name(m);
      ASSERT_EQ(w.at(9, 5, L_STR), 2);
      ASSERT_EQ(w.at(14, 5, L_CLAIM), 0) << mover_name(m) << " blocked by " << blocker;
    }
  }
  for (Mover m : {Mover::rand1, Mover::qrand1})
    for (int acted : {1, 2}) {
      w.clear();
      w.g->counter = 0;
      w.script(many(99));
      w.put(8, 5, 60);
      w.at(8, 5, L_ACTED) = acted;
      put_goal(w, m, 14, 5);
      w.run(m);
      EXPECT_EQ(w.chit(8, 5), 60) << mover_name(m);
      EXPECT_EQ(w.at(8, 5, L_ACTED), acted);
      EXPECT_EQ(w.at(14, 5, L_CLAIM), 0);
      EXPECT_EQ(w.rnd->log().size(), 4u) << mover_name(m);
    }
}
