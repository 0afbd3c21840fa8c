// Save writes the map and the option record as one: a failure at any step
// leaves the old saved battle whole and loadable, shows no done notice and
// says on standard error, in one line, what failed.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "platform/platform.h"
#include "test_file_faults.h"
#include "test_saveload_tmpdir.h"
#include "test_shell_fixture.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

// The two paths a successful Save leaves behind; every test here reads them back byte for byte to
// prove a failed Save did not touch them.
const char* const kMap = "userstuff/saved.mrk";
const char* const kOpt = "userstuff/savedonoff.mrk";

using filefaults::Fault;
using filefaults::faults;
using filefaults::inject;

// Tests use `faults` to pick which file steps fail; test 490 sets the list right before a Save and
// clears it after.
class SavePair : public filefaults::FileFaultFolder {
 protected:
  // The files a Save leaves beside the pair: none.
  static std::vector<std::string> leftovers() {
    // Every entry in userstuff except the pair, so any temporary or kept file a failed Save leaves
    // behind shows up by name in the failure message.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator("userstuff")) {
      const std::string n = e.path().filename().string();
      if (n != "saved.mrk" && n != "savedonoff.mrk") out.push_back(n);
    }
    return out;
  }
};

// Two battles told apart by their map and every option.
void battle_a(GameState& g) {
  g.bigstore[4][7][L_CHIT] = 12, g.bigstore[4][7][L_STR] = 5;
  g.oart = 1, g.ohunt = 0, g.oinf = 1, g.ocav = 0, g.osk = 1, g.eye = 1, g.turn = 8;
}
void battle_b(GameState& g) {
  // battle_b runs on the same state that already holds battle_a, so it first clears cell (4,7);
  // without that, a loaded B would still show chit 12 there and look like A.
  g.bigstore[4][7][L_CHIT] = 0, g.bigstore[4][7][L_STR] = 0;
  g.bigstore[30][20][L_CHIT] = 77, g.bigstore[30][20][L_STR] = 9;
  g.oart = 0, g.ohunt = 1, g.oinf = 0, g.ocav = 1, g.osk = 0, g.eye = 2, g.turn = 31;
}

using P = plat::FileStep;

// Each case fails exactly one step of saving battle B over a saved battle A.
TEST_F(SavePair, AFailureAtAnyStepKeepsTheOldBattleWhole) {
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
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    battle_a(*g);
    ASSERT_TRUE(save_battle(*g));
    const auto old_map = bytes_of(kMap), old_opt = bytes_of(kOpt);
    battle_b(*g);
    // Snapshot of the 51-slot option record after battle_b set the options. The next test file
    // shows that a successful Save writes slots 1..7 into littlestore, so a failed Save must not.
    const auto before = std::vector<i32>(g->littlestore, g->littlestore + 51);
    // Zeroed so a done notice can be seen: a successful Save sets stim to 500 (checked in test
    // 538), and a failed one must leave it at 0.
    g->stim = 0;
    // Set only around this Save and cleared right after, so the checks and the Load below run on
    // unfaulted file steps.
    faults = c.fail;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_battle(*g));
    const std::string err = testing::internal::GetCapturedStderr();
    faults.clear();
    // Exactly one newline means the failure is reported as a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(g->stim, 0);
    EXPECT_EQ(std::vector<i32>(g->littlestore, g->littlestore + 51), before);
    EXPECT_EQ(bytes_of(kMap), old_map);
    EXPECT_EQ(bytes_of(kOpt), old_opt);
    EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
    // And it loads as the battle saved first.
    auto h = make_state(Edition::Advanced, &p);
    // A fresh state loads the files, so the old map and old options are both checked from disk,
    // not from memory.
    ASSERT_TRUE(load_battle(*h));
    EXPECT_EQ(h->bigstore[4][7][L_CHIT], 12);
    EXPECT_EQ(h->bigstore[30][20][L_CHIT], 0);
    EXPECT_EQ(h->turn, 8);
    EXPECT_EQ(h->ohunt, 0);
    EXPECT_EQ(h->eye, 1);
  }
}

TEST_F(SavePair, BothFilesReplacedTogetherOnSuccess) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_a(*g);
  ASSERT_TRUE(save_battle(*g));
  battle_b(*g);
  g->stim = 0;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(save_battle(*g));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g->stim, 500);
  EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
  auto h = make_state(Edition::Advanced, &p);
  ASSERT_TRUE(load_battle(*h));
  EXPECT_EQ(h->bigstore[30][20][L_CHIT], 77);
  EXPECT_EQ(h->bigstore[4][7][L_CHIT], 0);
  EXPECT_EQ(h->turn, 31);
  EXPECT_EQ(h->eye, 2);
}

// With no earlier Save, the option record fails after the map has already been put in place, so
// the new map has to be taken away again and neither file may remain.
TEST_F(SavePair, TheFirstSaveLeavesNothingWhenItsOptionRecordFails) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  faults = {{P::Replace, "savedonoff.mrk"}};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fs::exists(kMap));
  EXPECT_FALSE(fs::exists(kOpt));
  EXPECT_TRUE(leftovers().empty()) << testing::PrintToString(leftovers());
}

// A second fault stops the old map from being put back after the option record fails. The one
// error line must then name saved.mrk.old, which still holds battle A's map.
TEST_F(SavePair, WhenTheOldMapCannotBePutBackItIsKeptAndNamed) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_a(*g);
  ASSERT_TRUE(save_battle(*g));
  const auto old_map = bytes_of(kMap);
  battle_b(*g);
  g->stim = 0;
  faults = {{P::Replace, "savedonoff.mrk"}, {P::PutBack, "saved.mrk"}};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("saved.mrk.old"), std::string::npos) << err;
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(bytes_of("userstuff/saved.mrk.old"), old_map);
}

// In play: an option record that cannot replace the old one (a folder took
// its name) keeps the old map too, and the frame shows no done notice.
TEST_F(SavePair, SaveButtonShowsNoNoticeWhenTheOptionRecordFails) {
  shelltest::Shell t;
  battle_a(t.s);
  ASSERT_TRUE(save_battle(t.s));
  t.s.stim = 0;
  const auto old_map = bytes_of(kMap);
  // A non-empty directory now occupies the option record's name, so replacing it fails through the
  // real file system with no injected fault.
  fs::remove(kOpt);
  fs::create_directories(std::string(kOpt) + "/inside");
  t.s.bigstore[30][20][L_CHIT] = 77;
  testing::internal::CaptureStderr();
  // The press this test uses for the Save control. Battle B differs from the saved battle only in
  // cell (30,20).
  t.click(980, 720);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // The done notice is missing both in the click's own frame and in the idle frame after it.
  EXPECT_TRUE(t.of(&Pictures::ddoonnee).empty());
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::ddoonnee).empty());
  EXPECT_EQ(bytes_of(kMap), old_map);
  EXPECT_TRUE(fs::is_directory(kOpt));
  // Once the folder is gone the same click saves and shows the notice.
  fs::remove_all(kOpt);
  t.click(980, 720);
  EXPECT_FALSE(t.of(&Pictures::ddoonnee).empty());
  EXPECT_NE(bytes_of(kMap), old_map);
}

}  // namespace
