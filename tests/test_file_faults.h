// File steps made to fail on purpose, through the file layer's fault hook:
// each fault names a step and the end of the path it works on, and may let
// that many matching steps through first. Every step asked about is kept.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "test_saveload_tmpdir.h"

namespace filefaults {

struct Fault {
  plat::FileStep step;
  const char* path_end;
  int pass = 0;  // this many matching steps go through first
};
inline std::vector<Fault> faults;
inline std::vector<int> matched;
inline std::vector<std::pair<plat::FileStep, std::string>> asked;

inline bool ends_with(const std::string& s, const char* end) {
  const std::size_t n = std::strlen(end);
  return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}
inline bool inject(plat::FileStep step, const std::string& path) {
  asked.push_back({step, path});
  matched.resize(faults.size());
  for (std::size_t i = 0; i < faults.size(); ++i)
    if (faults[i].step == step && ends_with(path, faults[i].path_end) && matched[i]++ >= faults[i].pass) return true;
  return false;
}
inline void clear() {
  faults.clear();
  asked.clear();
  matched.clear();
}

// A run folder in which the file steps named in `faults` fail.
class FileFaultFolder : public RunFolder {
 protected:
  void SetUp() override {
    RunFolder::SetUp();
    plat::set_file_fault(inject);
  }
  void TearDown() override {
    plat::set_file_fault(nullptr);
    plat::set_durable_writes(true);
    clear();
    RunFolder::TearDown();
  }
};

}  // namespace filefaults
