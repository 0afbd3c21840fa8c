// Which option records a Load takes: the five toggles (slots 1..5) are each
// 0 or 1 and the eye (slot 6) 0, 1 or 2; the turn (slot 7) and every other
// slot may hold anything. A record outside that is left unread, slot by
// slot, while the map beside it is still taken.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "board/saveload.h"
#include "platform/null.h"
#include "state/state.h"
#include "test_saveload_tmpdir.h"

using namespace sk;

namespace {

// Every toggle on, eye 1, turn 0, the rest 0; then the one slot changed.
std::vector<i32> record_with(int slot, i32 value) {
  std::vector<i32> o(51, 0);
  for (int s = 1; s <= 6; ++s) o[s] = 1;
  o[slot] = value;
  return o;
}

struct SlotCase {
  int slot;
  i32 value;
  bool usable;
};
const SlotCase kSlotCases[] = {
    // slot 0 is never read back into the game
    {0, 5, true}, {0, -1, true}, {0, INT_MIN, true},
    // the five toggles: artillery, hunt, infantry, cavalry, skirmish
    {1, 0, true}, {1, 1, true}, {1, 2, false}, {1, -1, false},
    {2, 0, true}, {2, 1, true}, {2, 2, false}, {2, -1, false},
    {3, 0, true}, {3, 1, true}, {3, 2, false}, {3, -1, false},
    {4, 0, true}, {4, 1, true}, {4, 2, false}, {4, -1, false},
    {5, 0, true}, {5, 1, true}, {5, 2, false}, {5, -1, false}, {5, INT_MAX, false},
    // the eye
    {6, 0, true}, {6, 1, true}, {6, 2, true}, {6, 3, false}, {6, -1, false},
    // the turn and the slots after it
    {7, -7, true}, {7, INT_MAX, true}, {8, 2, true}, {9, -1, true}, {50, 3, true},
};

}  // namespace

TEST(SavedOptionValues, EachSlotAcceptsExactlyTheValuesAGameCanHave) {
  for (const SlotCase& c : kSlotCases) {
    const std::vector<i32> o = record_with(c.slot, c.value);
    EXPECT_EQ(options_usable(o.data()), c.usable) << "slot " << c.slot << " = " << c.value;
  }
}

class SavedOptionLoad : public RunFolder {};

TEST_F(SavedOptionLoad, ARecordWithAnImpossibleToggleIsPassedOverWhileTheMapIsTaken) {
  std::vector<i32> map(kMapInts, 0);
  map[(4 * 36 + 5) * 27 + L_CHIT] = 12;
  for (const SlotCase& c : kSlotCases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " = " << c.value);
    put_bytes("userstuff/saved.mrk", le(map));
    std::vector<i32> rec = record_with(c.slot, c.value);
    if (c.slot != 7) rec[7] = 31;  // a turn to tell a taken record by
    put_bytes("userstuff/savedonoff.mrk", le(rec));
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    g->oart = 0, g->ohunt = 0, g->oinf = 0, g->ocav = 0, g->osk = 0, g->eye = 2, g->turn = 9;
    g->aicon = 0;
    g->littlestore[0] = 77;
    ASSERT_TRUE(load_battle(*g));
    EXPECT_EQ(g->bigstore[4][5][L_CHIT], 12);
    EXPECT_EQ(g->rtim, 500);
    if (c.usable) {
      EXPECT_EQ(g->aicon, 1);
      EXPECT_EQ(g->turn, c.slot == 7 ? c.value : 31);
      EXPECT_EQ(g->littlestore[0], c.slot == 0 ? c.value : 0);
      EXPECT_EQ(g->littlestore[c.slot], c.value);
    } else {
      EXPECT_EQ(g->aicon, 0);
      EXPECT_EQ(g->turn, 9);
      EXPECT_EQ(g->eye, 2);
      EXPECT_EQ(g->oart, 0);
      EXPECT_EQ(g->littlestore[0], 77);
    }
  }
}

// The option file Save writes is the whole record: slots 1..7 from the game,
// slot 0 and slots 8..50 as the record already held them.
TEST_F(SavedOptionLoad, SaveWritesEveryOtherSlotOfTheRecordAsItHeldIt) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  for (int s = 0; s < 51; ++s) g->littlestore[s] = 1000 + s;
  g->oart = 0, g->ohunt = 1, g->oinf = 0, g->ocav = 1, g->osk = 0, g->eye = 2, g->turn = 23;
  ASSERT_TRUE(save_battle(*g));
  const auto b = bytes_of("userstuff/savedonoff.mrk");
  ASSERT_EQ(b.size(), 204u);
  const i32 first[8] = {1000, 0, 1, 0, 1, 0, 2, 23};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(int_at(b, 4 * s), first[s]) << "slot " << s;
  for (int s = 8; s < 51; ++s) EXPECT_EQ(int_at(b, 4 * s), 1000 + s) << "slot " << s;
  for (int s = 0; s < 51; ++s) EXPECT_EQ(g->littlestore[s], s < 8 ? first[s] : 1000 + s) << "slot " << s;
}
