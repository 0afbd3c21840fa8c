// The tile-reset tool: it sets the tile layer of map columns 0..47 of the
// saved battle to 13 (making the blank map when there is none), leaves a
// file it cannot read whole alone, keeps the old file when the rewrite
// fails, and shows its notice only once the file is done.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/null.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"
#include "tools/tilereset/tilereset_core.h"

namespace fs = std::filesystem;
using support::bytes_of;
using support::int_at;
using support::le;
using support::put_bytes;

namespace {

const char* const kMap = support::kMapFile;
const char* const kOpt = support::kOptionFile;
constexpr std::size_t kMapBytes = 198288;

std::size_t offset(int x, int y, int k) { return 4 * (972 * x + 27 * y + k); }

// Each test in a scratch working folder holding an empty userstuff/.
class TileReset : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
  // What the tool must make of `in`: tile 13 in columns 0..47, all else kept.
  std::vector<std::int32_t> expected(std::vector<std::int32_t> in) {
    for (int x = 0; x < 48; ++x)
      for (int y = 0; y < 36; ++y) in[(x * 36 + y) * 27 + 25] = 13;
    return in;
  }
  void run_twice_and_expect(const std::vector<unsigned char>& want) {
    for (int pass = 0; pass < 2; ++pass) {
      std::string why;
      ASSERT_TRUE(tilereset::reset_tiles(&why)) << why;
      ASSERT_EQ(bytes_of(kMap), want) << "pass " << pass;
      EXPECT_FALSE(fs::exists("userstuff/saved.mrk.tmp"));
    }
  }
};

TEST_F(TileReset, MissingFileBecomesTheBlankMapWithTile13) {
  run_twice_and_expect(le(expected(std::vector<std::int32_t>(49572, 0))));
  const auto b = bytes_of(kMap);
  EXPECT_EQ(int_at(b, offset(47, 35, 25)), 13);
  EXPECT_EQ(int_at(b, offset(48, 0, 25)), 0);
  EXPECT_FALSE(fs::exists(kOpt));
}

TEST_F(TileReset, WholeAndLongerFilesChangeOnlyTheTilesOfColumns0To47) {
  std::vector<std::int32_t> map(49572);
  for (int i = 0; i < 49572; ++i) map[i] = i * 2654435761u;  // every layer, layers 0 and 1 too
  const auto want = le(expected(map));
  put_bytes(kOpt, {9, 8, 7});
  for (std::size_t extra : {0, 1, 4, 1000}) {
    SCOPED_TRACE(extra);
    auto in = le(map);
    in.resize(in.size() + extra, 0x5A);
    put_bytes(kMap, in);
    run_twice_and_expect(want);
    const auto b = bytes_of(kMap);
    EXPECT_EQ(int_at(b, offset(48, 3, 25)), map[(48 * 36 + 3) * 27 + 25]);
    EXPECT_EQ(int_at(b, offset(0, 0, 0)), map[0]);
  }
  EXPECT_EQ(bytes_of(kOpt), (std::vector<unsigned char>{9, 8, 7}));
}

TEST_F(TileReset, ShortOrUnreadableFilesAreLeftAlone) {
  const struct { const char* name; std::size_t size; } cases[] = {
      {"empty", 0}, {"part of an integer", 3}, {"one integer short", kMapBytes - 4},
      {"one byte short", kMapBytes - 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> in(c.size, 0x11);
    put_bytes(kMap, in);
    std::string why;
    EXPECT_FALSE(tilereset::reset_tiles(&why));
    EXPECT_NE(why, "");
    EXPECT_EQ(bytes_of(kMap), in);
  }
  fs::remove(kMap);
  fs::create_directory(kMap);  // there, but no file to read
  std::string why;
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_TRUE(fs::is_directory(kMap));
  EXPECT_FALSE(fs::exists(kOpt));
}

TEST_F(TileReset, FailedRewriteKeepsTheOldFile) {
  std::vector<unsigned char> in(kMapBytes, 0x22);
  put_bytes(kMap, in);
  fs::create_directory("userstuff/saved.mrk.tmp");
  std::string why;
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_NE(why, "");
  EXPECT_EQ(bytes_of(kMap), in);

  fs::remove("userstuff/saved.mrk.tmp");
  fs::create_symlink("/dev/full", "userstuff/saved.mrk.tmp");  // the disk fills up
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_EQ(bytes_of(kMap), in);
  EXPECT_FALSE(fs::exists("userstuff/saved.mrk.tmp"));

  fs::remove_all("userstuff");  // no folder: nothing is created
  EXPECT_FALSE(tilereset::reset_tiles(&why));
  EXPECT_FALSE(fs::exists("userstuff"));
}

TEST_F(TileReset, NoticeShowsOnlyAfterTheFileIsDone) {
  plat::NullPlatform p;
  p.hits[plat::KEY_ESCAPE] = 1;  // Escape before the first frame: nothing drawn
  EXPECT_EQ(tilereset::run(&p), 0);
  EXPECT_TRUE(p.current_draws().empty());
  EXPECT_TRUE(fs::exists(kMap));

  put_bytes(kMap, {1, 2});
  p.hits[plat::KEY_ESCAPE] = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(tilereset::run(&p), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(p.hits[plat::KEY_ESCAPE], 1);  // never reached the notice loop
  EXPECT_TRUE(p.current_draws().empty());

  fs::remove(kMap);
  testing::internal::CaptureStdout();
  EXPECT_EQ(tilereset::run(nullptr), 0);  // no display: the notice goes to standard output
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            std::string(tilereset::kLine1) + "\n" + tilereset::kLine2 + "\n");
  EXPECT_EQ(fs::file_size(kMap), kMapBytes);
}

TEST_F(TileReset, NoticeLoopDrawsBothLinesUntilEscape) {
  struct EscapeOnThird : plat::NullPlatform {
    int asked = 0, presents = 0;
    int key_hits(int code) override { return code == plat::KEY_ESCAPE && ++asked == 3; }
    void present() override { ++presents, NullPlatform::present(); }
  } p;
  EXPECT_EQ(tilereset::run(&p), 0);
  EXPECT_EQ(p.presents, 2);
  const auto& d = p.frame_draws();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].kind, plat::DrawCall::Clear);
  EXPECT_EQ(d[1].text, tilereset::kLine1);
  EXPECT_EQ(d[1].x, 50);
  EXPECT_EQ(d[1].y, 50);
  EXPECT_EQ(d[2].text, tilereset::kLine2);
  EXPECT_EQ(d[2].y, 150);
  EXPECT_EQ(d[3].kind, plat::DrawCall::Present);
}

}  // namespace

// ---------------------------------------------------------------- a write that fails

namespace {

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
