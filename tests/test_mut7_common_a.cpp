// The file layer as the game and the tile tool meet it: "\" and "/" as
// separators, reads that find a file whatever the letter case of its
// folders and name, writes under the exact name, failures reported as
// failures, and the scripted random source the tests play with.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/test_saveload_tmpdir.h"

namespace {

namespace fs = std::filesystem;

class Mut7CommonAFiles : public RunFolder {
 protected:
  // What each of the four readers finds at `path`: the first integer, or
  // -1 when the file is missing.
  struct Seen {
    std::int32_t file, all, ints;
    long long size;
  };
  static Seen seen(const std::string& path) {
    Seen s{-1, -1, -1, -1};
    plat::File f;
    std::int32_t v = 0;
    if (f.open_read(path) && f.read_i32(v)) s.file = v;
    std::vector<unsigned char> b{9, 9, 9};
    if (plat::read_all(path, b) && b.size() >= 4) s.all = int_at(b, 0);
    std::int32_t one = 0;
    if (plat::read_ints(path, &one, 1) == plat::ReadResult::Whole) s.ints = one;
    s.size = plat::file_size(path);
    return s;
  }
  // Each of the three reads finds the integer `want` at `path` (-1: none).
  static Seen expect_read_as(const std::string& path, std::int32_t want) {
    SCOPED_TRACE(path);
    const Seen s = seen(path);
    EXPECT_EQ(s.file, want);
    EXPECT_EQ(s.all, want);
    EXPECT_EQ(s.ints, want);
    return s;
  }
};

TEST_F(Mut7CommonAFiles, BackslashesBecomeSlashesAndNothingElseChanges) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {".\\userstuff\\saved.mrk", "./userstuff/saved.mrk"},
      {".\\grafix\\tbasehex.PNG", "./grafix/tbasehex.PNG"},
      {"a/b\\C", "a/b/C"},
      {"\\\\x", "//x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::native_path(c.in), c.out) << c.in;
}

// Each folder and then the file name: a part that exists as written is
// kept, any other takes the entry of its folder that matches it in small
// letters; a part without a match leaves the file missing.
TEST_F(Mut7CommonAFiles, ReadsFindEachPartWhateverItsLetterCase) {
  fs::create_directories("AZ");
  fs::create_directories("Grafix");
  fs::create_directories("{x}");
  put_bytes("userstuff/Saved.MRK", le({11}));
  put_bytes("AZ/za.PNG", le({22}));
  put_bytes("Grafix/STRON.PNG", le({33, 34}));
  put_bytes("{x}/f.mrk", le({44}));
  put_bytes("userstuff/plain.mrk", le({55}));
  const std::string abs = dir_.string();
  const struct {
    std::string path;
    std::int32_t want;  // -1: missing
    long long size;
  } cases[] = {
      {".\\userstuff\\saved.mrk", 11, 4},
      {"./USERSTUFF/SAVED.mrk", 11, 4},
      {"userstuff//Saved.mrk", 11, 4},
      {"UserStuff/saved.MRK", 11, 4},
      {".\\az\\ZA.png", 22, 4},
      {"Az/Za.Png", 22, 4},
      {"grafix/stron.png", 33, 8},
      {"./grafix/../GRAFIX/Stron.png", 33, 8},
      {"./GRAFIX/./stron.PNG", 33, 8},
      {abs + "/USERSTUFF/saved.mrk", 11, 4},
      {abs + "\\grafix\\stron.png", 33, 8},
      {".\\userstuff\\plain.mrk", 55, 4},
      {"{X}/F.MRK", 44, 4},
      {"[x]/f.mrk", -1, -1},  // not letters: no other case to match
      {"userstuff/saved", -1, -1},
      {"userstuff/saved.mrk.old", -1, -1},
      {"userstuff/saved.mrk/x", -1, -1},
      {"nothing/saved.mrk", -1, -1},
      {"nothing/userstuff/saved.mrk", -1, -1},
      {".\\grafi\\stron.png", -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(expect_read_as(c.path, c.want).size, c.size) << c.path;
  // A path that is not there comes back as written.
  EXPECT_EQ(plat::read_path(".\\nothing\\Saved.mrk"), "./nothing/Saved.mrk");
  EXPECT_EQ(plat::read_path("./USERSTUFF/SAVED.mrk"), "./userstuff/Saved.MRK");
  EXPECT_EQ(plat::read_path(abs + "/USERSTUFF/saved.mrk"), abs + "/userstuff/Saved.MRK");
  EXPECT_EQ(plat::read_path("Az//Za.Png"), "AZ/za.PNG");
}

// Of two names that differ only in letter case, the exact one wins, else
// the one its folder lists first.
TEST_F(Mut7CommonAFiles, TheExactNameElseTheFirstListedEntryWins) {
  put_bytes("userstuff/Board.png", le({1}));
  put_bytes("userstuff/BOARD.PNG", le({2}));
  put_bytes("userstuff/board.Png", le({3}));
  std::string first;
  DIR* d = ::opendir("userstuff");
  ASSERT_NE(d, nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") {
      first = n;
      break;
    }
  }
  ::closedir(d);
  const std::int32_t listed_first = first == "Board.png" ? 1 : first == "BOARD.PNG" ? 2 : 3;
  const struct {
    const char* path;
    std::int32_t want;
  } cases[] = {
      {".\\userstuff\\Board.png", 1},
      {".\\userstuff\\BOARD.PNG", 2},
      {".\\userstuff\\board.Png", 3},
      {".\\userstuff\\board.PNG", listed_first},
      {".\\USERSTUFF\\BOARD.png", listed_first},
  };
  for (const auto& c : cases) expect_read_as(c.path, c.want);
  // A folder found under its written name is kept even when another one
  // differs from it only in case, whichever the folder lists first.
  fs::create_directories("Pics");
  fs::create_directories("PICS");
  put_bytes("Pics/a.PNG", le({4}));
  put_bytes("PICS/b.PNG", le({5}));
  EXPECT_EQ(seen(".\\Pics\\A.png").file, 4);
  EXPECT_EQ(seen(".\\PICS\\B.png").file, 5);
  EXPECT_EQ(seen("Pics/B.png").file, -1);
}

// Opened for writing: created, or truncated when it exists, under the name
// as written; opening again first closes (and so writes out) the file
// before.
TEST_F(Mut7CommonAFiles, WritesTruncateAndReopeningClosesTheFileBefore) {
  plat::File f;
  ASSERT_TRUE(f.open_write(".\\userstuff\\saved.mrk"));
  for (std::int32_t v : {7, 8, 9}) EXPECT_TRUE(f.write_i32(v));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(bytes_of("userstuff/saved.mrk"), le({7, 8, 9}));
  ASSERT_TRUE(f.open_write(".\\userstuff\\saved.mrk"));
  EXPECT_TRUE(f.write_i32(-5));
  // Reading it back with the same File: the write reaches the file first.
  ASSERT_TRUE(f.open_read(".\\USERSTUFF\\SAVED.MRK"));
  std::int32_t v = 0;
  ASSERT_TRUE(f.read_i32(v));
  EXPECT_EQ(v, -5);
  EXPECT_FALSE(f.read_i32(v));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(bytes_of("userstuff/saved.mrk"), le({-5}));
  ASSERT_TRUE(f.open_write("userstuff/a.mrk"));
  EXPECT_TRUE(f.write_i32(0x01020304));
  ASSERT_TRUE(f.open_write("userstuff/b.mrk"));
  EXPECT_EQ(bytes_of("userstuff/a.mrk"), le({0x01020304}));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(fs::file_size("userstuff/b.mrk"), 0u);
  // No folder to write into: nothing opens and nothing is written.
  EXPECT_FALSE(f.open_write(".\\nofolder\\saved.mrk"));
  EXPECT_FALSE(f.is_open());
  EXPECT_FALSE(f.write_i32(1));
  EXPECT_FALSE(f.flush());
  EXPECT_FALSE(fs::exists("nofolder"));
}

// A device that takes no data: the writes that cannot reach it, the flush
// and the close all say so; the next file opened starts clean.
TEST_F(Mut7CommonAFiles, WritesThatCannotReachTheDiskAreFailures) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
  {
    plat::File f;
    ASSERT_TRUE(f.open_write("/dev/full"));
    EXPECT_TRUE(f.write_i32(1));  // held in the buffer
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.failed());
    EXPECT_FALSE(f.close());  // and stays failed until the next open
    ASSERT_TRUE(f.open_write("userstuff/ok.mrk"));
    EXPECT_FALSE(f.failed());
    EXPECT_TRUE(f.write_i32(3));
    EXPECT_TRUE(f.flush());
    EXPECT_TRUE(f.close());
    EXPECT_EQ(bytes_of("userstuff/ok.mrk"), le({3}));
  }
  {
    plat::File f;
    ASSERT_TRUE(f.open_write("/dev/full"));
    EXPECT_TRUE(f.write_i32(2));
    EXPECT_FALSE(f.flush());
    EXPECT_TRUE(f.failed());
    EXPECT_FALSE(f.close());
    ASSERT_TRUE(f.open_read("userstuff/ok.mrk"));
    EXPECT_FALSE(f.failed());
    EXPECT_TRUE(f.close());
  }
  {
    // A device that cannot be synced but takes every byte is no failure.
    plat::File f;
    ASSERT_TRUE(f.open_write("/dev/null"));
    for (int i = 0; i < 3000; ++i) EXPECT_TRUE(f.write_i32(i));
    EXPECT_TRUE(f.flush());
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.failed());
  }
  {
    // More than a buffer's worth: some write itself fails.
    plat::File f;
    ASSERT_TRUE(f.open_write("/dev/full"));
    int refused = 0;
    for (int i = 0; i < 20000; ++i) refused += f.write_i32(i) ? 0 : 1;
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(f.failed());
    EXPECT_FALSE(f.flush());
    EXPECT_FALSE(f.close());
  }
}

// Whole files in, of any length; a folder or a missing file is no file.
TEST_F(Mut7CommonAFiles, ReadAllTakesTheWholeFileAndFailsOnWhatIsNone) {
  std::vector<unsigned char> big(200003);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i * 7 + i / 251);
  put_bytes("userstuff/hextiles.PNG", big);
  std::vector<unsigned char> got{1, 2, 3};
  ASSERT_TRUE(plat::read_all(".\\userstuff\\HEXTILES.png", got));
  EXPECT_EQ(got, big);
  put_bytes("userstuff/one.PNG", {0x5A});
  got.clear();
  ASSERT_TRUE(plat::read_all(".\\userstuff\\ONE.PNG", got));
  EXPECT_EQ(got, std::vector<unsigned char>{0x5A});
  put_bytes("userstuff/empty.PNG", {});
  got = {1, 2, 3};
  EXPECT_TRUE(plat::read_all(".\\userstuff\\empty.PNG", got));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(plat::file_size(".\\userstuff\\empty.PNG"), 0);
  got = {1, 2, 3};
  EXPECT_FALSE(plat::read_all(".\\userstuff\\none.PNG", got));
  EXPECT_TRUE(got.empty());
  got = {1, 2, 3};
  EXPECT_FALSE(plat::read_all(".\\userstuff", got));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(plat::file_size(".\\userstuff"), -1);
}

// A run of integers: whole when the file holds at least that many (the
// surplus is not read), short when it ends before, missing when absent.
TEST_F(Mut7CommonAFiles, ReadIntsWholeShortOrMissing) {
  const std::vector<unsigned char> four = {0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,
                                           0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x80};
  const struct {
    std::vector<unsigned char> bytes;
    std::size_t n;
    plat::ReadResult want;
  } cases[] = {
      {four, 4, plat::ReadResult::Whole},
      {four, 3, plat::ReadResult::Whole},
      {four, 5, plat::ReadResult::Short},
      {{four.begin(), four.end() - 1}, 4, plat::ReadResult::Short},
      {{}, 1, plat::ReadResult::Short},
      {{}, 0, plat::ReadResult::Whole},
  };
  const std::int32_t values[] = {1, -2, 0x12345678, INT32_MIN};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes, " << c.n << " wanted");
    put_bytes("userstuff/saved.mrk", c.bytes);
    std::vector<std::int32_t> out(c.n + 1, 99);
    EXPECT_EQ(plat::read_ints(".\\userstuff\\saved.mrk", out.data(), c.n), c.want);
    if (c.want == plat::ReadResult::Whole) {
      for (std::size_t i = 0; i < c.n; ++i) EXPECT_EQ(out[i], values[i]) << i;
    }
    EXPECT_EQ(out[c.n], 99) << "read past the run";
  }
  std::int32_t v = 0;
  EXPECT_EQ(plat::read_ints(".\\userstuff\\none.mrk", &v, 1), plat::ReadResult::Missing);
  // A folder under the name is no whole run (and the read ends).
  fs::create_directories("userstuff/folder.mrk");
  EXPECT_NE(plat::read_ints(".\\userstuff\\folder.mrk", &v, 1), plat::ReadResult::Whole);
  // A whole saved map, in one run.
  std::vector<std::int32_t> map(51 * 36 * 27);
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<std::int32_t>(i * 2654435761u);
  put_bytes("userstuff/Map.MRK", le(map));
  std::vector<std::int32_t> back(map.size(), 0);
  EXPECT_EQ(plat::read_ints(".\\userstuff\\map.mrk", back.data(), back.size()), plat::ReadResult::Whole);
  EXPECT_EQ(back, map);
}

// However many reads, case-blind look-ups and writes, no file stays open.
TEST_F(Mut7CommonAFiles, NothingStaysOpen) {
  auto open_files = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}); };
  fs::create_directories("Grafix");
  put_bytes("Grafix/Stron.PNG", le({1, 2}));
  const auto before = open_files();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(seen(".\\grafix\\stron.png").file, 1);
    EXPECT_EQ(seen(".\\grafix\\none.png").file, -1);
    plat::File f;
    ASSERT_TRUE(f.open_write("userstuff/w.mrk"));
    f.write_i32(i);
    ASSERT_TRUE(f.open_read("userstuff/w.mrk"));
  }
  EXPECT_EQ(open_files(), before);
}

TEST_F(Mut7CommonAFiles, RenamesAndRemovesSayWhetherTheyDidIt) {
  put_bytes("userstuff/saved.mrk", le({5}));
  EXPECT_TRUE(plat::rename_file(".\\userstuff\\saved.mrk", ".\\userstuff\\saved.old"));
  EXPECT_EQ(bytes_of("userstuff/saved.old"), le({5}));
  EXPECT_FALSE(fs::exists("userstuff/saved.mrk"));
  std::string why = "unchanged";
  EXPECT_TRUE(plat::rename_file("userstuff/saved.old", "userstuff/saved.mrk", &why));
  EXPECT_EQ(why, "unchanged");
  EXPECT_FALSE(plat::rename_file(".\\userstuff\\gone.mrk", ".\\userstuff\\x.mrk", &why));
  EXPECT_EQ(why, "No such file or directory");
  EXPECT_FALSE(plat::rename_file(".\\userstuff\\gone.mrk", ".\\userstuff\\x.mrk"));
  EXPECT_TRUE(plat::remove_file(".\\userstuff\\saved.mrk"));
  EXPECT_FALSE(fs::exists("userstuff/saved.mrk"));
  EXPECT_FALSE(plat::remove_file(".\\userstuff\\saved.mrk"));
}

// The scripted source: its values in order, checked against the bounds
// given in either order, every draw logged as asked; then the plain
// sequence.
TEST(Mut7CommonARandom, ScriptedValuesAtTheirBoundsAndAfter) {
  const struct {
    int a, b, v;
    bool fits;
  } cases[] = {
      {1, 6, 1, true},   {1, 6, 6, true},   {1, 6, 0, false},  {1, 6, 7, false},
      {6, 1, 1, true},   {6, 1, 6, true},   {6, 1, 0, false},  {6, 1, 7, false},
      {4, 4, 4, true},   {4, 4, 3, false},  {4, 4, 5, false},  {-3, 3, -3, true},
      {20, 1, 20, true}, {1, 20, 21, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " value " << c.v);
    plat::ScriptedRandom strict({c.v});
    if (c.fits) {
      EXPECT_EQ(strict.draw(c.a, c.b), c.v);
    } else {
      EXPECT_THROW(strict.draw(c.a, c.b), std::logic_error);
    }
    plat::ScriptedRandom loose({c.v});
    loose.strict = false;
    EXPECT_EQ(loose.draw(c.a, c.b), c.v);
    ASSERT_EQ(loose.log().size(), 1u);
    EXPECT_EQ(loose.log()[0].a, c.a);
    EXPECT_EQ(loose.log()[0].b, c.b);
    EXPECT_EQ(loose.log()[0].value, c.v);
    EXPECT_EQ(loose.left(), 0u);
  }
  plat::ScriptedRandom s({3, 2});
  plat::DefaultRandom plain;
  EXPECT_EQ(s.draw(1, 6), 3);
  EXPECT_EQ(s.left(), 1u);
  EXPECT_EQ(s.draw(1, 6), 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.draw(1, 100), plain.draw(1, 100)) << i;
  EXPECT_EQ(s.log().size(), 7u);
}

// A recording source plays the plain sequence unless it is given a seed;
// a seed plays a sequence of its own, the same each time.
TEST(Mut7CommonARandom, ASeededRecordingSourcePlaysItsOwnSequence) {
  auto first = [](plat::RandomSource& r) {
    std::vector<int> v;
    for (int i = 0; i < 12; ++i) v.push_back(r.draw(1, 1000000));
    return v;
  };
  plat::DefaultRandom plain;
  plat::RecordingRandom unseeded, seven(7), seven_again(7), eight(8);
  const std::vector<int> p = first(plain);
  EXPECT_EQ(first(unseeded), p);
  const std::vector<int> s7 = first(seven);
  EXPECT_NE(s7, p);
  EXPECT_EQ(first(seven_again), s7);
  const std::vector<int> s8 = first(eight);
  EXPECT_NE(s8, s7);
  EXPECT_NE(s8, p);
  ASSERT_EQ(seven.log().size(), 12u);
  EXPECT_EQ(seven.log()[11].value, s7[11]);
}

}  // namespace
