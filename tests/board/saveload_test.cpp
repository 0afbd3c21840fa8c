// Save and Load: the two files as the game writes them, what a Load takes
// from them and what it cleans, files that are not whole, the buttons, no
// file left open, and the values an option record may hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>

#include "board/saveload.h"
#include "platform/null.h"
#include "state/state.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

using support::bytes_of;
using support::copy_of;
using support::fill_battle;
using support::int_at;
using support::kMapFile;
using support::kOptionFile;
using support::le;
using support::open_descriptors;
using support::put_bytes;

// Every layer of two whole maps, 0 and 1 included, is equal.
::testing::AssertionResult same_map(const MapArray& a, const MapArray& b) { return support::same_map(a, b, 0, 26); }

// The eight option values a Load may replace, so one defaulted == compares them all at once.
struct Options {
  i32 oart, ohunt, oinf, ocav, osk, eye, turn, aicon;
  bool operator==(const Options&) const = default;
};
// Copies the fields in the declared order of Options. Changing one order without the other would
// pair the wrong fields in every comparison.
Options options_of(const GameState& g) {
  return {g.oart, g.ohunt, g.oinf, g.ocav, g.osk, g.eye, g.turn, g.aicon};
}

// Builds a record of kOptionInts integers with slot 0 and slots 7 onward at 0, slots 1..6 at 1,
// then the overrides. For example, {{6, 2}, {7, 40}} gives 0, 1, 1, 1, 1, 1, 2, 40, 0, and so on.
std::vector<i32> option_slots(std::initializer_list<std::pair<int, i32>> set) {
  std::vector<i32> o(kOptionInts, 0);
  // Toggles and eye at 1 are values kSlotCases marks usable, so only the overridden slot decides
  // whether a record is accepted.
  for (int s = 1; s <= 6; ++s) o[s] = 1;
  for (auto [s, v] : set) o[s] = v;
  return o;
}

// The values an option record may hold, slot by slot: each either usable
// or not.
struct SlotCase {
  // Index into the option record. The 204-byte file holds slots 0..50, so 50 is the last.
  int slot;
  i32 value;
  // What options_usable must answer for the base record with only this slot changed. The Load test
  // also uses it to decide whether the record's values reach the game.
  bool usable;
};
// Toggles accept only 0 and 1, the eye 0..2, and slot 0 and slots from 7 on accept anything,
// including the integer extremes.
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


// p is declared before g, so it is constructed before make_state takes its address. Members are
// initialised in declaration order.
class SaveLoad : public support::FaultFolderTest {
 protected:
  plat::NullPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
};

// Carries no state; each case builds its own platform and game.
class SavedOptions : public support::FaultFolderTest {};

}  // namespace

TEST_F(SaveLoad, SaveThenLoadBringsBackMapAndOptionsExactly) {
  fill_battle(*g);
  // A nonzero fir shows that Save resets it.
  g->fir = 4;
  ASSERT_TRUE(save_battle(*g));
  EXPECT_EQ(g->stim, 500);
  EXPECT_EQ(g->fir, 0);
  // 198288 = 51 columns x 36 rows x 27 layers x 4 bytes. 204 = 51 option integers x 4 bytes.
  EXPECT_EQ(fs::file_size(kMapFile), 198288u);
  EXPECT_EQ(fs::file_size(kOptionFile), 204u);
  const auto map1 = bytes_of(kMapFile), opt1 = bytes_of(kOptionFile);
  ASSERT_TRUE(save_battle(*g));  // saving again changes nothing
  EXPECT_EQ(bytes_of(kMapFile), map1);
  EXPECT_EQ(bytes_of(kOptionFile), opt1);
  // The temporary name must not outlive a successful Save.
  EXPECT_FALSE(fs::exists("userstuff/saved.mrk.tmp"));

  // The expected map is taken from the saving state, so the Load into a fresh state is compared
  // against what was written.
  const auto want = copy_of(g->bigstore);
  const Options saved = options_of(*g);

  auto h = make_state(Edition::Advanced, &p);
  // A nonzero fir here shows that Load clears it as well.
  h->fir = 3;
  ASSERT_TRUE(load_battle(*h));
  // A Load puts the same map into bigstore, restore2 and obigstore.
  EXPECT_TRUE(same_map(h->bigstore, want->m));
  EXPECT_TRUE(same_map(h->restore2, want->m));
  EXPECT_TRUE(same_map(h->obigstore, want->m));
  Options got = options_of(*h);
  // aicon comes back as 1 whatever was saved. It is copied over from the saved value so the
  // remaining seven fields can be compared in one go.
  EXPECT_EQ(got.aicon, 1);
  got.aicon = saved.aicon;
  EXPECT_EQ(got, saved);
  EXPECT_EQ(h->rtim, 500);
  EXPECT_EQ(h->fir, 0);
  EXPECT_EQ(h->stim, 0);
  // Slots 1..7 of the record come back as they were written.
  for (int s = 1; s <= 7; ++s) EXPECT_EQ(h->littlestore[s], g->littlestore[s]) << s;
}

TEST_F(SaveLoad, FilesAreBareLittleEndianIntegersColumnRowLayer) {
  const struct { int x, y, k; i32 v; } cells[] = {
      {0, 0, 0, 0x01020304}, {0, 0, 1, -2}, {1, 0, 0, 77}, {0, 1, 0, 88},
      {10, 20, 25, 95}, {50, 35, 26, INT_MIN}, {47, 33, 2, 99}};
  // The cells include both map corners and the extremes of i32, so the byte order and bounds are
  // exercised.
  for (auto& c : cells) g->bigstore[c.x][c.y][c.k] = c.v;
  g->littlestore[0] = 5, g->littlestore[50] = -9;  // kept from an earlier Load
  ASSERT_TRUE(save_battle(*g));
  const auto m = bytes_of(kMapFile);
  ASSERT_EQ(m.size(), 198288u);
  // Offset 4 x (972x + 27y + k), with 972 = 36 x 27: the column is outermost, then the row, then
  // the layer. For example, cell (1, 0, 0) starts at byte 3888.
  for (auto& c : cells) EXPECT_EQ(int_at(m, 4 * (972 * c.x + 27 * c.y + c.k)), c.v) << c.x << "," << c.y;
  // 0x01020304 at cell (0, 0, 0) is stored lowest byte first: 04 03 02 01.
  EXPECT_EQ(m[0], 0x04);
  EXPECT_EQ(m[3], 0x01);
  const auto o = bytes_of(kOptionFile);
  ASSERT_EQ(o.size(), 204u);
  const i32 want[8] = {5, 1, 1, 1, 1, 1, 1, 0};  // untouched options: 1 x 6, turn 0
  for (int s = 0; s < 8; ++s) EXPECT_EQ(int_at(o, 4 * s), want[s]) << s;
  // Byte 200 is slot 50, the last one, written back from littlestore unchanged.
  EXPECT_EQ(int_at(o, 200), -9);
}

TEST_F(SaveLoad, LoadCleansChitCodesAndTrenchesNoHexCanHold) {
  // cleared means every layer except the kept ones and the trench is zeroed. trench_after is the
  // trench value after the Load.
  struct Case { int x, y; i32 chit, trench; bool cleared; i32 trench_after; };
  // Chits outside 0..99 clear their hex. Trenches of 97 and above become 0 whatever the chit,
  // while 96, 1 and -5 stay. For example, (1, 0) has chit 100 and trench 97: the hex is cleared
  // and the trench becomes 0.
  const Case cases[] = {
      {0, 0, -1, 1, true, 1},      {1, 0, 100, 97, true, 0},  {2, 5, 99, 96, false, 96},
      {3, 5, 0, -5, false, -5},    {4, 4, 1, 97, false, 0},   {50, 35, INT_MIN, 1, true, 1},
      {49, 34, INT_MAX, 0, true, 0}, {48, 0, 50, INT_MAX, false, 0}};
  std::vector<i32> map(kMapInts);
  // Every value is nonzero, so a cleared layer is visible. Ordinary chits stay within 1..50, a
  // range Load keeps.
  for (int i = 0; i < kMapInts; ++i) map[i] = 1 + i % 50;  // every layer set, chits 1..50
  // Uses the same index as the file layout: (x x 36 + y) x 27 + k.
  auto at = [&](int x, int y, int k) -> i32& { return map[(x * 36 + y) * 27 + k]; };
  for (auto& c : cases) at(c.x, c.y, L_CHIT) = c.chit, at(c.x, c.y, L_TRENCH) = c.trench;
  put_bytes(kMapFile, le(map));
  ASSERT_TRUE(load_battle(*g));
  // These four layers survive the clearing of a hex.
  const LayerSet kept = layers({3, 5, 20, 25});
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    for (int k = 0; k < LAYERS; ++k) {
      const i32 want = k == L_TRENCH ? c.trench_after : c.cleared && !kept.has(k) ? 0 : at(c.x, c.y, k);
      EXPECT_EQ(g->bigstore[c.x][c.y][k], want) << k;
    }
  }
  // Shows that the cleaning is limited to hexes with out-of-range values.
  EXPECT_EQ(g->bigstore[7][7][L_STR], at(7, 7, L_STR));  // an ordinary hex stays as read
}

TEST_F(SaveLoad, EyeOfZeroMeansArtilleryOn) {
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  struct Case { i32 slot1, slot6, oart, eye; };
  // An eye of 0 turns artillery on and becomes 1 in the game, while littlestore[6] keeps the raw
  // 0. Eyes 1 and 2 pass through unchanged.
  for (auto c : {Case{0, 0, 1, 1}, Case{0, 2, 0, 2}, Case{1, 1, 1, 1}}) {
    put_bytes(kOptionFile, le(option_slots({{1, c.slot1}, {6, c.slot6}})));
    ASSERT_TRUE(load_battle(*g));
    EXPECT_EQ(g->oart, c.oart);
    EXPECT_EQ(g->eye, c.eye);
    EXPECT_EQ(g->littlestore[6], c.slot6);
  }
}

// Short, empty, long and garbage files of both kinds.
TEST_F(SaveLoad, FilesThatAreNotWholeLeaveTheGameAsItWas) {
  std::vector<i32> good_map(kMapInts, 0);
  // Values i % 90 keep every chit within 0..89, so the Load leaves this map as read.
  for (int i = 0; i < kMapInts; ++i) good_map[i] = i % 90;
  const auto map_bytes = le(good_map);
  // Artillery 0, eye 2 and turn 40 make a taken record recognisable in the game.
  const auto opt_bytes = le(option_slots({{1, 0}, {6, 2}, {7, 40}}));
  // Both helpers take the bytes by value, so each case gets its own copy. plus pads with 0xEE
  // bytes.
  auto cut = [](std::vector<unsigned char> b, std::size_t n) { return b.resize(n), b; };
  auto plus = [](std::vector<unsigned char> b, std::size_t n) { return b.resize(b.size() + n, 0xEE), b; };
  // A fixed seed keeps the garbage the same on every run. Its length is 3 bytes more than a map,
  // which the cases show a Load still takes.
  std::mt19937 rng(7);
  std::vector<unsigned char> junk(198288 + 3);
  for (auto& b : junk) b = static_cast<unsigned char>(rng());

  struct Case {
    const char* name;
    bool map_file, opt_file;
    std::vector<unsigned char> map, opt;
    bool map_taken, opt_taken;
    const char* refused;  // the file one stderr line names, or none
  };
  // A map of fewer than 198288 bytes is refused, while a longer one is taken. Option files shorter
  // than 204 bytes, or holding an impossible toggle or eye, are refused without undoing the map.
  const Case cases[] = {
      {"no files", false, false, {}, {}, false, false, nullptr},
      {"empty map", true, true, {}, opt_bytes, false, false, "saved.mrk"},
      {"map one byte short", true, true, cut(map_bytes, 198287), opt_bytes, false, false, "saved.mrk"},
      {"map one integer short", true, true, cut(map_bytes, 198284), opt_bytes, false, false, "saved.mrk"},
      {"map longer", true, true, plus(map_bytes, 9), opt_bytes, true, true, nullptr},
      {"map garbage", true, false, junk, {}, true, false, nullptr},
      {"no option file", true, false, map_bytes, {}, true, false, nullptr},
      {"empty option file", true, true, map_bytes, {}, true, false, "savedonoff.mrk"},
      {"option file short", true, true, map_bytes, cut(opt_bytes, 203), true, false, "savedonoff.mrk"},
      {"option file longer", true, true, map_bytes, plus(opt_bytes, 5), true, true, nullptr},
      {"toggle of 2", true, true, map_bytes, le(option_slots({{3, 2}})), true, false, "savedonoff.mrk"},
      {"toggle of -1", true, true, map_bytes, le(option_slots({{5, -1}})), true, false, "savedonoff.mrk"},
      {"eye of 3", true, true, map_bytes, le(option_slots({{6, 3}})), true, false, "savedonoff.mrk"},
      {"eye of -1", true, true, map_bytes, le(option_slots({{6, -1}})), true, false, "savedonoff.mrk"},
      {"option garbage", true, true, map_bytes, cut(junk, 204), true, false, "savedonoff.mrk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are removed first, so each case sees only the files it writes.
    fs::remove(kMapFile), fs::remove(kOptionFile);
    if (c.map_file) put_bytes(kMapFile, c.map);
    if (c.opt_file) put_bytes(kOptionFile, c.opt);
    auto s = make_state(Edition::Advanced, &p);
    fill_battle(*s);
    // The given records hold 0 in slot 9, so 123 surviving shows that the record was passed over.
    s->littlestore[9] = 123;
    s->fir = 2;
    const auto before = copy_of(s->bigstore);
    const Options opts = options_of(*s);

    testing::internal::CaptureStderr();
    EXPECT_EQ(load_battle(*s), c.map_taken);
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.refused) {
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      // rfind at position 0 returns 0 only when the line starts with "skirmora: " followed by the
      // file name and a space.
      EXPECT_EQ(err.rfind(std::string("skirmora: ") + c.refused + " ", 0), 0u) << err;
    } else {
      EXPECT_EQ(err, "");
    }
    EXPECT_EQ(s->fir, 0);
    // These copies follow bigstore whether or not the map was taken.
    EXPECT_TRUE(same_map(s->restore2, s->bigstore));  // every Load click
    EXPECT_TRUE(same_map(s->obigstore, s->bigstore));
    EXPECT_EQ(s->rtim, c.map_taken ? 500 : 0);
    if (!c.map_taken) {
      EXPECT_TRUE(same_map(s->bigstore, before->m));
    } else if (c.map != junk) {
      EXPECT_EQ(s->bigstore[20][3][4], good_map[(20 * 36 + 3) * 27 + 4]);
    }
    // After any Load, every chit lies in 0..99, including after garbage.
    for (int x = 0; x < MAPW; ++x)
      for (int y = 0; y < MAPH; ++y) {
        ASSERT_GE(s->bigstore[x][y][L_CHIT], 0);
        ASSERT_LE(s->bigstore[x][y][L_CHIT], 99);
      }
    if (c.opt_taken) {
      EXPECT_EQ(s->aicon, 1);
      EXPECT_EQ(s->turn, 40);
      EXPECT_EQ(s->eye, 2);
      EXPECT_EQ(s->oart, 0);
      EXPECT_EQ(s->littlestore[9], 0);
    } else {
      // A refused or missing record leaves every option as it was, including littlestore.
      EXPECT_EQ(options_of(*s), opts);
      EXPECT_EQ(s->littlestore[9], 123);
    }
  }
}

TEST_F(SaveLoad, ButtonsAnswerInsideTheirRectanglesOnRelease) {
  struct Case { int x, y, button; bool save, load; };
  // Save answers at x 958..1001, y 706..734, and Load at y 737..764. Each pair of neighbours one
  // pixel outside, and the right button, do nothing.
  const Case cases[] = {
      {958, 706, 1, true, false},  {1001, 734, 1, true, false}, {957, 720, 1, false, false},
      {1002, 720, 1, false, false}, {980, 705, 1, false, false}, {980, 735, 1, false, false},
      {980, 720, 2, false, false},  {958, 737, 1, false, true},  {1001, 764, 1, false, true},
      {980, 736, 1, false, false}, {980, 765, 1, false, false}, {980, 750, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " button " << c.button);
    fs::remove(kMapFile);
    auto s = make_state(Edition::Advanced, &p);
    s->drawsaveload = 1;  // the pictures hidden: the buttons still work
    // For Load cases a map is saved first, then stim is reset and the chit at (1, 1) set to 55, so
    // a Load shows by replacing that 55.
    if (c.load) {
      fill_battle(*s);
      ASSERT_TRUE(save_battle(*s));
      s->stim = 0;
      s->bigstore[1][1][L_CHIT] = 55;
    }
    // p is shared across cases, so every input field and the wait count are set anew.
    p.mx = c.x, p.my = c.y, p.left = c.button == 1, p.right = c.button == 2, p.waits = 0;
    saveload_buttons(*s);
    EXPECT_EQ(s->stim, c.save ? 500 : 0);
    EXPECT_EQ(fs::exists(kMapFile), c.save || c.load);
    EXPECT_EQ(s->rtim, c.load ? 500 : 0);
    if (c.load) {
      // The saved battle's chit at (1, 1) replaces the 55.
      EXPECT_EQ(s->bigstore[1][1][L_CHIT], (7 + 1) % 100);
    }
    EXPECT_EQ(p.waits > 0, c.save || c.load);  // waited for the release
    // A click that acts consumes the left button; otherwise it stays down for later handlers.
    EXPECT_EQ(p.left, c.button == 1 && !c.save && !c.load);
    // Clears the right button so it does not carry into the next case.
    p.right = false;
  }
  // The same two rectangles clicked through the frame, one pixel inside and
  // one outside each edge.
  support::expect_each_takes_exactly_its_pixels({
      {.name = "Save", .x0 = 957, .x1 = 1002, .y0 = 705, .y1 = 735, .probe_x = 980, .probe_y = 720,
       .prepare = [](GameState&) { fs::remove(kMapFile); },
       .acted = [](const GameState&) { return fs::exists(kMapFile); }},
      {.name = "Load", .x0 = 957, .x1 = 1002, .y0 = 736, .y1 = 765, .probe_x = 980, .probe_y = 750,
       .prepare =
           [](GameState& g) {
             fill_battle(g);
             EXPECT_TRUE(save_battle(g));
             // The change to 55 is what a successful Load undoes.
             g.bigstore[1][1][L_CHIT] = 55;
           },
       .acted = [](const GameState& g) { return g.bigstore[1][1][L_CHIT] == (7 + 1) % 100; }},
  });
}

TEST_F(SaveLoad, RefusedWhileTheComputerMoves) {
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto saved = bytes_of(kMapFile);
  // da = 1 is the state in which both buttons are ignored.
  g->stim = 0, g->fir = 5, g->da = 1;
  g->bigstore[2][2][L_CHIT] = 61;
  for (int y : {720, 750}) {
    p.mx = 980, p.my = y, p.left = true, p.waits = 0;
    saveload_buttons(*g);
    EXPECT_EQ(p.waits, 0);
    EXPECT_TRUE(p.left);  // left for later handlers
  }
  EXPECT_EQ(bytes_of(kMapFile), saved);
  EXPECT_EQ(g->bigstore[2][2][L_CHIT], 61);
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(g->rtim, 0);
  EXPECT_EQ(g->fir, 5);
  EXPECT_EQ(g->aicon, 0);
  // Only da changes here, so the refusal came from da alone.
  g->da = 2;  // the player's turn again: the same click saves
  p.my = 720;
  saveload_buttons(*g);
  EXPECT_EQ(g->stim, 500);
  // The saved file now differs because the chit at (2, 2) has changed since the first Save.
  EXPECT_NE(bytes_of(kMapFile), saved);
}

// A long session saves and loads many times: neither may leave a file open,
// or the game would run out of them and its Loads and Saves start failing;
// nor may a Save that fails on its way, a Load of the map alone or a Load of
// nothing.
TEST_F(SaveLoad, NoFileStaysOpen) {
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  // The baseline is taken after one Save, so every later step must return to this same count.
  const int before = open_descriptors();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(save_battle(*g));
    ASSERT_TRUE(load_battle(*g));
    EXPECT_EQ(open_descriptors(), before);
  }
  for (int i = 0; i < 3; ++i) {
    // Alternating the two battles makes each Load show a different turn, 8 or 31.
    support::save(i % 2 == 1 ? support::battle_b : support::battle_a);
    EXPECT_EQ(support::load_saved().turn, i % 2 == 1 ? 31 : 8);
    EXPECT_EQ(open_descriptors(), before);
  }
  // Injects a failure at the Replace step of the option file, so this Save fails partway through.
  support::faults::list = {{plat::FileStep::Replace, "savedonoff.mrk"}};
  auto h = make_state(Edition::Advanced, &p);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*h));
  testing::internal::GetCapturedStderr();
  support::faults::list.clear();
  EXPECT_EQ(open_descriptors(), before);
  // Without an option file, a Load still takes the map.
  fs::remove(kOptionFile);
  ASSERT_TRUE(load_battle(*g));
  EXPECT_EQ(open_descriptors(), before);
  fs::remove(kMapFile);
  // Without a map file, the Load fails, and it must still close whatever it opened.
  ASSERT_FALSE(load_battle(*g));
  EXPECT_EQ(open_descriptors(), before);
}

// The saved files are plain ones anybody may read and only their owner
// write, after a Save that fails on its way too, and nothing else is left.
TEST_F(SaveLoad, SavedFilesAreReadableByAllWritableByTheOwner) {
  // A 022 mask lets the requested permission bits through unchanged. The old mask is restored
  // afterwards.
  const mode_t old_mask = ::umask(022);
  support::save(support::battle_a);
  support::save(support::battle_b);
  support::faults::list = {{plat::FileStep::Replace, "savedonoff.mrk"}};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  testing::internal::GetCapturedStderr();
  support::faults::list.clear();
  ::umask(old_mask);
  for (const char* f : {kMapFile, kOptionFile})
    EXPECT_EQ(fs::status(f).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                               fs::perms::others_read)
        << f;
  // Only the two saved files remain, even after the failed Save.
  EXPECT_EQ(support::userstuff_names(), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
}

// ---------------------------------------------------------------- option records

TEST(SavedOptionValues, EachSlotAcceptsExactlyTheValuesAGameCanHave) {
  for (const SlotCase& c : kSlotCases) {
    const std::vector<i32> o = option_slots({{c.slot, c.value}});
    EXPECT_EQ(options_usable(o.data()), c.usable) << "slot " << c.slot << " = " << c.value;
  }
}

TEST_F(SavedOptions, ARecordWithAnImpossibleToggleIsPassedOverWhileTheMapIsTaken) {
  std::vector<i32> map(kMapInts, 0);
  // A lone chit shows that the map was taken in every case.
  map[(4 * 36 + 5) * 27 + L_CHIT] = 12;
  for (const SlotCase& c : kSlotCases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " = " << c.value);
    put_bytes("userstuff/saved.mrk", le(map));
    std::vector<i32> rec = option_slots({{c.slot, c.value}});
    // Turn 31 identifies a taken record, except when slot 7 is the one under test.
    if (c.slot != 7) rec[7] = 31;  // a turn to tell a taken record by
    put_bytes("userstuff/savedonoff.mrk", le(rec));
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    // These values differ from the record's, so any value taken from it shows.
    g->oart = 0, g->ohunt = 0, g->oinf = 0, g->ocav = 0, g->osk = 0, g->eye = 2, g->turn = 9;
    g->aicon = 0;
    g->littlestore[0] = 77;
    ASSERT_TRUE(load_battle(*g));
    EXPECT_EQ(g->bigstore[4][5][L_CHIT], 12);
    EXPECT_EQ(g->rtim, 500);
    if (c.usable) {
      EXPECT_EQ(g->aicon, 1);
      EXPECT_EQ(g->turn, c.slot == 7 ? c.value : 31);
      // A taken record replaces slot 0 of littlestore too, with 0 unless slot 0 is the slot under
      // test.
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
TEST_F(SavedOptions, SaveWritesEveryOtherSlotOfTheRecordAsItHeldIt) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  // Every slot starts distinct, so each one written can be traced to its source.
  for (int s = 0; s < 51; ++s) g->littlestore[s] = 1000 + s;
  g->oart = 0, g->ohunt = 1, g->oinf = 0, g->ocav = 1, g->osk = 0, g->eye = 2, g->turn = 23;
  ASSERT_TRUE(save_battle(*g));
  const auto b = bytes_of("userstuff/savedonoff.mrk");
  ASSERT_EQ(b.size(), 204u);
  // Slot 0 keeps 1000 from littlestore, and slots 1..7 come from the game's options and turn.
  const i32 first[8] = {1000, 0, 1, 0, 1, 0, 2, 23};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(int_at(b, 4 * s), first[s]) << "slot " << s;
  for (int s = 8; s < 51; ++s) EXPECT_EQ(int_at(b, 4 * s), 1000 + s) << "slot " << s;
  // Save also updates littlestore's slots 1..7 to the values it wrote.
  for (int s = 0; s < 51; ++s) EXPECT_EQ(g->littlestore[s], s < 8 ? first[s] : 1000 + s) << "slot " << s;
}
