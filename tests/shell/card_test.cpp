// The playing card: one draw from 0..51 per request, shown as that frame of
// the card strip at (530, 705) in every frame until the button hides it.
#include <vector>

#include "tests/support/game_fixture.h"

using namespace sk;
using support::NullGame;

TEST(Card, OneDrawPerRequestShownUntilHidden) {
  // Draws of the card's bounds among the frame's other draws.
  auto cards = [](const plat::RecordingRandom& r) {
    std::vector<int> v;
    for (const auto& d : r.log())
      if (d.a == 0 && d.b == 51) v.push_back(d.value);
    return v;
  };
  for (int deal = 0; deal < 3; ++deal) {
    NullGame t;
    auto& r = t.record_draws();
    for (int k = 0; k < deal; ++k) (void)t.g.rnd(0, 7);  // a different card each deal
    r.clear();
    t.g.cardy = 2;
    t.idle();
    ASSERT_EQ(cards(r).size(), 1u) << deal;
    const int card = cards(r)[0];
    EXPECT_EQ(t.g.cardy, 3);
    EXPECT_EQ(t.g.drw, card);
    for (int frame = 0; frame < 2; ++frame) {
      const auto shown = t.of(&Pictures::cq);
      ASSERT_EQ(shown.size(), 1u) << card << " frame " << frame;
      EXPECT_EQ(shown[0].x, 530);
      EXPECT_EQ(shown[0].y, 705);
      EXPECT_EQ(shown[0].frame, card);
      t.idle();
    }
    EXPECT_EQ(cards(r).size(), 1u) << "no new draw while the card is shown";
    t.g.cardy = 1;
    t.idle();
    EXPECT_TRUE(t.of(&Pictures::cq).empty());
    EXPECT_EQ(cards(r).size(), 1u);
  }
}
