// Ranged fire: the player's shot (fireit), the computer's volley (fireit2)
// and the code-changing resolutions nothing in play calls.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/combat.h"
#include "computer/computer.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/support/random_sources.h"
#include "tests/support/window_fixture.h"

using namespace sk;
using namespace support;
using support::NeverSaved;

namespace {

using Window = BareWindow::Window;

constexpr std::int32_t kMax = INT_MAX, kMin = INT_MIN;

// A volley that goes on (number 1) and saves no hex (save numbers 20).
std::vector<int> volley_on() {
  std::vector<int> v(177, 20);
  v[0] = 1;
  return v;
}

constexpr int kCells = 176;
int index_of(int s, int r) { return s * VIEWROWS + r; }

// A volley number and 176 save numbers, all `fill` but the listed ones.
std::vector<int> volley_script(int volley, int fill, std::vector<std::pair<int, int>> at = {}) {
  std::vector<int> v = {volley};
  v.resize(1 + kCells, fill);
  for (auto [cell, save] : at) v[1 + cell] = save;
  return v;
}

void expect_volley_bounds(const BareWindow& f) {
  const auto& log = f.scripted->log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].a, 1);
  EXPECT_EQ(log[0].b, 30);
  for (std::size_t i = 1; i < log.size(); ++i) {
    EXPECT_EQ(log[i].a, 1);
    EXPECT_EQ(log[i].b, 20);
  }
}

struct FireCase {
  const char* what;
  int deq2, volley, save, trench;
  int code, str, target, acted;
  std::size_t draws;
  bool hit;
};

// Runs every case on each of the given hexes: sets the hex and the fire
// variables up, scripts the volley, resolves, checks what both resolutions
// share, then hands a hit to `on_hit`; a miss must leave the window alone.
template <class OnHit>
void run_fire_cases(const std::vector<FireCase>& cases, std::initializer_list<std::pair<int, int>> hexes,
                    void (*resolve)(GameState&), int tggyyt_on_hit, OnHit on_hit) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [s, r] : hexes) {
      BareWindow f;
      f.put(s, r, c.code, c.str);
      i32* h = f.hex(s, r);
      h[L_TARGET] = c.target;
      h[L_TRENCH] = c.trench;
      h[L_ACTED] = c.acted;
      f.g->deq2 = c.deq2;
      f.g->fir = 3;
      f.g->tggyyt = 1;
      std::vector<int> sc = c.draws == 177 ? volley_script(c.volley, 20, {{index_of(s, r), c.save}})
                                           : std::vector<int>(c.draws, c.volley);
      f.script(sc);
      const Window before = f.snap();
      resolve(*f.g);
      EXPECT_EQ(f.draws(), c.draws);
      EXPECT_TRUE(f.script_used_up());
      if (c.draws) expect_volley_bounds(f);
      EXPECT_EQ(f.g->fir, 0);
      EXPECT_EQ(f.g->tggyyt, c.hit ? tggyyt_on_hit : 1);
      if (c.hit) {
        on_hit(c, f, h, before);
      } else {
        EXPECT_TRUE(diff(before, f.snap()).empty());
      }
    }
  }
}

}  // namespace

TEST(PlayerVolley, PlayersShot) {
  const std::vector<FireCase> cases = {
      {"fire off", 1, 0, 0, 0, 80, 4, 1, 0, 0, false},
      {"volley 20 misses", 2, 20, 0, 0, 80, 4, 1, 0, 1, false},
      {"volley 30 misses", 2, 30, 0, 0, 80, 4, 1, 0, 1, false},
      {"volley 19 hits", 2, 19, 20, 0, 80, 4, 1, 0, 177, true},
      {"no trench: any save number", 2, 1, 1, 0, 80, 4, 1, 0, 177, true},
      {"trench saves on 15", 2, 1, 15, 1, 80, 4, 1, 0, 177, false},
      {"trench hit on 16", 2, 1, 16, 1, 80, 4, 1, 0, 177, true},
      {"any trench value saves", 2, 1, 1, 3, 80, 4, 1, 0, 177, false},
      {"a computer's mark is not the player's", 2, 1, 20, 0, 80, 4, 85, 0, 177, false},
      {"acted flag 2 is hit like any", 2, 1, 20, 0, 80, 4, 1, 2, 177, true},
      {"other switch values go on", 7, 1, 20, 0, 80, 4, 1, 0, 177, true},
  };
  run_fire_cases(cases, {{3, 4}, {15, 10}}, fireit, 2,
                 [](const FireCase& c, BareWindow& f, const i32* h, const Window& before) {
                   EXPECT_EQ(h[L_STR], c.str - 1);
                   EXPECT_EQ(h[L_TARGET], 1);
                   EXPECT_EQ(f.g->tgxt2, h[L_X]);
                   EXPECT_EQ(f.g->tgyt2, h[L_Y]);
                   EXPECT_EQ(diff(before, f.snap()).size(), 1u);
                 });
}

// A kill by the player's shot leaves crossbones, the trench flag and the
// hex's ground and place, and the tag takes the hex: a chit in the open and
// an entrenched one whose save number fails. Every layer starts nonzero.
TEST(PlayerVolley, KillLeavesCrossbonesAndTheHex) {
  const struct {
    int slot, row, code, trench, volley, save;
    int tag_x, tag_y;  // the hit tag's place: the hex's screen place
  } cases[] = {
      {12, 3, 99, 0, 5, 20, 94 + 120 * 4, 54 + 62 * 3},
      {9, 3, 72, 1, 19, 16, 34 + 60 * 3, 23 + 62 * 3 + 31},  // the volley goes on; no save holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " trench " << c.trench);
    BareWindow f;
    i32* h = f.hex(c.slot, c.row);
    fill_layers(h);
    h[L_CHIT] = c.code, h[L_STR] = 1, h[L_TARGET] = 1, h[L_TRENCH] = c.trench;
    f.script(volley_script(c.volley, c.save));
    fireit(*f.g);
    EXPECT_TRUE(f.script_used_up());
    EXPECT_EQ(h[L_MARK], 2);
    EXPECT_EQ(h[L_TRENCH], c.trench);
    expect_cleared_exactly(h, kFireKillLayers, {L_MARK, L_TRENCH});
    EXPECT_EQ(f.g->tggyyt, 2);
    EXPECT_EQ(f.g->tgxt2, c.tag_x);
    EXPECT_EQ(f.g->tgyt2, c.tag_y);
  }
}

TEST(PlayerVolley, OnlyEnemyChitsLoseStrengthAndTheTagTakesTheLastHex) {
  BareWindow f;
  f.put(1, 1, 60, 3);
  f.hex(1, 1)[L_TARGET] = 1;
  f.put(9, 2, 20, 3);  // a friendly chit: tagged but not weakened
  f.hex(9, 2)[L_TARGET] = 1;
  f.script(volley_script(1, 20));
  fireit(*f.g);
  EXPECT_EQ(f.hex(1, 1)[L_STR], 2);
  EXPECT_EQ(f.hex(9, 2)[L_STR], 3);
  EXPECT_EQ(f.g->tgxt2, f.hex(9, 2)[L_X]);
  EXPECT_EQ(f.g->tgyt2, f.hex(9, 2)[L_Y]);
}

// The player's shot on a marked hex that holds no enemy chit: it takes no
// strength, still sets the hit tag, and removes the hex's contents only when
// the strength it already has is below 1.
TEST(PlayerVolley, PlayersShotOnAHexWithoutAnEnemyChit) {
  const struct {
    i32 code, str;
    bool removed;
  } cases[] = {
      {20, 1, false}, {20, 2, false}, {20, 0, true}, {49, -1, true}, {1, 1, false},
      {0, 1, false},  {0, 0, true},   {0, -2, true}, {100, 1, false}, {100, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " strength " + std::to_string(c.str));
    BareWindow f;
    i32* h = f.hex(7, 5);
    fill_layers(h);
    h[L_CHIT] = c.code, h[L_STR] = c.str, h[L_TARGET] = 1, h[L_TRENCH] = 0;
    f.g->tggyyt = 1;
    std::vector<int> draws(177, 20);
    draws[0] = 1;  // the volley goes on; no hex is entrenched
    f.script(draws);
    fireit(*f.g);
    EXPECT_EQ(f.draws(), 177u);
    EXPECT_EQ(f.g->tggyyt, 2);
    EXPECT_EQ(f.g->tgxt2, 874);  // slot 7: 34 + 120 * 7
    EXPECT_EQ(f.g->tgyt2, 333);  // row 5: 23 + 62 * 5
    if (c.removed) {
      EXPECT_EQ(h[L_MARK], 2);
      expect_cleared_exactly(h, kFireKillLayers, {L_MARK, L_TRENCH});
    } else {
      EXPECT_EQ(h[L_CHIT], c.code);
      EXPECT_EQ(h[L_STR], c.str);
      expect_cleared_exactly(h, LayerSet{0}, {L_CHIT, L_STR, L_TARGET, L_TRENCH});
      EXPECT_EQ(h[L_TARGET], 1);
    }
  }
}

TEST(ComputerVolley, ComputersVolley) {
  const std::vector<FireCase> cases = {
      {"fire off", 1, 0, 0, 0, 10, 3, 80, 0, 0, false},
      {"volley 13 misses", 2, 13, 0, 0, 10, 3, 80, 0, 1, false},
      {"volley 30 misses", 2, 30, 0, 0, 10, 3, 80, 0, 1, false},
      {"volley 12 hits", 2, 12, 20, 0, 10, 3, 80, 0, 177, true},
      {"no trench: any save number", 2, 1, 1, 0, 10, 3, 80, 0, 177, true},
      {"trench saves on 15", 2, 1, 15, 1, 10, 3, 80, 0, 177, false},
      {"trench hit on 16", 2, 1, 16, 1, 10, 3, 80, 0, 177, true},
      {"any trench value saves", 2, 1, 3, 7, 10, 3, 80, 0, 177, false},
      {"any mark above 0 counts", 2, 1, 20, 0, 10, 3, 1, 0, 177, true},
      {"no mark, no hit", 2, 1, 20, 0, 10, 3, 0, 0, 177, false},
      {"negative mark, no hit", 2, 1, 20, 0, 10, 3, -4, 0, 177, false},
      {"acted 1 is hit", 2, 1, 20, 0, 10, 3, 80, 1, 177, true},
      {"acted 2 is passed over", 2, 1, 20, 0, 10, 3, 80, 2, 177, false},
      {"an enemy chit is hit too", 2, 1, 20, 0, 70, 3, 80, 0, 177, true},
  };
  run_fire_cases(cases, {{0, 0}, {8, 10}}, fireit2, 1,
                 [](const FireCase& c, BareWindow& f, const i32* h, const Window& before) {
                   EXPECT_EQ(h[L_STR], c.str - 1);
                   EXPECT_EQ(h[L_ACTED], 2);
                   EXPECT_EQ(h[L_TARGET], c.target);
                   EXPECT_EQ(diff(before, f.snap()).size(), c.acted == 2 ? 1u : 2u);
                 });
}

TEST(ComputerVolley, OneVolleyHitsEveryPendingTargetOnce) {
  BareWindow f;
  f.put(2, 2, 10, 3);
  f.hex(2, 2)[L_TARGET] = 85;
  f.put(13, 9, 25, 2);
  f.hex(13, 9)[L_TARGET] = 95;
  f.script(volley_script(1, 20));
  fireit2(*f.g);
  EXPECT_EQ(f.hex(2, 2)[L_STR], 2);
  EXPECT_EQ(f.hex(13, 9)[L_STR], 1);
  // A second volley passes over the hit chits.
  f.script(volley_script(1, 20));
  fireit2(*f.g);
  EXPECT_EQ(f.draws(), 177u);
  EXPECT_EQ(f.hex(2, 2)[L_STR], 2);
  EXPECT_EQ(f.hex(13, 9)[L_STR], 1);
}

// A kill by the computer's volley leaves crossbones and the trench flag,
// and clears every other mark: a marked chit of strength 1 in the open, a
// marked hex whose chit died in melee (stone mark 3, strength 0), and an
// entrenched friendly or enemy chit whose save number fails. Every layer
// starts nonzero.
TEST(ComputerVolley, KillsAndEmptyMarkedHexes) {
  const struct {
    int slot, row, code, str, mark, target, trench, save;
  } cases[] = {
      {6, 9, 10, 1, 0, 80, 0, 20},
      {6, 9, 0, 0, 3, 80, 0, 20},
      {2, 7, 12, 1, 100 + L_MARK, 60, 1, 16},
      {2, 7, 88, 1, 100 + L_MARK, 60, 1, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " trench " << c.trench);
    BareWindow f;
    i32* h = f.hex(c.slot, c.row);
    fill_layers(h);
    h[L_CHIT] = c.code, h[L_STR] = c.str, h[L_TARGET] = c.target, h[L_ACTED] = 0, h[L_TRENCH] = c.trench;
    h[L_MARK] = c.mark;
    f.script(volley_script(12, c.save));
    fireit2(*f.g);
    EXPECT_TRUE(f.script_used_up());
    EXPECT_EQ(h[L_MARK], 2);
    EXPECT_EQ(h[L_TRENCH], c.trench);
    expect_cleared_exactly(h, kFireKillLayers, {L_MARK, L_TRENCH});
  }
}

// A marked hex the computer's fire reaches that holds no chit (as a loaded
// map may have it) is killed only at a strength below 1: the kill marks it
// with crossbones and clears its hit flag with the rest; a hex that stands
// keeps the flag.
TEST(ComputerVolley, ComputerFireOnAHexWithoutAChitKillsBelowStrengthOne) {
  const struct {
    i32 code, str, mark, acted;
  } cases[] = {{0, 1, 0, 2}, {0, 0, 2, 0}, {0, -3, 2, 0}, {100, 1, 0, 2}, {100, 0, 2, 0}};
  for (const auto& c : cases) {
    plat::NullPlatform p;
    p.set_random(std::make_unique<NeverSaved>());
    auto g = make_state(Edition::Advanced, &p);
    g->deq2 = 2;
    i32* h = g->store[3][4];
    h[L_CHIT] = c.code, h[L_STR] = c.str, h[L_TARGET] = 7;
    fireit2(*g);
    EXPECT_EQ(h[L_MARK], c.mark) << "code " << c.code << " strength " << c.str;
    EXPECT_EQ(h[L_ACTED], c.acted);
  }
}

// A hit on a chit of strength 0 or below kills it whatever the number, in
// every resolution: the artillery barrage, both blows of the melee, the
// player's shot and the computer's volley.
TEST(LoadedStrength, AHitOnZeroOrBelowAlwaysKills) {
  const struct {
    std::int32_t str, after;  // after: the survivor's strength, or 0 for a kill
    bool dies;
  } strengths[] = {{kMin, 0, true}, {-1, 0, true}, {0, 0, true},
                   {1, 0, true},    {2, 1, false}, {kMax, kMax - 1, false}};
  struct Resolution {
    const char* name;
    int code;          // the chit hit
    int slot, row;     // where it stands
    int mark;          // battle mark of a kill
    void (*run)(BareWindow&);
  };
  const Resolution resolutions[] = {
      {"barrage", 38, 4, 4, 1,
       [](BareWindow& f) {
         f.g->cbt = 1;
         f.script({1, 1});  // scan order 1, hit
         battleit(*f.g);
       }},
      {"friendly blow", 80, 13, 5, 2,
       [](BareWindow& f) {
         f.put(5, 5, 10, 5);
         f.script({7});  // only the friendly chit strikes
         battleline(*f.g);
       }},
      {"enemy blow", 10, 5, 5, 3,
       [](BareWindow& f) {
         f.put(13, 5, 80, 5);
         f.script({2});  // only the enemy chit strikes
         battleline(*f.g);
       }},
      {"player's shot", 80, 7, 3, 2,
       [](BareWindow& f) {
         f.hex(7, 3)[L_TARGET] = 1;
         f.script(volley_on());
         fireit(*f.g);
       }},
      {"computer's volley", 10, 7, 3, 2,
       [](BareWindow& f) {
         f.hex(7, 3)[L_TARGET] = 50;
         f.script(volley_on());
         fireit2(*f.g);
       }},
  };
  for (const Resolution& res : resolutions)
    for (const auto& c : strengths) {
      SCOPED_TRACE(std::string(res.name) + ", strength " + std::to_string(c.str));
      BareWindow f;
      f.put(res.slot, res.row, res.code, c.str);
      res.run(f);
      EXPECT_TRUE(f.script_used_up());
      const i32* h = f.hex(res.slot, res.row);
      EXPECT_EQ(h[L_CHIT], c.dies ? 0 : res.code);
      EXPECT_EQ(h[L_STR], c.after);
      if (c.dies) {
        EXPECT_EQ(h[L_MARK], res.mark);
      }
    }
}

// The code-changing resolutions nothing in play calls.

TEST(FireStepDown, StepsAlongTheRanges) {
  const std::vector<std::pair<int, int>> steps = {
      {80, 81}, {94, 95}, {98, 99}, {69, 70}, {84, 85}, {65, 66}, {78, 79}, {61, 62}, {63, 64},
      {55, 56}, {58, 59}, {50, 51}, {53, 54}, {20, 19}, {6, 5},   {2, 1},   {26, 25}, {22, 21},
      {35, 34}, {37, 36}, {40, 39}, {42, 41}, {49, 48}, {0, 0},   {1, 1},   {21, 21}, {36, 36},
      {41, 41}, {54, 54}, {59, 59}, {60, 60}, {64, 64}, {79, 79}, {99, 99},
  };
  for (auto fn : {&fireitz, &fireit2z}) {
    BareWindow f;
    // One chit per hex in scan order; a trench hex saved, a mark of 2 passed.
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const int s = int(i) / VIEWROWS, r = int(i) % VIEWROWS;
      f.put(s, r, steps[i].first, 15);
      f.hex(s, r)[L_TARGET] = 1;
    }
    f.put(10, 0, 80, 7);
    f.hex(10, 0)[L_TARGET] = 1;
    f.hex(10, 0)[L_TRENCH] = 1;
    f.put(10, 1, 80, 7);
    f.hex(10, 1)[L_TARGET] = 2;
    f.put(15, 10, 90, 7);  // hidden hex, entrenched, save 16
    f.hex(15, 10)[L_TARGET] = 1;
    f.hex(15, 10)[L_TRENCH] = 1;
    f.g->fir = 4;
    f.script(volley_script(12, 15, {{index_of(15, 10), 16}}));
    fn(*f.g);
    EXPECT_EQ(f.draws(), 177u);
    EXPECT_EQ(f.g->fir, 0);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const i32* h = f.hex(int(i) / VIEWROWS, int(i) % VIEWROWS);
      EXPECT_EQ(h[L_CHIT], steps[i].second) << steps[i].first;
      EXPECT_EQ(h[L_STR], 15);
      EXPECT_EQ(h[L_TARGET], 1);
      EXPECT_EQ(h[L_MARK], 0);
      EXPECT_EQ(h[L_ACTED], 0);
    }
    EXPECT_EQ(f.hex(10, 0)[L_CHIT], 80);
    EXPECT_EQ(f.hex(10, 1)[L_CHIT], 80);
    EXPECT_EQ(f.hex(15, 10)[L_CHIT], 91);
  }
}

TEST(FireStepDown, SwitchAndVolley) {
  for (auto fn : {&fireitz, &fireit2z, &fireitb, &fireit2b}) {
    for (auto [deq2, volley, n] : {std::tuple{1, 0, 0}, std::tuple{2, 13, 1}, std::tuple{2, 30, 1}}) {
      BareWindow f;
      f.put(4, 4, 80, 5);
      f.hex(4, 4)[L_TARGET] = 1;
      f.put(5, 5, 50, 5);
      f.g->deq2 = deq2;
      f.g->fir = 2;
      f.script(std::vector<int>(n, volley));
      const Window before = f.snap();
      fn(*f.g);
      EXPECT_EQ(f.draws(), std::size_t(n));
      EXPECT_EQ(f.g->fir, 0);
      EXPECT_TRUE(diff(before, f.snap()).empty());
    }
  }
}

namespace {

enum class Removed { No, Friendly, Enemy };
struct ClassCase {
  int code;
  bool hit;
  int code_after;
  Removed removed;
};

void run_class_cases(void (*fn)(GameState&), const std::vector<ClassCase>& cases) {
  BareWindow f;
  std::vector<int> saves;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int s = int(i) / VIEWROWS, r = int(i) % VIEWROWS;
    i32* h = f.hex(s, r);
    fill_layers(h);
    h[L_CHIT] = cases[i].code;
    h[L_TARGET] = 1;
    h[L_TRENCH] = 1;  // every hex entrenched: its save number decides
  }
  std::vector<std::pair<int, int>> at;
  for (std::size_t i = 0; i < cases.size(); ++i) at.push_back({int(i), cases[i].hit ? 16 : 15});
  f.script(volley_script(1, 1, at));
  fn(*f.g);
  EXPECT_EQ(f.draws(), 177u);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ClassCase& c = cases[i];
    SCOPED_TRACE("code " + std::to_string(c.code) + (c.hit ? " hit" : " not hit"));
    const i32* h = f.hex(int(i) / VIEWROWS, int(i) % VIEWROWS);
    switch (c.removed) {
      case Removed::No:
        EXPECT_EQ(h[L_CHIT], c.code_after);
        expect_cleared_exactly(h, LayerSet{0}, {L_CHIT, L_TARGET, L_TRENCH});
        break;
      case Removed::Friendly:
        expect_cleared_exactly(h, kFireKillLayers, {L_TRENCH});
        break;
      case Removed::Enemy:
        EXPECT_EQ(h[L_MARK], 2);
        EXPECT_EQ(h[L_TARGET], 1);
        expect_cleared_exactly(h, layers({2}) | span(4, 12), {L_MARK, L_TARGET, L_TRENCH});
        break;
    }
  }
}

}  // namespace

TEST(FireClassBoundary, FriendlyStep) {
  run_class_cases(&fireit2b, {
                                 {20, true, 19, Removed::No},       {11, true, 10, Removed::No},
                                 {2, true, 1, Removed::No},         {5, true, 4, Removed::No},
                                 {49, true, 48, Removed::No},       {1, true, 0, Removed::Friendly},
                                 {6, true, 0, Removed::Friendly},   {21, true, 0, Removed::Friendly},
                                 {36, true, 0, Removed::Friendly},  {41, true, 0, Removed::Friendly},
                                 {0, true, 0, Removed::Friendly},   {20, false, 20, Removed::No},
                                 {1, false, 1, Removed::No},        {84, true, 84, Removed::No},
                                 {51, false, 51, Removed::No},      {50, false, 0, Removed::Enemy},
                                 {55, true, 0, Removed::Enemy},     {60, false, 0, Removed::Enemy},
                                 {65, false, 0, Removed::Enemy},    {80, true, 0, Removed::Enemy},
                                 {95, false, 0, Removed::Enemy},    {99, false, 99, Removed::No},
                             });
}

TEST(FireClassBoundary, EnemyStep) {
  run_class_cases(&fireitb, {
                                {5, true, 0, Removed::Friendly},   {20, true, 0, Removed::Friendly},
                                {35, true, 0, Removed::Friendly},  {40, true, 0, Removed::Friendly},
                                {10, true, 10, Removed::No},       {5, false, 5, Removed::No},
                                {0, true, 0, Removed::Friendly},   {0, false, 0, Removed::No},
                                {50, false, 51, Removed::No},      {84, true, 85, Removed::No},
                                {98, false, 99, Removed::No},      {53, true, 54, Removed::No},
                                {54, false, 0, Removed::Enemy},    {59, true, 0, Removed::Enemy},
                                {64, false, 0, Removed::Enemy},    {79, false, 0, Removed::Enemy},
                                {94, true, 0, Removed::Enemy},     {99, false, 0, Removed::Enemy},
                            });
}

namespace {

// Every hex of the window entrenched, two of every three marked as the
// target. The volley draws 1..30 once, then 1..20 once for each of the 176
// hexes in scan order (slot outer, row inner), read or not; each marked
// hex reads its own save number: 20 for the marked ones (each takes a hit,
// strength 5 to 4), 1 for the others (saved, were they to read it).
TEST(VolleySaves, EveryEntrenchedTargetReadsItsOwnSaveNumber) {
  struct Fire {
    const char* name;
    void (*fire)(GameState&);
    i32 code, target;
  };
  const Fire fires[] = {
      {"player's fire", [](GameState& g) { fireit(g); }, 60, 1},
      {"computer's fire", [](GameState& g) { fireit2(g); }, 10, 10},
  };
  auto marked = [](int c, int r) { return (c * 11 + r) % 3 != 2; };
  for (const Fire& f : fires) {
    SCOPED_TRACE(f.name);
    std::vector<int> script{1};
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) script.push_back(marked(c, r) ? 20 : 1);
    plat::NullPlatform p;
    auto s = std::make_unique<plat::ScriptedRandom>(script);
    plat::ScriptedRandom* log = s.get();
    p.set_random(std::move(s));
    auto g = make_state(Edition::Advanced, &p);
    g->deq2 = 2;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r) {
        i32* h = g->store[c][r];
        h[L_CHIT] = f.code, h[L_STR] = 5, h[L_TRENCH] = 1;
        h[L_TARGET] = marked(c, r) ? f.target : 0;
      }
    f.fire(*g);
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 11; ++r)
        EXPECT_EQ(g->store[c][r][L_STR], marked(c, r) ? 4 : 5) << "slot " << c << " row " << r;
    ASSERT_EQ(log->log().size(), 177u);
    EXPECT_EQ(log->log()[0].a, 1);
    EXPECT_EQ(log->log()[0].b, 30);
    for (std::size_t i = 1; i < 177; ++i) {
      EXPECT_EQ(log->log()[i].a, 1) << "draw " << i;
      EXPECT_EQ(log->log()[i].b, 20) << "draw " << i;
    }
    EXPECT_EQ(log->left(), 0u);
  }
}

}  // namespace
