// The hover panel as a whole: every picture and text the step draws in the
// strip's right corner, with its frame, place and order, over a table of
// chit states; an empty hex draws nothing; the strike cursor sits 10 pixels
// up and left of the pointer on both axes.
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// One draw of the corner as "picture:frame@x,y" or "text@x,y".
std::vector<std::string> corner(const Shell& t) {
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
    else if (c.kind == DrawCall::Picture)
      out.push_back(name(c.handle) + ":" + std::to_string(c.frame) + "@" + std::to_string(c.x) + "," +
                    std::to_string(c.y));
  }
  return out;
}

}  // namespace

TEST(HoverReference, CornerDrawsForATableOfChitStates) {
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
    Shell t;
    t.set(7, 3, L_CHIT, c.code);
    t.set(7, 3, L_STR, c.str);
    t.set(7, 3, L_MOVES, c.moves);
    t.set(7, 3, L_SHOTS, c.shots);
    t.set(7, 3, L_TARGET, c.mark);
    t.s.aicon = c.aicon;
    t.hover(7, 3);
    EXPECT_EQ(corner(t), c.want) << "code " << c.code << " aicon " << c.aicon;
  }
}

TEST(HoverReference, EmptyHexAndNoHexDrawNothing) {
  Shell t;
  t.set(7, 3, L_STR, 4);  // an empty hex with a stray strength
  t.hover(7, 3);
  EXPECT_TRUE(corner(t).empty());
  EXPECT_EQ(t.s.drawsaveload, 0);
  t.idle(10, 300);  // no hex at all
  EXPECT_TRUE(corner(t).empty());
}

TEST(HoverReference, StrikeCursorTenPixelsUpAndLeftOfThePointer) {
  // pointer -> cursor place, with one strike left and the mode armed
  struct Case {
    int x, y;
  };
  for (const Case& c : {Case{300, 200}, Case{611, 457}, Case{900, 100}}) {
    Shell t;
    t.s.hcbt = 1;
    t.s.bang = 2;
    t.idle(c.x, c.y);
    const auto cur = t.of(&Pictures::bang3);
    ASSERT_EQ(cur.size(), 1u) << c.x;
    EXPECT_EQ(cur[0].x, c.x - 10);
    EXPECT_EQ(cur[0].y, c.y - 10);
    EXPECT_EQ(cur[0].frame, 0);
  }
}
