// The generated pictures: every file the start-up loads is there, decodes,
// has the size its strip or its place on screen needs, and obeys the
// masking rule; a headless start-up loads them all and draws a first frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "shell/shell.h"
#include "state/pictures.h"
#include "state/state.h"
#include "tests/test_picture_list.h"
#include "tests/run_dir.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

const fs::path kRun = SKIRMORA_RUN_DIR;

// ".\grafix\x.PNG" -> <run>/grafix/x.PNG
fs::path file_of(const char* game_path) {
  std::string s = game_path;
  if (s.rfind(".\\", 0) == 0) s = s.substr(2);
  for (char& c : s)
    if (c == '\\') c = '/';
  return kRun / s;
}

bool load(const fs::path& p, plat::Image& img) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return plat::decode_png(bytes, img);
}

}  // namespace

TEST(Art, EveryLoadedFileExistsDecodesAndFillsItsStrip) {
  int files = 0;
  for (const picture_list::Picture& e : picture_list::kPictures) {
    if (e.path[0] == '\0') continue;  // created at start-up, not loaded
    ++files;
    const fs::path p = file_of(e.path);
    plat::Image img;
    ASSERT_TRUE(load(p, img)) << e.path << ": " << p;
    EXPECT_GT(img.w, 0) << e.path;
    EXPECT_GT(img.h, 0) << e.path;
    if (e.count > 0) {
      // whole cells, read row by row, exactly as many as the strip holds
      EXPECT_EQ(img.w % e.cw, 0) << e.path;
      EXPECT_EQ(img.h % e.ch, 0) << e.path;
      EXPECT_EQ((img.w / e.cw) * (img.h / e.ch), e.count) << e.path;
    }
  }
  EXPECT_EQ(files, 89);
}

TEST(Art, FixedSizes) {
  struct Want {
    const char* path;
    int w, h;
  } const want[] = {
      {"userstuff/board.PNG", 1024, 768},     {"userstuff/55x55chits.PNG", 550, 550},
      {"userstuff/55x55ground.PNG", 550, 550}, {"userstuff/hextiles.PNG", 960, 512},
      {"grafix/1to15.PNG", 352, 22},           {"grafix/1to15enemy.PNG", 352, 22},
      {"grafix/screened.PNG", 1024, 768},
      // panel pictures that abut their neighbours: each fills its button's
      // rectangle and no more
      {"grafix/select.PNG", 44, 28},           {"grafix/groundicon.PNG", 44, 28},
      {"grafix/eyeicon.PNG", 44, 28},          {"grafix/eyeicon2.PNG", 44, 28},
      {"grafix/doze.PNG", 44, 28},             {"grafix/dozer.PNG", 44, 28},
      {"grafix/back.PNG", 44, 28},             {"grafix/save.PNG", 45, 30},
      {"grafix/load.PNG", 45, 29},             {"grafix/deq1.PNG", 96, 29},
      {"grafix/deq2.PNG", 96, 29},             {"grafix/dot.PNG", 5, 5},
      {"grafix/dial1.PNG", 115, 51},           {"grafix/dial2.PNG", 115, 51},
      {"grafix/dial1d.PNG", 81, 30},           {"grafix/dial2d.PNG", 81, 30},
      {"grafix/report.PNG", 62, 28},           {"grafix/on.PNG", 20, 20},
  };
  for (const Want& w : want) {
    plat::Image img;
    ASSERT_TRUE(load(kRun / w.path, img)) << w.path;
    EXPECT_EQ(img.w, w.w) << w.path;
    EXPECT_EQ(img.h, w.h) << w.path;
  }
}

// A picture without alpha loses its exact-black pixels when loaded; none of
// ours may rely on black being drawn.
TEST(Art, OpaquePicturesHoldNoMaskColour) {
  for (const picture_list::Picture& e : picture_list::kPictures) {
    if (e.path[0] == '\0') continue;
    plat::Image img;
    ASSERT_TRUE(load(file_of(e.path), img)) << e.path;
    if (img.has_alpha) continue;
    std::size_t black = 0;
    for (std::uint32_t px : img.px)
      if ((px & 0xFFFFFFu) == 0) ++black;
    EXPECT_EQ(black, 0u) << e.path;
  }
}

// Chits and ground share the palette grid, so the empty first cell must
// show, and every code's cell must hold a picture; hex tiles 1..95 are
// drawn edge to edge (their centre pixel is opaque).
TEST(Art, StripCellsAreDrawn) {
  auto opaque = [](const plat::Image& img, int x, int y) { return (img.px[y * img.w + x] >> 24) >= 128; };
  plat::Image chits, ground, tiles;
  ASSERT_TRUE(load(kRun / "userstuff/55x55chits.PNG", chits));
  ASSERT_TRUE(load(kRun / "userstuff/55x55ground.PNG", ground));
  ASSERT_TRUE(load(kRun / "userstuff/hextiles.PNG", tiles));
  for (int f = 0; f < 100; ++f) {
    int cx = 55 * (f % 10), cy = 55 * (f / 10);
    int n_chit = 0, n_ground = 0;
    for (int y = 0; y < 55; ++y)
      for (int x = 0; x < 55; ++x) {
        n_chit += opaque(chits, cx + x, cy + y);
        n_ground += opaque(ground, cx + x, cy + y);
      }
    EXPECT_GT(n_chit, 2000) << "chit " << f;  // a counter fills its square
    EXPECT_GT(n_ground, 100) << "ground " << f;
  }
  for (int f = 1; f < 96; ++f) {
    int x0 = 80 * (f % 12), y0 = 64 * (f / 12);
    EXPECT_TRUE(opaque(tiles, x0 + 40, y0 + 32)) << "tile " << f;
    EXPECT_TRUE(opaque(tiles, x0 + 2, y0 + 32)) << "tile " << f;   // left corner
    EXPECT_TRUE(opaque(tiles, x0 + 40, y0 + 2)) << "tile " << f;   // top edge
    EXPECT_FALSE(opaque(tiles, x0 + 2, y0 + 2)) << "tile " << f;   // outside the hex
  }
}

// Start-up on the headless back end finds every picture; the first frame
// is saved next to the run folder for a look (not compared).
TEST(Art, HeadlessStartUpLoadsEveryPicture) {
  InRunDir here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  for (const picture_list::Picture& e : picture_list::kPictures) {
    const std::int32_t h = g->pic.*(e.handle);
    EXPECT_NE(h, 0) << e.path;
    if (e.count > 0) {
      EXPECT_EQ(p.pic_frames(h), e.count) << e.path;
    }
  }
  EXPECT_EQ(p.pic_width(g->pic.ampz), 980);
  frame(*g);
  EXPECT_TRUE(p.save_png((kRun.parent_path() / "first_frame.png").string()));
}

// A populated window: tiles, ground, both sides' chits with their marks,
// saved as a second artefact to judge the pieces together. The map is
// written and the window refreshed from it, so the frame's commit keeps
// it; every shown hex draws its pieces at its place, and the pixels there
// are the pictures' own.
TEST(Art, HeadlessPopulatedFrame) {
  InRunDir here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 11; ++r) {
      i32* h = g->bigstore[c][r];
      for (int k = 2; k < LAYERS; ++k) h[k] = 0;
      h[L_TILE] = 1 + (c * 11 + r) % 95;
      const int k = c * 11 + r;
      if (k % 3 == 0) h[L_CHIT] = 1 + (k * 7) % 99;
      if (h[L_CHIT] > 0) h[L_STR] = 1 + k % 15;
      if (k % 5 == 1) h[L_GROUND] = 1 + (k * 3) % 99;
      if (k % 17 == 2) h[L_TRENCH] = 1;
      if (k % 13 == 4) h[L_MARK] = 1 + k % 3;
      if (k % 19 == 6) h[L_SHOOTER] = 1;
      if (k % 23 == 9) h[L_TARGET] = 1;
      if (k % 4 == 0) h[L_MOVES] = 1;
      if (k % 6 == 0) h[L_SHOTS] = 1;
    }
  g->strok = 1;
  refresh(*g);
  p.move(1010, 690);  // the pointer over no hex
  frame(*g);
  frame(*g);
  EXPECT_TRUE(p.save_png((kRun.parent_path() / "populated_frame.png").string()));

  // The map survived the commits.
  int chits = 0;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 11; ++r) {
      const int k = c * 11 + r;
      EXPECT_EQ(g->bigstore[c][r][L_CHIT], k % 3 == 0 ? 1 + (k * 7) % 99 : 0) << c << "," << r;
      chits += k % 3 == 0 && !(c % 2 == 1 && r == 10);
    }
  // One chit draw per shown hex with a chit, framed by its code at the
  // hex's place; the hidden row-10 hexes of the odd columns draw nothing.
  auto draws_of = [&](int handle) {
    std::vector<plat::DrawCall> out;
    for (const plat::DrawCall& d : p.frame_draws())
      if (d.kind == plat::DrawCall::Picture && d.handle == handle) out.push_back(d);
    return out;
  };
  const auto chit_draws = draws_of(g->pic.chits);
  EXPECT_EQ(static_cast<int>(chit_draws.size()), chits);
  for (const plat::DrawCall& d : chit_draws) {
    const int j = (d.x - 34) / 60;
    const int r = (d.y - 23 - (j % 2 ? 31 : 0)) / 62;
    ASSERT_EQ(d.x, 34 + 60 * j);
    ASSERT_EQ(d.y, 23 + 62 * r + (j % 2 ? 31 : 0));
    EXPECT_EQ(d.frame, g->bigstore[j][r][L_CHIT]) << j << "," << r;
  }

  // Pixels: where a chit's picture is opaque at its top-left corner area
  // and no later piece of the hex covers it, the screen shows the strip
  // cell's pixel. The strength numeral covers (x + 5, y + 5) 22 x 22, the
  // marks (x, y) 55 x 55 wherever they are opaque, so probe a hex with a
  // chit alone.
  plat::Image strip;
  ASSERT_TRUE(load(kRun / "userstuff/55x55chits.PNG", strip));
  int probed = 0;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 10; ++r) {
      const i32* h = g->bigstore[c][r];
      if (h[L_CHIT] == 0 || h[L_TRENCH] || h[L_MARK] || h[L_SHOOTER] || h[L_TARGET]) continue;
      const int x = 34 + 60 * c, y = 23 + 62 * r + (c % 2 ? 31 : 0);
      const int f = h[L_CHIT], cx = 55 * (f % 10), cy = 55 * (f / 10);
      for (auto [dx, dy] : {std::pair{40, 30}, {45, 10}, {30, 40}, {50, 50}}) {
        const std::uint32_t px = strip.px[(cy + dy) * strip.w + cx + dx];
        if ((px >> 24) < 128) continue;
        EXPECT_EQ(p.presented_pixel(x + dx, y + dy), px & 0xFFFFFFu) << c << "," << r << " +" << dx << "," << dy;
        ++probed;
      }
    }
  EXPECT_GT(probed, 20);
}

// The generator draws the same bytes every run: a second run into a fresh
// folder matches what the build wrote.
TEST(Art, GeneratorIsDeterministic) {
  const fs::path gen = kRun.parent_path() / "tools" / "artgen" / "artgen";
  if (!fs::exists(gen)) GTEST_SKIP() << "no generator at " << gen;
  const fs::path out = fs::temp_directory_path() / ("skirmora_art_" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string cmd = "\"" + gen.string() + "\" \"" + out.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  int n = 0;
  for (const char* dir : {"grafix", "userstuff"})
    for (const auto& e : fs::directory_iterator(out / dir)) {
      ++n;
      const fs::path built = kRun / dir / e.path().filename();
      ASSERT_TRUE(fs::exists(built)) << built;
      EXPECT_EQ(bytes(e.path()), bytes(built)) << e.path().filename();
    }
  EXPECT_EQ(n, 89);
  fs::remove_all(out);
}
