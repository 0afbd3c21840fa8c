// The left panel's buttons and the strength button: one pixel inside and
// one outside each edge of every control, with the control that takes the
// click where rectangles overlap.
#include <set>
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// What one press did, by the state each control changes.
std::set<std::string> effects(const Shell& t) {
  std::set<std::string> out;
  const GameState& g = t.s;
  if (g.chitit == 1) out.insert("chit palette");
  if (g.vdrop == 1) out.insert("tile");
  if (g.strok != 0) out.insert("strength");  // off at start
  if (g.chitit2 == 1) out.insert("ground palette");
  if (g.oart != 1 || g.eye != 1) out.insert("eye");
  if (g.bull == 2) out.insert("bulldozer");
  if (g.bigstore[40][30][L_MOVES] == 0) out.insert("count");
  if (g.bigstore[40][30][L_GROUND] == 3) out.insert("back");
  if (g.bigstore[40][30][L_GROUND] == 4) out.insert("forward");
  return out;
}

struct Probe {
  bool right;  // the right button, else the left
  int x, y;
  const char* taken_by;  // "" for nothing
};

}  // namespace

TEST(LeftPanelEdges, EachControlTakesExactlyItsPixels) {
  const Probe probes[] = {
      // chit palette 22 < x < 66, 705 < y < 733
      {false, 22, 719, ""}, {false, 23, 719, "chit palette"}, {false, 66, 719, ""},
      {false, 65, 719, "chit palette"}, {false, 44, 705, ""}, {false, 44, 706, "chit palette"},
      {false, 44, 733, ""}, {false, 44, 732, "chit palette"},
      // tile 4 < x < 20, 705 < y < 763
      {false, 4, 734, ""}, {false, 5, 734, "tile"}, {false, 20, 734, ""}, {false, 19, 734, "tile"},
      {false, 12, 705, ""}, {false, 12, 706, "tile"}, {false, 12, 763, ""}, {false, 12, 762, "tile"},
      // strength 1005 < x < 1019, 705 < y < 763
      {false, 1005, 734, ""}, {false, 1006, 734, "strength"}, {false, 1019, 734, ""},
      {false, 1018, 734, "strength"}, {false, 1012, 705, ""}, {false, 1012, 706, "strength"},
      {false, 1012, 763, ""}, {false, 1012, 762, "strength"},
      // ground palette 70 < x < 114, 705 < y < 733; the eye takes x 114
      {false, 70, 719, ""}, {false, 71, 719, "ground palette"}, {false, 114, 719, "eye"},
      {false, 113, 719, "ground palette"}, {false, 92, 705, ""}, {false, 92, 706, "ground palette"},
      {false, 92, 733, ""}, {false, 92, 732, "ground palette"},
      // eye 70 < x < 162 past the palette button; the bulldozer takes x 162
      {false, 162, 719, "bulldozer"}, {false, 161, 719, "eye"}, {false, 140, 705, ""},
      {false, 140, 706, "eye"}, {false, 140, 733, ""}, {false, 140, 732, "eye"},
      // bulldozer 70 < x < 210 past the eye
      {false, 210, 719, ""}, {false, 209, 719, "bulldozer"}, {false, 190, 705, ""},
      {false, 190, 706, "bulldozer"}, {false, 190, 733, ""}, {false, 190, 732, "bulldozer"},
      // count button, right click, 118 < x < 163, 736 < y < 764
      {true, 118, 750, ""}, {true, 119, 750, "count"}, {true, 163, 750, ""}, {true, 162, 750, "count"},
      {true, 140, 736, ""}, {true, 140, 737, "count"}, {true, 140, 764, ""}, {true, 140, 763, "count"},
      {false, 140, 750, ""},  // the left button there clears nothing
      // Back 22 < x < 44 and Forward 44 < x < 66, 736 < y < 764: x 44 is neither
      {false, 22, 750, ""}, {false, 23, 750, "back"}, {false, 44, 750, ""}, {false, 43, 750, "back"},
      {false, 33, 736, ""}, {false, 33, 737, "back"}, {false, 33, 764, ""}, {false, 33, 763, "back"},
      {false, 45, 750, "forward"}, {false, 66, 750, ""}, {false, 65, 750, "forward"},
      {false, 55, 736, ""}, {false, 55, 737, "forward"}, {false, 55, 764, ""}, {false, 55, 763, "forward"},
      {true, 33, 750, ""}, {true, 55, 750, ""},  // not with the right button
  };
  for (const Probe& pr : probes) {
    Shell t;
    // Snapshots that tell Back from Forward, and a count out of view.
    t.s.bbbb = 1, t.s.aicon = 0;
    t.s.bigrestore[40][30][L_GROUND] = 3;
    t.s.restore2[40][30][L_GROUND] = 4;
    t.s.bigstore[40][30][L_GROUND] = 7;
    t.s.bigrestore[40][30][L_MOVES] = t.s.restore2[40][30][L_MOVES] = 5;
    t.s.bigstore[40][30][L_MOVES] = 5;
    t.s.bigrestore[40][30][L_Y] = t.s.restore2[40][30][L_Y] = 77;  // never copied
    const i32 map_y = t.s.bigstore[40][30][L_Y];
    t.idle();
    ASSERT_EQ(effects(t), std::set<std::string>{});
    t.p.mx = pr.x, t.p.my = pr.y;
    (pr.right ? t.p.right : t.p.left) = true;
    frame(t.s);
    const bool held = t.p.left || t.p.right;
    t.p.left = t.p.right = false;
    const std::set<std::string> want =
        std::string(pr.taken_by).empty() ? std::set<std::string>{} : std::set<std::string>{pr.taken_by};
    EXPECT_EQ(effects(t), want) << (pr.right ? "right" : "left") << " at " << pr.x << "," << pr.y;
    // Every one of these controls waits for its button before the frame goes on.
    if (!want.empty()) {
      EXPECT_FALSE(held) << pr.taken_by << " did not wait for the release";
    }
    EXPECT_EQ(t.s.bigstore[40][30][L_Y], map_y) << "a restore copies layers 2..26 only";
  }
}

TEST(LeftPanelEdges, PaletteClicksTakeTheSquareInsideZeroTo550) {
  // An open palette takes a press at 0 < x < 550, 0 < y < 550: the pick
  // closes it and puts the cell in hand.
  struct Case {
    int x, y;
    bool picks;
  };
  const Case cases[] = {{20, 549, true}, {20, 550, false}, {549, 20, true}, {550, 20, false}, {1, 20, true}};
  for (bool ground : {false, true})
    for (const Case& c : cases) {
      Shell t;
      (ground ? t.s.chitit2 : t.s.chitit) = 1;
      t.idle();
      t.click(c.x, c.y);
      const i32 open = ground ? t.s.chitit2 : t.s.chitit;
      const i32 in_hand = ground ? t.s.gotit2 : t.s.gotit;
      EXPECT_EQ(open, c.picks ? 0 : 1) << (ground ? "ground " : "chit ") << c.x << "," << c.y;
      EXPECT_EQ(in_hand, c.picks ? 1 : 0) << (ground ? "ground " : "chit ") << c.x << "," << c.y;
    }
}
