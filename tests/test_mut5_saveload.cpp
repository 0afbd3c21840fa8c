// A Load that finds what a cut-short Save left and cannot tidy it up still
// reads a whole battle, and says once on standard error why the files were
// left as they were.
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

plat::FileStep failing_step;
bool fail_that_step(plat::FileStep step, const std::string&) { return step == failing_step; }

}  // namespace

class Mut5SaveLoad : public RunFolder {
 protected:
  void TearDown() override {
    plat::set_file_fault(nullptr);
    RunFolder::TearDown();
  }
  // The saved files of a battle whose turn is `turn` and whose hex (9, 9)
  // holds chit `chit`.
  void save(i32 turn, i32 chit) {
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    g->turn = turn, g->bigstore[9][9][L_CHIT] = chit;
    ASSERT_TRUE(save_battle(*g));
  }
};

TEST_F(Mut5SaveLoad, LeftoversThatCannotBeTidiedAreNamedOnceAndAWholeBattleLoads) {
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
    save(8, 12);
    fs::rename("userstuff/saved.mrk", "old.map"), fs::rename("userstuff/savedonoff.mrk", "old.opt");
    save(31, 77);
    fs::rename("userstuff/saved.mrk", "new.map"), fs::rename("userstuff/savedonoff.mrk", "new.opt");
    for (const auto& [name, fresh] : c.lay) {
      const bool map = std::string(name).rfind("saved.mrk", 0) == 0;
      fs::copy_file(std::string(fresh ? "new" : "old") + (map ? ".map" : ".opt"), std::string("userstuff/") + name);
    }
    failing_step = c.fails;
    plat::set_file_fault(fail_that_step);
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(load_battle(*g));
    const std::string err = testing::internal::GetCapturedStderr();
    plat::set_file_fault(nullptr);
    EXPECT_EQ(g->turn, c.turn);
    EXPECT_EQ(g->bigstore[9][9][L_CHIT], c.chit);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind(std::string("skirmora: the last save was left unfinished: ") + c.told, 0), 0u) << err;
  }
}
