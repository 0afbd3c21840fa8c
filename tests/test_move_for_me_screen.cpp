// The Move For Me notice screen draw by draw: the backdrop, the five text
// rows, the picture column, one line per fire setting (picture, then
// text) for each setting's values, the cost lines, and the small map last.
// Also the turn counter that opens the late screens, and the tag places.
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

// Turns one draw into a line of text so whole screens compare as string lists: a letter for the
// kind, then handle, frame, x and y (plus w and h when scaled), or x, y and the text. Any other
// kind becomes "?", so two draws match only when every listed field matches.
std::string str(const DrawCall& c) {
  auto n = [](int v) { return " " + std::to_string(v); };
  switch (c.kind) {
    case DrawCall::Picture: return "P" + n(c.handle) + n(c.frame) + n(c.x) + n(c.y);
    case DrawCall::Scaled: return "S" + n(c.handle) + n(c.frame) + n(c.x) + n(c.y) + n(c.w) + n(c.h);
    case DrawCall::Text: return "T" + n(c.x) + n(c.y) + " " + c.text;
    default: return "?";
  }
}

// P sends a built Picture draw through str so it matches str exactly; T writes the same "T x y
// text" form directly, e.g. T(644, 749, "Turn 7") gives "T 644 749 Turn 7".
std::string P(int h, int f, int x, int y) { return str([&] { DrawCall c(DrawCall::Picture); c.handle = h, c.frame = f, c.x = x, c.y = y; return c; }()); }
std::string T(int x, int y, const std::string& s) { return "T " + std::to_string(x) + " " + std::to_string(y) + " " + s; }

// Runs the late screens alone and returns their draws as text.
std::vector<std::string> late_screens(Shell& t) {
  // Clearing the log first leaves only the late screens' own draws, so index 0 is their first
  // draw, which the turn-counter test relies on.
  t.p.clear_log();
  run_late_screens(t.s);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws()) out.push_back(str(c));
  return out;
}

// The draws from the notice's backdrop up to and including the scaled
// turn-dial face; -1 as `end` when that face is missing.
std::vector<std::string> notice_part(const std::vector<std::string>& d, const std::string& backdrop, long* end) {
  std::vector<std::string> out;
  *end = -1;
  // Collecting starts at the first line equal to the backdrop and stops after the first scaled
  // draw. With no backdrop the result is empty and end stays -1.
  bool on = false;
  for (long i = 0; i < static_cast<long>(d.size()); ++i) {
    if (d[i] == backdrop) on = true;
    if (!on) continue;
    out.push_back(d[i]);
    // rfind at position 0 only matches at the start, so this is a prefix test for a scaled draw.
    if (d[i].rfind("S ", 0) == 0) {
      *end = i;
      break;
    }
  }
  return out;
}

}  // namespace

TEST(MoveForMeScreen, EveryDrawInItsOrderForEachSetting) {
  // oart, ohunt, oinf, ocav, osk
  struct Case {
    int art, hunt, inf, cav, sk;
  };
  // The last case uses values other than 0 and 1, for which the expectations below add no picture
  // or text line for that setting.
  const Case cases[] = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 2, -1, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.art << c.hunt << c.inf << c.cav << c.sk);
    Shell t;
    t.s.aicon2 = 1;
    t.s.oart = c.art, t.s.ohunt = c.hunt, t.s.oinf = c.inf, t.s.ocav = c.cav, t.s.osk = c.sk;
    const auto pic = [&](std::int32_t Pictures::*h) { return t.pic(h); };
    std::vector<std::string> want = {
        P(pic(&Pictures::cppp), 0, 22, 20),
        T(30, 30, "The Computer is Moveing & Fireing For You!"),
        T(30, 65, "You will NOT be able To use the Forward & Back Buttons            To Review Movement And Fire Targets"),
        T(30, 115, "You will NOT be able To use the HUNTALL1-5 STR 5 chit             all erased from board"),
        T(30, 130, "Chit Not compatible with 'Move For Me' feature."),
        T(30, 190, "BATTLE REPORT NOT compatible with 'Move For Me' Feature           but next Computers turn its OK again"),
        P(pic(&Pictures::back), 0, 480, 65),
        P(pic(&Pictures::chits), 55, 480, 115),
        P(pic(&Pictures::moveme), 0, 480, 30),
        P(pic(&Pictures::report), 0, 480, 190),
    };
    // Artillery is shown with the eye pictures at y 280; the other four settings use the on and
    // off pictures in their own rows.
    if (c.art == 1) want.push_back(P(pic(&Pictures::geye2), 0, 250, 280)), want.push_back(T(45, 280, "Artilary is Active"));
    if (c.art == 0) want.push_back(P(pic(&Pictures::geye), 0, 250, 280)), want.push_back(T(45, 280, "Artilary NOT active"));
    struct Row {
      int v, y;
      const char *on, *off;
    };
    const Row rows[] = {
        {c.hunt, 340, "HUNTERs fire is Active       100 pixels", "HUNTERs fire NOT active"},
        {c.inf, 380, "INF fire is Active           150 pixels", "INF fire NOT active"},
        {c.cav, 420, "CAV fire is Active           200 pixels", "CAV fire NOT active"},
        {c.sk, 460, "SK fire is Active             75 pixels", "SK fire NOT active"},
    };
    for (const Row& r : rows) {
      if (r.v == 1) want.push_back(P(pic(&Pictures::on), 0, 250, r.y)), want.push_back(T(45, r.y, r.on));
      if (r.v == 0) want.push_back(P(pic(&Pictures::off), 0, 250, r.y)), want.push_back(T(45, r.y, r.off));
    }
    want.push_back(T(45, 540, "A 'Move For Me' costs 1 TURN. "));
    want.push_back(T(45, 590, "A Computer move costs 2 TURNs "));
    want.push_back(P(pic(&Pictures::moveme), 0, 280, 540));
    // The scaled turn-dial face, frame 0, 80 by 25 at 280, 590, is where notice_part stops
    // collecting.
    want.push_back("S " + std::to_string(pic(&Pictures::dil1)) + " 0 280 590 80 25");

    const std::vector<std::string> d = late_screens(t);
    long end = -1;
    // want[0] is the backdrop line, so it also serves as the key where collecting starts.
    EXPECT_EQ(notice_part(d, want[0], &end), want);
    // The small map of side markers comes right after, and ends the late screens.
    ASSERT_GE(end, 0);
    ASSERT_LT(end + 1, static_cast<long>(d.size()));
    // The draw right after the dial face must be a thexbase picture, the small map.
    EXPECT_EQ(d[end + 1].rfind("P " + std::to_string(pic(&Pictures::thexbase)) + " ", 0), 0u) << d[end + 1];
  }
}

TEST(MoveForMeScreen, NotShownWithoutTheComputerPlayingForThePlayer) {
  // Values 0 and 2 both keep the notice off: no draw may contain "Moveing" and no cppp picture may
  // be drawn.
  for (int v : {0, 2}) {
    Shell t;
    t.s.aicon2 = v;
    const std::vector<std::string> d = late_screens(t);
    for (const std::string& s : d) EXPECT_EQ(s.find("Moveing"), std::string::npos) << v;
    EXPECT_TRUE(t.of(&Pictures::cppp).empty()) << v;
  }
}

TEST(MoveForMeScreen, TurnCounterOpensTheLateScreens) {
  for (int turn : {0, 7, 123}) {
    Shell t;
    t.s.turn = turn;
    const std::vector<std::string> d = late_screens(t);
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0], P(t.pic(&Pictures::tblack), 0, 640, 747));
    EXPECT_EQ(d[1], T(644, 749, "Turn " + std::to_string(turn)));
  }
}

TEST(MoveForMeScreen, PointerBelowTheBoardLetsTheSaveButtonsBack) {
  // mouse y -> drawsaveload after the late screens
  const std::pair<int, int> cases[] = {{702, 1}, {703, 1}, {704, 0}, {760, 0}};
  for (const auto& [y, left] : cases) {
    Shell t;
    t.s.drawsaveload = 1;
    t.p.my = y;
    late_screens(t);
    EXPECT_EQ(t.s.drawsaveload, left) << y;
  }
}

TEST(MoveForMeScreen, TagPlacesAtTheNeverDrawnCellOrUnsetMoveToTheirDefault) {
  // (x, y) before -> after, for each of the three tag places
  struct Case {
    int x, y, ax, ay;
  };
  // Only (0, 0) and (934, 674) move to 535, 707; a pair one off in either coordinate, or with only
  // one coordinate matching, keeps its value.
  const Case cases[] = {{0, 0, 535, 707},     {934, 674, 535, 707}, {0, 5, 0, 5},         {5, 0, 5, 0},
                        {934, 675, 934, 675}, {933, 674, 933, 674}, {0, 674, 0, 674},     {934, 0, 934, 0},
                        {935, 674, 935, 674}, {934, 673, 934, 673}, {1, 0, 1, 0},         {0, 1, 0, 1}};
  struct Pair {
    i32 GameState::*x;
    i32 GameState::*y;
  };
  const Pair pairs[] = {{&GameState::gx, &GameState::gy},
                        {&GameState::tgxt, &GameState::tgyt},
                        {&GameState::tgxt2, &GameState::tgyt2}};
  for (const Pair& pr : pairs)
    for (const Case& c : cases) {
      Shell t;
      for (const Pair& o : pairs) t.s.*o.x = 300, t.s.*o.y = 300;
      t.s.*pr.x = c.x, t.s.*pr.y = c.y;
      run_notices(t.s);
      EXPECT_EQ(t.s.*pr.x, c.ax) << c.x << "," << c.y;
      EXPECT_EQ(t.s.*pr.y, c.ay) << c.x << "," << c.y;
      for (const Pair& o : pairs)
        if (o.x != pr.x) {
          EXPECT_EQ(t.s.*o.x * 1000 + t.s.*o.y, 300300);
        }
    }
}

TEST(MoveForMeScreen, TagEventsStartTheirTimersFromTheDelay) {
  struct Case {
    int hitit, tggyyt, ontim_before;
    int htim, ontim, gxytim;  // after the notices: started at the delay, then counted down once
  };
  const int hangon = 300;
  // A started timer gets hangon (300), and one countdown of 30 leaves 270. With tggyyt 2, gxytim
  // starts and ontim ends at 0, even from 900. Other tggyyt values only count ontim down, e.g. 900
  // to 870. hitit 2 starts nothing.
  const Case cases[] = {
      {1, 0, 0, 270, 0, 0}, {0, 1, 0, 0, 270, 0}, {0, 2, 900, 0, 0, 270},
      {1, 2, 900, 270, 0, 270}, {0, 3, 900, 0, 870, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 600, 0, 570, 0},
  };
  for (const Case& c : cases) {
    Shell t;
    t.s.hangon = hangon;
    t.s.hitit = c.hitit, t.s.tggyyt = c.tggyyt, t.s.ontim = c.ontim_before;
    run_notices(t.s);
    EXPECT_EQ(t.s.htim, c.htim) << c.hitit << c.tggyyt;
    EXPECT_EQ(t.s.ontim, c.ontim) << c.hitit << c.tggyyt;
    EXPECT_EQ(t.s.gxytim, c.gxytim) << c.hitit << c.tggyyt;
    // hitit 1, and tggyyt 1 or 2, are cleared to 0 once their timer starts; any other value is
    // left as it was.
    EXPECT_EQ(t.s.hitit, c.hitit == 1 ? 0 : c.hitit);
    EXPECT_EQ(t.s.tggyyt, c.tggyyt == 1 || c.tggyyt == 2 ? 0 : c.tggyyt);
  }
}
