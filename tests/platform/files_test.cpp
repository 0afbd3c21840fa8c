// The file layer as the game and the tile tool meet it: "\" and "/" as
// separators, reads that find a file whatever the letter case of its
// folders and name, writes under the exact name, failures reported as
// failures, little-endian integers, a staged write that says why it failed
// and never leaves half a file, and the program's own folder made the
// working one.
#include <dirent.h>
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
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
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

namespace {

using support::int_at;

class FileLayer : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
  // What the two readers find at `path`: the first integer, or -1 when the
  // file is missing; and the bytes read whole (-1: none).
  struct Seen {
    std::int32_t all, ints;
    long long size;
  };
  static Seen seen(const std::string& path) {
    Seen s{-1, -1, -1};
    std::vector<unsigned char> b{9, 9, 9};
    if (plat::read_all(path, b)) {
      s.size = static_cast<long long>(b.size());
      if (b.size() >= 4) s.all = int_at(b, 0);
    }
    std::int32_t one = 0;
    if (plat::read_ints(path, &one, 1) == plat::ReadResult::Whole) s.ints = one;
    return s;
  }
  // Both reads find the integer `want` at `path` (-1: none).
  static Seen expect_read_as(const std::string& path, std::int32_t want) {
    SCOPED_TRACE(path);
    const Seen s = seen(path);
    EXPECT_EQ(s.all, want);
    EXPECT_EQ(s.ints, want);
    return s;
  }
};

TEST_F(FileLayer, BackslashesBecomeSlashesAndNothingElseChanges) {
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
TEST_F(FileLayer, ReadsFindEachPartWhateverItsLetterCase) {
  fs::create_directories("AZ");
  fs::create_directories("Grafix");
  fs::create_directories("{x}");
  put_bytes("userstuff/Saved.MRK", le({11}));
  put_bytes("AZ/za.PNG", le({22}));
  put_bytes("Grafix/STRON.PNG", le({33, 34}));
  put_bytes("{x}/f.mrk", le({44}));
  put_bytes("userstuff/plain.mrk", le({55}));
  const std::string abs = folder.path().string();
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
TEST_F(FileLayer, TheExactNameElseTheFirstListedEntryWins) {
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
  EXPECT_EQ(seen(".\\Pics\\A.png").ints, 4);
  EXPECT_EQ(seen(".\\PICS\\B.png").ints, 5);
  EXPECT_EQ(seen("Pics/B.png").ints, -1);
}

// Opened for writing: created, or truncated when it exists, under the name
// as written; opening again first closes (and so writes out) the file
// before.
TEST_F(FileLayer, WritesTruncateAndReopeningClosesTheFileBefore) {
  plat::File f;
  ASSERT_TRUE(f.open_write(".\\userstuff\\saved.mrk"));
  for (std::int32_t v : {7, 8, 9}) EXPECT_TRUE(f.write_i32(v));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(bytes_of("userstuff/saved.mrk"), le({7, 8, 9}));
  ASSERT_TRUE(f.open_write(".\\userstuff\\saved.mrk"));
  EXPECT_TRUE(f.write_i32(-5));
  EXPECT_TRUE(f.close());
  // Read back as the game reads: the one integer written, and no more.
  std::int32_t v[2] = {0, 0};
  ASSERT_EQ(plat::read_ints(".\\USERSTUFF\\SAVED.MRK", v, 1), plat::ReadResult::Whole);
  EXPECT_EQ(v[0], -5);
  EXPECT_EQ(plat::read_ints(".\\USERSTUFF\\SAVED.MRK", v, 2), plat::ReadResult::Short);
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
TEST_F(FileLayer, WritesThatCannotReachTheDiskAreFailures) {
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
    ASSERT_TRUE(f.open_write("userstuff/ok2.mrk"));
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
TEST_F(FileLayer, ReadAllTakesTheWholeFileAndFailsOnWhatIsNone) {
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
  std::int32_t one = 0;
  EXPECT_EQ(plat::read_ints(".\\userstuff\\empty.PNG", &one, 1), plat::ReadResult::Short);
  got = {1, 2, 3};
  EXPECT_FALSE(plat::read_all(".\\userstuff\\none.PNG", got));
  EXPECT_TRUE(got.empty());
  got = {1, 2, 3};
  EXPECT_FALSE(plat::read_all(".\\userstuff", got));
  EXPECT_TRUE(got.empty());
  EXPECT_NE(plat::read_ints(".\\userstuff", &one, 1), plat::ReadResult::Whole);
}

// A run of integers: whole when the file holds at least that many (the
// surplus is not read), short when it ends before, missing when absent.
TEST_F(FileLayer, ReadIntsWholeShortOrMissing) {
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
TEST_F(FileLayer, NothingStaysOpen) {
  auto open_files = [] { return support::open_descriptors(); };
  fs::create_directories("Grafix");
  put_bytes("Grafix/Stron.PNG", le({1, 2}));
  const auto before = open_files();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(seen(".\\grafix\\stron.png").ints, 1);
    EXPECT_EQ(seen(".\\grafix\\none.png").ints, -1);
    plat::File f;
    ASSERT_TRUE(f.open_write("userstuff/w.mrk"));
    f.write_i32(i);
    ASSERT_TRUE(f.open_write("userstuff/w2.mrk"));  // the first closes
    std::int32_t back = -1;
    EXPECT_EQ(plat::read_ints("userstuff/w.mrk", &back, 1), plat::ReadResult::Whole);
    EXPECT_EQ(back, i);
  }
  EXPECT_EQ(open_files(), before);
}

TEST_F(FileLayer, RenamesAndRemovesSayWhetherTheyDidIt) {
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

}  // namespace

namespace {

class FileLayerNames : public ::testing::Test {
 protected:
  support::ScratchFolder folder{{"UserStuff"}};
  fs::path root_ = folder.path();
};

TEST_F(FileLayerNames, LittleEndianIntegersAndEndOfFile) {
  {
    plat::File f;
    ASSERT_TRUE(f.open_write(".\\UserStuff\\saved.mrk"));
    for (std::int32_t v : {1, -2, 0x12345678, INT_MIN}) EXPECT_TRUE(f.write_i32(v));
    EXPECT_TRUE(f.flush());
    EXPECT_TRUE(f.close());
  }
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(plat::read_all("./UserStuff/saved.mrk", bytes));
  const std::vector<unsigned char> want = {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,
                                           0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0x80};
  EXPECT_EQ(bytes, want);
  EXPECT_EQ(bytes.size(), 16u);
  std::int32_t v[5] = {0, 0, 0, 0, 0};
  ASSERT_EQ(plat::read_ints(".\\UserStuff\\saved.mrk", v, 4), plat::ReadResult::Whole);
  const std::int32_t w[4] = {1, -2, 0x12345678, INT_MIN};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], w[i]) << "integer " << i;
  // One more than the file holds.
  EXPECT_EQ(plat::read_ints(".\\UserStuff\\saved.mrk", v, 5), plat::ReadResult::Short);
  // A file that ends inside an integer.
  {
    FILE* raw = std::fopen("UserStuff/short.mrk", "wb");
    std::fputc(5, raw);
    std::fputc(0, raw);
    std::fclose(raw);
  }
  EXPECT_EQ(plat::read_ints(".\\UserStuff\\short.mrk", v, 1), plat::ReadResult::Short);
  EXPECT_EQ(plat::read_ints(".\\UserStuff\\none.mrk", v, 1), plat::ReadResult::Missing);
  EXPECT_FALSE(plat::read_all(".\\UserStuff\\none.mrk", bytes));
  EXPECT_FALSE(plat::read_all("UserStuff", bytes));
}

TEST_F(FileLayerNames, ReadsIgnoreLetterCaseWritesDoNot) {
  {
    plat::File f;
    ASSERT_TRUE(f.open_write("UserStuff/Board.PNG"));
    f.write_i32(42);
  }
  plat::File f;
  std::int32_t v = 0;
  ASSERT_EQ(plat::read_ints(".\\userstuff\\board.png", &v, 1), plat::ReadResult::Whole);
  EXPECT_EQ(v, 42);
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(plat::read_all("USERSTUFF/BOARD.png", bytes));
  EXPECT_EQ(bytes.size(), 4u);
  EXPECT_EQ(plat::read_ints(".\\userstuff\\boards.png", &v, 1), plat::ReadResult::Missing);
  EXPECT_EQ(plat::read_ints(".\\nothing\\board.png", &v, 1), plat::ReadResult::Missing);
  // A write goes to the name as written.
  ASSERT_TRUE(f.open_write(".\\UserStuff\\board.png"));
  f.close();
  EXPECT_TRUE(fs::exists(root_ / "UserStuff" / "board.png"));
  EXPECT_TRUE(fs::exists(root_ / "UserStuff" / "Board.PNG"));
  // Renames and removes take either separator.
  EXPECT_TRUE(plat::rename_file(".\\UserStuff\\board.png", "./UserStuff/other.png"));
  std::string why;
  EXPECT_FALSE(plat::rename_file(".\\UserStuff\\gone.png", "x", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(plat::remove_file(".\\UserStuff\\other.png"));
}

}  // namespace
