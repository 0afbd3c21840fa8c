// Ranged fire: the player's shot and the computer's volley.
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
#include "tests/test_combat_fixture.h"
#include "tests/test_read_source.h"

using namespace sk;
using sk_test::NeverSaved;

namespace {

constexpr std::int32_t kMax = INT_MAX, kMin = INT_MIN;

// A volley that goes on (number 1) and saves no hex (save numbers 20).
std::vector<int> volley_on() {
  std::vector<int> v(177, 20);
  v[0] = 1;
  return v;
}

}  // namespace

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
  using combat_test::Fixture;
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
    void (*run)(Fixture&);
  };
  const Resolution resolutions[] = {
      {"barrage", 38, 4, 4, 1,
       [](Fixture& f) {
         f.g->cbt = 1;
         f.script({1, 1});  // scan order 1, hit
         battleit(*f.g);
       }},
      {"friendly blow", 80, 13, 5, 2,
       [](Fixture& f) {
         f.put(5, 5, 10, 5);
         f.script({7});  // only the friendly chit strikes
         battleline(*f.g);
       }},
      {"enemy blow", 10, 5, 5, 3,
       [](Fixture& f) {
         f.put(13, 5, 80, 5);
         f.script({2});  // only the enemy chit strikes
         battleline(*f.g);
       }},
      {"player's shot", 80, 7, 3, 2,
       [](Fixture& f) {
         f.hex(7, 3)[L_TARGET] = 1;
         f.script(volley_on());
         fireit(*f.g);
       }},
      {"computer's volley", 10, 7, 3, 2,
       [](Fixture& f) {
         f.hex(7, 3)[L_TARGET] = 50;
         f.script(volley_on());
         fireit2(*f.g);
       }},
  };
  for (const Resolution& res : resolutions)
    for (const auto& c : strengths) {
      SCOPED_TRACE(std::string(res.name) + ", strength " + std::to_string(c.str));
      Fixture f;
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
