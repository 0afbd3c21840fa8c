// The player's shot on a marked hex that holds no enemy chit: it takes no
// strength, still sets the hit tag, and removes the hex's contents only when
// the strength it already has is below 1.
#include "test_combat_fixture.h"

using namespace sk;
using namespace combat_test;

TEST(Mut6Fire, PlayersShotOnAHexWithoutAnEnemyChit) {
  const struct {
    i32 code, str;
    bool removed;
  } cases[] = {
      {20, 1, false}, {20, 2, false}, {20, 0, true}, {49, -1, true}, {1, 1, false},
      {0, 1, false},  {0, 0, true},   {0, -2, true}, {100, 1, false}, {100, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " strength " + std::to_string(c.str));
    Fixture f;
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
