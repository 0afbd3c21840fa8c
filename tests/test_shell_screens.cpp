// What the shell shows: the battle report, the hover panel, the dice, the
// computer-turn and Move For Me screens and the quadrant maps.
#include <algorithm>
#include <array>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

std::string one(const std::vector<std::string>& v) { return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + ">"; }

// The chit pictures of the panel strip (the board's own chits left out).
std::vector<DrawCall> panel_chits(const Shell& t) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : t.of(&Pictures::chits))
    if (c.y >= 700) out.push_back(c);
  return out;
}

}  // namespace

TEST(ShellHover, MovedFiredAndCpuHelpLines) {
  Shell t;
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
  t.s.aicon = 1;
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

TEST(ShellHover, LabelsAndTheShooterOfAMarkedChit) {
  const std::pair<int, const char*> labels[] = {
      {3, "SK1-5"},    {16, "INF10-15"},   {30, "CAV5-10"},  {38, "ART1-5"}, {45, "UNUSUAL"},
      {52, "ART1-5"},  {57, "HUNTALL1-5"}, {62, "HUNTART1-5"}, {66, "CAV10-15"}, {92, "INF1-5"},
      {99, "SK1-5"},
  };
  for (const auto& [code, label] : labels) {
    Shell t;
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
  Shell t;
  t.set(3, 6, L_CHIT, 8);
  t.set(3, 6, L_TARGET, 60);
  t.hover(3, 6);
  EXPECT_EQ(t.s.drawsaveload, 1);
  const auto chits = panel_chits(t);
  ASSERT_GE(chits.size(), 2u);
  EXPECT_EQ(chits[1].frame, 60);
  EXPECT_EQ(chits[1].x, 950);
  ASSERT_EQ(t.of(&Pictures::tinit9).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::tinit9)[0].x, 810);
}

TEST(ShellDice, CupClickRollsAndShowsEachFaceAtItsPlace) {
  Shell t;
  t.script({620, 650, 3, 3, 6, 2, 7, 9});  // the frame's draw, roll's dropped draw, the dice
  t.click(620, 720);
  EXPECT_EQ(t.s.cupstate, 2);
  EXPECT_EQ(t.s.toss10a, 7);
  EXPECT_EQ(t.s.toss10b, 9);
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
  EXPECT_EQ(t.s.cupstate, 1);
  EXPECT_TRUE(t.of(&Pictures::dice).empty());
}

TEST(ShellDice, FaceTable) {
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
    Shell t;
    t.s.cupstate = 2;
    t.s.toss1 = t.s.toss2 = t.s.toss3 = v;  // 7..10: no six-sided face
    t.s.toss10b = t.s.toss10a = v;
    t.p.mx = 600, t.p.my = 750;
    t.p.clear_log();
    step_hover(t.s);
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
