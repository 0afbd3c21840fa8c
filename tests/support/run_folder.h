// Working folders for tests and benchmarks: the built run folder (where the
// game's relative picture paths resolve), scratch folders that vanish at the
// end, and the byte-level file helpers the save tests read files with.
// Needs no GoogleTest: the benchmarks include it too.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image.h"

namespace support {

// The working folder is the run folder while this lives.
struct InRunFolder {
  InRunFolder() : old(std::filesystem::current_path()) { std::filesystem::current_path(SKIRMORA_RUN_DIR); }
  ~InRunFolder() { std::filesystem::current_path(old); }
  InRunFolder(const InRunFolder&) = delete;
  InRunFolder& operator=(const InRunFolder&) = delete;
  std::filesystem::path old;
};

// A fresh folder under /tmp, removed with everything in it at the end. The
// working folder is left as it is.
class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/skirmora_XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("no scratch folder could be made");
    dir_ = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The folder itself, or `name` inside it.
  std::filesystem::path path(const std::string& name = "") const { return name.empty() ? dir_ : dir_ / name; }
  // Writes a PNG of 0xAARRGGBB pixels named `name` in the folder; its full path.
  std::string png(const std::string& name, int w, int h, const std::vector<std::uint32_t>& px, bool alpha) const {
    const std::string p = path(name).string();
    std::filesystem::create_directories(path(name).parent_path());
    if (!plat::write_png(p, w, h, px, alpha)) throw std::runtime_error("could not write " + p);
    return p;
  }

 private:
  std::filesystem::path dir_;
};

// A scratch folder made the working folder, with `folders` created in it;
// the old working folder comes back at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::vector<std::string> folders = {"userstuff"}) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
    for (const std::string& f : folders) std::filesystem::create_directories(f);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path(const std::string& name = "") const { return dir_.path(name); }

 private:
  std::filesystem::path old_;
  ScratchDir dir_;
};

// A file's bytes (empty if it cannot be read).
inline std::vector<unsigned char> bytes_of(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
// Writes `b` as the whole file.
inline void put_bytes(const std::filesystem::path& path, const std::vector<unsigned char>& b) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// 32-bit integers as little-endian bytes.
inline std::vector<unsigned char> le(const std::vector<std::int32_t>& v) {
  std::vector<unsigned char> b;
  for (std::int32_t x : v) {
    const auto u = static_cast<std::uint32_t>(x);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
  }
  return b;
}
// The little-endian 32-bit integer at byte `off`.
inline std::int32_t int_at(const std::vector<unsigned char>& b, std::size_t off) {
  return static_cast<std::int32_t>(b[off] | (b[off + 1] << 8) | (b[off + 2] << 16) |
                                   (static_cast<std::uint32_t>(b[off + 3]) << 24));
}

// The files this process has open (entries of /proc/self/fd, the one the
// count itself opens included, the same for every call).
inline int open_descriptors() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                        std::filesystem::directory_iterator{}));
}

// The picture at `rel` under the run folder ("grafix/x.PNG" or the game's
// ".\grafix\x.PNG"), decoded; an empty image if it is missing or unsound.
inline plat::Image run_picture(const char* rel) {
  std::string s = rel;
  if (s.rfind(".\\", 0) == 0) s = s.substr(2);
  for (char& c : s)
    if (c == '\\') c = '/';
  plat::Image img;
  const std::vector<unsigned char> bytes = bytes_of(std::filesystem::path(SKIRMORA_RUN_DIR) / s);
  if (!plat::decode_png(bytes, img)) return plat::Image{};
  return img;
}

}  // namespace support
