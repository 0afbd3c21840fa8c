// Placing, copying and picking up chits and ground through the frame loop:
// where the board ends for a drop or a copy, what a copy leaves for the
// next one, a battle laid out with scripted clicks on the headless back
// end, and a loaded move count carried by a pick-up.
#include <climits>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/logged_random.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;

namespace {

class PaletteDrop : public ::testing::TestWithParam<Edition> {};

// Marks a hex with a stale chit and every layer a drop must clear or keep.
void litter(NullGame& t, int c, int r) {
  for (int k = 2; k < LAYERS; ++k) t.set(c, r, k, 40 + k);
}

}  // namespace

// Every initial strength boundary, dropped from the palette onto a hex that
// held another chit with marks, ground, trench and tile.
TEST_P(PaletteDrop, WritesCodeStrengthAndClears) {
  const int table[][2] = {{0, 0},   {1, 1},   {5, 5},   {6, 1},   {20, 15}, {21, 1},
                          {35, 15}, {36, 1},  {40, 5},  {41, 1},  {49, 9},  {50, 5},
                          {54, 1},  {55, 5},  {59, 1},  {60, 5},  {64, 1},  {65, 15},
                          {79, 1},  {80, 15}, {94, 1},  {95, 5},  {99, 1}};
  NullGame t(GetParam());
  int i = 0;
  for (auto [code, str] : table) {
    SCOPED_TRACE(code);
    const int c = (i % 2 == 0) ? i / 2 % 8 : 8 + i / 2 % 8, r = i % 10;
    ++i;
    litter(t, c, r);
    t.take_chit(code);
    ASSERT_EQ(t.g.gotit, 1);
    ASSERT_EQ(t.g.aframe, code);
    t.click(t.on(c, r));
    const i32* h = t.cell(c, r);
    EXPECT_EQ(t.g.gotit, 0);
    EXPECT_EQ(h[L_CHIT], code);
    EXPECT_EQ(h[L_STR], str);
    EXPECT_EQ(h[L_MOVES], 0);
    EXPECT_EQ(h[L_SHOTS], 0);
    for (int k : {6, 7, 11, 12, 13, 14, 16, 17, 18, 19, 23, 24}) EXPECT_EQ(h[k], 0) << k;
    for (int k : {3, 5, 20, 25, 26}) EXPECT_EQ(h[k], 40 + k) << k;
    // Every window cell counts as acted.
    for (int s = 0; s < 16; ++s)
      for (int rr = 0; rr < VIEWROWS; ++rr) ASSERT_EQ(t.g.store[s][rr][L_ACTED], 1);
    t.idle(600, 600);  // the next commit carries it into the map
    EXPECT_EQ(t.map_hex(c, r)[L_CHIT], code);
    EXPECT_EQ(t.map_hex(c, r)[L_STR], str);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PaletteDrop,
                         ::testing::Values(Edition::Advanced, Edition::Standard));

// A right-click pick-up and a drop move a chit with its strength, shots and
// one more move; ground, trench and tile stay behind.
TEST(Placing, PickUpAndDropMovesTheChit) {
  NullGame t;
  t.set(2, 3, L_CHIT, 88);
  t.set(2, 3, L_STR, 3);
  t.set(2, 3, L_MOVES, 1);
  t.set(2, 3, L_SHOTS, 2);
  t.set(2, 3, L_GROUND, 5);
  t.set(2, 3, L_TRENCH, 1);
  t.set(2, 3, L_TILE, 9);
  t.set(2, 3, L_TARGET, 1);
  t.set(2, 3, L_CLAIM, 1);
  t.set(2, 3, 26, 4);
  t.right_click(t.on(2, 3));
  EXPECT_EQ(t.g.gotit, 1);
  EXPECT_EQ(t.g.aframe, 88);
  EXPECT_EQ(t.g.ostr, 3);
  EXPECT_EQ(t.g.fir, 2);
  EXPECT_EQ(t.g.mverd, 2);
  const i32* from = t.cell(2, 3);
  for (int k : {2, 15, 21, 22, 19, 5}) EXPECT_EQ(from[k], 0) << k;
  EXPECT_EQ(from[L_GROUND], 5);
  EXPECT_EQ(from[L_TRENCH], 1);
  EXPECT_EQ(from[L_TILE], 9);
  EXPECT_EQ(from[26], 4);

  t.click(t.on(9, 4));
  const i32* to = t.cell(9, 4);
  EXPECT_EQ(to[L_CHIT], 88);
  EXPECT_EQ(to[L_STR], 3);  // code 88 would start at 7
  EXPECT_EQ(to[L_MOVES], 2);
  EXPECT_EQ(to[L_SHOTS], 2);
  EXPECT_EQ(t.g.ostr, 0);
  EXPECT_EQ(t.g.gotit, 0);
  t.idle(600, 600);
  EXPECT_EQ(t.map_hex(2, 3)[L_CHIT], 0);
  EXPECT_EQ(t.map_hex(9, 4)[L_CHIT], 88);

  // A right click on an empty hex takes nothing.
  t.right_click(t.on(2, 3));
  EXPECT_EQ(t.g.gotit, 0);
  EXPECT_EQ(t.g.aframe, 0);
  EXPECT_EQ(t.g.ostr, 0);
}

// The carried strength goes to every copy and to the left drop; then a
// palette chit gets its own initial strength again.
TEST(Placing, CopiesKeepTheCarriedStrength) {
  NullGame t;
  t.set(0, 0, L_CHIT, 20);
  t.set(0, 0, L_STR, 4);
  t.right_click(t.on(0, 0));
  ASSERT_EQ(t.g.ostr, 4);
  // Right button held across three frames over three hexes: three copies.
  t.press(t.on(1, 1).first, t.on(1, 1).second, false, true, true);
  t.press(t.on(2, 1).first, t.on(2, 1).second, false, true, true);
  t.press(t.on(3, 1).first, t.on(3, 1).second, false, true, true);
  t.p.right = false;
  for (int c : {1, 2, 3}) {
    EXPECT_EQ(t.cell(c, 1)[L_CHIT], 20);
    EXPECT_EQ(t.cell(c, 1)[L_STR], 4);
    EXPECT_EQ(t.cell(c, 1)[L_MOVES], 1);
  }
  EXPECT_EQ(t.g.gotit, 1);
  t.click(t.on(4, 1));
  EXPECT_EQ(t.cell(4, 1)[L_STR], 4);
  EXPECT_EQ(t.g.ostr, 0);

  // A picked-up chit replaced in hand by a palette chit: the strength it
  // carried does not pass on.
  t.right_click(t.on(4, 1));
  ASSERT_EQ(t.g.ostr, 4);
  t.take_chit(30);
  EXPECT_EQ(t.g.ostr, 0);
  t.click(t.on(5, 5));
  EXPECT_EQ(t.cell(5, 5)[L_STR], 10);
  EXPECT_EQ(t.cell(4, 1)[L_CHIT], 0);  // the picked-up chit is gone
}

TEST(Placing, GroundDropAndCopy) {
  NullGame t;
  t.set(3, 3, L_CHIT, 12);
  t.take_ground(12);
  EXPECT_EQ(t.g.gotit2, 1);
  EXPECT_EQ(t.g.aframe2, 12);
  t.g.fir = 3;
  t.click(t.on(3, 3));
  EXPECT_EQ(t.cell(3, 3)[L_GROUND], 12);
  EXPECT_EQ(t.cell(3, 3)[L_ACTED], 1);
  EXPECT_EQ(t.cell(3, 3)[L_CHIT], 12);
  EXPECT_EQ(t.cell(4, 3)[L_ACTED], 0);  // only the hex written
  EXPECT_EQ(t.g.gotit2, 0);
  EXPECT_EQ(t.g.fir, 0);

  t.take_ground(97);
  t.press(t.on(10, 2).first, t.on(10, 2).second, false, true, true);
  t.press(t.on(11, 2).first, t.on(11, 2).second, false, true, true);
  t.p.right = false;
  EXPECT_EQ(t.cell(10, 2)[L_GROUND], 97);
  EXPECT_EQ(t.cell(11, 2)[L_GROUND], 97);
  EXPECT_EQ(t.g.gotit2, 1);
  // A miss (the seam between two even-column rows) keeps the ground in hand.
  t.click(t.cell(5, 5)[L_X] + 20, t.cell(5, 5)[L_Y] + 31 + 39);
  EXPECT_EQ(t.g.gotit2, 1);
  EXPECT_EQ(t.g.fir, 0);
}

// A ground pick leaves the chit in hand alone, and a pick that hits no cell
// keeps the ground that was in hand.
TEST(Placing, GroundPickDoesNotRecodeTheChit) {
  NullGame t;
  t.take_ground(12);
  t.take_chit(30);
  t.take_ground(97);
  EXPECT_EQ(t.g.aframe, 30);
  EXPECT_EQ(t.g.aframe2, 97);
  // Released on the seam at x 55: no cell, the ground in hand stays 97.
  t.click(90, 720);
  t.click(55, 30);
  EXPECT_EQ(t.g.gotit2, 1);
  EXPECT_EQ(t.g.aframe2, 97);
  EXPECT_EQ(t.g.chitit2, 0);
  // The same for the chit palette: the previous chit stays in hand.
  t.click(40, 720);
  t.click(110, 30);
  EXPECT_EQ(t.g.aframe, 30);
  EXPECT_EQ(t.g.gotit, 1);
  // Both in hand: one left click drops only the chit.
  t.click(t.on(6, 6));
  EXPECT_EQ(t.cell(6, 6)[L_CHIT], 30);
  EXPECT_EQ(t.cell(6, 6)[L_GROUND], 0);
  EXPECT_EQ(t.g.gotit2, 1);
  t.click(t.on(6, 6));
  EXPECT_EQ(t.cell(6, 6)[L_GROUND], 97);
}

// A pick is the cell under the mouse at the release, never voided by an
// old snapped y that happens to equal it.
TEST(Placing, PalettePickAtTheRelease) {
  NullGame t;
  t.click(40, 720);
  t.g.mhexy = 30;
  t.p.path = {{56 + 55 * 3, 30}}, t.p.path_at = 0;  // pressed on cell 0, let go on cell 4
  t.click(20, 20);
  EXPECT_EQ(t.g.gotit, 1);
  EXPECT_EQ(t.g.aframe, 4);
  EXPECT_EQ(t.g.chitit, 0);
  // Pressed in the palette, let go beyond it: the old chit stays.
  t.click(40, 720);
  t.p.path = {{700, 300}}, t.p.path_at = 0;
  t.click(300, 300);
  EXPECT_EQ(t.g.aframe, 4);
  EXPECT_EQ(t.g.chitit, 0);
}

TEST(Placing, HiddenCellTakesADrop) {
  NullGame t;
  t.take_chit(7);
  auto [x, y] = t.on(12, 10);
  ASSERT_GT(y, 680);
  ASSERT_LT(y, 700);
  t.click(x, y);
  EXPECT_EQ(t.cell(12, 10)[L_CHIT], 7);
  t.idle(600, 600);
  EXPECT_EQ(t.map_hex(12, 10)[L_CHIT], 7);
}

// Which handler takes a click when several could.
TEST(Placing, FrameOrderDecides) {
  NullGame t;
  // A chit in hand and the chit palette open: a click in the palette picks.
  t.take_chit(3);
  t.click(40, 720);
  t.click(t.on(1, 2));  // (x 154, y 188) lies inside the palette square
  EXPECT_EQ(t.cell(1, 2)[L_CHIT], 0);
  EXPECT_EQ(t.g.chitit, 0);
  EXPECT_EQ(t.g.gotit, 1);
  // Below y 700 no drop: the panel buttons get it.
  t.click(600, 702);
  EXPECT_EQ(t.g.gotit, 1);
  // Both palettes open: the chit palette takes the click, the ground one stays.
  t.click(40, 720);
  t.click(90, 720);
  t.click(20, 20);
  EXPECT_EQ(t.g.chitit, 0);
  EXPECT_EQ(t.g.chitit2, 1);
  EXPECT_EQ(t.g.aframe, 0);
  t.click(20 + 55, 20);
  EXPECT_EQ(t.g.chitit2, 0);
  EXPECT_EQ(t.g.aframe2, 1);
  // A pick-up closes the chit palette and leaves the ground palette open.
  t.click(600, 100);  // drops chit 0 somewhere: hand empty
  t.click(600, 200);  // drops the ground
  ASSERT_EQ(t.g.gotit, 0);
  t.set(13, 8, L_CHIT, 60);
  t.click(40, 720);
  t.click(90, 720);
  t.right_click(t.on(13, 8));
  EXPECT_EQ(t.g.aframe, 60);
  EXPECT_EQ(t.g.chitit, 0);
  EXPECT_EQ(t.g.chitit2, 1);
}

TEST(Placing, TilePainterBlocksThePickUp) {
  NullGame t;
  t.set(4, 4, L_CHIT, 10);
  t.click(10, 720);  // tile painter on
  ASSERT_EQ(t.g.vdrop, 1);
  t.right_click(t.on(4, 4));
  EXPECT_EQ(t.g.gotit, 0);
  EXPECT_EQ(t.cell(4, 4)[L_CHIT], 10);
}

TEST(Placing, NothingWhileTheComputerMoves) {
  NullGame t;
  t.take_chit(25);
  t.g.da = 1;
  auto [x, y] = t.on(3, 3);
  for (bool left : {true, false}) {
    t.p.mx = x, t.p.my = y, t.p.left = left, t.p.right = !left;
    step_placing(t.g);
    // Refused without waiting: the button is left to later handlers.
    EXPECT_EQ(left ? t.p.left : t.p.right, true);
    EXPECT_EQ(t.cell(3, 3)[L_CHIT], 0);
  }
  t.g.gotit = 0;
  t.set(3, 3, L_CHIT, 9);
  t.p.left = false, t.p.right = true;
  step_placing(t.g);
  EXPECT_EQ(t.g.gotit, 0);
  EXPECT_TRUE(t.p.right);
  t.g.da = 2;
  step_placing(t.g);
  EXPECT_EQ(t.g.gotit, 1);
  EXPECT_EQ(t.g.aframe, 9);
}

// The chit and then the ground in hand at the mouse, and the card.
TEST(Placing, HandAndCardDrawing) {
  NullGame t;
  t.g.pic.chits = 5, t.g.pic.ground = 6, t.g.pic.cq = 7;
  t.g.gotit = 1, t.g.aframe = 33, t.g.gotit2 = 1, t.g.aframe2 = 44, t.g.cardy = 2;
  t.p.set_random(std::make_unique<plat::ScriptedRandom>(std::vector<int>{17}));
  t.p.mx = 300, t.p.my = 650;
  t.p.clear_log();
  step_hand(t.g);  // frame step 17: the hand, then the card
  step_card(t.g);
  const auto& d = t.p.current_draws();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].handle, 5);
  EXPECT_EQ(d[0].frame, 33);
  EXPECT_EQ(d[0].x, 271);
  EXPECT_EQ(d[0].y, 629);
  EXPECT_EQ(d[1].handle, 6);
  EXPECT_EQ(d[1].frame, 44);
  EXPECT_EQ(d[2].handle, 7);
  EXPECT_EQ(d[2].frame, 17);
  EXPECT_EQ(d[2].x, 530);
  EXPECT_EQ(d[2].y, 705);
  EXPECT_EQ(t.g.cardy, 3);
  // The card shown stays without a new draw.
  step_hand(t.g);
  step_card(t.g);
  EXPECT_EQ(t.g.drw, 17);
}

namespace {

// Takes palette cell `n` of the chit palette (or of the ground palette).
void take(NullGame& t, bool ground, int n) {
  t.click(ground ? 92 : 44, 719);
  t.click(55 * (n % 10) + 20, 55 * (n / 10) + 20);
}

// One frame with the mouse at (x, y) and one button held as it begins.
void press(NullGame& t, bool right, int x, int y) {
  t.p.mx = x, t.p.my = y, t.p.left = !right, t.p.right = right;
  frame(t.g);
  t.p.left = t.p.right = false;
}

}  // namespace

// A press at mouse y 699 still reaches the bottom row of the board (window
// cell slot 0, row 10 at screen (34, 643)); from y 700 down it is the
// panel's, for a drop and a copy, of a chit or of a ground, alike.
TEST(Placing, DropsAndCopiesEndAboveY700) {
  struct Case {
    const char* what;
    bool ground, right;
  };
  const Case cases[] = {{"chit, left drop", false, false},
                        {"chit, right copy", false, true},
                        {"ground, left drop", true, false},
                        {"ground, right copy", true, true}};
  for (const Case& c : cases) {
    for (int y : {699, 700}) {
      SCOPED_TRACE(testing::Message() << c.what << " at y " << y);
      NullGame t;
      ASSERT_EQ(t.cell(0, 10)[L_X], 34);
      ASSERT_EQ(t.cell(0, 10)[L_Y], 643);
      take(t, c.ground, 12);
      ASSERT_EQ(c.ground ? t.g.gotit2 : t.g.gotit, 1);
      press(t, c.right, 54, y);
      const i32 want = y < 700 ? 12 : 0;
      EXPECT_EQ(t.cell(0, 10)[c.ground ? L_GROUND : L_CHIT], want);
      // A left drop empties the hand; a copy, or a press on the panel, keeps it.
      const i32 held = (y < 700 && !c.right) ? 0 : 1;
      EXPECT_EQ(c.ground ? t.g.gotit2 : t.g.gotit, held);
      t.idle();
      EXPECT_EQ(t.map_hex(0, 10)[c.ground ? L_GROUND : L_CHIT], want);
    }
  }
}

// A picked-up chit moves with its own strength, a strength of 1 too, and a
// chit of code 1 is picked up like any other.
TEST(Placing, PickUpAndDropKeepCodeAndStrength) {
  const i32 chits[][2] = {{1, 1}, {5, 1}, {80, 1}, {49, 9}, {36, 2}};  // code, strength
  for (auto [code, str] : chits) {
    SCOPED_TRACE(testing::Message() << "code " << code << ", strength " << str);
    NullGame t;
    t.set(3, 4, L_CHIT, code);
    t.set(3, 4, L_STR, str);
    const auto [fx, fy] = t.on(3, 4);
    press(t, true, fx, fy);
    ASSERT_EQ(t.g.gotit, 1);
    EXPECT_EQ(t.g.aframe, code);
    EXPECT_EQ(t.cell(3, 4)[L_CHIT], 0);
    const auto [tx, ty] = t.on(11, 6);
    press(t, false, tx, ty);
    EXPECT_EQ(t.g.gotit, 0);
    EXPECT_EQ(t.cell(11, 6)[L_CHIT], code);
    EXPECT_EQ(t.cell(11, 6)[L_STR], str);
    t.idle();
    EXPECT_EQ(t.map_hex(11, 6)[L_STR], str);
  }
}

// At (60, 116) the pick lands on window cell slot 0, row 1 (screen (34, 85))
// with the raw y already equal to the snapped one, which counts as no hex:
// the chit or ground stays in hand and nothing is written.
TEST(Placing, NoHexAtTheSeamKeepsTheHand) {
  for (bool ground : {false, true})
    for (bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << (ground ? "ground" : "chit") << (right ? ", right copy" : ", left drop"));
      NullGame t;
      ASSERT_EQ(t.cell(0, 1)[L_X], 34);
      ASSERT_EQ(t.cell(0, 1)[L_Y], 85);
      take(t, ground, 12);
      press(t, right, 60, 116);
      EXPECT_EQ(ground ? t.g.gotit2 : t.g.gotit, 1);
      EXPECT_EQ(t.cell(0, 1)[ground ? L_GROUND : L_CHIT], 0);
      for (int slot = 0; slot < 16; ++slot)
        for (int row = 0; row <= 10; ++row) ASSERT_EQ(t.cell(slot, row)[L_ACTED], 0);
      t.idle();
      EXPECT_EQ(t.map_hex(0, 1)[ground ? L_GROUND : L_CHIT], 0);
    }
}

// Whatever is in hand, and only that, is drawn at the pointer, 29 left of
// and 21 above it: the chit, then the ground over it.
TEST(Placing, OnlyWhatIsInHandFollowsThePointer) {
  struct Case {
    i32 gotit, gotit2;
    std::vector<std::pair<const char*, int>> want;  // picture, frame
  };
  const Case cases[] = {{0, 0, {}},
                        {1, 0, {{"chits", 33}}},
                        {0, 1, {{"ground", 44}}},
                        {1, 1, {{"chits", 33}, {"ground", 44}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gotit " << c.gotit << ", gotit2 " << c.gotit2);
    NullGame t;
    t.g.gotit = c.gotit, t.g.gotit2 = c.gotit2, t.g.aframe = 33, t.g.aframe2 = 44;
    t.idle(300, 650);
    std::vector<std::pair<const char*, int>> got;
    for (const DrawCall& d : t.draws()) {
      if (d.kind != DrawCall::Blit || d.x != 271 || d.y != 629) continue;
      if (d.handle == t.pic(&Pictures::chits)) got.push_back({"chits", d.frame});
      if (d.handle == t.pic(&Pictures::ground)) got.push_back({"ground", d.frame});
    }
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_STREQ(got[i].first, c.want[i].first);
      EXPECT_EQ(got[i].second, c.want[i].second);
    }
  }
}

// Laying out a battle with scripted clicks on the headless back end.
namespace {

// Screen point that picks window cell (slot c, row r).
int hx(const GameState& g, int c, int r) { return g.store[c][r][L_X] + 20; }
int hy(const GameState& g, int c, int r) { return g.store[c][r][L_Y] + 41; }

void run_script(plat::HeadlessPlatform& p, GameState& g) {
  for (int i = 0; i < 200 && !p.script_done(); ++i) frame(g);
  frame(g);
  ASSERT_TRUE(p.script_done());
}

}  // namespace

TEST(Placing, PickDropCopyAndMove) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    plat::HeadlessPlatform p;
    auto gp = make_state(ed, &p);
    GameState& g = *gp;
    startup(g);
    int f = p.frames() + 1;
    p.click(40, 720, BUTTON_LEFT, f++);   // chit palette
    p.click(75, 185, BUTTON_LEFT, f++);   // cell 31: friendly cavalry, strength 11
    p.click(hx(g, 1, 1), hy(g, 1, 1), BUTTON_LEFT, f++);
    // Picked up again, copied along a row with the right button held, and
    // put down with a left click.
    p.click(hx(g, 1, 1), hy(g, 1, 1), BUTTON_RIGHT, f++);
    p.move(hx(g, 9, 3), hy(g, 9, 3), f);
    p.press(BUTTON_RIGHT, f++);            // copies while held
    p.move(hx(g, 2, 3), hy(g, 2, 3), f++);
    p.release(BUTTON_RIGHT, f++);
    p.click(hx(g, 10, 3), hy(g, 10, 3), BUTTON_LEFT, f++);
    run_script(p, g);
    EXPECT_EQ(g.bigstore[2][1][L_CHIT], 0);  // picked up from slot 1
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {5, 3}}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(g.bigstore[x][y][L_CHIT], 31);
      EXPECT_EQ(g.bigstore[x][y][L_STR], 11);
      EXPECT_EQ(g.bigstore[x][y][L_MOVES], 1);
    }
    EXPECT_EQ(g.gotit, 0);
    EXPECT_EQ(g.ostr, 0);
  }
}

// A saved battle can bring in any move count: the pick-up counts one more
// move as 32-bit two's-complement arithmetic, and the drop keeps it.
namespace {

using LoadedPickUp = support::LoadedBattleTest;

}  // namespace

TEST_F(LoadedPickUp, CountsOneMoreMoveAndTheDropKeepsIt) {
  const struct {
    std::int32_t moves, carried;
  } cases[] = {{kMax, kMin}, {kMin, kMin + 1}, {-1, 0}, {6, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.moves));
    NullGame t;
    support::SavedBattle b;
    b.cell(3, 4, L_CHIT) = 12;
    b.cell(3, 4, L_STR) = 6;
    b.cell(3, 4, L_MOVES) = c.moves;
    load(t, b);
    t.right_click(t.on(3, 4));
    ASSERT_EQ(t.g.gotit, 1);
    EXPECT_EQ(t.g.mverd, c.carried);
    t.click(t.on(5, 6));
    t.idle();
    EXPECT_EQ(t.map_hex(5, 6)[L_CHIT], 12);
    EXPECT_EQ(t.map_hex(5, 6)[L_MOVES], c.carried);
  }
}
