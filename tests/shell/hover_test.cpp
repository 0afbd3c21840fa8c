// The hover panel through the frame loop: the moves and shots lines for
// every sign of the counts, the class label at both ends of every code band,
// the targeted-by pictures, the flag the step hands back, and the Save and
// Load pictures that a marked chit hides until the pointer drops into the
// panel strip; every draw of the strip's right corner over a table of chit
// states; the dice faces of the open cup; the strike cursor.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/frame_steps.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;
using support::NullGame;

namespace {

std::vector<std::string> texts(const NullGame& t, int x, int y) { return t.texts_at(x, y); }

// The pictures and texts the hover panel puts in the strip's right corner,
// in drawing order (x 800 and beyond, y 700 and below).
std::vector<DrawCall> corner(const NullGame& t) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : t.draws())
    if (c.kind != DrawCall::Clear && c.kind != DrawCall::Present && c.x >= 800 && c.y >= 700 && c.x < 957)
      out.push_back(c);
  return out;
}

// One draw of the corner as "picture:frame@x,y" or "text@x,y".
std::vector<std::string> corner_lines(const NullGame& t) {
  std::vector<std::string> out;
  auto name = [&](int h) -> std::string {
    if (h == t.pic(&Pictures::chits)) return "chits";
    if (h == t.pic(&Pictures::tinit8)) return "tinit8";
    if (h == t.pic(&Pictures::tinit9)) return "tinit9";
    return "other";
  };
  for (const DrawCall& c : t.draws()) {
    if (c.x < 800 || c.x >= 957 || c.y < 700) continue;
    if (c.kind == DrawCall::Text)
      out.push_back(c.text + "@" + std::to_string(c.x) + "," + std::to_string(c.y));
    else if (c.kind == DrawCall::Blit)
      out.push_back(name(c.handle) + ":" + std::to_string(c.frame) + "@" + std::to_string(c.x) + "," +
                    std::to_string(c.y));
  }
  return out;
}

std::string one(const std::vector<std::string>& v) { return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + ">"; }

// The chit pictures of the panel strip (the board's own chits left out).
std::vector<DrawCall> panel_chits(const NullGame& t) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : t.of(&Pictures::chits))
    if (c.y >= 700) out.push_back(c);
  return out;
}

}  // namespace

TEST(HoverPanel, MovesAndShotsLinesForEverySignOfTheCounts) {
  // moves, shots, aicon -> the line at (870,710) and the one at (870,722);
  // "" where nothing is written.
  struct Case {
    int moves, shots, aicon;
    const char *top, *second;
  };
  const Case cases[] = {
      {-1, -2, 0, "", ""},
      {-1, -2, 1, "", ""},
      {0, 0, 0, "Not Moved", "Not Fired"},
      {0, 0, 1, "CPU Help", "CPU Help"},
      {1, 1, 0, "Moved 1", "Fired 1"},
      {3, 2, 1, "Moved 3", "Fired 2"},
      {0, 4, 1, "CPU Help", "Fired 4"},
      {5, 0, 1, "Moved 5", "CPU Help"},
      {-3, 0, 0, "", "Not Fired"},
      {0, -1, 0, "Not Moved", ""},
  };
  for (const Case& c : cases) {
    NullGame t;
    t.set(6, 4, L_CHIT, 27);
    t.set(6, 4, L_STR, 8);
    t.set(6, 4, L_MOVES, c.moves);
    t.set(6, 4, L_SHOTS, c.shots);
    t.g.aicon = c.aicon;
    t.hover(6, 4);
    const auto top = texts(t, 870, 710), second = texts(t, 870, 722);
    const std::string label = std::to_string(c.moves) + "/" + std::to_string(c.shots) + " aicon " + std::to_string(c.aicon);
    if (*c.top) {
      ASSERT_EQ(top.size(), 1u) << label;
      EXPECT_EQ(top[0], c.top) << label;
    } else {
      EXPECT_TRUE(top.empty()) << label << ": " << (top.empty() ? "" : top[0]);
    }
    if (*c.second) {
      ASSERT_EQ(second.size(), 1u) << label;
      EXPECT_EQ(second[0], c.second) << label;
    } else {
      EXPECT_TRUE(second.empty()) << label << ": " << (second.empty() ? "" : second[0]);
    }
    EXPECT_EQ(texts(t, 870, 734), std::vector<std::string>{"STR 8"}) << label;
    EXPECT_EQ(texts(t, 870, 746), std::vector<std::string>{"CAV5-10"}) << label;
  }
}

TEST(HoverPanel, LabelAtBothEndsOfEveryCodeBand) {
  struct Band {
    int lo, hi;
    const char* label;
  };
  const Band bands[] = {
      {1, 5, "SK1-5"},        {6, 10, "INF1-5"},       {11, 15, "INF5-10"},    {16, 20, "INF10-15"},
      {21, 25, "CAV1-5"},     {26, 30, "CAV5-10"},     {31, 35, "CAV10-15"},   {36, 40, "ART1-5"},
      {41, 49, "UNUSUAL"},    {50, 54, "ART1-5"},      {55, 55, "HUNTALL1-5"}, {56, 59, "HUNTALL1-5"},
      {60, 64, "HUNTART1-5"}, {65, 69, "CAV10-15"},    {70, 74, "CAV5-10"},    {75, 79, "CAV1-5"},
      {80, 84, "INF10-15"},   {85, 89, "INF5-10"},     {90, 94, "INF1-5"},     {95, 99, "SK1-5"},
  };
  NullGame t;
  t.set(9, 2, L_STR, 2);
  for (const Band& b : bands)
    for (int code : {b.lo, b.hi}) {
      t.set(9, 2, L_CHIT, code);
      t.hover(9, 2);
      EXPECT_EQ(texts(t, 870, 746), std::vector<std::string>{b.label}) << code;
      EXPECT_EQ(texts(t, 870, 734), std::vector<std::string>{"STR 2"}) << code;
      // Moves and shots lines for the player's chits only.
      const size_t own = code <= 49 ? 1u : 0u;
      EXPECT_EQ(texts(t, 870, 710).size(), own) << code;
      EXPECT_EQ(texts(t, 870, 722).size(), own) << code;
      const auto c = corner(t);
      ASSERT_FALSE(c.empty()) << code;
      EXPECT_EQ(c[0].handle, t.pic(&Pictures::chits)) << code;
      EXPECT_EQ(c[0].frame, code);
      EXPECT_EQ(c[0].x, 810);
      EXPECT_EQ(c[0].y, 710);
    }
}

TEST(HoverPanel, TargetedByPicturesOnlyForThePlayersChitAndOnlyWithoutCpuHelp) {
  struct Case {
    int code, aicon, mark;
    bool hides_buttons, pictures;
  };
  const Case cases[] = {
      {8, 0, 57, true, true},     // the player's chit, his own turn
      {49, 0, 57, true, true},    // the last friendly code
      {1, 0, 1, true, true},      // the smallest mark
      {8, 1, 57, true, false},    // CPU help: the buttons still hide, no pictures
      {50, 0, 57, false, false},  // an enemy chit keeps its mark to itself
      {77, 1, 57, false, false},
      {8, 0, 0, false, false},    // no mark
      {8, 0, -4, false, false},
  };
  for (const Case& c : cases) {
    NullGame t;
    t.set(3, 6, L_CHIT, c.code);
    t.set(3, 6, L_STR, 3);
    t.set(3, 6, L_TARGET, c.mark);
    t.g.aicon = c.aicon;
    t.hover(3, 6);
    EXPECT_EQ(t.g.drawsaveload, c.hides_buttons ? 1 : 0) << c.code << " aicon " << c.aicon;
    std::vector<std::array<int, 4>> pics;  // handle, frame, x, y
    for (const DrawCall& d : corner(t))
      if (d.kind == DrawCall::Blit) pics.push_back({d.handle, d.frame, d.x, d.y});
    std::vector<std::array<int, 4>> want = {{t.pic(&Pictures::chits), c.code, 810, 710}};
    if (c.pictures) {
      want.push_back({t.pic(&Pictures::chits), c.mark, 950, 710});
      want.push_back({t.pic(&Pictures::tinit8), 0, 950, 710});
      want.push_back({t.pic(&Pictures::tinit9), 0, 810, 710});
    }
    EXPECT_EQ(pics, want) << c.code << " aicon " << c.aicon << " mark " << c.mark;
  }
}

TEST(HoverPanel, CodesBeyondTheTablesShowNoLabel) {
  // No game writes such codes (Load and the side swap erase them), but the
  // panel must not make one up: only the picture and the strength line.
  NullGame t;
  t.set(9, 2, L_CHIT, 120);
  t.set(9, 2, L_STR, 2);
  t.hover(9, 2);
  EXPECT_TRUE(texts(t, 870, 746).empty());
  EXPECT_EQ(texts(t, 870, 734), std::vector<std::string>{"STR 2"});
  EXPECT_TRUE(texts(t, 870, 710).empty());
}

TEST(HoverPanel, PanelDrawingOrder) {
  NullGame t;
  t.set(12, 7, L_CHIT, 33);
  t.set(12, 7, L_STR, 13);
  t.set(12, 7, L_MOVES, 2);
  t.set(12, 7, L_SHOTS, 1);
  t.set(12, 7, L_TARGET, 70);
  t.hover(12, 7);
  std::vector<std::string> seq;
  for (const DrawCall& d : corner(t)) {
    if (d.kind == DrawCall::Text) seq.push_back(d.text);
    if (d.kind == DrawCall::Blit && d.handle == t.pic(&Pictures::chits)) seq.push_back("chit " + std::to_string(d.frame));
    if (d.handle == t.pic(&Pictures::tinit8) && d.kind == DrawCall::Blit) seq.push_back("tinit8");
    if (d.handle == t.pic(&Pictures::tinit9) && d.kind == DrawCall::Blit) seq.push_back("tinit9");
  }
  const std::vector<std::string> want = {"chit 33", "Moved 2", "Fired 1", "chit 70", "tinit8",
                                         "tinit9",  "STR 13",  "CAV10-15"};
  EXPECT_EQ(seq, want);
}

TEST(HoverPanel, FlagIsHandedBackAndThePickKeepsItsHex) {
  // The step keeps `flag` whether the pointer is over a hex or not, and
  // leaves the hover pick's hex position behind.
  for (int before : {0, 1})
    for (bool over_hex : {true, false}) {
      NullGame t;
      t.set(4, 3, L_CHIT, 12);
      t.idle();
      const auto at = over_hex ? t.hover_on(4, 3) : std::pair<int, int>{10, 300};  // left margin: no hex
      t.p.mx = at.first, t.p.my = at.second;
      t.g.flag = before;
      t.p.clear_log();
      step_hover(t.g);
      EXPECT_EQ(t.g.flag, before) << before << " " << over_hex;
      if (over_hex) {
        EXPECT_EQ(t.g.mhexx, t.cell(4, 3)[L_X]);
        EXPECT_EQ(t.g.mhexy, t.cell(4, 3)[L_Y]);
        bool label = false;
        for (const DrawCall& d : t.p.current_draws()) label = label || (d.kind == DrawCall::Text && d.text == "INF5-10");
        EXPECT_TRUE(label);
      }
    }
}

TEST(HoverPanel, SaveAndLoadPicturesReturnOnceThePointerIsBelow703) {
  // The lowest hex of an odd window column is still picked by the hover
  // query with the pointer just above and inside the panel strip. A marked
  // friendly chit there hides the Save and Load pictures of the next frame
  // while the pointer was at y 703 or less at the frame's end.
  struct Case {
    int y;
    bool hidden_next_frame;
  };
  const Case cases[] = {{690, true}, {702, true}, {703, true}, {704, false}, {705, false}, {730, false}};
  for (const Case& c : cases) {
    NullGame t;
    t.set(8, 10, L_CHIT, 4);
    t.set(8, 10, L_TARGET, 96);
    t.idle(t.cell(8, 10)[L_X] + 20, c.y);
    EXPECT_EQ(t.g.drawsaveload, c.hidden_next_frame ? 1 : 0) << c.y;
    // In this frame the buttons were drawn: the previous frame hid nothing.
    EXPECT_EQ(t.of(&Pictures::ssave).size(), 1u) << c.y;
    t.idle(512, 420);  // an empty hex
    const size_t drawn = c.hidden_next_frame ? 0u : 1u;
    EXPECT_EQ(t.of(&Pictures::ssave).size(), drawn) << c.y;
    EXPECT_EQ(t.of(&Pictures::lload).size(), drawn) << c.y;
    if (drawn == 1u) {
      EXPECT_EQ(t.of(&Pictures::ssave)[0].x, 957);
      EXPECT_EQ(t.of(&Pictures::ssave)[0].y, 705);
      EXPECT_EQ(t.of(&Pictures::lload)[0].x, 957);
      EXPECT_EQ(t.of(&Pictures::lload)[0].y, 736);
    }
    t.idle(512, 420);  // and they come back
    EXPECT_EQ(t.of(&Pictures::ssave).size(), 1u) << c.y;
  }
}

// The Save and Load buttons come back in the late screens once the pointer
// is below the board.
TEST(HoverPanel, PointerBelowTheBoardLetsTheSaveButtonsBack) {
  // mouse y -> drawsaveload after the late screens
  const std::pair<int, int> cases[] = {{702, 1}, {703, 1}, {704, 0}, {760, 0}};
  for (const auto& [y, left] : cases) {
    support::NullGame t;
    t.g.drawsaveload = 1;
    t.p.my = y;
    t.p.clear_log();
    support::run_late_screens(t.g);
    EXPECT_EQ(t.g.drawsaveload, left) << y;
  }
}

TEST(HoverPanel, MovedFiredAndCpuHelpLines) {
  NullGame t;
  t.set(5, 5, L_CHIT, 12);
  t.set(5, 5, L_STR, 7);
  t.set(5, 5, L_MOVES, 2);
  t.hover(5, 5);
  EXPECT_EQ(one(t.texts_at(870, 710)), "Moved 2");
  EXPECT_EQ(one(t.texts_at(870, 722)), "Not Fired");
  EXPECT_EQ(one(t.texts_at(870, 734)), "STR 7");
  EXPECT_EQ(one(t.texts_at(870, 746)), "INF5-10");
  ASSERT_FALSE(panel_chits(t).empty());
  EXPECT_EQ(panel_chits(t)[0].x, 810);
  EXPECT_EQ(panel_chits(t)[0].frame, 12);

  // While the computer helps, unmoved and unfired lines read "CPU Help",
  // the fired line first.
  t.set(5, 5, L_MOVES, 0);
  t.set(5, 5, L_SHOTS, 3);
  t.g.aicon = 1;
  t.hover(5, 5);
  EXPECT_EQ(one(t.texts_at(870, 710)), "CPU Help");
  EXPECT_EQ(one(t.texts_at(870, 722)), "Fired 3");
  t.set(5, 5, L_SHOTS, 0);
  t.hover(5, 5);
  std::vector<int> ys;
  for (const DrawCall& c : t.draws())
    if (c.kind == DrawCall::Text && c.text == "CPU Help") ys.push_back(c.y);
  EXPECT_EQ(ys, (std::vector<int>{722, 710}));
}

TEST(HoverPanel, LabelsAndTheShooterOfAMarkedChit) {
  const std::pair<int, const char*> labels[] = {
      {3, "SK1-5"},    {16, "INF10-15"},   {30, "CAV5-10"},  {38, "ART1-5"}, {45, "UNUSUAL"},
      {52, "ART1-5"},  {57, "HUNTALL1-5"}, {62, "HUNTART1-5"}, {66, "CAV10-15"}, {92, "INF1-5"},
      {99, "SK1-5"},
  };
  for (const auto& [code, label] : labels) {
    NullGame t;
    t.set(3, 6, L_CHIT, code);
    t.set(3, 6, L_STR, 4);
    t.set(3, 6, L_MOVES, 1);
    t.hover(3, 6);
    EXPECT_EQ(one(t.texts_at(870, 746)), label) << code;
    EXPECT_EQ(one(t.texts_at(870, 734)), "STR 4") << code;
    EXPECT_EQ(t.texts_at(870, 710).size(), code < 50 ? 1u : 0u) << code;
  }
  // A friendly chit that an enemy chit took as its target shows the shooter
  // and hides the Save and Load pictures in the next frame.
  NullGame t;
  t.set(3, 6, L_CHIT, 8);
  t.set(3, 6, L_TARGET, 60);
  t.hover(3, 6);
  EXPECT_EQ(t.g.drawsaveload, 1);
  const auto chits = panel_chits(t);
  ASSERT_GE(chits.size(), 2u);
  EXPECT_EQ(chits[1].frame, 60);
  EXPECT_EQ(chits[1].x, 950);
  ASSERT_EQ(t.of(&Pictures::tinit9).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::tinit9)[0].x, 810);
}

// The hover panel as a whole: every picture and text the step draws in the
// strip's right corner, with its frame, place and order, over a table of
// chit states; an empty hex draws nothing.

TEST(HoverPanel, CornerDrawsForATableOfChitStates) {
  struct Case {
    int code, str, moves, shots, mark, aicon;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 0, 0, {"chits:1@810,710", "Not Moved@870,710", "Not Fired@870,722", "STR 1@870,734", "SK1-5@870,746"}},
      {1, 1, 0, 0, 0, 1, {"chits:1@810,710", "CPU Help@870,722", "CPU Help@870,710", "STR 1@870,734", "SK1-5@870,746"}},
      {18, 12, 3, 0, 0, 1, {"chits:18@810,710", "Moved 3@870,710", "CPU Help@870,722", "STR 12@870,734", "INF10-15@870,746"}},
      {38, 4, 0, 2, 0, 0, {"chits:38@810,710", "Not Moved@870,710", "Fired 2@870,722", "STR 4@870,734", "ART1-5@870,746"}},
      {49, 0, 1, 1, 57, 0,
       {"chits:49@810,710", "Moved 1@870,710", "Fired 1@870,722", "chits:57@950,710", "tinit8:0@950,710",
        "tinit9:0@810,710", "STR 0@870,734", "UNUSUAL@870,746"}},
      {49, 2, 0, 0, 57, 1, {"chits:49@810,710", "CPU Help@870,722", "CPU Help@870,710", "STR 2@870,734", "UNUSUAL@870,746"}},
      {50, 3, 2, 2, 9, 0, {"chits:50@810,710", "STR 3@870,734", "ART1-5@870,746"}},
      {62, 3, 0, 0, 0, 0, {"chits:62@810,710", "STR 3@870,734", "HUNTART1-5@870,746"}},
      {99, -2, 0, 0, 0, 1, {"chits:99@810,710", "STR -2@870,734", "SK1-5@870,746"}},
      {100, 5, 0, 0, 0, 0, {"chits:100@810,710", "STR 5@870,734"}},
  };
  for (const Case& c : cases) {
    NullGame t;
    t.set(7, 3, L_CHIT, c.code);
    t.set(7, 3, L_STR, c.str);
    t.set(7, 3, L_MOVES, c.moves);
    t.set(7, 3, L_SHOTS, c.shots);
    t.set(7, 3, L_TARGET, c.mark);
    t.g.aicon = c.aicon;
    t.hover(7, 3);
    EXPECT_EQ(corner_lines(t), c.want) << "code " << c.code << " aicon " << c.aicon;
  }
}

TEST(HoverPanel, EmptyHexAndNoHexDrawNothing) {
  NullGame t;
  t.set(7, 3, L_STR, 4);  // an empty hex with a stray strength
  t.hover(7, 3);
  EXPECT_TRUE(corner_lines(t).empty());
  EXPECT_EQ(t.g.drawsaveload, 0);
  t.idle(10, 300);  // no hex at all
  EXPECT_TRUE(corner_lines(t).empty());
}

// ------------------------------------------------------------------- dice

TEST(DiceFaces, DieValuesOutsideTheFaceTableDrawNothing) {
  // value of every die -> faces drawn (three d6, toss10b, toss10a)
  struct Case {
    int v;
    size_t faces;
  };
  const Case cases[] = {{0, 0}, {-1, 0}, {7, 2}, {10, 2}, {11, 0}};
  for (const Case& c : cases) {
    NullGame t;
    t.g.cupstate = 2;
    t.g.toss1 = t.g.toss2 = t.g.toss3 = t.g.toss10a = t.g.toss10b = c.v;
    t.idle(600, 750);
    EXPECT_EQ(t.of(&Pictures::dice).size(), c.faces) << c.v;
  }
}

TEST(DiceFaces, CupClickRollsAndShowsEachFaceAtItsPlace) {
  NullGame t;
  t.script({620, 650, 3, 3, 6, 2, 7, 9});  // the frame's draw, roll's dropped draw, the dice
  t.click(620, 720);
  EXPECT_EQ(t.g.cupstate, 2);
  EXPECT_EQ(t.g.toss10a, 7);
  EXPECT_EQ(t.g.toss10b, 9);
  std::vector<std::array<int, 3>> got;
  for (const DrawCall& c : t.of(&Pictures::dice)) got.push_back({c.frame, c.x, c.y});
  const std::vector<std::array<int, 3>> want = {
      {12, 670, 705}, {12, 725, 655}, {15, 780, 680}, {24, 837, 677}, {6, 918, 690}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(t.of(&Pictures::dicecup1).size(), 1u);  // the old cup in the frame of the click
  t.idle();
  EXPECT_EQ(t.of(&Pictures::dice).size(), 5u);
  EXPECT_EQ(t.of(&Pictures::dicecup2).size(), 1u);
  t.click(620, 720);  // rolls again and hides the dice
  EXPECT_EQ(t.g.cupstate, 1);
  EXPECT_TRUE(t.of(&Pictures::dice).empty());
}

TEST(DiceFaces, FaceTable) {
  // value -> place of toss1, toss2, toss3, toss10b, toss10a
  const int place[10][5][2] = {
      {{670, 705}, {725, 675}, {780, 674}, {840, 705}, {900, 700}},
      {{670, 705}, {725, 685}, {780, 686}, {841, 695}, {903, 705}},
      {{670, 705}, {725, 655}, {780, 700}, {842, 675}, {904, 690}},
      {{670, 705}, {725, 665}, {780, 705}, {843, 695}, {913, 698}},
      {{670, 705}, {725, 675}, {780, 678}, {844, 685}, {906, 703}},
      {{670, 705}, {725, 700}, {780, 680}, {845, 665}, {907, 676}},
      {{0, 0}, {0, 0}, {0, 0}, {839, 685}, {918, 690}},
      {{0, 0}, {0, 0}, {0, 0}, {838, 692}, {909, 680}},
      {{0, 0}, {0, 0}, {0, 0}, {837, 677}, {915, 690}},
      {{0, 0}, {0, 0}, {0, 0}, {836, 690}, {920, 685}},
  };
  for (int v = 1; v <= 10; ++v) {
    NullGame t;
    t.g.cupstate = 2;
    t.g.toss1 = t.g.toss2 = t.g.toss3 = v;  // 7..10: no six-sided face
    t.g.toss10b = t.g.toss10a = v;
    t.p.mx = 600, t.p.my = 750;
    t.p.clear_log();
    step_hover(t.g);
    std::vector<DrawCall> faces;
    for (const DrawCall& c : t.p.current_draws())
      if (c.handle == t.pic(&Pictures::dice)) faces.push_back(c);
    const int first = v <= 6 ? 0 : 3;
    ASSERT_EQ(faces.size(), static_cast<size_t>(5 - first)) << v;
    const int frames[5] = {9 + v, 9 + v, 9 + v, 15 + v, v - 1};
    for (int d = first; d < 5; ++d) {
      const DrawCall& c = faces[d - first];
      EXPECT_EQ(c.frame, frames[d]) << v << " die " << d;
      EXPECT_EQ(c.x, place[v - 1][d][0]) << v << " die " << d;
      EXPECT_EQ(c.y, place[v - 1][d][1]) << v << " die " << d;
    }
  }
}

// ---------------------------------------------------------- strike cursor

// The strike cursor follows the pointer only while the strike mode is armed
// and a strike is left: strikes in hand alone show no cursor, and the hit
// that spends one disarms the mode in its own frame. It sits 10 pixels up
// and left of the pointer on both axes.

TEST(StrikeCursor, ShownOnlyWhileArmedWithAStrikeLeft) {
  struct Case {
    int hcbt, bang;
    bool drawn;
  };
  const Case cases[] = {
      {1, 1, false}, {3, 1, false}, {1, 2, true}, {2, 2, true}, {0, 2, false}, {0, 1, false},
  };
  for (const Case& c : cases) {
    NullGame t;
    t.g.hcbt = c.hcbt;
    t.g.bang = c.bang;
    t.idle(420, 330);
    const auto cur = t.of(&Pictures::bang3);
    ASSERT_EQ(cur.size(), c.drawn ? 1u : 0u) << "hcbt " << c.hcbt << " bang " << c.bang;
    if (c.drawn) {
      EXPECT_EQ(cur[0].x, 410);
      EXPECT_EQ(cur[0].y, 320);
    }
  }
}

TEST(StrikeCursor, TheToggleArmsItAndAHitPutsItAway) {
  NullGame t;
  t.set(6, 2, L_CHIT, 70);
  t.set(6, 2, L_STR, 3);
  t.g.hcbt = 2;
  t.idle(420, 330);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());  // strikes in hand, mode off
  t.click(90, 750);                              // the strike toggle arms it
  t.idle(420, 330);
  ASSERT_EQ(t.of(&Pictures::bang3).size(), 1u);
  t.click(t.on(6, 2));  // a hit spends one strike and disarms the mode at once
  EXPECT_EQ(t.g.hcbt, 1);
  EXPECT_EQ(t.cell(6, 2)[L_STR], 2);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
  t.idle(420, 330);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
  t.click(90, 750);  // armed again with the one strike left
  t.idle(420, 330);
  EXPECT_EQ(t.of(&Pictures::bang3).size(), 1u);
  t.click(90, 750);  // and off again
  t.idle(420, 330);
  EXPECT_TRUE(t.of(&Pictures::bang3).empty());
}

TEST(StrikeCursor, TenPixelsUpAndLeftOfThePointer) {
  // pointer -> cursor place, with one strike left and the mode armed
  struct Case {
    int x, y;
  };
  for (const Case& c : {Case{300, 200}, Case{611, 457}, Case{900, 100}}) {
    NullGame t;
    t.g.hcbt = 1;
    t.g.bang = 2;
    t.idle(c.x, c.y);
    const auto cur = t.of(&Pictures::bang3);
    ASSERT_EQ(cur.size(), 1u) << c.x;
    EXPECT_EQ(cur[0].x, c.x - 10);
    EXPECT_EQ(cur[0].y, c.y - 10);
    EXPECT_EQ(cur[0].frame, 0);
  }
}
