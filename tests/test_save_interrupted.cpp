// A Save cut short at any step (the power goes) never brings a battle back
// mixed: the next Load reads the old map with the old options, or the new
// map with the new options, and leaves only the two saved files behind.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "platform/null.h"
#include "platform/platform.h"
#include "test_saveload_tmpdir.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

const char* const kMap = "userstuff/saved.mrk";
const char* const kOpt = "userstuff/savedonoff.mrk";

// The power goes at the `cut`-th step of the file layer (counted from 0);
// every step reached is noted.
struct PowerLoss {};
int cut = -1, reached = 0;
std::vector<std::pair<plat::FileStep, std::string>> steps;
bool lose_power(plat::FileStep step, const std::string& path) {
  steps.push_back({step, fs::path(path).filename().string()});
  if (reached++ == cut) throw PowerLoss{};
  return false;
}
void arm(int at) { cut = at, reached = 0, steps.clear(); }

// Two battles told apart by their map and every option.
void battle_a(GameState& g) {
  g.bigstore[4][7][L_CHIT] = 12, g.bigstore[4][7][L_STR] = 5;
  g.oart = 1, g.ohunt = 0, g.oinf = 1, g.ocav = 0, g.osk = 1, g.eye = 1, g.turn = 8;
}
void battle_b(GameState& g) {
  g.bigstore[30][20][L_CHIT] = 77, g.bigstore[30][20][L_STR] = 9;
  g.oart = 0, g.ohunt = 1, g.oinf = 0, g.ocav = 1, g.osk = 0, g.eye = 2, g.turn = 31;
}

struct Loaded {
  i32 turn, chit_4_7, chit_30_20, ohunt, eye;
};

class SaveInterrupted : public RunFolder {
 protected:
  void SetUp() override {
    RunFolder::SetUp();
    plat::set_file_fault(lose_power);
    arm(-1);
  }
  void TearDown() override {
    plat::set_file_fault(nullptr);
    RunFolder::TearDown();
  }
  static void empty_folder() {
    for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
  }
  static void save(void (*battle)(GameState&)) {
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    battle(*g);
    ASSERT_TRUE(save_battle(*g));
  }
  // Battle B's Save over battle A loses the power at step k (the folder
  // emptied first when `fresh`).
  void save_cut_at(int k, bool fresh = true) {
    if (fresh) empty_folder();
    arm(-1);
    save(battle_a);
    arm(k);
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    battle_b(*g);
    EXPECT_THROW(save_battle(*g), PowerLoss);
  }
  static Loaded load() {
    plat::NullPlatform p;
    auto h = make_state(Edition::Advanced, &p);
    EXPECT_TRUE(load_battle(*h));
    return {h->turn, h->bigstore[4][7][L_CHIT], h->bigstore[30][20][L_CHIT], h->ohunt, h->eye};
  }
  static std::vector<std::string> files() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator("userstuff")) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // What each battle loads as, and its two files.
  const Loaded kA = {8, 12, 0, 0, 1}, kB = {31, 0, 77, 1, 2};
  void expect_battle(const Loaded& got, i32 turn) {
    const Loaded& want = turn == 8 ? kA : kB;
    EXPECT_EQ(got.turn, want.turn);
    EXPECT_EQ(got.chit_4_7, want.chit_4_7);
    EXPECT_EQ(got.chit_30_20, want.chit_30_20);
    EXPECT_EQ(got.ohunt, want.ohunt);
    EXPECT_EQ(got.eye, want.eye);
    EXPECT_EQ(files(), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
  }
};

using P = plat::FileStep;

// Battle A is saved; the Save of battle B loses the power at each step in
// turn. Until the new map is in place the old battle comes back; from then
// on the new one does.
struct Cut {
  P step;
  const char* file;
  i32 turn;  // of the battle the next Load reads
};
const Cut kCuts[] = {
    {P::OpenTemp, "saved.mrk.tmp", 8},      {P::WriteTemp, "saved.mrk.tmp", 8},
    {P::SyncTemp, "saved.mrk.tmp", 8},      {P::OpenTemp, "savedonoff.mrk.tmp", 8},
    {P::WriteTemp, "savedonoff.mrk.tmp", 8}, {P::SyncTemp, "savedonoff.mrk.tmp", 8},
    {P::KeepOld, "saved.mrk", 8},           {P::Replace, "saved.mrk", 8},
    {P::KeepOld, "savedonoff.mrk", 31},     {P::Replace, "savedonoff.mrk", 31},
    {P::Remove, "savedonoff.mrk.old", 31},  {P::Remove, "saved.mrk.old", 31},
};

TEST_F(SaveInterrupted, PowerLossAtEveryStepOfASaveLoadsOneWholeBattle) {
  for (int k = 0; k < static_cast<int>(std::size(kCuts)); ++k) {
    const Cut& c = kCuts[k];
    SCOPED_TRACE(std::to_string(k) + ": " + c.file);
    save_cut_at(k);
    ASSERT_EQ(static_cast<int>(steps.size()), k + 1);
    EXPECT_EQ(steps.back().first, c.step);
    EXPECT_EQ(steps.back().second, c.file);
    arm(-1);
    expect_battle(load(), c.turn);
    // And the Load after that reads the same.
    expect_battle(load(), c.turn);
  }
  // The table holds every step: past its end the Save is whole.
  empty_folder();
  arm(-1);
  save(battle_a);
  arm(static_cast<int>(std::size(kCuts)));
  save(battle_b);
  EXPECT_EQ(steps.size(), std::size(kCuts));
  expect_battle(load(), 31);
}

// The power goes again while the Load is finishing the cut-short Save, at
// each of the Load's own steps: the Load after that still reads one whole
// battle, the same one.
TEST_F(SaveInterrupted, PowerLossWhileTheLoadFinishesTheSave) {
  for (int k = 0; k < static_cast<int>(std::size(kCuts)); ++k) {
    for (int j = 0;; ++j) {
      SCOPED_TRACE(std::to_string(k) + " then " + std::to_string(j));
      save_cut_at(k);
      arm(j);
      bool lost = false;
      {
        plat::NullPlatform p;
        auto h = make_state(Edition::Advanced, &p);
        try {
          load_battle(*h);
        } catch (const PowerLoss&) {
          lost = true;
        }
      }
      arm(-1);
      expect_battle(load(), kCuts[k].turn);
      if (!lost) break;
      ASSERT_LT(j, 8);
    }
  }
}

// Folders laid out by hand as a Save (of this game or of its earlier
// releases, which kept the old files as second names) can leave them.
TEST_F(SaveInterrupted, LeftoverFilesAreFinishedOneWayOrTheOther) {
  // The two battles' files.
  empty_folder();
  save(battle_a);
  const auto map_a = bytes_of(kMap), opt_a = bytes_of(kOpt);
  empty_folder();
  save(battle_b);
  const auto map_b = bytes_of(kMap), opt_b = bytes_of(kOpt);
  ASSERT_EQ(map_a.size(), 198288u);
  ASSERT_EQ(opt_a.size(), 204u);
  const std::vector<unsigned char> opt_b_cut(opt_b.begin(), opt_b.begin() + 100);
  const std::vector<unsigned char> none;

  using F = std::vector<std::pair<const char*, const std::vector<unsigned char>*>>;
  const struct {
    const char* what;
    F lay;
    i32 turn;
  } cases[] = {
      {"cut between the two renames, old files kept as second names",
       {{"saved.mrk", &map_b},
        {"saved.mrk.old", &map_a},
        {"savedonoff.mrk.tmp", &opt_b},
        {"savedonoff.mrk", &opt_a},
        {"savedonoff.mrk.old", &opt_a}},
       31},
      {"cut between the two renames, the new option record not whole",
       {{"saved.mrk", &map_b}, {"saved.mrk.old", &map_a}, {"savedonoff.mrk.tmp", &opt_b_cut}, {"savedonoff.mrk", &opt_a}},
       8},
      {"cut while the old map stood aside",
       {{"saved.mrk.old", &map_a}, {"saved.mrk.tmp", &map_b}, {"savedonoff.mrk.tmp", &opt_b}, {"savedonoff.mrk", &opt_a}},
       8},
      {"cut while the old option record stood aside",
       {{"saved.mrk", &map_b},
        {"saved.mrk.old", &map_a},
        {"savedonoff.mrk.tmp", &opt_b},
        {"savedonoff.mrk.old", &opt_a}},
       31},
      {"both staged, nothing replaced",
       {{"saved.mrk", &map_a}, {"saved.mrk.tmp", &map_b}, {"savedonoff.mrk.tmp", &opt_b}, {"savedonoff.mrk", &opt_a}},
       8},
      {"the map staged short, the option record not begun",
       {{"saved.mrk", &map_a}, {"saved.mrk.tmp", &none}, {"savedonoff.mrk", &opt_a}},
       8},
      {"both replaced, the kept files still there",
       {{"saved.mrk", &map_b},
        {"saved.mrk.old", &map_a},
        {"savedonoff.mrk", &opt_b},
        {"savedonoff.mrk.old", &opt_a}},
       31},
      {"the first save cut between its renames",
       {{"saved.mrk", &map_b}, {"savedonoff.mrk.tmp", &opt_b}},
       31},
      {"nothing left over", {{"saved.mrk", &map_a}, {"savedonoff.mrk", &opt_a}}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    empty_folder();
    for (const auto& [name, bytes] : c.lay) put_bytes(std::string("userstuff/") + name, *bytes);
    testing::internal::CaptureStderr();
    expect_battle(load(), c.turn);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(bytes_of(kMap), c.turn == 8 ? map_a : map_b);
    EXPECT_EQ(bytes_of(kOpt), c.turn == 8 ? opt_a : opt_b);
  }
}

// A Save over what a cut-short Save left finishes that first: the folder
// ends with the new pair alone.
TEST_F(SaveInterrupted, ASaveOverLeftoversLeavesOnlyTheNewPair) {
  save_cut_at(8, false);
  arm(-1);
  save(battle_a);
  expect_battle(load(), 8);
}

}  // namespace
