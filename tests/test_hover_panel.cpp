// The hover panel through the frame loop: the moves and shots lines for
// every sign of the counts, the class label at both ends of every code band,
// the targeted-by pictures, the flag the step hands back, and the Save and
// Load pictures that a marked chit hides until the pointer drops into the
// panel strip.
#include <array>
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

std::vector<std::string> texts(const Shell& t, int x, int y) { return t.texts_at(x, y); }

// The pictures and texts the hover panel puts in the strip's right corner,
// in drawing order (x 800 and beyond, y 700 and below).
std::vector<DrawCall> corner(const Shell& t) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : t.draws())
    if (c.kind != DrawCall::Clear && c.kind != DrawCall::Present && c.x >= 800 && c.y >= 700 && c.x < 957)
      out.push_back(c);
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
    Shell t;
    t.set(6, 4, L_CHIT, 27);
    t.set(6, 4, L_STR, 8);
    t.set(6, 4, L_MOVES, c.moves);
    t.set(6, 4, L_SHOTS, c.shots);
    t.s.aicon = c.aicon;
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
  Shell t;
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
    Shell t;
    t.set(3, 6, L_CHIT, c.code);
    t.set(3, 6, L_STR, 3);
    t.set(3, 6, L_TARGET, c.mark);
    t.s.aicon = c.aicon;
    t.hover(3, 6);
    EXPECT_EQ(t.s.drawsaveload, c.hides_buttons ? 1 : 0) << c.code << " aicon " << c.aicon;
    std::vector<std::array<int, 4>> pics;  // handle, frame, x, y
    for (const DrawCall& d : corner(t))
      if (d.kind == DrawCall::Picture) pics.push_back({d.handle, d.frame, d.x, d.y});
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
  Shell t;
  t.set(9, 2, L_CHIT, 120);
  t.set(9, 2, L_STR, 2);
  t.hover(9, 2);
  EXPECT_TRUE(texts(t, 870, 746).empty());
  EXPECT_EQ(texts(t, 870, 734), std::vector<std::string>{"STR 2"});
  EXPECT_TRUE(texts(t, 870, 710).empty());
}

TEST(HoverPanel, DieValuesOutsideTheFaceTableDrawNothing) {
  // value of every die -> faces drawn (three d6, toss10b, toss10a)
  struct Case {
    int v;
    size_t faces;
  };
  const Case cases[] = {{0, 0}, {-1, 0}, {7, 2}, {10, 2}, {11, 0}};
  for (const Case& c : cases) {
    Shell t;
    t.s.cupstate = 2;
    t.s.toss1 = t.s.toss2 = t.s.toss3 = t.s.toss10a = t.s.toss10b = c.v;
    t.idle(600, 750);
    EXPECT_EQ(t.of(&Pictures::dice).size(), c.faces) << c.v;
  }
}

TEST(HoverPanel, PanelDrawingOrder) {
  Shell t;
  t.set(12, 7, L_CHIT, 33);
  t.set(12, 7, L_STR, 13);
  t.set(12, 7, L_MOVES, 2);
  t.set(12, 7, L_SHOTS, 1);
  t.set(12, 7, L_TARGET, 70);
  t.hover(12, 7);
  std::vector<std::string> seq;
  for (const DrawCall& d : corner(t)) {
    if (d.kind == DrawCall::Text) seq.push_back(d.text);
    if (d.kind == DrawCall::Picture && d.handle == t.pic(&Pictures::chits)) seq.push_back("chit " + std::to_string(d.frame));
    if (d.handle == t.pic(&Pictures::tinit8) && d.kind == DrawCall::Picture) seq.push_back("tinit8");
    if (d.handle == t.pic(&Pictures::tinit9) && d.kind == DrawCall::Picture) seq.push_back("tinit9");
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
      Shell t;
      t.set(4, 3, L_CHIT, 12);
      t.idle();
      const auto at = over_hex ? t.on(4, 3, 21) : std::pair<int, int>{10, 300};  // left margin: no hex
      t.p.mx = at.first, t.p.my = at.second;
      t.s.flag = before;
      t.p.clear_log();
      step_hover(t.s);
      EXPECT_EQ(t.s.flag, before) << before << " " << over_hex;
      if (over_hex) {
        EXPECT_EQ(t.s.mhexx, t.cell(4, 3)[L_X]);
        EXPECT_EQ(t.s.mhexy, t.cell(4, 3)[L_Y]);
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
    Shell t;
    t.set(8, 10, L_CHIT, 4);
    t.set(8, 10, L_TARGET, 96);
    t.idle(t.cell(8, 10)[L_X] + 20, c.y);
    EXPECT_EQ(t.s.drawsaveload, c.hidden_next_frame ? 1 : 0) << c.y;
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
