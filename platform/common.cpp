// Parts of the platform shared by both back ends: the random sequence and
// the file layer.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace plat {

// ---------------------------------------------------------------- random
namespace {

// The xorshift step is linear over bits: the state after 2^k steps is the
// XOR of what each of its bits alone would become. kJump[k][d][v] is that
// for the bits of the value v (0..15) in the state's nibble d.
constexpr int kJumpPowers = 8;  // jumps of 1, 2, 4, ..., 128 steps
using JumpTable = std::uint64_t[16][16];

constexpr std::uint64_t xorshift(std::uint64_t s) {
  s ^= s >> 12;
  s ^= s << 25;
  s ^= s >> 27;
  return s;
}

struct Jumps {
  JumpTable t[kJumpPowers];
};

constexpr std::uint64_t apply(const JumpTable& t, std::uint64_t s) {
  std::uint64_t r = 0;
  for (int d = 0; d < 16; ++d) r ^= t[d][(s >> (4 * d)) & 15];
  return r;
}

constexpr Jumps make_jumps() {
  Jumps j{};
  std::uint64_t col[64] = {};  // where each single bit goes in 2^k steps
  for (int b = 0; b < 64; ++b) col[b] = xorshift(std::uint64_t(1) << b);
  for (int k = 0; k < kJumpPowers; ++k) {
    for (int d = 0; d < 16; ++d)
      for (int v = 0; v < 16; ++v) {
        std::uint64_t r = 0;
        for (int b = 0; b < 4; ++b)
          if (v & (1 << b)) r ^= col[4 * d + b];
        j.t[k][d][v] = r;
      }
    std::uint64_t next[64] = {};
    for (int b = 0; b < 64; ++b) next[b] = apply(j.t[k], col[b]);  // twice as far
    for (int b = 0; b < 64; ++b) col[b] = next[b];
  }
  return j;
}

constexpr Jumps kJumps = make_jumps();

// Below this many steps, stepping is quicker than jumping.
constexpr long long kStepsWorthAJump = 12;

}  // namespace

void DefaultRandom::skip(long long n) {
  std::uint64_t s = state_;
  if (n < kStepsWorthAJump) {
    for (long long i = 0; i < n; ++i) s = xorshift(s);
  } else {
    constexpr long long most = 1LL << (kJumpPowers - 1);
    for (; n >= 2 * most; n -= most) s = apply(kJumps.t[kJumpPowers - 1], s);
    for (int k = 0; k < kJumpPowers; ++k)
      if (n & (1LL << k)) s = apply(kJumps.t[k], s);
  }
  state_ = s;
}

void DefaultRandom::draw_some(int a, int b, int* out, int n, const std::uint64_t* want) {
  int at = 0;  // steps taken so far
  for (int w = 0; w * 64 < n; ++w) {
    for (std::uint64_t bits = want[w]; bits != 0; bits &= bits - 1) {
      const int i = 64 * w + std::countr_zero(bits);
      if (i >= n) break;
      skip(i - at);
      out[i] = step(a, b);
      at = i + 1;
    }
  }
  skip(n - at);
}

int ScriptedRandom::draw(int a, int b) {
  int v;
  if (!values_.empty()) {
    v = values_.front();
    values_.pop_front();
    const int lo = a < b ? a : b, hi = a < b ? b : a;
    if (strict && (v < lo || v > hi))
      throw std::logic_error("scripted draw " + std::to_string(v) + " outside " +
                             std::to_string(a) + ".." + std::to_string(b));
  } else {
    v = fallback_.draw(a, b);
  }
  log_.push_back({a, b, v});
  return v;
}

RecordingRandom::RecordingRandom(std::uint64_t seed) {
  if (seed != 0) inner_.state_ = seed | 1ULL;
}

int RecordingRandom::draw(int a, int b) {
  const int v = inner_.draw(a, b);
  log_.push_back({a, b, v});
  return v;
}

// ---------------------------------------------------------------- files
namespace {
bool durable = true;
FileFault file_fault = nullptr;
}  // namespace

void set_durable_writes(bool on) { durable = on; }
void set_file_fault(FileFault f) { file_fault = f; }

std::string native_path(const std::string& path) {
  std::string s = path;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

namespace {
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}
}  // namespace

// A path to read from: as written when it exists, otherwise looked up again
// part by part without regard to letter case (the first entry of a folder
// whose name matches wins). Unmatched paths come back as written.
std::string read_path(const std::string& path) {
  const std::string p = native_path(path);
  struct stat st;
  if (p.empty() || ::stat(p.c_str(), &st) == 0) return p;
  std::string out = p[0] == '/' ? "/" : "";
  size_t i = 0;
  while (i < p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    const std::string part = p.substr(i, j - i);
    i = j + 1;
    if (part.empty()) continue;
    const std::string exact = join(out, part);
    if (part == "." || part == ".." || ::lstat(exact.c_str(), &st) == 0) {
      out = exact;
      continue;
    }
    DIR* d = ::opendir(out.empty() ? "." : out.c_str());
    if (!d) return p;
    const std::string want = lower(part);
    std::string found;
    while (const dirent* e = ::readdir(d)) {
      if (lower(e->d_name) == want) {
        found = e->d_name;
        break;
      }
    }
    ::closedir(d);
    if (found.empty()) return p;
    out = join(out, found);
  }
  return out;
}

File::~File() { close(); }

bool File::open_read(const std::string& path) {
  close();
  failed_ = false;
  fp_ = std::fopen(read_path(path).c_str(), "rb");
  return fp_ != nullptr;
}

bool File::open_write(const std::string& path) {
  close();
  failed_ = false;
  fp_ = std::fopen(native_path(path).c_str(), "wb");
  writing_ = fp_ != nullptr;
  return fp_ != nullptr;
}

bool File::read_i32(std::int32_t& v) {
  if (!fp_) return false;
  unsigned char b[4];
  if (std::fread(b, 1, 4, static_cast<FILE*>(fp_)) != 4) return false;
  const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                          (static_cast<std::uint32_t>(b[2]) << 16) |
                          (static_cast<std::uint32_t>(b[3]) << 24);
  v = static_cast<std::int32_t>(u);
  return true;
}

bool File::write_i32(std::int32_t v) {
  if (!fp_) return false;
  const std::uint32_t u = static_cast<std::uint32_t>(v);
  const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                              static_cast<unsigned char>(u >> 16),
                              static_cast<unsigned char>(u >> 24)};
  if (std::fwrite(b, 1, 4, static_cast<FILE*>(fp_)) != 4) {
    failed_ = true;
    return false;
  }
  return true;
}

bool File::flush() {
  if (!fp_) return false;
  if (std::fflush(static_cast<FILE*>(fp_)) != 0) failed_ = true;
  return !failed_;
}

bool File::close() {
  if (!fp_) return !failed_;
  FILE* f = static_cast<FILE*>(fp_);
  fp_ = nullptr;
  if (std::fflush(f) != 0) failed_ = true;
  // What was written reaches the disk before the caller renames it into place.
  if (writing_ && durable && !failed_ && ::fsync(fileno(f)) != 0 && errno != EINVAL) failed_ = true;
  writing_ = false;
  if (std::fclose(f) != 0) failed_ = true;
  return !failed_;
}

long long file_size(const std::string& path) {
  struct stat st;
  if (::stat(read_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool read_all(const std::string& path, std::vector<unsigned char>& out) {
  out.clear();
  FILE* f = std::fopen(read_path(path).c_str(), "rb");
  if (!f) return false;
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool rename_file(const std::string& from, const std::string& to, std::string* why) {
  if (std::rename(native_path(from).c_str(), native_path(to).c_str()) == 0) return true;
  if (why) *why = std::strerror(errno);
  return false;
}

bool remove_file(const std::string& path) { return std::remove(native_path(path).c_str()) == 0; }

ReadResult read_ints(const std::string& path, std::int32_t* out, std::size_t n) {
  FILE* f = std::fopen(read_path(path).c_str(), "rb");
  if (!f) return ReadResult::Missing;
  // One read of the whole run (a saved map is some fifty thousand
  // integers) straight into `out`, then each decoded where it lies.
  unsigned char* b = reinterpret_cast<unsigned char*>(out);
  const std::size_t want = 4 * n;
  const std::size_t got = n ? std::fread(b, 1, want, f) : 0;
  std::fclose(f);
  if (got < want) return ReadResult::Short;
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char* q = b + 4 * i;
      const std::uint32_t u = static_cast<std::uint32_t>(q[0]) | (static_cast<std::uint32_t>(q[1]) << 8) |
                              (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[3]) << 24);
      out[i] = static_cast<std::int32_t>(u);
    }
  }
  return ReadResult::Whole;
}

StagedWrite write_ints_staged(const std::string& path, const std::string& temp,
                              const std::int32_t* v, std::size_t n, std::string* why) {
  File f;
  if (!f.open_write(temp)) {
    if (why) *why = std::strerror(errno);
    return StagedWrite::OpenFailed;
  }
  for (std::size_t i = 0; i < n && !f.failed(); ++i) f.write_i32(v[i]);
  StagedWrite r = StagedWrite::Done;
  if (!f.failed() && f.close()) {
    if (!rename_file(temp, path, why)) r = StagedWrite::RenameFailed;
  } else {
    if (why) *why = std::strerror(errno);
    f.close();
    r = StagedWrite::WriteFailed;
  }
  if (r != StagedWrite::Done) remove_file(temp);
  return r;
}

namespace {

// Fails the step when the test hook says so, as an I/O error would.
bool faulted(FileStep step, const std::string& path) {
  if (!file_fault || !file_fault(step, path)) return false;
  errno = EIO;
  return true;
}

std::string reason() { return std::strerror(errno); }

// The whole of `b` into a new file at `path`, on the disk when it returns
// true. On false *why says which step failed; the file may be left behind.
bool write_bytes_durably(const std::string& path, const unsigned char* b, std::size_t n, std::string* why) {
  if (faulted(FileStep::OpenTemp, path)) return *why = path + ": " + reason(), false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return *why = path + ": " + reason(), false;
  std::size_t done = 0;
  bool ok = true;
  if (faulted(FileStep::WriteTemp, path)) ok = false;
  while (ok && done < n) {
    const ssize_t w = ::write(fd, b + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) ok = false;
    else done += static_cast<std::size_t>(w);
  }
  if (!ok) *why = "could not write " + path + " whole: " + reason();
  if (ok && durable && (faulted(FileStep::SyncTemp, path) || (::fsync(fd) != 0 && errno != EINVAL))) {
    ok = false;
    *why = "could not flush " + path + " to the disk: " + reason();
  }
  if (::close(fd) != 0 && ok) ok = false, *why = "could not close " + path + ": " + reason();
  return ok;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A second name for the old file, so it can be put back; a copy where the
// file system cannot give one.
bool keep_old(const std::string& path, const std::string& backup, std::string* why) {
  ::unlink(backup.c_str());
  if (faulted(FileStep::KeepOld, path)) return *why = "cannot keep the old " + path + ": " + reason(), false;
  if (::link(path.c_str(), backup.c_str()) == 0) return true;
  std::vector<unsigned char> old;
  if (!read_all(path, old)) return *why = "cannot keep the old " + path + ": " + reason(), false;
  std::string w;
  if (write_bytes_durably(backup, old.data(), old.size(), &w)) return true;
  *why = "cannot keep the old " + path + ": " + w;
  ::unlink(backup.c_str());
  return false;
}

void sync_folder_of(const std::string& path) {
  if (!durable) return;
  const auto cut = path.find_last_of('/');
  const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

bool write_ints_together(const std::vector<StagedFile>& files, std::string* why) {
  std::string w;
  struct Names {
    std::string path, temp, backup;
    bool had_old = false, kept = false, replaced = false;
  };
  std::vector<Names> f;
  for (const StagedFile& s : files) f.push_back({native_path(s.path), native_path(s.temp), native_path(s.backup)});
  auto tidy = [&] {
    for (const Names& n : f) {
      ::unlink(n.temp.c_str());
      if (n.kept) ::unlink(n.backup.c_str());
    }
  };
  auto fail = [&](const std::string& what) {
    tidy();
    if (why) *why = what;
    return false;
  };
  // 1. Every new file whole on the disk before anything old is touched.
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::size_t n = 4 * files[i].n;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(files[i].v);
    std::vector<unsigned char> b;  // little-endian bytes, where the machine's are not
    if constexpr (std::endian::native != std::endian::little) {
      b.resize(n);
      for (std::size_t k = 0; k < files[i].n; ++k) {
        const auto u = static_cast<std::uint32_t>(files[i].v[k]);
        for (int j = 0; j < 4; ++j) b[4 * k + j] = static_cast<unsigned char>(u >> (8 * j));
      }
      bytes = b.data();
    }
    if (!write_bytes_durably(f[i].temp, bytes, n, &w)) return fail(w);
  }
  // 2. The old files kept aside, still in place under their own names.
  for (Names& n : f) {
    n.had_old = exists(n.path);
    if (n.had_old && !keep_old(n.path, n.backup, &w)) return fail(w);
    n.kept = n.had_old;
  }
  // 3. Each new file over its old one; a failure puts back those already
  // replaced, so the old set stays whole.
  for (Names& n : f) {
    const bool ok = !faulted(FileStep::Replace, n.path) && std::rename(n.temp.c_str(), n.path.c_str()) == 0;
    if (ok) {
      n.replaced = true;
      continue;
    }
    std::string what = "cannot put " + n.path + " in place: " + reason();
    for (Names& back : f) {
      if (!back.replaced) continue;
      const bool put_back =
          !faulted(FileStep::PutBack, back.path) &&
          (back.had_old ? std::rename(back.backup.c_str(), back.path.c_str()) == 0
                        : ::unlink(back.path.c_str()) == 0);
      if (put_back) {
        back.kept = false;
      } else {
        what += "; and cannot put the old " + back.path + " back: " + reason() +
                (back.had_old ? " (it is kept as " + back.backup + ")" : "");
        back.kept = false;  // the only copy of the old file now: leave it
      }
    }
    sync_folder_of(n.path);
    return fail(what);
  }
  sync_folder_of(f.empty() ? std::string(".") : f.front().path);
  tidy();
  return true;
}

void chdir_to_program_dir(const char* argv0) {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe;
  if (n > 0) {
    buf[n] = 0;
    exe = buf;
  } else if (argv0) {
    exe = argv0;
  }
  const auto cut = exe.find_last_of('/');
  if (cut != std::string::npos) {
    const std::string dir = exe.substr(0, cut);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
      // stay where we are
    }
  }
}

}  // namespace plat
