/*
 * Exercises save_battle, load_battle and saveload_buttons against real files in the working
 * directory that RunFolder sets up fresh for each test. Tests either build file images with le and
 * put_bytes or make them with a save, then check the state's stores and timers, and read the
 * written files back with bytes_of and int_at. The map file holds 198288 bytes, one little-endian
 * 32-bit integer per column, row and layer, and the option file holds 204 bytes. Every state a
 * test makes shares the fixture's platform p, so its mouse fields carry over from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>

#include "board/saveload.h"
#include "platform/null.h"
#include "state/state.h"
#include "test_saveload_tmpdir.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

// Paths relative to the working directory; a save writes through sibling files with a .tmp suffix,
// which must not remain as regular files afterwards.
const char* const kMap = "userstuff/saved.mrk";
const char* const kOpt = "userstuff/savedonoff.mrk";

// A battle that uses every layer of every hex, layers 0 and 1 included,
// with codes a Load keeps as they are.
void fill_battle(GameState& g) {
  // Each cell gets its own value, so a misplaced integer shows: cell (1, 2, 3) holds 100000 + 200
  // + 3 - 7 = 100196, and (0, 0, 0) holds -7.
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int k = 0; k < LAYERS; ++k) g.bigstore[x][y][k] = 100000 * x + 100 * y + k - 7;
  // Chits (7x + y) % 100 stay within 0..99, and trenches are 0 or 1, less 5 in column 3, so (3, 0)
  // holds -4.
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      g.bigstore[x][y][L_CHIT] = (x * 7 + y) % 100;
      g.bigstore[x][y][L_TRENCH] = (x + y) % 2 - (x == 3 ? 5 : 0);
    }
  // Toggles of 0 or 1 and an eye of 2 are values an option-file Load takes, and turn 17 differs
  // from the default image's 0.
  g.oart = 0, g.ohunt = 0, g.oinf = 1, g.ocav = 0, g.osk = 1, g.eye = 2, g.turn = 17;
}

bool same_map(const MapArray& a, const MapArray& b) { return std::memcmp(a, b, sizeof(MapArray)) == 0; }

// A copy of a map, on the heap.
struct MapCopy {
  MapArray m;
};
// A built-in array can't be assigned, so the map is copied with memcpy.
std::unique_ptr<MapCopy> copy_of(const MapArray& a) {
  auto c = std::make_unique<MapCopy>();
  std::memcpy(c->m, a, sizeof(MapArray));
  return c;
}

// aicon is among the compared fields although a taken option file sets it to 1, so tests patch it
// before comparing.
struct Options {
  i32 oart, ohunt, oinf, ocav, osk, eye, turn, aicon;
  bool operator==(const Options&) const = default;
};
Options options_of(const GameState& g) {
  return {g.oart, g.ohunt, g.oinf, g.ocav, g.osk, g.eye, g.turn, g.aicon};
}

// Builds kOptionInts zero slots, sets slots 1 to 6 (five toggles and the eye) to 1, then applies
// the given (slot, value) pairs; slot 1 feeds oart, slot 6 eye and slot 7 turn, so the plain image
// loads as toggles on, eye 1, turn 0.
std::vector<i32> option_slots(std::initializer_list<std::pair<int, i32>> set) {
  std::vector<i32> o(kOptionInts, 0);
  for (int s = 1; s <= 6; ++s) o[s] = 1;
  for (auto [s, v] : set) o[s] = v;
  return o;
}

}  // namespace

// p is declared before g, so it is constructed first and &p is valid when make_state runs.
class SaveLoad : public RunFolder {
 protected:
  plat::NullPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
};

TEST_F(SaveLoad, SaveThenLoadBringsBackMapAndOptionsExactly) {
  fill_battle(*g);
  g->fir = 4;
  ASSERT_TRUE(save_battle(*g));
  EXPECT_EQ(g->stim, 500);
  EXPECT_EQ(g->fir, 0);
  // 198288 = 4 bytes x 51 columns x 972, where 972 = 36 rows x 27 layers.
  EXPECT_EQ(fs::file_size(kMap), 198288u);
  EXPECT_EQ(fs::file_size(kOpt), 204u);
  const auto map1 = bytes_of(kMap), opt1 = bytes_of(kOpt);
  ASSERT_TRUE(save_battle(*g));  // saving again changes nothing
  EXPECT_EQ(bytes_of(kMap), map1);
  EXPECT_EQ(bytes_of(kOpt), opt1);
  EXPECT_FALSE(fs::exists("userstuff/saved.mrk.tmp"));

  const auto want = copy_of(g->bigstore);
  const Options saved = options_of(*g);

  auto h = make_state(Edition::Advanced, &p);
  // Set so the Load can be seen to clear it.
  h->fir = 3;
  ASSERT_TRUE(load_battle(*h));
  EXPECT_TRUE(same_map(h->bigstore, want->m));
  EXPECT_TRUE(same_map(h->restore2, want->m));
  EXPECT_TRUE(same_map(h->obigstore, want->m));
  Options got = options_of(*h);
  // A Load sets aicon to 1 whatever was saved, so it is checked alone and then copied over before
  // the rest is compared.
  EXPECT_EQ(got.aicon, 1);
  got.aicon = saved.aicon;
  EXPECT_EQ(got, saved);
  EXPECT_EQ(h->rtim, 500);
  EXPECT_EQ(h->fir, 0);
  EXPECT_EQ(h->stim, 0);
  for (int s = 1; s <= 7; ++s) EXPECT_EQ(h->littlestore[s], g->littlestore[s]) << s;
}

TEST_F(SaveLoad, FilesAreBareLittleEndianIntegersColumnRowLayer) {
  const struct { int x, y, k; i32 v; } cells[] = {
      {0, 0, 0, 0x01020304}, {0, 0, 1, -2}, {1, 0, 0, 77}, {0, 1, 0, 88},
      {10, 20, 25, 95}, {50, 35, 26, INT_MIN}, {47, 33, 2, 99}};
  for (auto& c : cells) g->bigstore[c.x][c.y][c.k] = c.v;
  g->littlestore[0] = 5, g->littlestore[50] = -9;  // kept from an earlier Load
  ASSERT_TRUE(save_battle(*g));
  const auto m = bytes_of(kMap);
  ASSERT_EQ(m.size(), 198288u);
  // The offset of (x, y, k) is 4 x (972x + 27y + k): (10, 20, 25) gives 4 x (9720 + 540 + 25) =
  // 41140, and (50, 35, 26) gives the last integer, at 198284.
  for (auto& c : cells) EXPECT_EQ(int_at(m, 4 * (972 * c.x + 27 * c.y + c.k)), c.v) << c.x << "," << c.y;
  // 0x01020304 at offset 0 is stored low byte first.
  EXPECT_EQ(m[0], 0x04);
  EXPECT_EQ(m[3], 0x01);
  const auto o = bytes_of(kOpt);
  ASSERT_EQ(o.size(), 204u);
  const i32 want[8] = {5, 1, 1, 1, 1, 1, 1, 0};  // untouched options: 1 x 6, turn 0
  for (int s = 0; s < 8; ++s) EXPECT_EQ(int_at(o, 4 * s), want[s]) << s;
  EXPECT_EQ(int_at(o, 200), -9);
}

TEST_F(SaveLoad, LoadCleansChitCodesAndTrenchesNoHexCanHold) {
  // cleared means the hex's layers are zeroed except the kept ones; the trench layer is judged
  // apart from the chit.
  struct Case { int x, y; i32 chit, trench; bool cleared; i32 trench_after; };
  // Chits -1, 100, INT_MIN and INT_MAX clear the hex, while 0 and 99 do not; trenches of 96, 1, 0
  // and -5 stay, and 97 and INT_MAX become 0 even where the chit is kept.
  const Case cases[] = {
      {0, 0, -1, 1, true, 1},      {1, 0, 100, 97, true, 0},  {2, 5, 99, 96, false, 96},
      {3, 5, 0, -5, false, -5},    {4, 4, 1, 97, false, 0},   {50, 35, INT_MIN, 1, true, 1},
      {49, 34, INT_MAX, 0, true, 0}, {48, 0, 50, INT_MAX, false, 0}};
  std::vector<i32> map(kMapInts);
  for (int i = 0; i < kMapInts; ++i) map[i] = 1 + i % 50;  // every layer set, chits 1..50
  // The file's own index: (x * 36 + y) * 27 + k.
  auto at = [&](int x, int y, int k) -> i32& { return map[(x * 36 + y) * 27 + k]; };
  for (auto& c : cases) at(c.x, c.y, L_CHIT) = c.chit, at(c.x, c.y, L_TRENCH) = c.trench;
  put_bytes(kMap, le(map));
  ASSERT_TRUE(load_battle(*g));
  const LayerSet kept = layers({3, 5, 20, 25});
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    for (int k = 0; k < LAYERS; ++k) {
      // For {1, 0, 100, 97}, the trench expects 0, layer 3 its value as read, and layer 4 expects
      // 0.
      const i32 want = k == L_TRENCH ? c.trench_after : c.cleared && !kept.has(k) ? 0 : at(c.x, c.y, k);
      EXPECT_EQ(g->bigstore[c.x][c.y][k], want) << k;
    }
  }
  EXPECT_EQ(g->bigstore[7][7][L_STR], at(7, 7, L_STR));  // an ordinary hex stays as read
}

TEST_F(SaveLoad, EyeOfZeroMeansArtilleryOn) {
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  struct Case { i32 slot1, slot6, oart, eye; };
  // An eye slot of 0 loads as eye 1 with oart 1, here although slot 1 is 0; eye 2 keeps slot 1 as
  // oart; littlestore[6] keeps the raw slot value.
  for (auto c : {Case{0, 0, 1, 1}, Case{0, 2, 0, 2}, Case{1, 1, 1, 1}}) {
    put_bytes(kOpt, le(option_slots({{1, c.slot1}, {6, c.slot6}})));
    ASSERT_TRUE(load_battle(*g));
    EXPECT_EQ(g->oart, c.oart);
    EXPECT_EQ(g->eye, c.eye);
    EXPECT_EQ(g->littlestore[6], c.slot6);
  }
}

// Short, empty, long and garbage files of both kinds.
TEST_F(SaveLoad, FilesThatAreNotWholeLeaveTheGameAsItWas) {
  std::vector<i32> good_map(kMapInts, 0);
  // i % 90 keeps every chit within 0..99.
  for (int i = 0; i < kMapInts; ++i) good_map[i] = i % 90;
  const auto map_bytes = le(good_map);
  // A valid option image that differs from fill_battle's: turn 40, and 0 in slot 9 against the 123
  // set below.
  const auto opt_bytes = le(option_slots({{1, 0}, {6, 2}, {7, 40}}));
  // cut keeps the first n bytes; plus appends n bytes of 0xEE.
  auto cut = [](std::vector<unsigned char> b, std::size_t n) { return b.resize(n), b; };
  auto plus = [](std::vector<unsigned char> b, std::size_t n) { return b.resize(b.size() + n, 0xEE), b; };
  // The fixed seed gives the same junk on every run; it is 3 bytes longer than a map, and its
  // first 204 bytes also serve as an option file.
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
  // A map that is short by any amount is refused along with its option file, while a longer one,
  // junk included, is taken; once the map is taken, a missing option file passes silently and an
  // empty, short or out-of-range one is refused with a notice.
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
    // Removes the previous case's files so each case sees only its own.
    fs::remove(kMap), fs::remove(kOpt);
    if (c.map_file) put_bytes(kMap, c.map);
    if (c.opt_file) put_bytes(kOpt, c.opt);
    auto s = make_state(Edition::Advanced, &p);
    fill_battle(*s);
    // Shows whether the option file was read, since the image holds 0 there.
    s->littlestore[9] = 123;
    s->fir = 2;
    const auto before = copy_of(s->bigstore);
    const Options opts = options_of(*s);

    testing::internal::CaptureStderr();
    EXPECT_EQ(load_battle(*s), c.map_taken);
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.refused) {
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      // rfind from position 0 checks that the message starts with the program name and then the
      // file name.
      EXPECT_EQ(err.rfind(std::string("skirmora: ") + c.refused + " ", 0), 0u) << err;
    } else {
      EXPECT_EQ(err, "");
    }
    // These hold whether or not the map was taken.
    EXPECT_EQ(s->fir, 0);
    EXPECT_TRUE(same_map(s->restore2, s->bigstore));  // every Load click
    EXPECT_TRUE(same_map(s->obigstore, s->bigstore));
    EXPECT_EQ(s->rtim, c.map_taken ? 500 : 0);
    if (!c.map_taken) {
      EXPECT_TRUE(same_map(s->bigstore, before->m));
    } else if (c.map != junk) {
      // Junk has no known values; for the good map, (20, 3, 4) is index 723 x 27 + 4 = 19525,
      // holding 19525 % 90 = 85.
      EXPECT_EQ(s->bigstore[20][3][4], good_map[(20 * 36 + 3) * 27 + 4]);
    }
    for (int x = 0; x < MAPW; ++x)
      for (int y = 0; y < MAPH; ++y) {
        // Even junk ends up with every chit in 0..99.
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
      EXPECT_EQ(options_of(*s), opts);
      EXPECT_EQ(s->littlestore[9], 123);
    }
  }
}

// A save that cannot finish leaves the battle saved before it.
TEST_F(SaveLoad, FailedSaveKeepsTheOldFilesAndShowsNoNotice) {
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto old_map = bytes_of(kMap), old_opt = bytes_of(kOpt);
  // Changed after the first save, so a write that went through would differ from old_map.
  g->bigstore[5][5][L_CHIT] = 42;
  g->turn = 99;

  struct Case {
    const char* name;
    void (*spoil)();
    void (*mend)();
    bool map_saved;
  };
  // Each spoil blocks one step of the save and mend undoes it; /dev/full fails writes for lack of
  // space, and a failed option write also leaves the old map in place.
  const Case cases[] = {
      {"temporary map path is a folder", [] { fs::create_directory("userstuff/saved.mrk.tmp"); },
       [] { fs::remove("userstuff/saved.mrk.tmp"); }, false},
      {"saved map is a folder", [] { fs::rename(kMap, "keep"), fs::create_directories("userstuff/saved.mrk/x"); },
       [] { fs::remove_all(kMap), fs::rename("keep", kMap); }, false},
      {"disk full", [] { fs::create_symlink("/dev/full", "userstuff/saved.mrk.tmp"); },
       [] { fs::remove("userstuff/saved.mrk.tmp"); }, false},
      {"temporary option path is a folder", [] { fs::create_directory("userstuff/savedonoff.mrk.tmp"); },
       [] { fs::remove("userstuff/savedonoff.mrk.tmp"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    // Reset so the failed save can be seen to clear fir without starting stim.
    g->stim = 0, g->fir = 6;
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_battle(*g), c.map_saved);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(g->fir, 0);
    EXPECT_EQ(g->stim, c.map_saved ? 500 : 0);
    EXPECT_FALSE(fs::is_regular_file("userstuff/saved.mrk.tmp"));
    EXPECT_FALSE(fs::is_regular_file("userstuff/savedonoff.mrk.tmp"));
    c.mend();
    EXPECT_EQ(bytes_of(kOpt), old_opt);
    EXPECT_EQ(bytes_of(kMap) == old_map, !c.map_saved);
    // Puts the old map back for the next case.
    put_bytes(kMap, old_map);
  }

  // No userstuff folder at all: nothing but fir changes.
  fs::remove_all("userstuff");
  // A plain file named userstuff, so nothing can be created inside it.
  put_bytes("userstuff", {1, 2, 3});
  g->stim = 0, g->fir = 6;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(g->fir, 0);
  EXPECT_EQ(bytes_of("userstuff"), (std::vector<unsigned char>{1, 2, 3}));
}

TEST_F(SaveLoad, ButtonsAnswerInsideTheirRectanglesOnRelease) {
  struct Case { int x, y, button; bool save, load; };
  // Save answers on x 958..1001, y 706..734 and Load on x 958..1001, y 737..764, edges included; y
  // 735 and 736 fall between the two, and a right-button release does nothing.
  const Case cases[] = {
      {958, 706, 1, true, false},  {1001, 734, 1, true, false}, {957, 720, 1, false, false},
      {1002, 720, 1, false, false}, {980, 705, 1, false, false}, {980, 735, 1, false, false},
      {980, 720, 2, false, false},  {958, 737, 1, false, true},  {1001, 764, 1, false, true},
      {980, 736, 1, false, false}, {980, 765, 1, false, false}, {980, 750, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " button " << c.button);
    // With no map file beforehand, a save shows as the file appearing.
    fs::remove(kMap);
    auto s = make_state(Edition::Advanced, &p);
    s->drawsaveload = 1;  // the pictures hidden: the buttons still work
    // Load needs a file to read, and the chit is spoiled after saving so that the Load can be seen
    // bringing back (7 + 1) % 100 = 8.
    if (c.load) {
      fill_battle(*s);
      ASSERT_TRUE(save_battle(*s));
      s->stim = 0;
      s->bigstore[1][1][L_CHIT] = 55;
    }
    // waits counts the platform's waits; the first one lets the button go.
    p.mx = c.x, p.my = c.y, p.left = c.button == 1, p.right = c.button == 2, p.waits = 0;
    saveload_buttons(*s);
    EXPECT_EQ(s->stim, c.save ? 500 : 0);
    EXPECT_EQ(fs::exists(kMap), c.save || c.load);
    EXPECT_EQ(s->rtim, c.load ? 500 : 0);
    if (c.load) {
      EXPECT_EQ(s->bigstore[1][1][L_CHIT], (7 + 1) % 100);
    }
    EXPECT_EQ(p.waits > 0, c.save || c.load);  // waited for the release
    // A click that was taken leaves the left button up, and any other leaves it down for later
    // handlers.
    EXPECT_EQ(p.left, c.button == 1 && !c.save && !c.load);
    // p is shared, so the right button is let go before the next case.
    p.right = false;
  }
}

TEST_F(SaveLoad, RefusedWhileTheComputerMoves) {
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto saved = bytes_of(kMap);
  // da of 1 is the computer's turn; fir, stim and the chit are set so that any effect of a click
  // would show.
  g->stim = 0, g->fir = 5, g->da = 1;
  g->bigstore[2][2][L_CHIT] = 61;
  for (int y : {720, 750}) {
    p.mx = 980, p.my = y, p.left = true, p.waits = 0;
    saveload_buttons(*g);
    EXPECT_EQ(p.waits, 0);
    EXPECT_TRUE(p.left);  // left for later handlers
  }
  EXPECT_EQ(bytes_of(kMap), saved);
  EXPECT_EQ(g->bigstore[2][2][L_CHIT], 61);
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(g->rtim, 0);
  EXPECT_EQ(g->fir, 5);
  // aicon still 0: no Load ran.
  EXPECT_EQ(g->aicon, 0);
  g->da = 2;  // the player's turn again: the same click saves
  p.my = 720;
  saveload_buttons(*g);
  EXPECT_EQ(g->stim, 500);
  EXPECT_NE(bytes_of(kMap), saved);
}

// A long session saves and loads many times: neither may leave a file open,
// or the game would run out of them and its Loads and Saves start failing.
TEST_F(SaveLoad, SaveAndLoadLeaveNoFileOpen) {
  // Counts the entries of /proc/self/fd, which lists the process's open file descriptors on Linux.
  auto open_files = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}); };
  fill_battle(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto before = open_files();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(save_battle(*g));
    ASSERT_TRUE(load_battle(*g));
  }
  fs::remove(kOpt);  // a Load of the map alone, and one of nothing
  ASSERT_TRUE(load_battle(*g));
  fs::remove(kMap);
  ASSERT_FALSE(load_battle(*g));
  EXPECT_EQ(open_files(), before);
}
