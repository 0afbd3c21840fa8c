// Parts of the platform shared by both back ends: the random sequence and
// the file layer.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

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
  if (writing_ && !failed_ && ::fsync(fileno(f)) != 0 && errno != EINVAL) failed_ = true;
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
  File f;
  if (!f.open_read(path)) return ReadResult::Missing;
  for (std::size_t i = 0; i < n; ++i)
    if (!f.read_i32(out[i])) return ReadResult::Short;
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
