// The tile reset tool's rewrite of the saved map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"
#include "tools/tilereset/tilereset_core.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------- a write that fails

namespace {

using support::bytes_of;
using support::put_bytes;

// A scratch userstuff/ for the tool to rewrite.
class TileResetWrite : public support::FaultFolderTest {};

}  // namespace

TEST_F(TileResetWrite, NamesTheFileItCouldNotWriteAndWhy) {
  const std::vector<unsigned char> in(198288, 0x22);
  put_bytes(support::kMapFile, in);
  fs::create_directory("userstuff/saved.mrk.tmp");
  std::string why;
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_EQ(why, "cannot write ./userstuff/saved.mrk.tmp: Is a directory");
  fs::remove("userstuff/saved.mrk.tmp");
  fs::create_symlink("/dev/full", "userstuff/saved.mrk.tmp");
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_EQ(why, "cannot write ./userstuff/saved.mrk: cannot write ./userstuff/saved.mrk.tmp: No space left on device");
  EXPECT_EQ(bytes_of(support::kMapFile), in);
}
