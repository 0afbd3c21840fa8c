// Numbers a saved battle can bring in whatever their size: the whole map and
// the turn are taken as read, so every sum and step on them must wrap as
// 32-bit two's-complement arithmetic, and a chit of strength 0 or below
// still dies on its next hit. Run under the sanitizer build these must not
// abort.
#include <climits>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "test_combat_fixture.h"
#include "test_saveload_tmpdir.h"
#include "test_shell_fixture.h"

using namespace sk;

namespace {

// A map file (column outermost, then row, then layer) and an option record
// that the game writes itself: every toggle on, eye 1, the turn given.
struct SavedBattle {
  std::vector<std::int32_t> map = std::vector<std::int32_t>(MAPW * MAPH * LAYERS, 0);
  std::vector<std::int32_t> options = std::vector<std::int32_t>(51, 0);
  SavedBattle() { options[1] = options[2] = options[3] = options[4] = options[5] = options[6] = 1; }
  std::int32_t& at(int x, int y, int k) { return map[(x * MAPH + y) * LAYERS + k]; }
  // The map hex that window cell (slot, row) shows with the window at 0, 0.
  std::int32_t& cell(int slot, int row, int k) { return at(shelltest::Shell::column(slot), row, k); }
};

class LoadedValues : public RunFolder {
 protected:
  // Writes the files and clicks Load in a frame of the running game.
  void load(shelltest::Shell& t, SavedBattle& b, bool with_options = true) {
    put_bytes("userstuff/saved.mrk", le(b.map));
    if (with_options) put_bytes("userstuff/savedonoff.mrk", le(b.options));
    t.click(980, 750);
  }
};

constexpr std::int32_t kMax = INT_MAX, kMin = INT_MIN;

TEST_F(LoadedValues, PickUpCountsOneMoreMoveAndTheDropKeepsIt) {
  const struct {
    std::int32_t moves, carried;
  } cases[] = {{kMax, kMin}, {kMin, kMin + 1}, {-1, 0}, {6, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.moves));
    shelltest::Shell t;
    SavedBattle b;
    b.cell(3, 4, L_CHIT) = 12;
    b.cell(3, 4, L_STR) = 6;
    b.cell(3, 4, L_MOVES) = c.moves;
    load(t, b);
    t.right_click(t.on(3, 4));
    ASSERT_EQ(t.s.gotit, 1);
    EXPECT_EQ(t.s.mverd, c.carried);
    t.click(t.on(5, 6));
    t.idle();
    EXPECT_EQ(t.map_hex(5, 6)[L_CHIT], 12);
    EXPECT_EQ(t.map_hex(5, 6)[L_MOVES], c.carried);
  }
}

TEST_F(LoadedValues, TurnDialAndMoveForMeStepALoadedTurn) {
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
    shelltest::Shell t;
    SavedBattle b;
    b.options[7] = c.turn;
    load(t, b);
    ASSERT_EQ(t.s.turn, c.turn);
    if (c.dial)
      t.click(420, 720);
    else
      t.click(650, 716);
    EXPECT_EQ(t.s.turn, c.after);
  }
}

TEST_F(LoadedValues, ReportSumsWrapAtThirtyTwoBits) {
  // Loaded without an option file, so the report opens; the after-turn
  // snapshot is the loaded map and the before-turn one still all zero.
  shelltest::Shell t;
  SavedBattle b;
  b.at(3, 3, L_CHIT) = 6, b.at(3, 3, L_STR) = kMax;    // two infantry at the largest strength
  b.at(40, 30, L_CHIT) = 7, b.at(40, 30, L_STR) = kMax;
  b.at(10, 5, L_CHIT) = 2, b.at(10, 5, L_STR) = kMin;  // a skirmisher at the smallest
  b.at(12, 5, L_CHIT) = 80, b.at(12, 5, L_STR) = kMax; // enemy infantry and a Huntall chit
  b.at(50, 35, L_CHIT) = 55, b.at(50, 35, L_STR) = 1;
  b.at(20, 20, L_GROUND) = 12;                          // one friendly flag on an empty hex
  load(t, b, false);
  t.click(370, 737);
  ASSERT_EQ(t.s.itsreported, 1);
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

TEST_F(LoadedValues, PlayersStrikeAndShotStepLoadedLayers) {
  // The strike removes a chit only when it leaves strength exactly 0; the
  // shooter's shots-fired layer counts one more shot.
  const struct {
    std::int32_t str, after;
    bool stays;
  } strikes[] = {{kMin, kMax, true}, {1, 0, false}, {0, -1, true}, {kMax, kMax - 1, true}};
  for (const auto& c : strikes) {
    SCOPED_TRACE("strike on strength " + std::to_string(c.str));
    shelltest::Shell t;
    SavedBattle b;
    b.cell(6, 2, L_CHIT) = 85;
    b.cell(6, 2, L_STR) = c.str;
    load(t, b);
    t.s.bang = 2, t.s.hcbt = 1;
    t.click(t.on(6, 2));
    EXPECT_EQ(t.cell(6, 2)[L_CHIT], c.stays ? 85 : 0);
    EXPECT_EQ(t.cell(6, 2)[L_STR], c.after);
  }
  const struct {
    std::int32_t shots, after;
  } shooters[] = {{kMax, kMin}, {-1, 0}};
  for (const auto& c : shooters) {
    SCOPED_TRACE("shots " + std::to_string(c.shots));
    shelltest::Shell t;
    SavedBattle b;
    b.cell(2, 2, L_CHIT) = 8;
    b.cell(2, 2, L_STR) = 3;
    b.cell(2, 2, L_SHOTS) = c.shots;
    load(t, b);
    t.click(t.on(2, 2));
    EXPECT_EQ(t.cell(2, 2)[L_SHOOTER], 1);
    EXPECT_EQ(t.cell(2, 2)[L_SHOTS], c.after);
  }
}

}  // namespace
