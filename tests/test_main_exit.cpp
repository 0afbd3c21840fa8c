// The game programs without a display: each says so on its error stream and
// leaves with status 1, whatever folder it is started from.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

TEST(MainExit, NoDisplayIsReportedAndFails) {
  for (const char* name : {"skirmora_adv", "skirmora"}) {
    const fs::path bin = fs::path(SKIRMORA_RUN_DIR) / name;
    if (!fs::exists(bin)) GTEST_SKIP() << "no program at " << bin;
    const fs::path err = fs::temp_directory_path() / ("skirmora_main_" + std::to_string(::getpid()) + ".txt");
    const std::string cmd = "cd / && SDL_VIDEODRIVER=no_such_driver timeout 30 \"" + bin.string() + "\" > /dev/null 2> \"" +
                            err.string() + "\"";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << name;
    EXPECT_EQ(WEXITSTATUS(rc), 1) << name;
    std::ifstream in(err);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "skirmora: no display could be opened\n") << name;
    fs::remove(err);
  }
}
