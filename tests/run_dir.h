// For tests and benchmarks: the working directory at the run folder while
// an InRunDir lives, where the game's relative picture paths resolve.
#pragma once

#include <filesystem>

struct InRunDir {
  InRunDir() : old(std::filesystem::current_path()) { std::filesystem::current_path(SKIRMORA_RUN_DIR); }
  ~InRunDir() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};
