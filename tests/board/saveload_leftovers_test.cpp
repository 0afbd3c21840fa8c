// What a Save cut short leaves: whether the power goes at any step of a Save
// or of the Load that finishes it, the next Load reads the old map with the
// old options or the new map with the new options, never a mix, and leaves
// only the two saved files behind; leftovers that cannot be tidied up are
// named once, and a Save over them saves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "platform/null.h"
#include "platform/platform.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

using support::battle_a;
using support::battle_b;
using support::bytes_of;
using support::kMapFile;
using support::kOptionFile;
using support::Loaded;
using support::put_bytes;
using support::save;
using support::faults::Fault;
using support::faults::PowerLoss;

// The power goes at the `at`-th step of the file layer from now (counted
// from 0; -1 never); every step reached is noted.
void arm(int at) { support::faults::cut_power_at(at); }
std::vector<std::pair<plat::FileStep, std::string>> steps() { return support::faults::asked_names(); }

// A scratch userstuff/ whose file steps can fail or lose the power.
class SavedPairFolder : public support::FaultFolderTest {
 protected:
  static void empty_folder() {
    for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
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
  static Loaded load() { return support::load_saved(); }
  static std::vector<std::string> files() { return support::userstuff_names(); }
  // What each battle loads as, and its two files.
  void expect_battle(const Loaded& got, i32 turn) {
    const Loaded& want = turn == 8 ? support::kLoadedA : support::kLoadedB;
    EXPECT_EQ(got.turn, want.turn);
    EXPECT_EQ(got.chit_4_7, want.chit_4_7);
    EXPECT_EQ(got.chit_30_20, want.chit_30_20);
    EXPECT_EQ(got.ohunt, want.ohunt);
    EXPECT_EQ(got.eye, want.eye);
    EXPECT_EQ(files(), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
  }
  // `g`'s Save with `fail` failing: what it said.
  static std::string failed_save(GameState& g, const std::vector<Fault>& fail) {
    support::faults::list = fail, support::faults::matched.clear();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_battle(g));
    support::faults::list.clear();
    return testing::internal::GetCapturedStderr();
  }
};

class SaveInterrupted : public SavedPairFolder {};
class SaveLeftovers : public SavedPairFolder {};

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
    ASSERT_EQ(static_cast<int>(steps().size()), k + 1);
    EXPECT_EQ(steps().back().first, c.step);
    EXPECT_EQ(steps().back().second, c.file);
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
  EXPECT_EQ(steps().size(), std::size(kCuts));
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
TEST_F(SaveLeftovers, LeftoverFilesAreFinishedOneWayOrTheOther) {
  // The two battles' files.
  empty_folder();
  save(battle_a);
  const auto map_a = bytes_of(kMapFile), opt_a = bytes_of(kOptionFile);
  empty_folder();
  save(battle_b);
  const auto map_b = bytes_of(kMapFile), opt_b = bytes_of(kOptionFile);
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
    EXPECT_EQ(bytes_of(kMapFile), c.turn == 8 ? map_a : map_b);
    EXPECT_EQ(bytes_of(kOptionFile), c.turn == 8 ? opt_a : opt_b);
  }
}

// A Save over what a cut-short Save left finishes that first: the folder
// ends with the new pair alone.
TEST_F(SaveLeftovers, ASaveOverLeftoversLeavesOnlyTheNewPair) {
  save_cut_at(8, false);
  arm(-1);
  save(battle_a);
  expect_battle(load(), 8);
}

TEST_F(SaveLeftovers, LeftoversThatCannotBeTidiedAreNamedOnceAndAWholeBattleLoads) {
  using P = plat::FileStep;
  const struct {
    const char* what;
    // userstuff names: from the old battle (turn 8, chit 12) and the new
    // one (turn 31, chit 77)
    std::vector<std::pair<const char*, bool>> lay;  // name, holds the new battle
    P fails;
    i32 turn, chit;  // the battle loaded
    const char* told;  // how the stderr line goes on
  } cases[] = {
      {"both replaced, the kept old files cannot be removed",
       {{"saved.mrk", true}, {"saved.mrk.old", false}, {"savedonoff.mrk", true}, {"savedonoff.mrk.old", false}},
       P::Remove, 31, 77, "cannot remove "},
      {"the old map stood aside and cannot be put back",
       {{"saved.mrk.old", false}, {"saved.mrk.tmp", true}, {"savedonoff.mrk.tmp", true}, {"savedonoff.mrk", false}},
       P::PutBack, 8, 12, "cannot put the old "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("userstuff");
    fs::create_directory("userstuff");
    save(battle_a);
    fs::rename("userstuff/saved.mrk", "old.map"), fs::rename("userstuff/savedonoff.mrk", "old.opt");
    save(battle_b);
    fs::rename("userstuff/saved.mrk", "new.map"), fs::rename("userstuff/savedonoff.mrk", "new.opt");
    for (const auto& [name, fresh] : c.lay) {
      const bool map = std::string(name).rfind("saved.mrk", 0) == 0;
      fs::copy_file(std::string(fresh ? "new" : "old") + (map ? ".map" : ".opt"), std::string("userstuff/") + name);
    }
    support::faults::list = {{c.fails}};  // on any file
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(load_battle(*g));
    const std::string err = testing::internal::GetCapturedStderr();
    support::faults::list.clear();
    EXPECT_EQ(g->turn, c.turn);
    const Loaded got = {g->turn, g->bigstore[4][7][L_CHIT], g->bigstore[30][20][L_CHIT], g->ohunt, g->eye};
    EXPECT_EQ(got, c.turn == 8 ? support::kLoadedA : support::kLoadedB);
    EXPECT_EQ(c.turn == 8 ? got.chit_4_7 : got.chit_30_20, c.chit);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind(std::string("skirmora: the last save was left unfinished: ") + c.told, 0), 0u) << err;
  }
}


// What a cut-short Save left, and a step of the tidying that fails: the Load
// still reads battle A whole, says once what failed, and leaves the files
// it could not finish for the next Load.
TEST_F(SaveLeftovers, ALoadThatCannotTidyUpReadsTheOldBattleAndSaysWhy) {
  plat::set_durable_writes(false);
  save(battle_a);
  const auto map_a = bytes_of(kMapFile), opt_a = bytes_of(kOptionFile);
  save(battle_b);
  const auto map_b = bytes_of(kMapFile), opt_b = bytes_of(kOptionFile);
  const std::vector<unsigned char> opt_b_cut(opt_b.begin(), opt_b.begin() + 100);
  using P = plat::FileStep;
  using Lay = std::vector<std::pair<const char*, const std::vector<unsigned char>*>>;
  const Lay cut_short = {{"saved.mrk", &map_b},
                         {"saved.mrk.old", &map_a},
                         {"savedonoff.mrk.tmp", &opt_b_cut},
                         {"savedonoff.mrk", &opt_a}};
  const Lay both_staged = {{"saved.mrk", &map_a},
                           {"saved.mrk.tmp", &map_b},
                           {"savedonoff.mrk.tmp", &opt_b},
                           {"savedonoff.mrk", &opt_a}};
  const Lay map_aside = {{"saved.mrk.old", &map_a},
                         {"saved.mrk.tmp", &map_b},
                         {"savedonoff.mrk.tmp", &opt_b},
                         {"savedonoff.mrk", &opt_a}};
  const Lay both_aside = {{"saved.mrk.old", &map_a}, {"savedonoff.mrk.old", &opt_a}};
  const struct {
    const char* what;
    const Lay* lay;
    Fault fails;
    const char* said;  // after "skirmora: the last save was left unfinished: "
    std::vector<std::string> left;
  } cases[] = {
      {"the new option record not whole, its staged copy cannot go", &cut_short, {P::Remove, "savedonoff.mrk.tmp"},
       "cannot remove ./userstuff/savedonoff.mrk.tmp: Input/output error",
       {"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {"the new option record not whole, the new map cannot step back", &cut_short, {P::PutBack, "saved.mrk"},
       "cannot put the old ./userstuff/saved.mrk back: Input/output error",
       {"saved.mrk", "saved.mrk.old", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {"both staged, a staged copy cannot go", &both_staged, {P::Remove, "savedonoff.mrk.tmp"},
       "cannot remove ./userstuff/savedonoff.mrk.tmp: Input/output error",
       {"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {"the old map stood aside and cannot return", &map_aside, {P::PutBack, "mrk"},
       "cannot put the old ./userstuff/saved.mrk in place: Input/output error",
       {"saved.mrk.old", "saved.mrk.tmp", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {"both old files aside, the option record cannot return", &both_aside, {P::PutBack, "savedonoff.mrk"},
       "cannot put the old ./userstuff/savedonoff.mrk in place: Input/output error",
       {"saved.mrk", "savedonoff.mrk.old"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
    for (const auto& [name, b] : *c.lay) put_bytes(std::string("userstuff/") + name, *b);
    support::faults::list = {c.fails}, support::faults::matched.clear();
    plat::NullPlatform p;
    auto h = make_state(Edition::Advanced, &p);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(load_battle(*h));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("skirmora: the last save was left unfinished: ") + c.said + "\n");
    support::faults::list.clear();
    EXPECT_EQ(h->turn, 8);
    EXPECT_EQ(h->bigstore[4][7][L_CHIT], 12);
    EXPECT_EQ(h->bigstore[30][20][L_CHIT], 0);
    EXPECT_EQ(files(), c.left);
    // Once nothing fails, the next Load finishes the set: battle A alone.
    EXPECT_EQ(load().turn, 8);
    EXPECT_EQ(bytes_of(kMapFile), map_a);
    EXPECT_EQ(bytes_of(kOptionFile), opt_a);
    EXPECT_EQ(files(), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
  }
}


// A Save over such leftovers, whose tidying fails, saves nothing.
TEST_F(SaveLeftovers, ASaveOverLeftoversThatCannotBeTidiedSavesNothing) {
  plat::set_durable_writes(false);
  save(battle_a);
  const auto map_a = bytes_of(kMapFile), opt_a = bytes_of(kOptionFile);
  put_bytes("userstuff/saved.mrk.tmp", map_a);
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  g->stim = 0;
  EXPECT_EQ(failed_save(*g, {{plat::FileStep::Remove, "saved.mrk.tmp"}}),
            "skirmora: cannot save the battle: an earlier save was left unfinished and cannot remove "
            "./userstuff/saved.mrk.tmp: Input/output error\n");
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(files(), (std::vector<std::string>{"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk"}));
  EXPECT_EQ(bytes_of(kMapFile), map_a);
  EXPECT_EQ(bytes_of(kOptionFile), opt_a);
}


}  // namespace
