// What both fuzz targets share: a failed check ends the run with a report,
// and the input bytes become a saved file (as they are, or repeated to a
// whole file plus a few bytes more).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fuzzfiles {

// The target's name, for its reports.
extern const char* const kTarget;

inline void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", kTarget, what);
    std::abort();
  }
}

// Written with plain system calls: a stream's buffer would be a fresh
// allocation in every run.
inline void write_all(int fd, const std::uint8_t* b, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, b, n);
    check(w > 0, "cannot write the input files");
    b += w, n -= static_cast<std::size_t>(w);
  }
}

inline void put_file(const char* path, const std::uint8_t* b, std::size_t n, bool repeat, std::size_t whole,
                     std::size_t extra) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  check(fd >= 0, "cannot write the input files");
  if (!repeat) {
    write_all(fd, b, n);
  } else {
    static std::vector<std::uint8_t> out;
    out.assign(whole + extra, 0);
    if (n)
      for (std::size_t i = 0; i < out.size(); i += n) std::memcpy(&out[i], b, std::min(n, out.size() - i));
    write_all(fd, out.data(), out.size());
  }
  ::close(fd);
}

}  // namespace fuzzfiles
