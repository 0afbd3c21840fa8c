// The compositor's picture pixels: which pixels of a masked picture a draw
// takes, at its own size, scaled and clipped, for every frame of a strip.
// Pictures are written as rows of letters, '.' being pure black (cut out
// by the mask); each draw goes over white, so a cut-out pixel shows white.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/run_folder.h"

namespace plat {
extern const unsigned char kFont8x16[95][16];
}

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t colour(char c) {
  switch (c) {
    case 'R': return 0xFF0000;
    case 'G': return 0x00FF00;
    case 'B': return 0x0000FF;
    case 'Y': return 0xFFFF00;
    case 'C': return 0x00FFFF;
    case 'M': return 0xFF00FF;
    case 'W': return 0xFFFFFF;
    case 'K': return 0x010101;  // near black: kept by the mask
    default: return 0x000000;   // '.': cut out
  }
}

class CanvasPixels : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
  // A picture file whose pixels are the rows, loaded with the game's flags.
  std::string file(const std::string& name, const std::vector<std::string>& rows) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::vector<std::uint32_t> px;
    for (const auto& r : rows)
      for (char c : r) px.push_back(0xFF000000u | colour(c));
    EXPECT_TRUE(plat::write_png(name, w, h, px, false));
    return name;
  }
  int picture(const std::string& name, const std::vector<std::string>& rows) {
    return p.load_picture(file(name, rows), 1);
  }
  // Frames 0..count-1 of strip h side by side from (0, 0), each also
  // through the scaled draw at w x hh four rows lower.
  void draw_each_frame(int h, int count, int w, int hh) {
    for (int f = 0; f < count; ++f) {
      p.draw(h, 10 * f, 0, f);
      p.draw_scaled(h, f, 10 * f, 4, w, hh);
    }
  }
  void white_screen_part(int x, int y, int w, int h) {
    if (bg == 0) bg = picture("white.png", {std::string(64, 'W')});
    ASSERT_GT(bg, 0);
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; i += 64) p.draw(bg, i, j);
  }
  // The screen at (x, y) shows `rows` (each letter its colour, '.' white).
  void expect_shown(int x, int y, const std::vector<std::string>& rows, const std::string& what) {
    for (size_t j = 0; j < rows.size(); ++j)
      for (size_t i = 0; i < rows[j].size(); ++i) {
        const std::uint32_t want = rows[j][i] == '.' ? kWhite : colour(rows[j][i]);
        ASSERT_EQ(p.pixel(x + static_cast<int>(i), y + static_cast<int>(j)), want)
            << what << ": row " << j << " column " << i;
      }
  }

  // The one-pixel ring round the w x h rectangle at (x, y) is still white
  // (where it is on the screen): a draw took nothing outside its rectangle.
  void expect_ring_white(int x, int y, int w, int h, const std::string& what) {
    for (int j = y - 1; j <= y + h; ++j)
      for (int i = x - 1; i <= x + w; ++i) {
        if (i >= x && i < x + w && j >= y && j < y + h) continue;
        if (i < 0 || i >= 1024 || j < 0 || j >= 768) continue;
        ASSERT_EQ(p.pixel(i, j), kWhite) << what << ": outside at (" << i << ", " << j << ")";
      }
  }

  plat::HeadlessPlatform p;
  int bg = 0;
};

// Opaque runs with short and long gaps, single pixels at either end,
// alternate pixels, a full row and an empty one.
const std::vector<std::string> kRuns = {
    "RR...G..........BBBB",  //
    ".R.R.R.R.R.R.R.R.R.R",  //
    "GGGGGGGGGGGGGGGGGGGG",  //
    "...................Y",  //
    "Y...................",  //
    "....................",  //
    "C......C.......C...C",  //
};

TEST_F(CanvasPixels, EveryOpaquePixelIsTakenAndNoOther) {
  const int pic = picture("runs.png", kRuns);
  ASSERT_GT(pic, 0);
  white_screen_part(0, 0, 1024, 40);
  p.draw(pic, 100, 10);
  expect_shown(100, 10, kRuns, "whole");
  expect_ring_white(100, 10, 20, 7, "whole");
  // Cut at the left edge in the middle of runs and gaps.
  for (int left : {1, 4, 6, 9, 17}) {
    white_screen_part(0, 0, 64, 8);
    p.draw(pic, -left, 0);
    std::vector<std::string> cut;
    for (const auto& r : kRuns) cut.push_back(r.substr(static_cast<size_t>(left)));
    expect_shown(0, 0, cut, "cut " + std::to_string(left) + " on the left");
  }
  // Cut at the right edge and at the top.
  for (int shown : {3, 7, 16}) {
    white_screen_part(960, 20, 64, 8);
    p.draw(pic, 1024 - shown, 20);
    std::vector<std::string> cut;
    for (const auto& r : kRuns) cut.push_back(r.substr(0, static_cast<size_t>(shown)));
    expect_shown(1024 - shown, 20, cut, std::to_string(shown) + " shown on the right");
    expect_ring_white(1024 - shown, 20, shown, 7, std::to_string(shown) + " shown on the right");
    for (int j = 19; j <= 27; ++j) ASSERT_EQ(p.pixel(0, j), kWhite) << "row " << j << " wrapped";
  }
  white_screen_part(0, 0, 64, 8);
  p.draw(pic, 30, -2);
  expect_shown(30, 0, std::vector<std::string>(kRuns.begin() + 2, kRuns.end()), "cut at the top");
}

TEST_F(CanvasPixels, EachFrameOfAStripShowsItsOwnCell) {
  // Three cells of 5 x 3 side by side, then a row of three more.
  const std::vector<std::string> sheet = {
      // cell 0, 1, 2, and two columns that hold no whole cell
      "RRRRR" "G.G.G" "B...B" "YY",  //
      "RRRRR" ".G.G." "....." "Y.",  //
      "RRRRR" "G.G.G" "B...B" "YY",  //
      // cell 3, 4, 5
      "C...." "MMMMM" "..K.." "CC",  //
      ".C..." "MM.MM" ".KKK." "C.",  //
      "..C.." "MMMMM" "..K.." "CC",  //
  };
  const std::vector<std::vector<std::string>> cells = {
      {"RRRRR", "RRRRR", "RRRRR"}, {"G.G.G", ".G.G.", "G.G.G"}, {"B...B", ".....", "B...B"},
      {"C....", ".C...", "..C.."}, {"MMMMM", "MM.MM", "MMMMM"}, {"..K..", ".KKK.", "..K.."},
  };
  const std::string path = file("sheet.png", sheet);
  const int all = p.load_strip(path, 5, 3, 0, 6, 1);
  const int from2 = p.load_strip(path, 5, 3, 2, 3, 1);
  ASSERT_GT(all, 0);
  ASSERT_GT(from2, 0);
  white_screen_part(0, 0, 256, 20);
  for (int f = 0; f < 6; ++f) p.draw(all, 10 * f, 0, f);
  for (int f = 0; f < 3; ++f) p.draw(from2, 10 * f, 10, f);
  for (int f = 0; f < 6; ++f) expect_shown(10 * f, 0, cells[f], "frame " + std::to_string(f));
  for (int f = 0; f < 3; ++f) expect_shown(10 * f, 10, cells[f + 2], "from 2, frame " + std::to_string(f));
}

TEST_F(CanvasPixels, OnlyTheFramesInUseDecideWhetherHolesAreCut) {
  // Cell 0 has a hole, cells 1 and 2 are whole, cell 3 has a hole.
  const std::string path = file("holes.png", {"R.RRGGGGBBBBY.YY", "RRRRGGGGBBBBYYYY"});
  struct Case {
    int first, count;
    std::vector<std::vector<std::string>> shown;
  } cases[] = {
      {0, 1, {{"R.RR", "RRRR"}}},
      {1, 2, {{"GGGG", "GGGG"}, {"BBBB", "BBBB"}}},
      {1, 3, {{"GGGG", "GGGG"}, {"BBBB", "BBBB"}, {"Y.YY", "YYYY"}}},
      {0, 3, {{"R.RR", "RRRR"}, {"GGGG", "GGGG"}, {"BBBB", "BBBB"}}},
  };
  for (const Case& c : cases) {
    const int h = p.load_strip(path, 4, 2, c.first, c.count, 1);
    ASSERT_GT(h, 0);
    white_screen_part(0, 0, 64, 10);
    draw_each_frame(h, c.count, 8, 4);  // scaled to twice the size
    for (int f = 0; f < c.count; ++f) {
      const std::string what = "first " + std::to_string(c.first) + " frame " + std::to_string(f);
      expect_shown(10 * f, 0, c.shown[f], what);
      std::vector<std::string> big;
      for (const auto& r : c.shown[f]) {
        std::string b;
        for (char ch : r) b += std::string(2, ch);
        big.push_back(b);
        big.push_back(b);
      }
      expect_shown(10 * f, 4, big, what + " scaled");
    }
  }
}

TEST_F(CanvasPixels, ScaledDrawsTakeTheNearestPixelAndKeepTheMask) {
  // Each destination pixel shows the source pixel under its centre.
  const int five = picture("five.png", {"RGBYC", "G.Y.M", "BYCMR", "Y.M.G", "CMRGB"});
  ASSERT_GT(five, 0);
  struct Case {
    int x, y, w, h;
    std::vector<std::string> shown;  // from (max(x, 0), max(y, 0))
  } cases[] = {
      {100, 100, 3, 3, {"RBC", "BCR", "CRB"}},                // centres at 0.83, 2.5, 4.17
      {200, 100, 5, 2, {"G.Y.M", "Y.M.G"}},                   // rows 1.25 and 3.75
      {300, 100, 10, 2, {"GG..YY..MM", "YY..MM..GG"}},
      {400, 100, 2, 10, {"GY", "GY", "..", "..", "YM", "YM", "..", "..", "MG", "MG"}},
      {500, 100, 1, 1, {"C"}},                                // the middle pixel
      {-4, 100, 10, 2, {"YY..MM", "MM..GG"}},                 // the same samples, cut
      {600, -3, 2, 10, {"..", "YM", "YM", "..", "..", "MG", "MG"}},
  };
  white_screen_part(0, 0, 1024, 120);
  for (const Case& c : cases) p.draw_scaled(five, 0, c.x, c.y, c.w, c.h);
  for (const Case& c : cases) {
    const std::string what = "scaled to " + std::to_string(c.w) + " x " + std::to_string(c.h);
    expect_shown(std::max(c.x, 0), std::max(c.y, 0), c.shown, what);
    expect_ring_white(c.x, c.y, c.w, c.h, what);
  }
  // A whole (solid) picture scaled writes nothing outside its rectangle either.
  const int solid = picture("solid.png", {"RG", "BY"});
  ASSERT_GT(solid, 0);
  p.draw_scaled(solid, 0, 700, 50, 4, 6);
  expect_shown(700, 50, {"RRGG", "RRGG", "RRGG", "BBYY", "BBYY", "BBYY"}, "whole picture scaled");
  expect_ring_white(700, 50, 4, 6, "whole picture scaled");
}

TEST_F(CanvasPixels, OneRowOfFramesTellsWhichFramesHaveHoles) {
  // Six cells of 4 x 2: whole, empty after a whole one, open on the left,
  // open on the right, one pixel then empty, a hole in the middle.
  const std::string path = file("cells.png", {"GGGG" "...." ".RRR" "BBB." "Y..." "M.MM",  //
                                              "GGGG" "...." ".RRR" "BBB." "Y..." "MMMM"});
  const std::vector<std::vector<std::string>> cells = {
      {"GGGG", "GGGG"}, {"....", "...."}, {".RRR", ".RRR"},
      {"BBB.", "BBB."}, {"Y...", "Y..."}, {"M.MM", "MMMM"},
  };
  struct Case {
    int first, count;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {0, 6}, {0, 2}, {1, 2}};
  for (const Case& c : cases) {
    const int h = p.load_strip(path, 4, 2, c.first, c.count, 1);
    ASSERT_GT(h, 0);
    white_screen_part(0, 0, 128, 10);
    draw_each_frame(h, c.count, 4, 2);  // scaled to its own size
    for (int f = 0; f < c.count; ++f) {
      const std::string what = "first " + std::to_string(c.first) + " frame " + std::to_string(f);
      expect_shown(10 * f, 0, cells[c.first + f], what);
      expect_shown(10 * f, 4, cells[c.first + f], what + " scaled");
    }
  }
}

TEST_F(CanvasPixels, DefaultFlagsMaskLikeTheGamesFlags) {
  // Flags -1 select the default load flags, masked among them.
  const std::string path = file("dflt.png", {"R.G", ".K."});
  const int dflt = p.load_picture(path, -1);
  const int strip = p.load_strip(path, 1, 2, 1, 2, -1);
  ASSERT_GT(dflt, 0);
  ASSERT_GT(strip, 0);
  white_screen_part(0, 0, 64, 4);
  p.draw(dflt, 0, 0);
  p.draw(strip, 10, 0, 0);
  p.draw(strip, 12, 0, 1);
  expect_shown(0, 0, {"R.G", ".K."}, "default flags");
  expect_shown(10, 0, {".", "K"}, "default flags, strip frame 0");
  expect_shown(12, 0, {"G", "."}, "default flags, strip frame 1");
}

TEST_F(CanvasPixels, EveryGlyphOfTheFontIsDrawnAsItsBitmap) {
  std::string all;
  for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
  p.draw_text(0, 100, all);
  for (int c = 0; c < 95; ++c)
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col) {
        const bool ink = plat::kFont8x16[c][row] & (0x80 >> col);
        ASSERT_EQ(p.pixel(8 * c + col, 100 + row), ink ? kWhite : 0u)
            << "glyph '" << static_cast<char>(c + 32) << "' row " << row << " column " << col;
      }
  for (int x = 0; x < 1024; ++x) {
    ASSERT_EQ(p.pixel(x, 99), 0u) << "above, column " << x;
    ASSERT_EQ(p.pixel(x, 116), 0u) << "below, column " << x;
  }
  for (int y = 100; y < 116; ++y) ASSERT_EQ(p.pixel(760, y), 0u) << "after the last glyph, row " << y;
}

TEST_F(CanvasPixels, SenselessPictureSizesGiveNoPicture) {
  const std::string path = file("two.png", {"RGBY", "RGBY"});
  struct Strip {
    int cw, ch, first, count;
  } strips[] = {{2, 0, 0, 1}, {0, 2, 0, 1}, {-2, 2, 0, 1}, {2, -2, 0, 1},
                {2, 2, -1, 1}, {2, 2, -1, 2}, {2, 2, 0, 0}, {2, 2, 1, 0}, {2, 2, 0, -1}};
  for (const Strip& s : strips)
    EXPECT_EQ(p.load_strip(path, s.cw, s.ch, s.first, s.count, 1), 0)
        << s.cw << " x " << s.ch << " from " << s.first << ", " << s.count << " frames";
  struct Made {
    int w, h, frames;
  } made[] = {{0, 4, 1},        {4, 0, 1},        {4, 4, 0},          {-4, 4, 1},  {4, -4, 1},
              {4, 4, -1},       {1 << 20, 1, 1},  {1, 1 << 20, 1},    {1 << 20, 1 << 20, 1},
              {10000, 10000, 100}};
  for (const Made& m : made)
    EXPECT_EQ(p.create_picture(m.w, m.h, m.frames), 0) << m.w << " x " << m.h << ", " << m.frames;
  // None of them took a handle: the next pictures are 1 and 2.
  EXPECT_EQ(p.load_strip(path, 2, 2, 1, 1, 1), 1);
  EXPECT_EQ(p.create_picture(4, 4, 1), 2);
  EXPECT_EQ(p.pic_frames(1), 1);
  white_screen_part(0, 0, 64, 4);
  p.draw(1, 0, 0);
  expect_shown(0, 0, {"BY", "BY"}, "strip from 1");
}

TEST_F(CanvasPixels, AGrabFillsItsOwnFrameAlone) {
  // Wide frames go two to a row of the sheet, so the frames of this picture
  // lie side by side and one above another.
  const int wide = p.create_picture(8192, 2, 3);
  const int narrow = p.create_picture(3, 2, 3);
  ASSERT_GT(wide, 0);
  ASSERT_GT(narrow, 0);
  const int red = picture("red.png", {"RRRR", "RRRR"});
  const int blue = picture("blue.png", {"BBBB", "BBBB"});
  // Frames 2 and 1 from red, then frame 0 (and the frames between) from blue.
  p.draw(red, 0, 0);
  p.draw(blue, 10, 0);
  for (int pic : {wide, narrow}) {
    p.grab(pic, 0, 0, 2);
    p.grab(pic, 0, 0, 1);
    p.grab(pic, 10, 0, 0);
  }
  white_screen_part(0, 8, 64, 12);
  for (int f = 0; f < 3; ++f) {
    p.draw(narrow, 10 * f, 10, f);
    p.draw(wide, 10 * f - 8192 + 3, 14, f);  // its last three columns
  }
  const std::vector<std::vector<std::string>> narrow_shown = {
      {"BBB", "BBB"}, {"RRR", "RRR"}, {"RRR", "RRR"}};
  // Off the screen past column 1023 there was nothing to take.
  const std::vector<std::vector<std::string>> wide_shown = {
      {"...", "..."}, {"...", "..."}, {"...", "..."}};
  for (int f = 0; f < 3; ++f) {
    expect_shown(10 * f, 10, narrow_shown[f], "narrow frame " + std::to_string(f));
    expect_ring_white(10 * f, 10, 3, 2, "narrow frame " + std::to_string(f));
    expect_shown(10 * f, 14, wide_shown[f], "wide frame " + std::to_string(f) + ", its end");
  }
  for (int f = 0; f < 3; ++f) p.draw(wide, 40 + 10 * f, 10, f);  // their first columns
  expect_shown(40, 10, {"BBBB.", "BBBB."}, "wide frame 0");
  expect_shown(50, 10, {"RRRR.", "RRRR."}, "wide frame 1");
  expect_shown(60, 10, {"RRRR", "RRRR"}, "wide frame 2");
  // Pictures one pixel wide or high take their pixel too.
  p.draw(red, 0, 30);
  const int one = p.create_picture(1, 1, 1), column = p.create_picture(1, 2, 2), row = p.create_picture(2, 1, 1);
  ASSERT_GT(one, 0);
  ASSERT_GT(column, 0);
  ASSERT_GT(row, 0);
  p.grab(one, 0, 30, 0);
  p.grab(column, 3, 30, 1);
  p.grab(row, 3, 31, 0);
  white_screen_part(0, 40, 64, 4);
  p.draw(one, 0, 40);
  p.draw(column, 2, 40, 1);
  p.draw(row, 4, 40);
  expect_shown(0, 40, {"R.R.R.", "..R..."}, "pictures one pixel wide or high");
}

// Pictures on the screen's first column and first row, one pixel wide or
// mostly off the screen, show in the presented frame and go with it, drawn
// on their own or in a kept drawing.
TEST_F(CanvasPixels, TheFirstColumnAndRowComeAndGoWithTheirDraws) {
  const int dot = picture("dot.png", {"G"});
  const int sq = picture("sq.png", {"RRRR", "RRRR", "RRRR", "RRRR"});
  ASSERT_GT(dot, 0);
  ASSERT_GT(sq, 0);
  struct Place {
    int pic, x, y, sx, sy;  // drawn at (x, y); shows at (sx, sy)
  } places[] = {{dot, 0, 100, 0, 100}, {dot, 200, 0, 200, 0}, {sq, -3, 300, 0, 301},
                {sq, 400, -3, 401, 0}, {dot, 0, 0, 0, 0}};
  for (const Place& pl : places) {
    const std::string what = "drawn at (" + std::to_string(pl.x) + ", " + std::to_string(pl.y) + ")";
    const std::uint32_t c = pl.pic == dot ? 0x00FF00u : 0xFF0000u;
    p.clear();
    p.draw(pl.pic, pl.x, pl.y);
    p.present();
    EXPECT_EQ(p.presented_pixel(pl.sx, pl.sy), c) << what;
    p.clear();
    p.present();
    EXPECT_EQ(p.presented_pixel(pl.sx, pl.sy), 0u) << what << ", then not";
    // In a kept drawing, and the drawing drawn again.
    const std::uint64_t tag = 1 + static_cast<std::uint64_t>(&pl - places);
    p.clear();
    p.begin_kept(0, tag);
    p.draw(pl.pic, pl.x, pl.y);
    p.end_kept();
    p.present();
    EXPECT_EQ(p.presented_pixel(pl.sx, pl.sy), c) << what << " in a kept drawing";
    p.clear();
    EXPECT_TRUE(p.draw_kept(0, tag)) << what;
    p.present();
    EXPECT_EQ(p.presented_pixel(pl.sx, pl.sy), c) << what << " in a kept drawing drawn again";
  }
}

// A picture with alpha of its own keeps the colours of its transparent
// pixels in the file; none of them is drawn, whatever runs lie round it.
TEST_F(CanvasPixels, ColouredTransparentPixelsAreNeverDrawn) {
  const std::uint32_t R = 0xFFFF0000u, B = 0xFF0000FFu, t = 0x00FF00FFu, g = 0x7F00FF00u;
  const std::vector<std::uint32_t> px = {R, t, g, B, t, t, t, t, t, t, t, t, t, R,  //
                                         t, R, R, R, R, R, R, R, R, R, R, R, R, g,  //
                                         g, t, t, t, t, t, t, t, t, t, t, t, t, t};
  ASSERT_TRUE(plat::write_png("alpha.png", 14, 3, px, true));
  const int pic = p.load_picture("alpha.png", 1);
  ASSERT_GT(pic, 0);
  white_screen_part(0, 0, 64, 20);
  p.draw(pic, 10, 2);
  p.draw_scaled(pic, 0, 10, 8, 28, 6);
  const std::vector<std::string> shown = {"R..B.........R", ".RRRRRRRRRRRR.", ".............."};
  expect_shown(10, 2, shown, "at its own size");
  expect_ring_white(10, 2, 14, 3, "at its own size");
  std::vector<std::string> big;
  for (const auto& r : shown) {
    std::string b;
    for (char ch : r) b += std::string(2, ch);
    big.push_back(b);
    big.push_back(b);
  }
  expect_shown(10, 8, big, "scaled twice");
}

// Every row of up to five pixels, each pixel opaque or cut out, drawn as
// one frame of a strip of such rows and, up to three pixels, as a picture
// of its own.
TEST_F(CanvasPixels, EveryShortRowShowsItsOwnPixels) {
  white_screen_part(0, 0, 256, 70);
  std::vector<std::pair<std::string, int>> alone;  // the row, its x
  for (int w = 1; w <= 5; ++w) {
    std::string sheet;
    for (int k = 0; k < (1 << w); ++k)
      for (int i = 0; i < w; ++i) sheet += (k >> i & 1) ? 'R' : '.';
    const int strip = p.load_strip(file("row" + std::to_string(w) + ".png", {sheet}), w, 1, 0, 1 << w, 1);
    ASSERT_GT(strip, 0);
    for (int k = 0; k < (1 << w); ++k) {
      p.draw(strip, 8 * (k % 32), 12 * w + 2 * (k / 32), k);
      const std::string row = sheet.substr(static_cast<size_t>(k * w), static_cast<size_t>(w));
      if (w <= 3) {
        const int pic = picture("one" + row + ".png", {row});
        ASSERT_GT(pic, 0);
        const int x = 8 * static_cast<int>(alone.size());
        p.draw(pic, x, 66);
        alone.push_back({row, x});
      }
    }
  }
  for (int w = 1; w <= 5; ++w)
    for (int k = 0; k < (1 << w); ++k) {
      std::string row;
      for (int i = 0; i < w; ++i) row += (k >> i & 1) ? 'R' : '.';
      expect_shown(8 * (k % 32), 12 * w + 2 * (k / 32), {row}, "frame of the strip " + row);
      expect_ring_white(8 * (k % 32), 12 * w + 2 * (k / 32), w, 1, "frame of the strip " + row);
    }
  for (const auto& [row, x] : alone) {
    expect_shown(x, 66, {row}, "picture " + row);
    expect_ring_white(x, 66, static_cast<int>(row.size()), 1, "picture " + row);
  }
}

}  // namespace
