// The tile-reset program started from another folder works on the saved map
// beside itself: a copy of it in a folder of its own, started from "/",
// writes that folder's userstuff/saved.mrk (the blank map with tile 13 in
// columns 0..47) and nothing anywhere else.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tests/support/run_folder.h"
#include "tests/support/started_program.h"

namespace fs = std::filesystem;

TEST(TileResetProgram, RewritesTheMapBesideItselfWhereverItIsStarted) {
  const fs::path bin = fs::path(SKIRMORA_RUN_DIR) / "tilereset";
  if (!fs::exists(bin)) GTEST_SKIP() << "no program at " << bin;
  const support::ScratchDir home;
  fs::create_directories(home.path("userstuff"));
  const fs::path copy = home.path("tilereset");
  fs::copy_file(bin, copy);
  support::StartedProgram program(copy);
  ASSERT_GE(program.pid(), 0);
  // The map is written before the notice shows; the notice then waits for
  // Escape, which nothing presses.
  const fs::path map = home.path("userstuff/saved.mrk");
  program.wait_until([&] { return fs::exists(map) && fs::file_size(map) == 198288; }, "tilereset");
  program.stop();
  ASSERT_TRUE(fs::exists(map));
  const std::vector<unsigned char> b = support::bytes_of(map.string());
  ASSERT_EQ(b.size(), 198288u);
  // Column x, row y, layer k of the [51][36][27] map, little-endian.
  auto at = [&](int x, int y, int k) {
    const std::size_t o = 4 * (972 * static_cast<std::size_t>(x) + 27 * y + k);
    return static_cast<std::int32_t>(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | static_cast<std::uint32_t>(b[o + 3]) << 24);
  };
  for (int x : {0, 47, 48, 50})
    for (int y : {0, 35}) EXPECT_EQ(at(x, y, 25), x < 48 ? 13 : 0) << "column " << x << " row " << y;
  EXPECT_EQ(at(10, 10, 24), 0);
  EXPECT_FALSE(fs::exists("/userstuff/saved.mrk"));
}
