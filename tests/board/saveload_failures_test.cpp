// A Save that fails: the map and the option record are written as one, so a
// failure at any step leaves the old saved battle whole and loadable, shows
// no done notice and says on standard error, in one line, which step failed
// on which file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "platform/platform.h"
#include "platform/null.h"
#include "tests/support/game_fixture.h"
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
using support::put_bytes;
using support::faults::Fault;

// Fixture for the Save failure tests: it lists stray files in userstuff and runs one Save under a
// given fault list while catching what it writes to standard error.
class SaveFailures : public support::FaultFolderTest {
 protected:
  // The files a Save leaves beside the pair: none.
  static std::vector<std::string> leftovers() {
    std::vector<std::string> out;
    // The path is relative, so this reads userstuff under the working folder;
    // std::filesystem::directory_iterator throws if that folder is missing, which ends the test
    // with an exception rather than a failed check.
    for (const auto& e : fs::directory_iterator("userstuff")) {
      const std::string n = e.path().filename().string();
      // Every other name counts, so a staged .tmp, a kept .old or a stray folder makes the list
      // non-empty.
      if (n != "saved.mrk" && n != "savedonoff.mrk") out.push_back(n);
    }
    return out;
  }
  // `g`'s Save with `fail` failing: what it said.
  static std::string failed_save(GameState& g, const std::vector<Fault>& fail) {
    // The comma operator sets the faults and empties support::faults::matched in one statement, so
    // nothing recorded by an earlier Save carries into this one.
    support::faults::list = fail, support::faults::matched.clear();
    // Capture starts before the Save, so every line it writes to standard error ends up in the
    // returned string.
    testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT: a Save that wrongly succeeds is recorded, but its captured text
    // is still returned for the caller to compare.
    EXPECT_FALSE(save_battle(g));
    // The faults are cleared before anything else runs, so no later file step in the test fails
    // because of them.
    support::faults::list.clear();
    return testing::internal::GetCapturedStderr();
  }
};

using P = plat::FileStep;

// Each case fails one file step on one file; every round saves battle A, then tries to save battle
// B over it.
TEST_F(SaveFailures, AFailureAtAnyStepKeepsTheOldBattleWhole) {
  const struct {
    const char* what;
    std::vector<Fault> fail;
  } cases[] = {
      {"map's temporary file does not open", {{P::OpenTemp, "saved.mrk.tmp"}}},
      {"option record's temporary file does not open", {{P::OpenTemp, "savedonoff.mrk.tmp"}}},
      {"map written short", {{P::WriteTemp, "saved.mrk.tmp"}}},
      {"option record written short", {{P::WriteTemp, "savedonoff.mrk.tmp"}}},
      {"map not flushed to the disk", {{P::SyncTemp, "saved.mrk.tmp"}}},
      {"option record not flushed to the disk", {{P::SyncTemp, "savedonoff.mrk.tmp"}}},
      {"old map cannot be kept", {{P::KeepOld, "saved.mrk"}}},
      {"old option record cannot be kept", {{P::KeepOld, "savedonoff.mrk"}}},
      {"map cannot be put in place", {{P::Replace, "saved.mrk"}}},
      {"option record cannot be put in place after the map was", {{P::Replace, "savedonoff.mrk"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round gets a fresh platform and state, but the folder is not emptied, so the successful
    // Save of battle A below is what resets the pair.
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    battle_a(*g);
    // ASSERT stops the whole test, every later case included, if the baseline Save fails.
    ASSERT_TRUE(save_battle(*g));
    // Byte copies of the pair as battle A left it; the failing Save must leave both unchanged.
    const auto old_map = bytes_of(kMapFile), old_opt = bytes_of(kOptionFile);
    battle_b(*g);
    // Snapshot of the first 51 entries of littlestore, which a failed Save must not alter.
    const auto before = std::vector<i32>(g->littlestore, g->littlestore + 51);
    // stim is zeroed so a leftover value cannot hide whether this Save set it; the success test
    // below expects 500 after a Save that works.
    g->stim = 0;
    support::faults::list = c.fail;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_battle(*g));
    const std::string err = testing::internal::GetCapturedStderr();
    support::faults::list.clear();
    // Exactly one newline: the failure is reported on a single line, not one line per step.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(g->stim, 0);
    EXPECT_EQ(std::vector<i32>(g->littlestore, g->littlestore + 51), before);
    EXPECT_EQ(bytes_of(kMapFile), old_map);
    EXPECT_EQ(bytes_of(kOptionFile), old_opt);
    // leftovers() is called a second time only to print the names when the check fails.
    EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
    // And it loads as the battle saved first.
    auto h = make_state(Edition::Advanced, &p);
    // A second state on the same platform must load battle A's values, and none of battle B's,
    // such as chit 77 at [30][20] or turn 31.
    ASSERT_TRUE(load_battle(*h));
    EXPECT_EQ(h->bigstore[4][7][L_CHIT], 12);
    EXPECT_EQ(h->bigstore[30][20][L_CHIT], 0);
    EXPECT_EQ(h->turn, 8);
    EXPECT_EQ(h->ohunt, 0);
    EXPECT_EQ(h->eye, 1);
  }
}

// The same two Saves with no faults: the second succeeds silently, sets stim, leaves no stray
// files and loads as battle B.
TEST_F(SaveFailures, BothFilesReplacedTogetherOnSuccess) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_a(*g);
  ASSERT_TRUE(save_battle(*g));
  battle_b(*g);
  g->stim = 0;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(save_battle(*g));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // stim goes from 0 to 500 only when the Save works; the failure tests check that it stays 0.
  EXPECT_EQ(g->stim, 500);
  EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
  auto h = make_state(Edition::Advanced, &p);
  ASSERT_TRUE(load_battle(*h));
  // Battle B's values throughout: chit 77 at [30][20], none at [4][7], turn 31, eye 2, so the new
  // pair, not the old one, is what loads.
  EXPECT_EQ(h->bigstore[30][20][L_CHIT], 77);
  EXPECT_EQ(h->bigstore[4][7][L_CHIT], 0);
  EXPECT_EQ(h->turn, 31);
  EXPECT_EQ(h->eye, 2);
}

// No earlier save exists here; the option record's Replace comes after the map's, yet both files
// must be absent afterwards, so the Save takes the new map away again.
TEST_F(SaveFailures, TheFirstSaveLeavesNothingWhenItsOptionRecordFails) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  support::faults::list = {{P::Replace, "savedonoff.mrk"}};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  // Only that something was said is checked here; the exact wording is checked in the one-line
  // message test.
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fs::exists(kMapFile));
  EXPECT_FALSE(fs::exists(kOptionFile));
  EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
}

// Two faults: the option record cannot be put in place, and then putting the old map back fails as
// well.
TEST_F(SaveFailures, WhenTheOldMapCannotBePutBackItIsKeptAndNamed) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_a(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto old_map = bytes_of(kMapFile);
  battle_b(*g);
  g->stim = 0;
  support::faults::list = {{P::Replace, "savedonoff.mrk"}, {P::PutBack, "saved.mrk"}};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // The single error line must name the path under which the old map survives.
  EXPECT_NE(err.find("saved.mrk.old"), std::string::npos) << err;
  EXPECT_EQ(g->stim, 0);
  // bytes_of takes the path relative to the working folder; the messages print the same file with
  // a ./ prefix.
  EXPECT_EQ(bytes_of("userstuff/saved.mrk.old"), old_map);
}

// In play: an option record that cannot replace the old one (a folder took
// its name) keeps the old map too, and the frame shows no done notice.
TEST_F(SaveFailures, SaveButtonShowsNoNoticeWhenTheOptionRecordFails) {
  // Here the Save runs through a click in the frame rather than a direct call, so the check covers
  // what the player sees.
  support::NullGame t;
  battle_a(t.g);
  ASSERT_TRUE(save_battle(t.g));
  t.g.stim = 0;
  const auto old_map = bytes_of(kMapFile);
  fs::remove(kOptionFile);
  // A folder with a child under the option record's name: renaming a file onto it fails, and it
  // cannot be removed as an empty folder.
  fs::create_directories(std::string(kOptionFile) + "/inside");
  // The board changes, so a later Save that works writes a map different from old_map.
  t.g.bigstore[30][20][L_CHIT] = 77;
  testing::internal::CaptureStderr();
  // The click is expected to start a Save that fails and writes exactly one error line.
  t.click(980, 720);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(t.of(&Pictures::ddoonnee).empty());
  // The frame then runs on without input, and the notice must not turn up late either.
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::ddoonnee).empty());
  EXPECT_EQ(bytes_of(kMapFile), old_map);
  EXPECT_TRUE(fs::is_directory(kOptionFile));
  // Once the folder is gone the same click saves and shows the notice.
  fs::remove_all(kOptionFile);
  // After the folder is removed, the same click must succeed: the notice shows, and the map
  // differs because of the chit set above.
  t.click(980, 720);
  EXPECT_FALSE(t.of(&Pictures::ddoonnee).empty());
  EXPECT_NE(bytes_of(kMapFile), old_map);
}

// A save that cannot finish leaves the battle saved before it.
TEST_F(SaveFailures, FailedSaveKeepsTheOldFilesAndShowsNoNotice) {
  // One game state is used for every case; each spoil breaks the folder with real files, not the
  // fault list, and its mend undoes that.
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_a(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto old_map = bytes_of(kMapFile), old_opt = bytes_of(kOptionFile);
  // The board and turn change after the first Save, so any map written later would differ from
  // old_map.
  g->bigstore[5][5][L_CHIT] = 42;
  g->turn = 99;

  struct Case {
    const char* name;
    void (*spoil)();
    void (*mend)();
    // Whether the Save is expected to work; it is false in every listed case, so stim must stay 0
    // and the map must still match old_map.
    bool map_saved;
  };
  // The map-is-a-folder case moves the real map out to keep in the working folder; the disk-full
  // case links the staged map name to /dev/full, where every write fails with no space left.
  const Case cases[] = {
      {"temporary map path is a folder", [] { fs::create_directory("userstuff/saved.mrk.tmp"); },
       [] { fs::remove("userstuff/saved.mrk.tmp"); }, false},
      {"saved map is a folder", [] { fs::rename(kMapFile, "keep"), fs::create_directories("userstuff/saved.mrk/x"); },
       [] { fs::remove_all(kMapFile), fs::rename("keep", kMapFile); }, false},
      {"disk full", [] { fs::create_symlink("/dev/full", "userstuff/saved.mrk.tmp"); },
       [] { fs::remove("userstuff/saved.mrk.tmp"); }, false},
      {"temporary option path is a folder", [] { fs::create_directory("userstuff/savedonoff.mrk.tmp"); },
       [] { fs::remove("userstuff/savedonoff.mrk.tmp"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    // fir starts at 6 and must come back 0 whether the Save works or not.
    g->stim = 0, g->fir = 6;
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_battle(*g), c.map_saved);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(g->fir, 0);
    EXPECT_EQ(g->stim, c.map_saved ? 500 : 0);
    // is_regular_file, not exists: the staged name may still be the spoil's folder or its link to
    // a device; what must not be left is a real staged file.
    EXPECT_FALSE(fs::is_regular_file("userstuff/saved.mrk.tmp"));
    EXPECT_FALSE(fs::is_regular_file("userstuff/savedonoff.mrk.tmp"));
    // mend runs before the comparisons so that, in the map-is-a-folder case, the real map is back
    // in place.
    c.mend();
    EXPECT_EQ(bytes_of(kOptionFile), old_opt);
    EXPECT_EQ(bytes_of(kMapFile) == old_map, !c.map_saved);
    // Battle A's map is written back so the next case starts from the same bytes.
    put_bytes(kMapFile, old_map);
  }

  // No userstuff folder at all: nothing but fir changes.
  fs::remove_all("userstuff");
  // A plain file named userstuff stands where the folder should be, so nothing can be created
  // inside it; its three bytes must survive untouched.
  put_bytes("userstuff", {1, 2, 3});
  g->stim = 0, g->fir = 6;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(g->fir, 0);
  EXPECT_EQ(bytes_of("userstuff"), (std::vector<unsigned char>{1, 2, 3}));
}

// Every injected fault is expected to appear as the Input/output error text, so the cases check
// only which step, which path and how reports are joined.
TEST_F(SaveFailures, AFailedSaveSaysInOneLineWhichStepFailed) {
  using P = plat::FileStep;
  const char* const io = "Input/output error";
  const struct {
    std::vector<Fault> fail;
    std::string said;  // after "skirmora: cannot save the battle: "
  } cases[] = {
      {{{P::OpenTemp, "saved.mrk.tmp"}}, std::string("./userstuff/saved.mrk.tmp: ") + io},
      {{{P::OpenTemp, "savedonoff.mrk.tmp"}}, std::string("./userstuff/savedonoff.mrk.tmp: ") + io},
      {{{P::WriteTemp, "saved.mrk.tmp"}}, std::string("could not write ./userstuff/saved.mrk.tmp whole: ") + io},
      {{{P::WriteTemp, "savedonoff.mrk.tmp"}},
       std::string("could not write ./userstuff/savedonoff.mrk.tmp whole: ") + io},
      {{{P::SyncTemp, "saved.mrk.tmp"}}, std::string("could not flush ./userstuff/saved.mrk.tmp to the disk: ") + io},
      {{{P::SyncTemp, "savedonoff.mrk.tmp"}},
       std::string("could not flush ./userstuff/savedonoff.mrk.tmp to the disk: ") + io},
      {{{P::KeepOld, "saved.mrk"}}, std::string("cannot keep the old ./userstuff/saved.mrk: ") + io},
      {{{P::KeepOld, "savedonoff.mrk"}}, std::string("cannot keep the old ./userstuff/savedonoff.mrk: ") + io},
      {{{P::Replace, "saved.mrk"}}, std::string("cannot put ./userstuff/saved.mrk in place: ") + io},
      {{{P::Replace, "savedonoff.mrk"}}, std::string("cannot put ./userstuff/savedonoff.mrk in place: ") + io},
      {{{P::Replace, "savedonoff.mrk"}, {P::PutBack, "saved.mrk"}},
       std::string("cannot put ./userstuff/savedonoff.mrk in place: ") + io +
           "; and cannot put the old ./userstuff/saved.mrk back: " + io + " (it is kept as ./userstuff/saved.mrk.old)"},
      // The first failure is the one told.
      {{{P::WriteTemp, "saved.mrk.tmp"}, {P::SyncTemp, "saved.mrk.tmp"}},
       std::string("could not write ./userstuff/saved.mrk.tmp whole: ") + io},
      {{{P::KeepOld, "savedonoff.mrk"}, {P::PutBack, "saved.mrk"}},
       std::string("cannot keep the old ./userstuff/savedonoff.mrk: ") + io +
           "; and cannot put the old ./userstuff/saved.mrk back: " + io + " (it is kept as ./userstuff/saved.mrk.old)"},
      // The save turns round, and the tidying after it fails too.
      {{{P::SyncTemp, "savedonoff.mrk.tmp"}, {P::Remove, "saved.mrk.tmp"}},
       std::string("could not flush ./userstuff/savedonoff.mrk.tmp to the disk: ") + io +
           "; and cannot remove ./userstuff/saved.mrk.tmp: " + io},
      {{{P::Replace, "savedonoff.mrk"}, {P::PutBack, "saved.mrk", 1}},
       std::string("cannot put ./userstuff/savedonoff.mrk in place: ") + io +
           "; and cannot put the old ./userstuff/saved.mrk in place: " + io},
  };
  // Durable writes stay off while battle A is saved as the baseline; each case turns them on only
  // when it fails SyncTemp.
  plat::set_durable_writes(false);
  support::save(battle_a);
  const auto map_a = bytes_of(kMapFile), opt_a = bytes_of(kOptionFile);
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    // Before every case the folder is emptied and battle A's pair written back, so what a previous
    // failure left cannot affect the next one.
    for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
    put_bytes(kMapFile, map_a), put_bytes(kOptionFile, opt_a);
    // Forcing files to the disk is slow: only where that step fails.
    plat::set_durable_writes(std::any_of(c.fail.begin(), c.fail.end(), [](const Fault& f) { return f.step == P::SyncTemp; }));
    // The whole capture must equal one line, the fixed prefix plus the case's text plus a newline,
    // so an extra line or a change in wording fails.
    EXPECT_EQ(failed_save(*g, c.fail), "skirmora: cannot save the battle: " + c.said + "\n");
  }
  // The first Save of all, whose map cannot step back: there is no old one
  // to name.
  for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
  // With the folder empty there is no old map, so the put-back report ends after "back" and names
  // no saved.mrk.old, unlike the same two faults in the table.
  EXPECT_EQ(failed_save(*g, {{P::Replace, "savedonoff.mrk"}, {P::PutBack, "saved.mrk"}}),
            std::string("skirmora: cannot save the battle: cannot put ./userstuff/savedonoff.mrk in place: ") + io +
                "; and cannot put the old ./userstuff/saved.mrk back: " + io + "\n");
}


// The map's staged copy lands on a full disk: the Save says so, and the old
// battle stays.
TEST_F(SaveFailures, ASaveOntoAFullDiskKeepsTheOldBattle) {
  support::save(battle_a);
  const auto map_a = bytes_of(kMapFile), opt_a = bytes_of(kOptionFile);
  // The map's staged name and then the option record's are each blocked twice: first by a folder,
  // then by a link to /dev/full.
  for (const char* staged : {"userstuff/saved.mrk.tmp", "userstuff/savedonoff.mrk.tmp"}) {
    SCOPED_TRACE(staged);
    // A folder under the staged name first: it cannot be opened to write.
    fs::create_directory(staged);
    {
      plat::NullPlatform p;
      auto g = make_state(Edition::Advanced, &p);
      battle_b(*g);
      testing::internal::CaptureStderr();
      EXPECT_FALSE(save_battle(*g));
      // The message ends with the system's own text for opening a folder to write.
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                std::string("skirmora: cannot save the battle: ./") + staged + ": Is a directory\n");
    }
    fs::remove(staged);
    // The folder is removed first because create_symlink fails when the name already exists.
    fs::create_symlink("/dev/full", staged);
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    battle_b(*g);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_battle(*g));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("skirmora: cannot save the battle: could not write ./") +
                                                          staged + " whole: No space left on device\n");
    EXPECT_EQ(bytes_of(kMapFile), map_a);
    EXPECT_EQ(bytes_of(kOptionFile), opt_a);
    // load_saved reads turn 8, battle A's, so neither failure replaced the pair.
    EXPECT_EQ(support::load_saved().turn, 8);
    fs::remove(staged);
    // Once the link is gone only the pair remains, so the Save itself left no other file.
    EXPECT_EQ(support::userstuff_names(), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
  }
}


// Started with its standard input closed, the game's files may get the
// lowest descriptor there is: a Save still works, and closes it again.
TEST_F(SaveFailures, ASaveWorksWithStandardInputClosed) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  testing::internal::CaptureStderr();
  // A duplicate of descriptor 0 keeps standard input so it can be restored after the Save.
  const int keep = ::dup(0);
  ASSERT_GE(keep, 0);
  ::close(0);
  // With 0 closed, the next descriptor opened can be 0, so the Save's own files may land there.
  const bool saved = save_battle(*g);
  // F_GETFD fails on a closed descriptor, so -1 means nothing the Save opened on 0 is still open.
  const bool left_open = ::fcntl(0, F_GETFD) != -1;  // nothing of the Save's holds it
  const std::string err = testing::internal::GetCapturedStderr();
  ::dup2(keep, 0);
  ::close(keep);
  // The checks run only after dup2 has restored standard input, so a failing check never leaves
  // the process with 0 closed.
  EXPECT_TRUE(saved);
  EXPECT_FALSE(left_open);
  EXPECT_EQ(err, "");
  // Turn 31 is battle B's, so the Save with descriptor 0 in use wrote a whole, loadable pair.
  EXPECT_EQ(support::load_saved().turn, 31);
}


}  // namespace
