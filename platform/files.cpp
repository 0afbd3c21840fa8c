// The file layer both back ends share: paths, reads, writes, and the sets of
// saved files replaced together.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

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

bool File::open_write(const std::string& path) {
  close();
  failed_ = false;
  fp_ = std::fopen(native_path(path).c_str(), "wb");
  return fp_ != nullptr;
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
  if (durable && !failed_ && ::fsync(fileno(f)) != 0 && errno != EINVAL) failed_ = true;
  if (std::fclose(f) != 0) failed_ = true;
  return !failed_;
}

bool read_all(const std::string& path, std::vector<unsigned char>& out) {
  out.clear();
  FILE* f = std::fopen(read_path(path).c_str(), "rb");
  if (!f) return false;
  struct stat st;
  if (::fstat(fileno(f), &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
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
  const int fd = ::open(read_path(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadResult::Missing;
  // The whole run (a saved map is some fifty thousand integers) read
  // straight into `out`, with no buffer between, then each decoded where
  // it lies.
  unsigned char* b = reinterpret_cast<unsigned char*>(out);
  const std::size_t want = 4 * n;
  std::size_t got = 0;
  while (got < want) {
    const ssize_t r = ::read(fd, b + got, want - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  ::close(fd);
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

// The size of a plain file, or -1 when there is none under that name.
long long size_of(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
}

bool is_file(const std::string& path) { return size_of(path) >= 0; }

void sync_folder_of(const std::string& path) {
  if (!durable) return;
  const auto cut = path.find_last_of('/');
  const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// A set of saved files is replaced one file after the other: the old file
// steps aside to its kept name, then the staged one takes its place. The
// names left on the disk say how far a save got, so a set that a save left
// half done (the power went, or a step failed and could not be undone) is
// finished one way or the other before it is read or saved again:
//  - the first file still staged: nothing new is in place yet (or a failed
//    save has turned round), so the old set goes back: kept files return
//    to their own names and the staged ones go;
//  - the first file in place but a later one still staged: every new file
//    is whole on the disk, so the save is finished;
//  - nothing staged: the save finished (or never began); kept files go,
//    unless one is all that is left of its file.
// Only plain files count as staged or kept: anything else under those
// names is no save's.
struct SetFile {
  std::string path, temp, backup;
  long long bytes;
};

std::vector<SetFile> names_of(const std::vector<StagedFile>& files) {
  std::vector<SetFile> f;
  for (const StagedFile& s : files)
    f.push_back({native_path(s.path), native_path(s.temp), native_path(s.backup), 4LL * static_cast<long long>(s.n)});
  return f;
}

enum class Way { Done, Forward, Back };

Way way_of(const std::vector<SetFile>& f) {
  if (f.empty()) return Way::Done;
  if (is_file(f[0].temp)) return Way::Back;
  for (std::size_t i = 1; i < f.size(); ++i)
    if (is_file(f[i].temp)) return Way::Forward;
  return Way::Done;
}

// Where each file of the set lies once it is finished the given way ("" for
// a file the set does not have). `first_new`: the first file in place is a
// new one even though the way is back (it could not be staged again).
std::vector<std::string> sources(const std::vector<SetFile>& f, Way way, bool first_new) {
  std::vector<std::string> src(f.size());
  const bool staged_all = !f.empty() && is_file(f.back().temp);
  for (std::size_t i = 0; i < f.size(); ++i) {
    const bool has = exists(f[i].path), kept = is_file(f[i].backup), staged = is_file(f[i].temp);
    const std::string old = has ? f[i].path : kept ? f[i].backup : "";
    switch (way) {
      case Way::Done:
        src[i] = !has && kept ? f[i].backup : f[i].path;
        break;
      case Way::Forward:
        src[i] = staged ? f[i].temp : has ? f[i].path : "";
        break;
      case Way::Back:
        if (i == 0 ? first_new : !staged && staged_all)  // a new file already in place
          src[i] = kept ? f[i].backup : "";
        else
          src[i] = old;
        break;
    }
  }
  return src;
}

// Puts every file of the set where `src` says, then removes what is left
// over (the first file's staged copy last: while it is there, the set is
// still on its way back).
bool finish(const std::vector<SetFile>& f, const std::vector<std::string>& src, Way way, std::string* why) {
  const std::size_t n = f.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = way == Way::Back ? n - 1 - k : k;
    if (src[i] == f[i].path) continue;
    const bool back = src[i] != f[i].temp;
    const FileStep step = back ? FileStep::PutBack : FileStep::Replace;
    bool ok;
    if (src[i].empty()) ok = !exists(f[i].path) || (!faulted(step, f[i].path) && ::unlink(f[i].path.c_str()) == 0);
    else ok = !faulted(step, f[i].path) && std::rename(src[i].c_str(), f[i].path.c_str()) == 0;
    if (!ok) {
      *why = (back ? "cannot put the old " : "cannot put the new ") + f[i].path + " in place: " + reason();
      return false;
    }
  }
  sync_folder_of(f.empty() ? std::string(".") : f.front().path);
  for (std::size_t k = 0; k < 2 * n; ++k) {
    const SetFile& s = f[n - 1 - k / 2];
    const std::string& left = k % 2 == 0 ? s.backup : s.temp;
    if (!is_file(left)) continue;
    if (faulted(FileStep::Remove, left) || ::unlink(left.c_str()) != 0) {
      *why = "cannot remove " + left + ": " + reason();
      return false;
    }
  }
  sync_folder_of(f.empty() ? std::string(".") : f.front().path);
  return true;
}

// Finishes a half-done set; `first_new` as for `sources`. On false `src`
// still says where a whole set can be read.
bool settle(const std::vector<SetFile>& f, std::vector<std::string>& src, std::string* why, bool first_new = false) {
  Way way = way_of(f);
  if (way == Way::Forward) {
    for (const SetFile& s : f)
      if (is_file(s.temp) && size_of(s.temp) != s.bytes) way = Way::Back, first_new = true;
    // A staged file that is not whole: the first new file steps back to
    // its staged name, and the old set returns.
    if (first_new && !faulted(FileStep::PutBack, f[0].path) && std::rename(f[0].path.c_str(), f[0].temp.c_str()) == 0)
      first_new = false;
  }
  const std::string stuck = first_new ? reason() : "";  // before the look-ups below reset errno
  src = sources(f, way, first_new);
  if (first_new) return *why = "cannot put the old " + f[0].path + " back: " + stuck, false;
  if (!finish(f, src, way, why)) {
    src = sources(f, way_of(f), false);  // where the set lies now
    return false;
  }
  for (std::size_t i = 0; i < f.size(); ++i)
    if (!src[i].empty()) src[i] = f[i].path;
  return true;
}

}  // namespace

std::vector<std::string> settle_together(const std::vector<StagedFile>& files, std::string* why) {
  const std::vector<SetFile> f = names_of(files);
  std::vector<std::string> src;
  std::string w;
  if (!settle(f, src, &w) && why) *why = w;
  // The files in place keep the names the caller gave (a read may find
  // them under other letter cases).
  for (std::size_t i = 0; i < f.size(); ++i)
    if (src[i] == f[i].path) src[i] = files[i].path;
  return src;
}

bool write_ints_together(const std::vector<StagedFile>& files, std::string* why) {
  const std::vector<SetFile> f = names_of(files);
  std::vector<std::string> src;
  std::string w;
  auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  // 0. A set an earlier save left half done is finished first.
  if (!settle(f, src, &w)) return fail("an earlier save was left unfinished and " + w);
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
    if (!write_bytes_durably(f[i].temp, bytes, n, &w)) {
      std::string u;
      if (!settle(f, src, &u)) w += "; and " + u;
      return fail(w);
    }
    sync_folder_of(f[i].temp);
  }
  // 2. Each file in turn: the old one steps aside to its kept name, the new
  // one takes its place. A failure turns the set round: the files already
  // in place give way to the old ones again.
  for (std::size_t i = 0; i < f.size(); ++i) {
    const SetFile& s = f[i];
    std::string what;
    if (exists(s.path)) {
      if (faulted(FileStep::KeepOld, s.path)) what = "cannot keep the old " + s.path + ": " + reason();
      else if (!is_file(s.path)) what = "cannot keep the old " + s.path + ": it is not a file";
      else if (std::rename(s.path.c_str(), s.backup.c_str()) != 0)
        what = "cannot keep the old " + s.path + ": " + reason();
    }
    if (what.empty() && (faulted(FileStep::Replace, s.path) || std::rename(s.temp.c_str(), s.path.c_str()) != 0))
      what = "cannot put " + s.path + " in place: " + reason();
    if (what.empty()) {
      sync_folder_of(s.path);
      continue;
    }
    if (i > 0 && (faulted(FileStep::PutBack, f[0].path) || std::rename(f[0].path.c_str(), f[0].temp.c_str()) != 0)) {
      // Left for the next Load or Save to finish.
      const std::string stuck = reason();
      return fail(what + "; and cannot put the old " + f[0].path + " back: " + stuck +
                  (exists(f[0].backup) ? " (it is kept as " + f[0].backup + ")" : ""));
    }
    sync_folder_of(s.path);
    if (!settle(f, src, &w)) what += "; and " + w;
    return fail(what);
  }
  // 3. The kept files go.
  settle(f, src, &w);
  return true;
}

void chdir_to_program_dir() {
  // Where the program's own path cannot be read, the folder it was started
  // from stays current.
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return;
  buf[n] = 0;
  const std::string exe = buf;
  const auto cut = exe.find_last_of('/');
  if (cut != std::string::npos) {
    const std::string dir = exe.substr(0, cut);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
      // stay where we are
    }
  }
}

}  // namespace plat
