// The board on the headless back end with the generated pictures: real
// pixels where the pictures should land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "shell/shell.h"
#include "state/state.h"
#include "tests/support/run_folder.h"

using namespace sk;

namespace {

struct HeadlessBoard {
  HeadlessBoard() : g(make_state(Edition::Advanced, &p)) {
    support::InRunFolder here;
    startup(*g);
    p.set_wait_budget(50);
  }
  plat::HeadlessPlatform p;
  std::unique_ptr<GameState> g;
};

void fill_window(GameState& g) {
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.bigstore[g.mapleft + j][g.maptop + r];
      const int k = j * VIEWROWS + r;
      h[L_TILE] = 1 + k % 95;
      h[L_GROUND] = 1 + (k * 7) % 99;
      h[L_CHIT] = 1 + (k * 13) % 99;
      h[L_STR] = 1 + k % 15;
      h[L_TRENCH] = 1;
      h[L_SHOTS] = 1;
      h[L_MOVES] = 1;
      h[L_SHOOTER] = k % 2;
      h[L_TARGET] = 1 - k % 2;
    }
  g.strok = 1;
  refresh(g);
}

// A picture file of the run folder, and whether one of its pixels is
// drawn: by its alpha when the file has alpha, else unless it is black.
struct Pic {
  plat::Image img;
  explicit Pic(const char* rel) : img(support::run_picture(rel)) { EXPECT_GT(img.w, 0) << rel; }
  // Pixel (x, y) of cell `f` of a strip of `cw` x `ch` cells; false if
  // outside the cell or not drawn.
  bool at(int f, int cw, int ch, int x, int y, std::uint32_t& rgb) const {
    if (x < 0 || y < 0 || x >= cw || y >= ch) return false;
    const int per_row = img.w / cw;
    const int px = cw * (f % per_row) + x, py = ch * (f / per_row) + y;
    if (px >= img.w || py >= img.h) return false;
    const std::uint32_t v = img.px[static_cast<std::size_t>(py) * img.w + px];
    const bool drawn = img.has_alpha ? (v >> 24) >= 128 : (v & 0xFFFFFFu) != 0;
    rgb = v & 0xFFFFFFu;
    return drawn;
  }
  bool at(int x, int y, std::uint32_t& rgb) const { return at(0, img.w, img.h, x, y, rgb); }
};

// What the screen must show at pixel (x + dx, y + dy) of a shown window
// hex at (x, y): the last drawn of its chit (frame = code) at (x, y), its
// trench at (x, y), its strength numeral at (x + 5, y + 5), a friendly
// chit's fired dot at (x - 1, y + 49) and moved dot at (x + 6, y + 49),
// its shooter and target marks at (x, y), then the screen overlay at
// (0, 0). False when none of them draws there.
struct HexPieces {
  Pic chits{"userstuff/55x55chits.PNG"}, trench{"userstuff/trench.PNG"};
  Pic fift{"grafix/1to15.PNG"}, fifte{"grafix/1to15enemy.PNG"};
  Pic fdot{"grafix/fdot.PNG"}, mdot{"grafix/mdot.PNG"}, t1{"grafix/t1.PNG"}, t2{"grafix/t2.PNG"};
  Pic screened{"grafix/screened.PNG"};
  bool expect(const i32* h, bool strok, int x, int y, int dx, int dy, std::uint32_t& want) const {
    bool any = false;
    std::uint32_t v;
    auto over = [&](bool drawn) {
      if (drawn) want = v, any = true;
    };
    const i32 code = h[L_CHIT];
    if (code > 0) over(chits.at(code, 55, 55, dx, dy, v));
    if (h[L_TRENCH] == 1) over(trench.at(dx, dy, v));
    if (strok && h[L_STR] > 0) {
      if (code >= 1 && code <= 49) over(fift.at(h[L_STR], 22, 22, dx - 5, dy - 5, v));
      if (code >= 50 && code <= 99) over(fifte.at(h[L_STR], 22, 22, dx - 5, dy - 5, v));
    }
    if (code >= 1 && code <= 49) {
      if (h[L_SHOTS] > 0) over(fdot.at(dx + 1, dy - 49, v));
      if (h[L_MOVES] > 0) over(mdot.at(dx - 6, dy - 49, v));
    }
    if (h[L_SHOOTER] > 0) over(t1.at(dx, dy, v));
    if (h[L_TARGET] > 0) over(t2.at(dx, dy, v));
    over(screened.at(x + dx, y + dy, v));
    return any;
  }
};

// Probes every third pixel of every shown hex's chit square: how many
// probes a hex's own pieces decide, and how many of them show another pixel
// (the first ten reported).
struct Probed {
  int probed, wrong;
};
Probed probe_window(HeadlessBoard& b, const HexPieces& pieces) {
  const GameState& g = *b.g;
  int probed = 0, wrong = 0;
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r) {
      if (j % 2 == 1 && r == 10) continue;  // hidden
      const i32* h = g.bigstore[g.mapleft + j][g.maptop + r];
      const int x = 34 + 60 * j, y = 23 + 62 * r + (j % 2 ? 31 : 0);
      for (int dy = 0; dy < 55; dy += 3)
        for (int dx = 0; dx < 55; dx += 3) {
          std::uint32_t want;
          if (!pieces.expect(h, g.strok == 1, x, y, dx, dy, want)) continue;
          ++probed;
          const std::uint32_t got = b.p.presented_pixel(x + dx, y + dy);
          if (got != want && ++wrong <= 10)
            ADD_FAILURE() << "window column " << j << " row " << r << " pixel +" << dx << ",+" << dy
                          << ": " << std::hex << got << " instead of " << want;
        }
    }
  return {probed, wrong};
}

}  // namespace

// Every piece of a window filled in every layer shows its own pixels, and so
// does a mixed window: tiles alone, tiles and ground, chits with and without
// trench, numerals, dots and marks.
TEST(BoardPixels, EveryPieceOfAFilledWindowShowsItsPixels) {
  HeadlessBoard b;
  GameState& g = *b.g;
  g.mapleft = 2, g.maptop = 3;
  fill_window(g);
  b.p.move(1010, 690);  // the pointer over no hex
  frame(g);
  frame(g);
  const HexPieces pieces;
  const Probed filled = probe_window(b, pieces);
  EXPECT_GT(filled.probed, 160 * 200);
  EXPECT_EQ(filled.wrong, 0);
  // The mixed window.
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r) {
      i32* h = g.bigstore[g.mapleft + j][g.maptop + r];
      const int k = (j + r) % 4;
      h[L_GROUND] = k >= 1 ? h[L_GROUND] : 0;
      h[L_CHIT] = k >= 2 ? h[L_CHIT] : 0;
      h[L_TRENCH] = k == 3 || (k == 0 && r % 3 == 0) ? 1 : 0;
      h[L_SHOOTER] = k == 1 && j % 3 == 0;
      h[L_TARGET] = k == 1 && j % 3 == 1;
    }
  refresh(g);
  frame(g);
  const Probed mixed = probe_window(b, pieces);
  EXPECT_GT(mixed.probed, 80 * 200);
  EXPECT_EQ(mixed.wrong, 0);
}

namespace {

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
  bool empty() const { return x1 < 0; }
};

// Bounding box of the board-area pixels that differ between two frames.
Box diff_box(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  Box box;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 1024; ++x)
      if (a[y * 1024 + x] != b[y * 1024 + x]) {
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
      }
  return box;
}

std::vector<std::uint32_t> shot(HeadlessBoard& b) {
  frame(*b.g);
  std::vector<std::uint32_t> px(1024 * 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) px[y * 1024 + x] = b.p.presented_pixel(x, y);
  return px;
}

}  // namespace

// Each picture lands inside its own rectangle at its offset from the cell's
// position; the hidden cells show nothing whatever they hold.
TEST(BoardPixels, PicturesLandAtTheirCellOffsets) {
  struct Case {
    int s, r;         // column slot, row
    int layer, value; // what is set on top of the base
    int base_chit;    // chit already there in both frames
    int dx, dy, w, h; // where the difference may lie
  };
  const Case cases[] = {
      {0, 0, L_CHIT, 7, 0, 0, 0, 55, 55},        {8, 0, L_CHIT, 60, 0, 0, 0, 55, 55},
      {7, 10, L_CHIT, 20, 0, 0, 0, 55, 55},      {14, 9, L_CHIT, 90, 0, 0, 0, 55, 55},
      {3, 4, L_TILE, 17, 0, -12, -4, 80, 64},    {11, 2, L_TILE, 40, 0, -12, -4, 80, 64},
      {5, 6, L_GROUND, 33, 0, 0, 0, 55, 55},     {3, 4, L_STR, 9, 7, 5, 5, 22, 22},
      {12, 5, L_STR, 4, 70, 5, 5, 22, 22},       {2, 2, L_SHOTS, 1, 7, -1, 49, 60, 20},
      {2, 2, L_MOVES, 1, 7, 6, 49, 60, 20},      {6, 1, L_TRENCH, 1, 0, 0, 0, 55, 55},
      {9, 3, L_SHOOTER, 1, 0, 0, 0, 55, 55},     {9, 3, L_TARGET, 1, 0, 0, 0, 55, 55},
  };
  HeadlessBoard b;
  GameState& g = *b.g;
  g.strok = 1;
  for (auto& col : g.bigstore)
    for (auto& hex : col) hex[L_GROUND] = 0;  // no posture markers
  refresh(g);
  b.p.move(1010, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.s << " row " << c.r << " layer " << c.layer);
    const int j = slot_col(c.s);
    i32* h = g.bigstore[j][c.r];
    for (int k = 2; k < LAYERS; ++k) h[k] = 0;
    h[L_CHIT] = c.base_chit;
    refresh(g);
    const auto before = shot(b);
    h[c.layer] = c.value;
    refresh(g);
    shot(b);
    const auto after = shot(b);
    const Box d = diff_box(before, after);
    ASSERT_FALSE(d.empty());
    const int x = g.store[c.s][c.r][L_X], y = g.store[c.s][c.r][L_Y];
    EXPECT_GE(d.x0, x + c.dx);
    EXPECT_GE(d.y0, y + c.dy);
    EXPECT_LT(d.x1, x + c.dx + c.w);
    EXPECT_LT(d.y1, y + c.dy + c.h);
    for (int k = 2; k < LAYERS; ++k) h[k] = 0;
    refresh(g);
  }
  // Hidden cells: everything set, nothing shows.
  const auto before = shot(b);
  for (int j = 1; j < 16; j += 2) {
    i32* h = g.bigstore[j][10];
    h[L_CHIT] = 30, h[L_TILE] = 5, h[L_GROUND] = 5, h[L_TRENCH] = 1, h[L_STR] = 4;
    h[L_SHOOTER] = h[L_TARGET] = h[L_SHOTS] = h[L_MOVES] = 1;
  }
  refresh(g);
  shot(b);
  EXPECT_TRUE(diff_box(before, shot(b)).empty());
}
