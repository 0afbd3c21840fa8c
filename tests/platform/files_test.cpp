// The file layer: a staged write that says why it failed and never leaves
// half a file, and the program's own folder made the working one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

namespace fs = std::filesystem;

namespace {

using support::bytes_of;
using support::le;
using support::put_bytes;

class StagedWrite : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

// Leaves the stack below the caller full of '/', so a name read from an
// unset buffer there would run on into them.
[[gnu::noinline]] void litter_the_stack() {
  volatile char junk[3 * PATH_MAX];
  for (std::size_t i = 0; i < sizeof junk; ++i) junk[i] = '/';
}

}  // namespace

// ---------------------------------------------------------------- staged write

TEST_F(StagedWrite, SaysWhyAndNeverLeavesHalfAFile) {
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
      EXPECT_EQ(support::userstuff_names(), std::vector<std::string>{"out"});
    } else if (c.lay == 3) {
      EXPECT_TRUE(fs::is_directory("userstuff/out/inside"));
      EXPECT_EQ(support::userstuff_names(), std::vector<std::string>{"out"});
    } else {
      EXPECT_EQ(bytes_of("userstuff/out"), old);
      // The folder that took the temporary name is no file of ours.
      EXPECT_EQ(support::userstuff_names(),
                c.lay == 1 ? (std::vector<std::string>{"out", "out.tmp"}) : std::vector<std::string>{"out"});
    }
  }
}

// ---------------------------------------------------------------- the program's folder

TEST(ProgramFolder, TheProgramsOwnFolderBecomesTheWorkingOne) {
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
TEST(ProgramFolder, WithoutTheProgramsFileTheStartingFolderStays) {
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
