// The right panel's own pictures (the trench cursor at the pointer, the
// dice cup's face, the Back and Forward picture) draw by draw, and where
// the board tools stop: a press at y 699 still reaches the hidden row-10
// cell of an odd column, one at y 700 is the panel strip's.
#include <string>
#include <tuple>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

std::string P(int h, int x, int y) {
  return "P " + std::to_string(h) + " 0 " + std::to_string(x) + " " + std::to_string(y);
}

std::vector<std::string> step_draws(Shell& t) {
  t.p.clear_log();
  step_right_panel(t.s);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws())
    out.push_back(c.kind == DrawCall::Picture ? P(c.handle, c.x, c.y) + (c.frame ? " f" : "") : "other");
  return out;
}

}  // namespace

TEST(RightPanelDraws, CursorCupAndBackInTheirOrderAndPlaces) {
  for (int addt : {0, 1, 2, 3})
    for (int cup : {0, 1, 2, 3}) {
      Shell t;
      t.s.addt = addt, t.s.cupstate = cup;
      t.p.mx = 333, t.p.my = 222, t.p.left = false;
      std::vector<std::string> want;
      if (addt == 1) want.push_back(P(t.pic(&Pictures::addtrench), 333, 222));
      if (addt == 2) want.push_back(P(t.pic(&Pictures::remtrench), 333, 222));
      if (cup == 1) want.push_back(P(t.pic(&Pictures::dicecup1), 600, 704));
      if (cup == 2) want.push_back(P(t.pic(&Pictures::dicecup2), 600, 704));
      want.push_back(P(t.pic(&Pictures::back), 22, 736));
      EXPECT_EQ(step_draws(t), want) << "addt " << addt << " cupstate " << cup;
    }
}

TEST(RightPanelDraws, BoardToolsReachRow10AtY699ButNotAtY700) {
  // A press at x 120 lies over window column 1 (slot 8); from y 681 on it
  // snaps to that column's hidden row-10 cell.
  struct Tool {
    const char* name;
    int addt, bull, bang;
  };
  const Tool tools[] = {{"add trench", 1, 1, 1}, {"remove trench", 2, 1, 1}, {"bulldozer", 0, 2, 1}, {"strike", 0, 1, 2}};
  for (const Tool& tool : tools)
    for (int y : {699, 700}) {
      SCOPED_TRACE(::testing::Message() << tool.name << " y " << y);
      Shell t;
      t.set(8, 10, L_CHIT, 70);
      t.set(8, 10, L_STR, 3);
      t.set(8, 10, L_TRENCH, tool.addt == 2 ? 1 : 0);
      t.idle();
      t.s.addt = tool.addt, t.s.bull = tool.bull, t.s.bang = tool.bang, t.s.hcbt = 3;
      const int waits = t.p.waits;
      t.click(120, y);
      const bool acted = y == 699;
      const i32* h = t.cell(8, 10);
      if (tool.addt == 1) {
        EXPECT_EQ(h[L_TRENCH], acted ? 1 : 0);
      }
      if (tool.addt == 2) {
        EXPECT_EQ(h[L_TRENCH], acted ? 0 : 1);
      }
      if (tool.addt) {
        EXPECT_EQ(t.s.addt, acted ? 0 : tool.addt);
        EXPECT_EQ(t.s.hcbt, acted ? 0 : 3);  // the click's panel reset
      }
      if (tool.bull == 2) {
        EXPECT_EQ(h[L_CHIT], acted ? 0 : 70);
      }
      if (tool.bang == 2) {
        EXPECT_EQ(h[L_STR], acted ? 2 : 3);
        EXPECT_EQ(t.s.hcbt, acted ? 2 : 3);
      }
      if (!acted) {
        EXPECT_EQ(t.p.waits, waits) << "a press on the strip is not waited for";
      }
    }
}

TEST(RightPanelDraws, EachButtonWaitsForTheReleaseOnceButClearFire) {
  // press point, whether the control waits (one release wait in the frame)
  struct Case {
    const char* name;
    int x, y, waits;
    int addt, bull, bang, hcbt;
  };
  const Case cases[] = {
      {"turn reset", 677, 736, 1, 0, 1, 1, 0},  {"info", 787, 717, 1, 0, 1, 1, 0},
      {"add trench", 750, 757, 1, 0, 1, 1, 0},  {"remove trench", 750, 737, 1, 0, 1, 1, 0},
      {"MAP", 740, 717, 1, 0, 1, 1, 0},         {"dice cup", 620, 717, 1, 0, 1, 1, 0},
      {"card", 236, 720, 1, 0, 1, 1, 0},        {"strike toggle", 92, 750, 1, 0, 1, 1, 2},
      {"count", 140, 750, 1, 0, 1, 1, 0},       {"clear fire", 295, 733, 0, 0, 1, 1, 0},
      {"trench click", 0, 0, 1, 1, 1, 1, 0},    {"fill click", 0, 0, 1, 2, 1, 1, 0},
      {"bulldozer click", 0, 0, 1, 0, 2, 1, 0}, {"strike click", 0, 0, 1, 0, 1, 2, 3},
  };
  for (const Case& c : cases) {
    Shell t;
    t.set(4, 4, L_CHIT, 70);
    t.set(4, 4, L_STR, 3);
    t.idle();
    const int idle_waits = t.p.waits;
    t.idle();
    ASSERT_EQ(t.p.waits, idle_waits) << "an idle frame waits";
    t.s.addt = c.addt, t.s.bull = c.bull, t.s.bang = c.bang, t.s.hcbt = c.hcbt;
    if (c.x) t.p.mx = c.x, t.p.my = c.y;
    else std::tie(t.p.mx, t.p.my) = t.on(4, 4);
    t.p.left = true;
    step_right_panel(t.s);
    step_bulldozer_and_strike(t.s);
    EXPECT_EQ(t.p.waits - idle_waits, c.waits) << c.name;
    EXPECT_EQ(t.p.left, c.waits == 0) << c.name;
  }
}
