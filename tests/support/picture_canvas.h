// A headless back end with a scratch folder for the picture files a test
// writes: the fixture of the picture-loading and canvas tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/run_folder.h"

namespace support {

class PictureCanvas : public ::testing::Test {
 protected:
  void SetUp() override { p.clear(); }

  // Writes a PNG; pixels are 0xAARRGGBB (alpha ignored unless `alpha`).
  std::string png(const std::string& name, int w, int h, std::vector<std::uint32_t> px, bool alpha = false) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(plat::write_png(path, w, h, px, alpha));
    return path;
  }
  // An opaque white square to draw things over.
  int white(int size = 8) {
    return p.load_picture(png("white.png", size, size, std::vector<std::uint32_t>(size * size, 0xFFFFFFFFu)), 1);
  }
  // No pixel of the rectangle differs from `c`.
  bool all(int x, int y, int w, int h, std::uint32_t c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (p.pixel(i, j) != c) return false;
    return true;
  }

  ScratchDir scratch;
  std::filesystem::path dir_ = scratch.path();
  plat::HeadlessPlatform p;
};

}  // namespace support
