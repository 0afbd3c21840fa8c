// A fresh run folder (with userstuff/) as the working directory for one
// test; the old working directory comes back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class RunFolder : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX of tmpl in place and creates the folder, so dir_ is read from tmpl
  // after the call.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/skirmora_saveload_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    std::filesystem::create_directory("userstuff");
  }
  // The working directory goes back first, and the error_code form keeps a failed removal from
  // throwing.
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static std::vector<unsigned char> bytes_of(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // A missing file yields an empty vector.
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static void put_bytes(const std::string& path, const std::vector<unsigned char>& b) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // Lays out each integer low byte first: 0x01020304 becomes 04 03 02 01.
  static std::vector<unsigned char> le(const std::vector<std::int32_t>& v) {
    std::vector<unsigned char> b;
    for (std::int32_t x : v) {
      const auto u = static_cast<std::uint32_t>(x);
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
    }
    return b;
  }
  static std::int32_t int_at(const std::vector<unsigned char>& b, std::size_t off) {
    // The top byte is widened to uint32 before the shift so that values of 0x80 and above don't
    // overflow an int; off + 3 must lie within b.
    return static_cast<std::int32_t>(b[off] | (b[off + 1] << 8) | (b[off + 2] << 16) |
                                     (static_cast<std::uint32_t>(b[off + 3]) << 24));
  }

  std::filesystem::path old_, dir_;
};
