// Pictures decoded ahead of their loads: every load still gives the handle
// of its place in the order and the very pixels a load without the ahead
// decoding gives; a missing or broken file still fails at its own load; a
// load given ahead with other flags, or not given ahead, loads as ever.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/run_folder.h"

namespace {

// A scratch folder's file names as strings.
struct TempDir {
  support::ScratchDir dir;
  std::string at(const std::string& name) const { return dir.path(name).string(); }
};

// Every pixel of a w x h picture drawn at (0, 0) over picture `under`
// (none: 0), so that what it leaves out shows.
std::vector<std::uint32_t> drawn(plat::HeadlessPlatform& p, int handle, int w, int h, int under = 0) {
  p.clear();
  if (under) p.draw_scaled(under, 0, 0, 0, w, h);
  p.draw(handle, 0, 0, 0);
  std::vector<std::uint32_t> v;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) v.push_back(p.pixel(x, y));
  return v;
}

TEST(PicturePreload, LoadsKeepTheirOrderResultsAndPixels) {
  TempDir t;
  // Pictures with alpha, without, with black (masked) pixels.
  std::vector<std::uint32_t> a(30 * 20), b(7 * 5);
  for (size_t i = 0; i < a.size(); ++i) a[i] = (i % 3 ? 0xFF000000u : 0x80000000u) | std::uint32_t(i * 2654435761u & 0xFFFFFF) | 0x10u;
  for (size_t i = 0; i < b.size(); ++i) b[i] = i % 4 ? 0xFF102030u * std::uint32_t(i) : 0;
  ASSERT_TRUE(plat::write_png(t.at("a.png"), 30, 20, a, true));
  ASSERT_TRUE(plat::write_png(t.at("b.png"), 7, 5, b, false));
  {
    std::ofstream broken(t.at("broken.png"), std::ios::binary);
    broken << "\x89PNG\r\n\x1a\n not a picture";
  }
  struct Load {
    std::string file;
    int flags;
    int want;  // handle, 0: fails
  };
  const Load loads[] = {
      {"a.png", 1, 1}, {"missing.png", 1, 0}, {"b.png", 1, 2}, {"broken.png", 1, 0},
      {"b.png", 0, 3},  // given ahead with flags 1 only
      {"a.png", 1, 4}, {"b.png", 1, 5},  // given ahead twice
      {"a.png", 3, 6},                     // not given ahead at all
  };
  std::vector<plat::PictureLoad> ahead;
  for (const Load& l : loads)
    if (l.flags == 1) ahead.push_back({t.at(l.file), 1});

  plat::HeadlessPlatform with, without;
  with.preload(ahead);
  for (const Load& l : loads) {
    SCOPED_TRACE(l.file + " flags " + std::to_string(l.flags));
    const int h = with.load_picture(t.at(l.file), l.flags);
    EXPECT_EQ(h, l.want);
    EXPECT_EQ(without.load_picture(t.at(l.file), l.flags), l.want);
    if (h == 0) continue;
    const int w = with.pic_width(h), hh = with.pic_height(h);
    EXPECT_EQ(w, l.file == "a.png" ? 30 : 7);
    EXPECT_EQ(hh, l.file == "a.png" ? 20 : 5);
    EXPECT_EQ(drawn(with, h, w, hh, 1), drawn(without, h, w, hh, 1));
  }
}

}  // namespace
