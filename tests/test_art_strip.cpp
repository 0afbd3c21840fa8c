// The panel strip of the board picture and the delay row: the board shows
// through under the minimaps' captions and the computer-turn screen, so its
// strip must carry no labels of its own; the delay row's outlines must mark
// the very pixels a click on a dot answers to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRun = SKIRMORA_RUN_DIR;

plat::Image load_or_die(const char* rel) {
  plat::Image img;
  std::ifstream in(kRun / rel, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(plat::decode_png(bytes, img)) << rel;
  return img;
}

int channel(std::uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xFFu); }
int lightest_channel(std::uint32_t px) {
  return std::max({channel(px, 16), channel(px, 8), channel(px, 0)});
}

// Screen rectangles with strict bounds on all four sides: lo < x < hi.
struct Area {
  const char* what;
  int x_lo, x_hi, y_lo, y_hi;
  bool contains(int x, int y) const { return x_lo < x && x < x_hi && y_lo < y && y < y_hi; }
};

// The two controls of the strip that draw no picture: the board's own face
// is all the player sees of them.
const Area kPicturelessControls[] = {
    {"information toggle", 767, 807, 707, 727},
    {"small switch", 573, 593, 705, 725},
};

}  // namespace

// Inside each pictured control's area the board is one flat colour: no
// label that would show through under texts written over the strip.  A
// 4-pixel margin leaves the rims of the wells out.
TEST(ArtStrip, ControlAreasOfTheBoardHoldNoLabels) {
  const plat::Image bd = load_or_die("userstuff/board.PNG");
  ASSERT_EQ(bd.w, 1024);
  ASSERT_EQ(bd.h, 768);
  const Area areas[] = {
      {"chit palette", 22, 66, 705, 733},
      {"ground palette", 70, 114, 705, 733},
      {"eye, picture at 118", 117, 162, 705, 733},
      {"bulldozer, picture at 166", 165, 210, 705, 733},
      {"card button", 214, 259, 705, 735},
      {"clear fire", 272, 319, 705, 761},
      {"tile button", 4, 20, 705, 763},
      {"strength button", 1005, 1019, 705, 763},
      {"Back", 22, 44, 736, 764},
      {"Forward", 44, 66, 736, 764},
      {"strike toggle", 70, 115, 736, 764},
      {"count button", 118, 163, 736, 764},
      {"hunter toggle", 170, 190, 740, 760},
      {"infantry toggle", 191, 211, 740, 760},
      {"cavalry toggle", 212, 232, 740, 760},
      {"skirmisher toggle", 233, 253, 740, 760},
      {"turn dial", 400, 445, 700, 755},
      {"report button", 345, 396, 724, 751},
      {"posture dial", 448, 525, 725, 755},
      // the part of the cup's rectangle that the Move For Me and turn-reset
      // buttons, tested first, leave to it
      {"dice cup", 600, 640, 700, 735},
      {"card table, card at (530, 705)", 529, 569, 704, 757},
      {"Move For Me", 640, 715, 707, 725},
      {"turn reset", 640, 715, 727, 745},
      {"MAP button", 720, 760, 707, 727},
      {"remove trench", 720, 808, 727, 747},
      {"add trench", 720, 808, 747, 767},
      {"hover chit, at (810, 710)", 809, 865, 709, 765},
      {"Save", 957, 1002, 705, 735},
      {"Load", 957, 1002, 736, 765},
  };
  const int margin = 4;
  for (const Area& a : areas) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (int y = a.y_lo + 1 + margin; y < a.y_hi - margin; ++y)
      for (int x = a.x_lo + 1 + margin; x < a.x_hi - margin; ++x)
        for (int c = 0; c < 3; ++c) {
          const int v = channel(bd.px[y * bd.w + x], 8 * c);
          lo[c] = std::min(lo[c], v);
          hi[c] = std::max(hi[c], v);
        }
    for (int c = 0; c < 3; ++c) EXPECT_LE(hi[c] - lo[c], 6) << a.what;
  }
}

// Where the minimaps write their captions and the computer-turn screen its
// lines (x from 22, y from 704 down to the bottom), nothing of the strip is
// as light as a label: only the two picture-less faces may be.
TEST(ArtStrip, StripUnderTheScreenTextsIsDark) {
  const plat::Image bd = load_or_die("userstuff/board.PNG");
  ASSERT_EQ(bd.w, 1024);
  int light = 0;
  for (int y = 704; y < 768; ++y)
    for (int x = 22; x < 1002; ++x) {
      bool face = false;
      for (const Area& a : kPicturelessControls) face = face || a.contains(x, y);
      if (!face && lightest_channel(bd.px[y * bd.w + x]) > 140) ++light;
    }
  EXPECT_EQ(light, 0);
}

// Dot k answers to pixels 441 + 8k .. 445 + 8k by 760 .. 764; the row is
// drawn at (330, 758).  Each outline is exactly the edge of that square:
// one colour on all sixteen edge pixels, and neither the middle nor the
// pixels just outside the square in that colour.
TEST(ArtStrip, DelayDotOutlinesAreTheClickSquaresEdges) {
  const plat::Image lag = load_or_die("grafix/delay.PNG");
  ASSERT_EQ(lag.w, 228);
  ASSERT_EQ(lag.h, 10);
  const int left_x[10] = {449, 457, 465, 473, 481, 489, 497, 505, 513, 521};  // dots 1..10
  const int top_y = 760, size = 5, org_x = 330, org_y = 758;
  auto at = [&](int sx, int sy) { return lag.px[(sy - org_y) * lag.w + (sx - org_x)]; };
  auto far_apart = [](std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s : {16, 8, 0}) d += std::abs(channel(a, s) - channel(b, s));
    return d > 60;
  };
  for (int k = 0; k < 10; ++k) {
    const int x0 = left_x[k], x1 = x0 + size - 1, y0 = top_y, y1 = top_y + size - 1;
    const std::uint32_t edge = at(x0, y0);
    EXPECT_EQ(edge >> 24, 0xFFu) << "dot " << k + 1;
    for (int y = y0 - 1; y <= y1 + 1; ++y)
      for (int x = x0 - 1; x <= x1 + 1; ++x) {
        const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
        const bool on_edge = inside && (x == x0 || x == x1 || y == y0 || y == y1);
        if (on_edge)
          EXPECT_EQ(at(x, y), edge) << "dot " << k + 1 << " edge at " << x << "," << y;
        else
          EXPECT_TRUE(far_apart(at(x, y), edge)) << "dot " << k + 1 << " off the edge at " << x << "," << y;
      }
  }
}
