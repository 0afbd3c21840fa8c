// The file layer's writes as the player meets them: the tile reset tool's
// staged rewrite, and the saved pair's Save and Load, each failure told in
// one line that names the file and the step that failed, and the program's
// own folder made the working one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "platform/null.h"
#include "platform/platform.h"
#include "test_file_faults.h"
#include "test_saveload_tmpdir.h"
#include "tools/tilereset/tilereset_core.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

const char* const kMap = "userstuff/saved.mrk";
const char* const kOpt = "userstuff/savedonoff.mrk";

using namespace filefaults;

std::vector<std::string> names_in(const char* dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

class Mut7CommonB : public filefaults::FileFaultFolder {
 protected:
  // Battle A (turn 8, chit 12 on hex (4, 7)) or B (turn 31, chit 77 on
  // hex (30, 20)) saved with nothing made to fail.
  static void save(bool b) {
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    if (b) battle_b(*g);
    else g->turn = 8, g->bigstore[4][7][L_CHIT] = 12;
    const auto keep = faults;
    faults.clear();
    ASSERT_TRUE(save_battle(*g));
    faults = keep;
  }
  // Battle B's Save, `g`, with `fail` failing: what it said.
  static std::string failed_save(GameState& g, const std::vector<Fault>& fail) {
    faults = fail, matched.clear();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_battle(g));
    faults.clear();
    return testing::internal::GetCapturedStderr();
  }
  static void battle_b(GameState& g) { g.turn = 31, g.bigstore[30][20][L_CHIT] = 77, g.ohunt = 1; }
  static i32 loaded_turn() {
    plat::NullPlatform p;
    auto h = make_state(Edition::Advanced, &p);
    EXPECT_TRUE(load_battle(*h));
    return h->turn;
  }
};

// ---------------------------------------------------------------- staged write

TEST_F(Mut7CommonB, StagedWriteSaysWhyAndNeverLeavesHalfAFile) {
  const std::vector<std::int32_t> ints = {1, -2, 0x01020304};
  const std::vector<std::int32_t> many(49572, 7);
  const std::vector<unsigned char> old = {9, 9, 9, 9};
  using W = plat::StagedWrite;
  const struct {
    const char* what;
    int lay;  // 0 nothing, 1 the temporary name is a folder, 2 it leads to a
              // full disk, 3 the file's own name is a folder with a file in it
    bool big;
    W result;
    const char* why;
  } cases[] = {
      {"written whole", 0, false, W::Done, ""},
      {"written whole, a map's worth", 0, true, W::Done, ""},
      {"the temporary file cannot be opened", 1, false, W::OpenFailed, "Is a directory"},
      {"a few integers to a full disk", 2, false, W::WriteFailed, "No space left on device"},
      {"a map's worth to a full disk", 2, true, W::WriteFailed, "No space left on device"},
      {"the file's name is taken by a folder", 3, false, W::RenameFailed, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("userstuff");
    fs::create_directory("userstuff");
    if (c.lay == 3) {
      fs::create_directories("userstuff/out/inside");
    } else {
      put_bytes("userstuff/out", old);
    }
    if (c.lay == 1) fs::create_directory("userstuff/out.tmp");
    if (c.lay == 2) fs::create_symlink("/dev/full", "userstuff/out.tmp");
    const auto& v = c.big ? many : ints;
    std::string why;
    EXPECT_EQ(plat::write_ints_staged(".\\userstuff\\out", ".\\userstuff\\out.tmp", v.data(), v.size(), &why),
              c.result);
    EXPECT_EQ(why, c.why);
    if (c.result == W::Done) {
      EXPECT_EQ(bytes_of("userstuff/out"), le(v));
      EXPECT_EQ(names_in("userstuff"), std::vector<std::string>{"out"});
    } else if (c.lay == 3) {
      EXPECT_TRUE(fs::is_directory("userstuff/out/inside"));
      EXPECT_EQ(names_in("userstuff"), std::vector<std::string>{"out"});
    } else {
      EXPECT_EQ(bytes_of("userstuff/out"), old);
      // The folder that took the temporary name is no file of ours.
      EXPECT_EQ(names_in("userstuff"),
                c.lay == 1 ? (std::vector<std::string>{"out", "out.tmp"}) : std::vector<std::string>{"out"});
    }
  }
}

TEST_F(Mut7CommonB, TileResetNamesTheFileItCouldNotWriteAndWhy) {
  const std::vector<unsigned char> in(198288, 0x22);
  put_bytes(kMap, in);
  fs::create_directory("userstuff/saved.mrk.tmp");
  std::string why;
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_EQ(why, "cannot write ./userstuff/saved.mrk.tmp: Is a directory");
  fs::remove("userstuff/saved.mrk.tmp");
  fs::create_symlink("/dev/full", "userstuff/saved.mrk.tmp");
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_EQ(why, "cannot write ./userstuff/saved.mrk: cannot write ./userstuff/saved.mrk.tmp: No space left on device");
  EXPECT_EQ(bytes_of(kMap), in);
}

// ---------------------------------------------------------------- the saved pair

TEST_F(Mut7CommonB, AFailedSaveSaysInOneLineWhichStepFailed) {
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
  plat::set_durable_writes(false);
  save(false);
  const auto map_a = bytes_of(kMap), opt_a = bytes_of(kOpt);
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
    put_bytes(kMap, map_a), put_bytes(kOpt, opt_a);
    // Forcing files to the disk is slow: only where that step fails.
    plat::set_durable_writes(std::any_of(c.fail.begin(), c.fail.end(), [](const Fault& f) { return f.step == P::SyncTemp; }));
    EXPECT_EQ(failed_save(*g, c.fail), "skirmora: cannot save the battle: " + c.said + "\n");
  }
  // The first Save of all, whose map cannot step back: there is no old one
  // to name.
  for (const auto& e : fs::directory_iterator("userstuff")) fs::remove_all(e.path());
  EXPECT_EQ(failed_save(*g, {{P::Replace, "savedonoff.mrk"}, {P::PutBack, "saved.mrk"}}),
            std::string("skirmora: cannot save the battle: cannot put ./userstuff/savedonoff.mrk in place: ") + io +
                "; and cannot put the old ./userstuff/saved.mrk back: " + io + "\n");
}

// ---------------------------------------------------------------- the program's folder

namespace {

// Leaves the stack below the caller full of '/', so a name read from an
// unset buffer there would run on into them.
[[gnu::noinline]] void litter_the_stack() {
  volatile char junk[3 * PATH_MAX];
  for (std::size_t i = 0; i < sizeof junk; ++i) junk[i] = '/';
}

}  // namespace

TEST(Mut7CommonBFolder, TheProgramsOwnFolderBecomesTheWorkingOne) {
  const fs::path before = fs::current_path();
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = 0;
  const fs::path home = fs::path(exe).parent_path();
  // Started from another folder, once and again.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(::chdir("/tmp"), 0);
    litter_the_stack();
    plat::chdir_to_program_dir();
    EXPECT_EQ(fs::current_path(), home);
  }
  fs::current_path(before);
}

// Where the program's own file cannot be read (no /proc), the folder it was
// started from stays the working one.
TEST(Mut7CommonBFolder, WithoutTheProgramsFileTheStartingFolderStays) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(out[0]);
    // A private view of the mounts, with an empty /proc.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
      ::_exit(77);
    if (::chdir("/tmp") != 0) ::_exit(1);
    plat::chdir_to_program_dir();
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) ::_exit(1);
    const ssize_t len = static_cast<ssize_t>(std::strlen(cwd));
    ::_exit(::write(out[1], cwd, len) == len ? 0 : 1);
  }
  ::close(out[1]);
  char got[PATH_MAX] = {};
  ssize_t len = 0, r;
  while ((r = ::read(out[0], got + len, sizeof got - 1 - len)) > 0) len += r;
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mounts here";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::string(got), "/tmp");
}

// ---------------------------------------------------------------- what a Save leaves

namespace {

int open_descriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace

// Saves and Loads, on and on, hold no file open afterwards, and the saved
// files are plain ones anybody may read and only their owner write.
TEST_F(Mut7CommonB, SavesLeaveNoFileOpenAndFilesOfTheUsualMode) {
  const mode_t old_mask = ::umask(022);
  save(false);
  const int before = open_descriptors();
  for (int i = 0; i < 3; ++i) {
    save(i % 2 == 1);
    EXPECT_EQ(loaded_turn(), i % 2 == 1 ? 31 : 8);
  }
  EXPECT_EQ(open_descriptors(), before);
  // A Save that fails on its way holds nothing open either.
  faults = {{plat::FileStep::Replace, "savedonoff.mrk"}};
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_battle(*g));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(open_descriptors(), before);
  ::umask(old_mask);
  for (const char* f : {kMap, kOpt})
    EXPECT_EQ(fs::status(f).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                               fs::perms::others_read)
        << f;
  EXPECT_EQ(names_in("userstuff"), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
}

// The map's staged copy lands on a full disk: the Save says so, and the old
// battle stays.
TEST_F(Mut7CommonB, ASaveOntoAFullDiskKeepsTheOldBattle) {
  save(false);
  const auto map_a = bytes_of(kMap), opt_a = bytes_of(kOpt);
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
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                std::string("skirmora: cannot save the battle: ./") + staged + ": Is a directory\n");
    }
    fs::remove(staged);
    fs::create_symlink("/dev/full", staged);
    plat::NullPlatform p;
    auto g = make_state(Edition::Advanced, &p);
    battle_b(*g);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_battle(*g));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("skirmora: cannot save the battle: could not write ./") +
                                                          staged + " whole: No space left on device\n");
    EXPECT_EQ(bytes_of(kMap), map_a);
    EXPECT_EQ(bytes_of(kOpt), opt_a);
    EXPECT_EQ(loaded_turn(), 8);
    fs::remove(staged);
    EXPECT_EQ(names_in("userstuff"), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
  }
}

// ---------------------------------------------------------------- a Load that cannot tidy up

// What a cut-short Save left, and a step of the tidying that fails: the Load
// still reads battle A whole, says once what failed, and leaves the files
// it could not finish for the next Load.
TEST_F(Mut7CommonB, ALoadThatCannotTidyUpReadsTheOldBattleAndSaysWhy) {
  plat::set_durable_writes(false);
  save(false);
  const auto map_a = bytes_of(kMap), opt_a = bytes_of(kOpt);
  save(true);
  const auto map_b = bytes_of(kMap), opt_b = bytes_of(kOpt);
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
    faults = {c.fails}, matched.clear();
    plat::NullPlatform p;
    auto h = make_state(Edition::Advanced, &p);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(load_battle(*h));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("skirmora: the last save was left unfinished: ") + c.said + "\n");
    faults.clear();
    EXPECT_EQ(h->turn, 8);
    EXPECT_EQ(h->bigstore[4][7][L_CHIT], 12);
    EXPECT_EQ(h->bigstore[30][20][L_CHIT], 0);
    EXPECT_EQ(names_in("userstuff"), c.left);
    // Once nothing fails, the next Load finishes the set: battle A alone.
    EXPECT_EQ(loaded_turn(), 8);
    EXPECT_EQ(bytes_of(kMap), map_a);
    EXPECT_EQ(bytes_of(kOpt), opt_a);
    EXPECT_EQ(names_in("userstuff"), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
  }
}

// A Save over such leftovers, whose tidying fails, saves nothing.
TEST_F(Mut7CommonB, ASaveOverLeftoversThatCannotBeTidiedSavesNothing) {
  plat::set_durable_writes(false);
  save(false);
  const auto map_a = bytes_of(kMap), opt_a = bytes_of(kOpt);
  put_bytes("userstuff/saved.mrk.tmp", map_a);
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  g->stim = 0;
  EXPECT_EQ(failed_save(*g, {{plat::FileStep::Remove, "saved.mrk.tmp"}}),
            "skirmora: cannot save the battle: an earlier save was left unfinished and cannot remove "
            "./userstuff/saved.mrk.tmp: Input/output error\n");
  EXPECT_EQ(g->stim, 0);
  EXPECT_EQ(names_in("userstuff"), (std::vector<std::string>{"saved.mrk", "saved.mrk.tmp", "savedonoff.mrk"}));
  EXPECT_EQ(bytes_of(kMap), map_a);
  EXPECT_EQ(bytes_of(kOpt), opt_a);
}

// Started with its standard input closed, the game's files may get the
// lowest descriptor there is: a Save still works, and closes it again.
TEST_F(Mut7CommonB, ASaveWorksWithStandardInputClosed) {
  plat::NullPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  battle_b(*g);
  testing::internal::CaptureStderr();
  const int keep = ::dup(0);
  ASSERT_GE(keep, 0);
  ::close(0);
  const bool saved = save_battle(*g);
  const bool left_open = ::fcntl(0, F_GETFD) != -1;  // nothing of the Save's holds it
  const std::string err = testing::internal::GetCapturedStderr();
  ::dup2(keep, 0);
  ::close(keep);
  EXPECT_TRUE(saved);
  EXPECT_FALSE(left_open);
  EXPECT_EQ(err, "");
  EXPECT_EQ(loaded_turn(), 31);
}
