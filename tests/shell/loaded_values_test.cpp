// Numbers a saved battle can bring in whatever their size: the turn is
// taken as read, so the turn dial and Move For Me step it, and the report
// sums the loaded strengths, as 32-bit two's-complement arithmetic. Run
// under the sanitizer build these must not abort.
#include <climits>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

using namespace sk;
using support::NullGame;

namespace {

// Writes the files and clicks Load in a frame of the running game.
void load(NullGame& t, const support::SavedBattle& b, bool with_options = true) {
  b.write(with_options);
  t.click(980, 750);
}

class LoadedTurn : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

class LoadedReport : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

constexpr std::int32_t kMax = INT_MAX, kMin = INT_MIN;

}  // namespace

TEST_F(LoadedTurn, TurnDialAndMoveForMeStepALoadedTurn) {
  const struct {
    std::int32_t turn;
    bool dial;  // else Move For Me
    std::int32_t after;
  } cases[] = {
      {kMax - 1, true, kMin},     {kMax, true, kMin + 1}, {kMax, false, kMin},
      {kMin, true, kMin + 2},     {-2, true, 0},          {40, false, 41},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.turn) + (c.dial ? " dial" : " Move For Me"));
    NullGame t;
    support::SavedBattle b;
    b.options[7] = c.turn;
    load(t, b);
    ASSERT_EQ(t.g.turn, c.turn);
    if (c.dial)
      t.click(420, 720);
    else
      t.click(650, 716);
    EXPECT_EQ(t.g.turn, c.after);
  }
}

TEST_F(LoadedReport, ReportSumsWrapAtThirtyTwoBits) {
  // Loaded without an option file, so the report opens; the after-turn
  // snapshot is the loaded map and the before-turn one still all zero.
  NullGame t;
  support::SavedBattle b;
  b.at(3, 3, L_CHIT) = 6, b.at(3, 3, L_STR) = kMax;    // two infantry at the largest strength
  b.at(40, 30, L_CHIT) = 7, b.at(40, 30, L_STR) = kMax;
  b.at(10, 5, L_CHIT) = 2, b.at(10, 5, L_STR) = kMin;  // a skirmisher at the smallest
  b.at(12, 5, L_CHIT) = 80, b.at(12, 5, L_STR) = kMax; // enemy infantry and a Huntall chit
  b.at(50, 35, L_CHIT) = 55, b.at(50, 35, L_STR) = 1;
  b.at(20, 20, L_GROUND) = 12;                          // one friendly flag on an empty hex
  load(t, b, false);
  t.click(370, 737);
  ASSERT_EQ(t.g.itsreported, 1);
  // Friendly: all = max + max + min, infantry = max + max, skirmishers =
  // min; the casualties are minus the after-turn strengths. Enemy: all =
  // max + 1, infantry = max. Scores add 25 per flag.
  for (const char* text : {
           " Casualties ThisTurn = -2147483646",
           " Skirmisher Casualties ThisTurn = -2147483648",
           " Infantry Casualties ThisTurn = 2",
           " Overall Strength = 2147483646",
           " Skirmisher Overall Strength = -2147483648",
           " Infantry Overall Strength = -2",
           " Overall Strength = -2147483648",
           " Infantry Overall Strength = 2147483647",
           " Huntall forces Overall Strength = 1",
           " Score Friendly = -2147483625 Enemy = -2147483648 Turn = 0",
       })
    EXPECT_TRUE(t.has_text(text)) << text;
}
