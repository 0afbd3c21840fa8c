// Frames composed only where they changed show what the same frame drawn
// alone on a fresh back end shows: text, refused handles, read-backs half
// way and grabs that change the pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/run_folder.h"

namespace {

constexpr std::uint32_t kW = 0xFFFFFFu;  // white
constexpr std::uint32_t kR = 0xFF0000u, kG = 0x00FF00u, kB = 0x0000FFu, kY = 0xFFFF00u;

// The pictures both back ends of a comparison load, in this order:
//   strip: cells 2 x 2 of red, green, blue; loaded as frame 0 = cell 1 alone
//   holes: 4 x 4 green with its middle 2 x 2 pure black (cut out)
//   solid: 4 x 4 blue
struct Pics {
  int strip = 0, holes = 0, solid = 0;
};

class FramesDrawnAlone : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
  static Pics load(plat::Platform& p) {
    std::vector<std::uint32_t> cells(6 * 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 6; ++x) cells[static_cast<size_t>(y) * 6 + x] = 0xFF000000u | (x < 2 ? kR : x < 4 ? kG : kB);
    EXPECT_TRUE(plat::write_png("strip.png", 6, 2, cells, false));
    std::vector<std::uint32_t> holes(16, 0xFF000000u | kG), solid(16, 0xFF000000u | kB);
    for (int i : {5, 6, 9, 10}) holes[static_cast<size_t>(i)] = 0xFF000000u;
    EXPECT_TRUE(plat::write_png("holes.png", 4, 4, holes, false));
    EXPECT_TRUE(plat::write_png("solid.png", 4, 4, solid, false));
    Pics k;
    k.strip = p.load_strip("strip.png", 2, 2, 1, 1, 1);
    k.holes = p.load_picture("holes.png", 1);
    k.solid = p.load_picture("solid.png", 1);
    EXPECT_GT(k.strip, 0);
    EXPECT_GT(k.holes, 0);
    EXPECT_GT(k.solid, 0);
    return k;
  }
  using Frame = std::function<void(plat::Platform&, const Pics&)>;
  // Each frame presented after the ones before it shows what the frame
  // presented alone on a fresh back end shows, pixel for pixel.
  void expect_frames_as_drawn_alone(const std::vector<Frame>& frames, const std::string& what) {
    plat::HeadlessPlatform p;
    const Pics k = load(p);
    for (size_t f = 0; f < frames.size(); ++f) {
      p.clear();
      frames[f](p, k);
      p.present();
      plat::HeadlessPlatform q;
      const Pics kq = load(q);
      q.clear();
      frames[f](q, kq);
      q.present();
      int bad = 0;
      for (int y = 0; y < plat::kScreenH && bad < 3; ++y)
        for (int x = 0; x < plat::kScreenW && bad < 3; ++x)
          if (p.presented_pixel(x, y) != q.presented_pixel(x, y))
            ++bad, ADD_FAILURE() << what << ", frame " << f << ": pixel " << x << "," << y << " is " << std::hex
                                 << p.presented_pixel(x, y) << " not " << q.presented_pixel(x, y);
    }
  }
};

// Frames that follow one another, changing only part of the screen.
TEST_F(FramesDrawnAlone, FramesChangedInPartShowWhatTheyDraw) {
  const std::vector<std::pair<std::string, std::vector<Frame>>> cases = {
      {"a text of four glyphs across two tiles, then gone",
       {[](plat::Platform& p, const Pics&) { p.draw_text(4, 40, "WWWW"); }, [](plat::Platform&, const Pics&) {}}},
      {"a long text, then gone",
       {[](plat::Platform& p, const Pics&) { p.draw_text(0, 200, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"); },
        [](plat::Platform&, const Pics&) {}}},
      {"an R whose last column starts a tile, the tile changed",
       {[](plat::Platform& p, const Pics& k) {
          p.draw_text(25, 40, "R");
          p.draw(k.solid, 40, 60);
        },
        [](plat::Platform& p, const Pics& k) {
          p.draw_text(25, 40, "R");
          p.draw(k.solid, 44, 60);
        }}},
      {"a picture across four tiles, then gone",
       {[](plat::Platform& p, const Pics& k) { p.draw(k.solid, 30, 30); }, [](plat::Platform&, const Pics&) {}}},
      {"a scaled picture across tiles, then gone",
       {[](plat::Platform& p, const Pics& k) { p.draw_scaled(k.solid, 0, 20, 100, 80, 40); },
        [](plat::Platform&, const Pics&) {}}},
      {"a scaled picture with holes over a picture that changes",
       {[](plat::Platform& p, const Pics& k) {
          p.draw_scaled(k.solid, 0, 64, 64, 64, 64);
          p.draw_scaled(k.holes, 0, 64, 64, 64, 64);
        },
        [](plat::Platform& p, const Pics& k) {
          p.draw_scaled(k.strip, 0, 64, 64, 64, 64);
          p.draw_scaled(k.holes, 0, 64, 64, 64, 64);
        }}},
      {"a picture with holes over one that changes, at its own size",
       {[](plat::Platform& p, const Pics& k) {
          p.draw(k.solid, 96, 96);
          p.draw(k.holes, 96, 96);
        },
        [](plat::Platform& p, const Pics& k) {
          p.draw(k.strip, 97, 97);
          p.draw(k.holes, 96, 96);
        }}},
      {"a text over a picture that changes",
       {[](plat::Platform& p, const Pics& k) {
          p.draw_scaled(k.solid, 0, 0, 0, 1024, 768);
          p.draw_text(0, 32, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        },
        [](plat::Platform& p, const Pics& k) {
          p.draw_scaled(k.strip, 0, 0, 0, 1024, 768);
          p.draw_text(0, 32, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        }}},
      {"a whole-screen picture one row short, then the row below it changes",
       {[](plat::Platform& p, const Pics& k) {
          p.draw(k.strip, 0, 766);
          p.draw_scaled(k.solid, 0, 0, 0, 1024, 767);
        },
        [](plat::Platform& p, const Pics& k) {
          p.draw(k.strip, 2, 766);
          p.draw_scaled(k.solid, 0, 0, 0, 1024, 767);
        }}},
      {"refused frames between good ones",
       {[](plat::Platform& p, const Pics& k) {
          p.draw(k.strip, 300, 300, 0);
          p.draw_scaled(k.strip, 0, 320, 300, 8, 8);
        },
        [](plat::Platform& p, const Pics& k) {
          p.draw(k.strip, 300, 300, -1);
          p.draw(k.strip, 300, 300, 1);
          p.draw_scaled(k.strip, -1, 320, 300, 8, 8);
          p.draw_scaled(k.strip, 1, 320, 300, 8, 8);
        }}},
  };
  for (const auto& [what, frames] : cases) expect_frames_as_drawn_alone(frames, what);
}

// A strip loaded from its second cell: frames outside 0 .. count - 1 draw
// nothing, though the sheet has cells there; frame 0 is the second cell.
TEST_F(FramesDrawnAlone, FramesOutsideTheStripDrawNothing) {
  plat::HeadlessPlatform p;
  const Pics k = load(p);
  auto check = [&](const std::string& when) {
    const std::uint32_t want[][6] = {{0, 0, kG, kG, kG, kG}, {0, 0, kG, kG, kG, kG}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(p.presented_pixel(100 + x, 100 + y), 0u) << when << " own size, frame -1 / 1";
        EXPECT_EQ(p.presented_pixel(200 + x, 100 + y), 0u) << when << " scaled, frame -1 / 1";
        EXPECT_EQ(p.presented_pixel(300 + x, 100 + y), want[y][x]) << when << " frame 0 at 302, scaled at 304";
      }
  };
  for (int round = 0; round < 2; ++round) {
    p.clear();
    p.draw(k.strip, 100, 100, -1);
    p.draw(k.strip, 102, 100, 1);
    p.draw_scaled(k.strip, -1, 200, 100, 2, 2);
    p.draw_scaled(k.strip, 1, 202, 100, 2, 2);
    p.draw(k.strip, 302, 100, 0);
    p.draw_scaled(k.strip, 0, 304, 100, 2, 2);
    EXPECT_EQ(p.pixel(100, 100), 0u) << "read back before the present";
    EXPECT_EQ(p.pixel(203, 101), 0u) << "read back before the present";
    p.present();
    check(round == 0 ? "first frame" : "second frame");
  }
}

// A text takes only its glyphs' pixels: what lies under it shows between
// them, also where the text ends the frame.
TEST_F(FramesDrawnAlone, TextLeavesWhatIsUnderItsGlyphs) {
  plat::HeadlessPlatform p;
  const Pics k = load(p);
  for (int round = 0; round < 2; ++round) {
    p.clear();
    p.draw_scaled(k.solid, 0, 0, 0, 64, 32);
    p.draw_text(0, 0, "WR");
    if (round == 1) p.draw(k.strip, 100, 100);
    p.present();
    // Rows 0 and 1 and column 0 of every glyph are empty; the W's next
    // column has pixels.
    for (int x = 0; x < 64; ++x) {
      EXPECT_EQ(p.presented_pixel(x, 0), kB) << "round " << round << ", column " << x;
      EXPECT_EQ(p.presented_pixel(x, 31), kB) << "round " << round << ", column " << x;
    }
    int w_col = 0;
    for (int y = 0; y < 16; ++y) {
      EXPECT_EQ(p.presented_pixel(0, y), kB) << "round " << round << ", row " << y;
      w_col += p.presented_pixel(1, y) == kW;
    }
    EXPECT_GT(w_col, 4) << "round " << round;
    EXPECT_EQ(p.presented_pixel(100, 100), round == 1 ? kG : 0u);
  }
}

// A text's glyphs go 8 pixels apart; 127 is a blank cell and the other
// characters outside the font take no room; the glyphs the screen edges
// cut keep their part.
TEST_F(FramesDrawnAlone, TextGlyphsAtTheScreenEdges) {
  plat::HeadlessPlatform p;
  p.clear();
  p.draw_text(-7, 100, "R");          // only its last column shows, at x 0
  p.draw_text(1020, 100, "WW");       // half of the first, none of the second
  p.draw_text(100, 100, "W\x1f\x7f\xff" "W");  // 127 a blank cell, the others no room
  p.draw_text(100, -10, "W");         // its lower rows only
  p.present();
  // The R's last column, and the W's columns 0 .. 3 and rows 10 .. 15 as
  // plain pixel counts from the font: R has one pixel in column 7; each
  // W column 0..3 has some.
  int r_col = 0;
  for (int y = 100; y < 116; ++y) r_col += p.presented_pixel(0, y) != 0;
  EXPECT_EQ(r_col, 1);
  for (int y = 100; y < 116; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(p.presented_pixel(100 + x, y), p.presented_pixel(116 + x, y)) << "W at 100 and 116, row " << y;
      for (int slot : {1, 3, 4})
        EXPECT_EQ(p.presented_pixel(100 + 8 * slot + x, y), 0u) << "cell " << slot << ", row " << y;
    }
    for (int x = 0; x < 4; ++x) EXPECT_EQ(p.presented_pixel(1020 + x, y), p.presented_pixel(100 + x, y));
  }
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(p.presented_pixel(100 + x, y), p.presented_pixel(100 + x, 110 + y));
  int w_pixels = 0;
  for (int y = 100; y < 116; ++y)
    for (int x = 100; x < 104; ++x) w_pixels += p.presented_pixel(x, y) == kW;
  EXPECT_GT(w_pixels, 8) << "the W's left half";
}

// Handles that name no picture draw nothing, whichever way the frame is
// composed: read back half-way, presented, repeated after a grab.
TEST_F(FramesDrawnAlone, HandlesOfNoPictureDrawNothing) {
  plat::HeadlessPlatform p;
  const Pics k = load(p);
  const int cap = p.create_picture(2, 2, 1);
  ASSERT_GT(cap, 0);
  auto frame = [&] {
    p.clear();
    p.draw(0, 10, 10);
    p.draw(99, 10, 10);
    p.draw_scaled(0, 0, 10, 10, 8, 8);
    p.draw_scaled(99, 0, 10, 10, 8, 8);
    p.draw(k.solid, 20, 10);
    p.draw_scaled(cap, 0, 30, 10, 4, 4);
  };
  for (int round = 0; round < 3; ++round) {
    frame();
    EXPECT_EQ(p.pixel(10, 10), 0u);
    EXPECT_EQ(p.pixel(20, 10), kB);
    p.draw(0, 12, 12);
    p.draw_scaled(99, 0, 12, 12, 2, 2);
    p.present();
    p.grab(cap, 20, 10, 0);  // blue from the second round on
    for (int y = 8; y < 20; ++y)
      for (int x = 8; x < 20; ++x) ASSERT_EQ(p.presented_pixel(x, y), 0u) << "round " << round;
    EXPECT_EQ(p.presented_pixel(21, 11), kB);
    EXPECT_EQ(p.presented_pixel(31, 11), round == 0 ? 0u : kB) << "round " << round;
  }
}

// Read back half-way, a frame shows every call so far: a call covers the
// frame drawn before it only when it paints all the screen, opaque.
TEST_F(FramesDrawnAlone, ReadBackHalfWayShowsEveryCallSoFar) {
  plat::HeadlessPlatform p;
  const Pics k = load(p);
  struct Shot {
    int x, y;
    std::uint32_t rgb;
  };
  auto expect = [&](const std::vector<Shot>& shots, bool presented, const std::string& what) {
    for (const Shot& s : shots)
      EXPECT_EQ(presented ? p.presented_pixel(s.x, s.y) : p.pixel(s.x, s.y), s.rgb)
          << what << (presented ? ", presented" : ", read back") << " at " << s.x << "," << s.y;
  };
  // Two pictures apart, then one read back: both show.
  p.clear();
  p.draw(k.solid, 0, 0);
  p.draw(k.strip, 100, 100);
  expect({{0, 0, kB}, {3, 3, kB}, {100, 100, kG}}, false, "two pictures");
  p.present();
  expect({{0, 0, kB}, {100, 100, kG}}, true, "two pictures");
  // A picture with holes scaled over the whole screen: the frame before
  // it shows through the holes (the middle half of the screen).
  p.clear();
  p.draw(k.strip, 500, 380);
  p.draw_scaled(k.holes, 0, 0, 0, 1024, 768);
  expect({{500, 380, kG}, {501, 381, kG}, {0, 0, kG}, {600, 300, 0u}}, false, "holes over the screen");
  p.draw(k.strip, 600, 300);
  p.present();
  expect({{500, 380, kG}, {600, 300, kG}, {0, 0, kG}, {700, 500, 0u}}, true, "holes over the screen");
  // A solid picture one row short of the screen, or one column: the row
  // or column it leaves shows what was drawn there before.
  p.clear();
  p.draw(k.strip, 0, 0);
  p.draw(k.strip, 1022, 766);
  p.draw_scaled(k.solid, 0, 0, 1, 1024, 767);
  expect({{0, 0, kG}, {1, 0, kG}, {0, 1, kB}, {1023, 767, kB}}, false, "one row short");
  p.draw_scaled(k.solid, 0, 1, 0, 1023, 768);
  p.present();
  expect({{0, 0, kG}, {0, 1, kB}, {1, 0, kB}, {1023, 767, kB}}, true, "one row and one column short");
  p.clear();
  p.draw(k.strip, 0, 0);
  p.draw(k.strip, 0, 766);
  p.draw_scaled(k.solid, 0, 1, 0, 1023, 768);
  expect({{0, 0, kG}, {0, 767, kG}, {0, 2, 0u}, {1, 0, kB}}, false, "one column short");
  p.present();
  expect({{0, 0, kG}, {0, 767, kG}, {0, 2, 0u}, {1, 0, kB}}, true, "one column short");
    // Solid over all of the screen: nothing before it shows.
  p.clear();
  p.draw(k.strip, 0, 0);
  p.draw_scaled(k.solid, 0, 0, 0, 1024, 768);
  expect({{0, 0, kB}, {1023, 767, kB}}, false, "solid over the screen");
  p.draw(k.strip, 1022, 766);
  p.present();
  expect({{0, 0, kB}, {1022, 766, kG}}, true, "solid over the screen");
}

// A picture grabbed whole and opaque, drawn, then grabbed again with holes:
// what lies under it shows through the new holes in the frames after.
TEST_F(FramesDrawnAlone, AGrabThatMakesHolesLetsTheFrameShowThrough) {
  plat::HeadlessPlatform p;
  const Pics k = load(p);
  const int cap = p.create_picture(1024, 768, 1);
  ASSERT_GT(cap, 0);
  p.clear();
  p.draw_scaled(k.solid, 0, 0, 0, 1024, 768);
  p.grab(cap, 0, 0, 0);  // all blue
  p.present();
  p.clear();
  p.draw(cap, 0, 0);
  p.present();
  EXPECT_EQ(p.presented_pixel(500, 500), kB);
  // Black but for green at (10, 10): grabbed, nearly all of it cut out.
  p.clear();
  p.draw(k.strip, 10, 10);
  p.grab(cap, 0, 0, 0);
  p.draw_scaled(k.strip, 0, 0, 0, 1024, 768);
  p.draw(k.holes, 200, 200);
  p.draw(cap, 0, 0);
  p.present();
  EXPECT_EQ(p.presented_pixel(500, 500), kG);
  EXPECT_EQ(p.presented_pixel(201, 201), kG);
  // The frame again, and a frame that changes only part of it.
  for (int round = 0; round < 2; ++round) {
    p.clear();
    p.draw_scaled(k.solid, 0, 0, 0, 1024, 768);
    p.draw(k.strip, 200 + 64 * round, 200);
    p.draw(cap, 0, 0);
    p.present();
    EXPECT_EQ(p.presented_pixel(500, 500), kB) << "round " << round;
    EXPECT_EQ(p.presented_pixel(200 + 64 * round, 200), kG) << "round " << round;
    EXPECT_EQ(p.presented_pixel(264 - 64 * round, 200), kB) << "round " << round;
    EXPECT_EQ(p.presented_pixel(11, 11), kG) << "round " << round;
  }
}

// A frame that repeats the last one's calls shows a picture drawn scaled,
// or at its own size, as a grab between the two frames left it.
TEST_F(FramesDrawnAlone, ARepeatedFrameShowsWhatAGrabPutInItsPictures) {
  plat::HeadlessPlatform p;
  const Pics k = load(p);
  const int scaled = p.create_picture(2, 2, 1), own = p.create_picture(2, 2, 1);
  auto frame = [&] {
    p.clear();
    p.draw(k.strip, 0, 0);
    p.draw_text(100, 100, "W");
    p.draw(0, 50, 50);  // names no picture
    p.draw_scaled(99, 0, 50, 50, 4, 4);
    p.draw_scaled(scaled, 0, 200, 200, 8, 8);
    p.draw(own, 300, 300);
    p.present();
  };
  frame();
  EXPECT_EQ(p.presented_pixel(203, 203), 0u);
  EXPECT_EQ(p.presented_pixel(300, 300), 0u);
  p.grab(scaled, 0, 0, 0);  // green
  frame();
  EXPECT_EQ(p.presented_pixel(203, 203), kG);
  EXPECT_EQ(p.presented_pixel(300, 300), 0u);
  p.grab(own, 0, 0, 0);
  frame();
  EXPECT_EQ(p.presented_pixel(207, 207), kG);
  EXPECT_EQ(p.presented_pixel(301, 301), kG);
}

}  // namespace
