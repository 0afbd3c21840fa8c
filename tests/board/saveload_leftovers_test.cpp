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
};

class SaveInterrupted : public SavedPairFolder {};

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

// ---------------------------------------------------------------- leftovers

// The files a cut-short Save can leave in userstuff/, by name: what each
// file holds (battle A's or B's map or option record, B's option record cut
// short, or an empty file). Laid out by hand as a Save of this game or of
// its earlier releases (which kept the old files as second names) leaves
// them.
enum Bytes { MapA, MapB, OptA, OptB, OptBCut, Nothing };
using Layout = std::vector<std::pair<const char*, Bytes>>;

struct NamedLayout {
  const char* what;
  Layout files;
};
const NamedLayout kKeptAsSecondNames = {"cut between the two renames, old files kept as second names",
                                        {{"saved.mrk", MapB},
                                         {"saved.mrk.old", MapA},
                                         {"savedonoff.mrk.tmp", OptB},
                                         {"savedonoff.mrk", OptA},
                                         {"savedonoff.mrk.old", OptA}}};
const NamedLayout kCutShort = {
    "cut between the two renames, the new option record not whole",
    {{"saved.mrk", MapB}, {"saved.mrk.old", MapA}, {"savedonoff.mrk.tmp", OptBCut}, {"savedonoff.mrk", OptA}}};
const NamedLayout kMapAside = {
    "cut while the old map stood aside",
    {{"saved.mrk.old", MapA}, {"saved.mrk.tmp", MapB}, {"savedonoff.mrk.tmp", OptB}, {"savedonoff.mrk", OptA}}};
const NamedLayout kOptionAside = {
    "cut while the old option record stood aside",
    {{"saved.mrk", MapB}, {"saved.mrk.old", MapA}, {"savedonoff.mrk.tmp", OptB}, {"savedonoff.mrk.old", OptA}}};
const NamedLayout kBothStaged = {
    "both staged, nothing replaced",
    {{"saved.mrk", MapA}, {"saved.mrk.tmp", MapB}, {"savedonoff.mrk.tmp", OptB}, {"savedonoff.mrk", OptA}}};
const NamedLayout kMapStagedShort = {"the map staged short, the option record not begun",
                                     {{"saved.mrk", MapA}, {"saved.mrk.tmp", Nothing}, {"savedonoff.mrk", OptA}}};
const NamedLayout kBothReplaced = {
    "both replaced, the kept files still there",
    {{"saved.mrk", MapB}, {"saved.mrk.old", MapA}, {"savedonoff.mrk", OptB}, {"savedonoff.mrk.old", OptA}}};
const NamedLayout kFirstSaveCut = {"the first save cut between its renames",
                                   {{"saved.mrk", MapB}, {"savedonoff.mrk.tmp", OptB}}};
const NamedLayout kNothingLeft = {"nothing left over", {{"saved.mrk", MapA}, {"savedonoff.mrk", OptA}}};
const NamedLayout kBothAside = {"both old files aside", {{"saved.mrk.old", MapA}, {"savedonoff.mrk.old", OptA}}};

// The two battles' files, saved once for the whole test.
class SaveLeftoverFiles : public SavedPairFolder {
 protected:
  void SetUp() override {
    SavedPairFolder::SetUp();
    empty_folder();
    save(battle_a);
    map_a = bytes_of(kMapFile), opt_a = bytes_of(kOptionFile);
    empty_folder();
    save(battle_b);
    map_b = bytes_of(kMapFile), opt_b = bytes_of(kOptionFile);
    ASSERT_EQ(map_a.size(), 198288u);
    ASSERT_EQ(opt_a.size(), 204u);
    opt_b_cut.assign(opt_b.begin(), opt_b.begin() + 100);
    empty_folder();
  }
  const std::vector<unsigned char>& bytes(Bytes b) const {
    static const std::vector<unsigned char> none;
    switch (b) {
      case MapA: return map_a;
      case MapB: return map_b;
      case OptA: return opt_a;
      case OptB: return opt_b;
      case OptBCut: return opt_b_cut;
      case Nothing: return none;
    }
    return none;
  }
  void lay_out(const Layout& files) {
    empty_folder();
    for (const auto& [name, b] : files) put_bytes(std::string("userstuff/") + name, bytes(b));
  }
  std::vector<unsigned char> map_a, opt_a, map_b, opt_b, opt_b_cut;
};

class SaveLeftovers : public SaveLeftoverFiles {};

}  // namespace

// With nothing failing, a Load finishes what it finds one way or the other:
// battle A or battle B whole, nothing said, only the two files left.
TEST_F(SaveLeftovers, EachLayoutLoadsOneWholeBattle) {
  const struct {
    const NamedLayout* lay;
    i32 turn;  // of the battle loaded
  } cases[] = {
      {&kKeptAsSecondNames, 31}, {&kCutShort, 8},     {&kMapAside, 8},     {&kOptionAside, 31},
      {&kBothStaged, 8},         {&kMapStagedShort, 8}, {&kBothReplaced, 31}, {&kFirstSaveCut, 31},
      {&kNothingLeft, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lay->what);
    lay_out(c.lay->files);
    testing::internal::CaptureStderr();
    expect_battle(load(), c.turn);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(bytes_of(kMapFile), c.turn == 8 ? map_a : map_b);
    EXPECT_EQ(bytes_of(kOptionFile), c.turn == 8 ? opt_a : opt_b);
  }
}

// A step of the tidying fails: the Load still reads a whole battle, says once
// what failed, and leaves the files it could not finish for the next Load,
// which, with nothing failing, finishes the set.
TEST_F(SaveLeftovers, ATidyingStepThatFailsIsNamedOnce) {
  using P = plat::FileStep;
  const char* const io = ": Input/output error";
  const struct {
    const NamedLayout* lay;
    Fault fails;       // path_end "": the step fails on any file
    i32 turn;          // of the battle loaded
    std::string said;  // after "skirmora: the last save was left unfinished: "
    bool whole_line;   // `said` is the whole line, else how it begins
    std::vector<std::string> left;  // the files left; unchecked when empty
  } cases[] = {
      {&kCutShort, {P::Remove, "savedonoff.mrk.tmp"}, 8,
       std::string("cannot remove ./userstuff/savedonoff.mrk.tmp") + io, true,
       {"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {&kCutShort, {P::PutBack, "saved.mrk"}, 8, std::string("cannot put the old ./userstuff/saved.mrk back") + io,
       true, {"saved.mrk", "saved.mrk.old", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {&kBothStaged, {P::Remove, "savedonoff.mrk.tmp"}, 8,
       std::string("cannot remove ./userstuff/savedonoff.mrk.tmp") + io, true,
       {"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {&kMapAside, {P::PutBack, "mrk"}, 8, std::string("cannot put the old ./userstuff/saved.mrk in place") + io,
       true, {"saved.mrk.old", "saved.mrk.tmp", "savedonoff.mrk", "savedonoff.mrk.tmp"}},
      {&kBothAside, {P::PutBack, "savedonoff.mrk"}, 8,
       std::string("cannot put the old ./userstuff/savedonoff.mrk in place") + io, true,
       {"saved.mrk", "savedonoff.mrk.old"}},
      {&kBothReplaced, {P::Remove, ""}, 31, "cannot remove ", false, {}},
      {&kMapAside, {P::PutBack, ""}, 8, "cannot put the old ", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lay->what << ", failing step " << int(c.fails.step) << " on '"
                                    << c.fails.path_end << "'");
    lay_out(c.lay->files);
    support::faults::list = {c.fails}, support::faults::matched.clear();
    testing::internal::CaptureStderr();
    const Loaded got = load();
    const std::string err = testing::internal::GetCapturedStderr();
    support::faults::list.clear();
    EXPECT_EQ(got, c.turn == 8 ? support::kLoadedA : support::kLoadedB);
    const std::string line = "skirmora: the last save was left unfinished: " + c.said;
    if (c.whole_line) {
      EXPECT_EQ(err, line + "\n");
    } else {
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_EQ(err.rfind(line, 0), 0u) << err;
    }
    if (!c.left.empty()) {
      EXPECT_EQ(files(), c.left);
    }
    // Once nothing fails, the next Load finishes the set.
    expect_battle(load(), c.turn);
    EXPECT_EQ(bytes_of(kMapFile), c.turn == 8 ? map_a : map_b);
    EXPECT_EQ(bytes_of(kOptionFile), c.turn == 8 ? opt_a : opt_b);
  }
}

// A Save over what an earlier Save left finishes that first: the folder ends
// with the new pair alone. Where the tidying fails, it saves nothing, says
// why and leaves the old battle's files as they were.
TEST_F(SaveLeftovers, ASaveOverLeftoversTidiesThemFirst) {
  const struct {
    const char* what;
    int cut_at;                 // battle B's Save over A loses the power at this step; -1: `lay` instead
    Layout lay;
    std::vector<Fault> fails;   // during the Save over them
    void (*battle)(GameState&);  // saved over the leftovers
    bool saved;
    const char* said;           // what that Save said; unchecked when null
    std::vector<std::string> left;
  } cases[] = {
      {"the power went as B's option record was to be kept", 8, {}, {}, battle_a, true, nullptr,
       {"saved.mrk", "savedonoff.mrk"}},
      {"a staged map that cannot be removed",
       -1,
       {{"saved.mrk", MapA}, {"savedonoff.mrk", OptA}, {"saved.mrk.tmp", MapA}},
       {{plat::FileStep::Remove, "saved.mrk.tmp"}},
       battle_b,
       false,
       "skirmora: cannot save the battle: an earlier save was left unfinished and cannot remove "
       "./userstuff/saved.mrk.tmp: Input/output error\n",
       {"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.cut_at >= 0) {
      save_cut_at(c.cut_at);
      arm(-1);
    } else {
      lay_out(c.lay);
    }
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    c.battle(*g);
    g->stim = 0;
    support::faults::list = c.fails, support::faults::matched.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_battle(*g), c.saved);
    const std::string err = testing::internal::GetCapturedStderr();
    support::faults::list.clear();
    if (c.said) {
      EXPECT_EQ(err, c.said);
    }
    EXPECT_EQ(g->stim, c.saved ? 500 : 0);
    EXPECT_EQ(files(), c.left);
    EXPECT_EQ(bytes_of(kMapFile), map_a);
    EXPECT_EQ(bytes_of(kOptionFile), opt_a);
    if (c.saved) {
      expect_battle(load(), 8);
    }
  }
}
