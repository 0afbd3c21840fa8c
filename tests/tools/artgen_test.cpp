// The generated pictures: every file the start-up loads is there, decodes,
// has the size its strip or its place on screen needs, and obeys the
// masking rule; a headless start-up loads them all and its frames show the
// pictures' own pixels; the board's panel strip and the delay row carry
// exactly the marks the controls under them need; the generator draws the
// same bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "shell/shell.h"
#include "state/pictures.h"
#include "state/state.h"
#include "tests/support/picture_list.h"
#include "tests/support/run_folder.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

const fs::path kRun = SKIRMORA_RUN_DIR;

// A picture of the run folder, decoded: false when it is missing or unsound.
bool load(const char* rel, plat::Image& img) {
  img = support::run_picture(rel);
  return !img.px.empty();
}

// A picture of the run folder that must be there.
plat::Image load_or_die(const char* rel) {
  plat::Image img;
  EXPECT_TRUE(load(rel, img)) << rel;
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

// Whether a picture's pixel is drawn: by its alpha when the file has alpha,
// else unless it is black.
bool drawn(const plat::Image& img, int x, int y) {
  const std::uint32_t v = img.px[static_cast<std::size_t>(y) * img.w + x];
  return img.has_alpha ? (v >> 24) >= 128 : (v & 0xFFFFFFu) != 0;
}

}  // namespace

TEST(Art, EveryLoadedFileExistsDecodesAndFillsItsStrip) {
  int files = 0;
  for (const support::Picture& e : support::kPictures) {
    if (e.path[0] == '\0') continue;  // created at start-up, not loaded
    ++files;
    plat::Image img;
    ASSERT_TRUE(load(e.path, img)) << e.path;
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
    ASSERT_TRUE(load(w.path, img)) << w.path;
    EXPECT_EQ(img.w, w.w) << w.path;
    EXPECT_EQ(img.h, w.h) << w.path;
  }
}

// A picture without alpha loses its exact-black pixels when loaded; none of
// ours may rely on black being drawn.
TEST(Art, OpaquePicturesHoldNoMaskColour) {
  for (const support::Picture& e : support::kPictures) {
    if (e.path[0] == '\0') continue;
    plat::Image img;
    ASSERT_TRUE(load(e.path, img)) << e.path;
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
  ASSERT_TRUE(load("userstuff/55x55chits.PNG", chits));
  ASSERT_TRUE(load("userstuff/55x55ground.PNG", ground));
  ASSERT_TRUE(load("userstuff/hextiles.PNG", tiles));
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

// Start-up on the headless back end finds every picture, and its first
// frame shows the pictures' own pixels. Inside the two controls of the
// strip that draw no picture nothing is drawn but the board and the overlay
// over it, so each pixel there is the overlay's where the overlay is drawn
// and the board's elsewhere.
TEST(Art, HeadlessStartUpLoadsEveryPicture) {
  support::InRunFolder here;
  plat::HeadlessPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  for (const support::Picture& e : support::kPictures) {
    const std::int32_t h = g->pic.*(e.handle);
    EXPECT_NE(h, 0) << e.path;
    if (e.count > 0) {
      EXPECT_EQ(p.pic_frames(h), e.count) << e.path;
    }
  }
  EXPECT_EQ(p.pic_width(g->pic.ampz), 980);
  frame(*g);

  const plat::Image board = load_or_die("userstuff/board.PNG");
  const plat::Image overlay = load_or_die("grafix/screened.PNG");
  ASSERT_EQ(board.w, 1024);
  ASSERT_EQ(board.h, 768);
  ASSERT_EQ(overlay.w, 1024);
  ASSERT_EQ(overlay.h, 768);
  // The frame's draws reaching into either area after its last clear: the
  // whole board, then the whole overlay, at the origin, and nothing else.
  int board_at = -1, overlay_at = -1, i = 0;
  for (const plat::DrawCall& d : p.frame_draws()) {
    ++i;
    if (d.kind == plat::DrawCall::Present) continue;
    if (d.kind == plat::DrawCall::Clear) {
      board_at = overlay_at = -1;
      continue;
    }
    int w = 0, h = 0;
    if (d.kind == plat::DrawCall::Blit)
      w = p.pic_width(d.handle), h = p.pic_height(d.handle);
    else if (d.kind == plat::DrawCall::Scaled)
      w = d.w, h = d.h;
    else if (d.kind == plat::DrawCall::Text)
      w = 8 * static_cast<int>(d.text.size()), h = 16;
    else
      ADD_FAILURE() << "draw " << i << " of kind " << d.kind;
    bool reaches = false;
    for (const Area& a : kPicturelessControls)
      reaches = reaches || !(d.x >= a.x_hi || d.x + w <= a.x_lo + 1 || d.y >= a.y_hi || d.y + h <= a.y_lo + 1);
    if (!reaches) continue;
    const bool whole = d.kind == plat::DrawCall::Blit && d.x == 0 && d.y == 0 && d.frame == 0;
    if (whole && d.handle == g->pic.bd && overlay_at < 0)
      board_at = i;
    else if (whole && d.handle == g->pic.screened && board_at > 0)
      overlay_at = i;
    else
      ADD_FAILURE() << "draw " << i << " (kind " << d.kind << ", handle " << d.handle << ", text \"" << d.text
                    << "\" at " << d.x << "," << d.y << ") reaches into a picture-less control";
  }
  ASSERT_GT(board_at, 0);
  ASSERT_GT(overlay_at, board_at);
  for (const Area& a : kPicturelessControls) {
    int wrong = 0;
    for (int y = a.y_lo + 1; y < a.y_hi; ++y)
      for (int x = a.x_lo + 1; x < a.x_hi; ++x) {
        ASSERT_TRUE(drawn(board, x, y)) << a.what << " " << x << "," << y;
        const bool over = drawn(overlay, x, y);
        const std::uint32_t want = (over ? overlay : board).px[static_cast<std::size_t>(y) * 1024 + x] & 0xFFFFFFu;
        const std::uint32_t got = p.presented_pixel(x, y);
        if (got != want && wrong++ < 5)
          ADD_FAILURE() << a.what << " at " << x << "," << y << ": " << std::hex << got << " for " << want;
      }
    EXPECT_EQ(wrong, 0) << a.what;
  }
}

// A populated window: tiles, ground, both sides' chits with their marks,
// the pieces judged together. The map is written and the window refreshed from it, so the frame's commit keeps
// it; every shown hex draws its pieces at its place, and the pixels there
// are the pictures' own.
TEST(Art, HeadlessPopulatedFrame) {
  support::InRunFolder here;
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
      if (d.kind == plat::DrawCall::Blit && d.handle == handle) out.push_back(d);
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
  ASSERT_TRUE(load("userstuff/55x55chits.PNG", strip));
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
// scratch folder matches what the build wrote.
TEST(Art, GeneratorIsDeterministic) {
  const fs::path gen = kRun.parent_path() / "tools" / "artgen" / "artgen";
  if (!fs::exists(gen)) GTEST_SKIP() << "no generator at " << gen;
  const support::ScratchDir scratch;
  const fs::path out = scratch.path("art");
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
}

// The panel strip of the board picture and the delay row: the board shows
// through under the minimaps' captions and the computer-turn screen, so its
// strip must carry no labels of its own; the delay row's outlines must mark
// the very pixels a click on a dot answers to.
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
