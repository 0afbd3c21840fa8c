// Text cells: a character outside 32..127 draws nothing and takes no room;
// 127 is a blank cell of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace {

// Draws s at (100, 100) on a freshly cleared headless screen and returns every pixel of the box
// from (96, 96) to x 152 and y 120, so two strings compare equal only when they put the same
// pixels in the same places.
std::vector<std::uint32_t> text_pixels(const std::string& s) {
  plat::HeadlessPlatform p;
  p.clear();
  p.draw_text(100, 100, s);
  std::vector<std::uint32_t> out;
  for (int y = 96; y < 120; ++y)
    for (int x = 96; x < 100 + 8 * 6 + 4; ++x) out.push_back(p.pixel(x, y));
  return out;
}

TEST(TextRoom, CharactersOutsideThePrintableRangeTakeNoRoom) {
  struct Case {
    const char* what;
    std::string text, same_as;
  };
  const Case kCases[] = {
      {"control character", std::string("AB\x01" "CD"), "ABCD"},
      {"tab and newline", "A\tB\nC", "ABC"},
      {"NUL", std::string("AB\0CD", 5), "ABCD"},
      {"bytes above 127", "A\xC3\xA9" "B\xFF", "AB"},
      {"127 is a blank cell", "A\x7F" "B", "A B"},
      {"only unprintable", "\x01\x02\x80", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text_pixels(c.text), text_pixels(c.same_as));
  }
  // A control case: if a letter shifted by one blank cell left the pixels unchanged, every case
  // above would pass without proving anything.
  EXPECT_NE(text_pixels("AB"), text_pixels("A B")) << "the comparison sees a shifted letter";
}

}  // namespace
