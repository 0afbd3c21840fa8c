// What both fuzz targets share: a failed check ends the run with a report,
// and the input bytes become a saved file (as they are, or repeated to a
// whole file plus a few bytes more).
#pragma once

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

inline void put_file(const char* path, const std::uint8_t* b, std::size_t n, bool repeat, std::size_t whole,
                     std::size_t extra) {
  FILE* f = std::fopen(path, "wb");
  check(f != nullptr, "cannot write the input files");
  if (!repeat) {
    if (n) std::fwrite(b, 1, n, f);
  } else {
    static std::vector<std::uint8_t> out;
    out.assign(whole + extra, 0);
    if (n)
      for (std::size_t i = 0; i < out.size(); i += n) std::memcpy(&out[i], b, std::min(n, out.size() - i));
    std::fwrite(out.data(), 1, out.size(), f);
  }
  std::fclose(f);
}

}  // namespace fuzzfiles
