// The game programs started from another folder: without a display each
// says so on its error stream and leaves with status 1; with one, each works
// in its own folder, where its pictures and saved battles are.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "tests/support/run_folder.h"
#include "tests/support/started_program.h"

namespace fs = std::filesystem;

TEST(MainExit, NoDisplayIsReportedAndFails) {
  for (const char* name : {"skirmora_adv", "skirmora"}) {
    const fs::path bin = fs::path(SKIRMORA_RUN_DIR) / name;
    if (!fs::exists(bin)) GTEST_SKIP() << "no program at " << bin;
    const support::ScratchDir scratch;
    const fs::path err = scratch.path("stderr.txt");
    const std::string cmd = "cd / && SDL_VIDEODRIVER=no_such_driver timeout 30 \"" + bin.string() + "\" > /dev/null 2> \"" +
                            err.string() + "\"";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << name;
    EXPECT_EQ(WEXITSTATUS(rc), 1) << name;
    std::ifstream in(err);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "skirmora: no display could be opened\n") << name;
  }
}

TEST(MainExit, EachProgramWorksInItsOwnFolder) {
  const fs::path home = fs::canonical(SKIRMORA_RUN_DIR);
  for (const char* name : {"skirmora_adv", "skirmora"}) {
    const fs::path bin = home / name;
    if (!fs::exists(bin)) GTEST_SKIP() << "no program at " << bin;
    support::StartedProgram program(bin);
    ASSERT_GE(program.pid(), 0);
    // The program's working folder, once it has moved there (it runs until
    // it is stopped: nothing presses Escape).
    const fs::path cwd = fs::path("/proc") / std::to_string(program.pid()) / "cwd";
    fs::path seen;
    program.wait_until(
        [&] {
          std::error_code ec;
          seen = fs::read_symlink(cwd, ec);
          return seen == home;
        },
        name);
    program.stop();
    EXPECT_EQ(seen, home) << name;
  }
}
