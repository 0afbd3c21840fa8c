// The screens laid over the board near the end of the frame (the
// computer-turn screen, the tile painter, the information screen and the
// Move For Me screen) and the order the late screens lie in. The Move For
// Me screen draw by draw: the backdrop, the five text rows, the picture
// column, one line per fire setting (picture, then text) for each
// setting's values, the cost lines, and the small map last.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/frame_steps.h"
#include "tests/support/game_fixture.h"

using namespace sk;
using plat::DrawCall;

using support::run_late_screens;

namespace {


std::string str(const DrawCall& c) {
  auto n = [](int v) { return " " + std::to_string(v); };
  switch (c.kind) {
    case DrawCall::Blit: return "P" + n(c.handle) + n(c.frame) + n(c.x) + n(c.y);
    case DrawCall::Scaled: return "S" + n(c.handle) + n(c.frame) + n(c.x) + n(c.y) + n(c.w) + n(c.h);
    case DrawCall::Text: return "T" + n(c.x) + n(c.y) + " " + c.text;
    default: return "?";
  }
}

std::string P(int h, int f, int x, int y) { return str([&] { DrawCall c(DrawCall::Blit); c.handle = h, c.frame = f, c.x = x, c.y = y; return c; }()); }
std::string T(int x, int y, const std::string& s) { return "T " + std::to_string(x) + " " + std::to_string(y) + " " + s; }

// Runs the late screens alone and returns their draws as text.
std::vector<std::string> late_screens(support::NullGame& t) {
  t.p.clear_log();
  run_late_screens(t.g);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws()) out.push_back(str(c));
  return out;
}

// The draws from the notice's backdrop up to and including the scaled
// turn-dial face; -1 as `end` when that face is missing.
std::vector<std::string> notice_part(const std::vector<std::string>& d, const std::string& backdrop, long* end) {
  std::vector<std::string> out;
  *end = -1;
  bool on = false;
  for (long i = 0; i < static_cast<long>(d.size()); ++i) {
    if (d[i] == backdrop) on = true;
    if (!on) continue;
    out.push_back(d[i]);
    if (d[i].rfind("S ", 0) == 0) {
      *end = i;
      break;
    }
  }
  return out;
}

struct Spot {
  int handle, frame, x, y;
  bool operator==(const Spot& o) const {
    return handle == o.handle && frame == o.frame && x == o.x && y == o.y;
  }
};

long index_of(const std::vector<DrawCall>& d, const std::function<bool(const DrawCall&)>& f, long from = 0) {
  for (long i = from; i < static_cast<long>(d.size()); ++i)
    if (f(d[i])) return i;
  return -1;
}

}  // namespace

TEST(MoveForMeScreen, EveryDrawInItsOrderForEachSetting) {
  // oart, ohunt, oinf, ocav, osk
  struct Case {
    int art, hunt, inf, cav, sk;
  };
  const Case cases[] = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 2, -1, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.art << c.hunt << c.inf << c.cav << c.sk);
    support::NullGame t;
    t.g.aicon2 = 1;
    t.g.oart = c.art, t.g.ohunt = c.hunt, t.g.oinf = c.inf, t.g.ocav = c.cav, t.g.osk = c.sk;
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
    want.push_back("S " + std::to_string(pic(&Pictures::dil1)) + " 0 280 590 80 25");

    const std::vector<std::string> d = late_screens(t);
    long end = -1;
    EXPECT_EQ(notice_part(d, want[0], &end), want);
    // The small map of side markers comes right after, and ends the late screens.
    ASSERT_GE(end, 0);
    ASSERT_LT(end + 1, static_cast<long>(d.size()));
    EXPECT_EQ(d[end + 1].rfind("P " + std::to_string(pic(&Pictures::thexbase)) + " ", 0), 0u) << d[end + 1];
  }
}

TEST(MoveForMeScreen, NotShownWithoutTheComputerPlayingForThePlayer) {
  for (int v : {0, 2}) {
    support::NullGame t;
    t.g.aicon2 = v;
    const std::vector<std::string> d = late_screens(t);
    for (const std::string& s : d) EXPECT_EQ(s.find("Moveing"), std::string::npos) << v;
    EXPECT_TRUE(t.of(&Pictures::cppp).empty()) << v;
  }
}

TEST(MoveForMeScreen, NoticeDrawsBackdropRowsThenThePictureColumn) {
  support::NullGame t;
  t.g.aicon2 = 1;
  t.idle();
  const auto& d = t.draws();
  const int chits = t.pic(&Pictures::chits);
  // The backdrop, then the five text rows at x 30, then the picture column
  // at x 480: back, the chit in hand's frame 55, the Move For Me button and
  // the report button.
  std::vector<Spot> want = {
      {t.pic(&Pictures::cppp), 0, 22, 20},  {-1, 0, 30, 30},  {-1, 0, 30, 65},
      {-1, 0, 30, 115},                     {-1, 0, 30, 130}, {-1, 0, 30, 190},
      {t.pic(&Pictures::back), 0, 480, 65}, {chits, 55, 480, 115},
      {t.pic(&Pictures::moveme), 0, 480, 30}, {t.pic(&Pictures::report), 0, 480, 190},
  };
  long from = -1;
  for (const DrawCall& c : d)
    if (c.kind == DrawCall::Blit && c.handle == want[0].handle && c.x == 22 && c.y == 20) {
      from = &c - d.data();
      break;
    }
  ASSERT_GE(from, 0) << "no Move For Me backdrop";
  std::vector<Spot> got;
  for (long i = from; i < static_cast<long>(d.size()) && got.size() < want.size(); ++i) {
    const DrawCall& c = d[i];
    if (c.kind == DrawCall::Text && c.x == 30) got.push_back({-1, 0, c.x, c.y});
    else if (c.kind == DrawCall::Blit && (c.x == 22 || c.x == 480))
      got.push_back({c.handle, c.frame, c.x, c.y});
  }
  EXPECT_EQ(got, want);
  EXPECT_TRUE(t.has_text("The Computer is Moveing & Fireing For You!"));
}

TEST(LateScreens, ComputerTurnAndMoveForMeScreensShowWhileTheComputerPlays) {
  support::NullGame t;
  t.g.da = 1;
  t.g.aicon2 = 1;
  t.g.viv = 3;
  t.p.mx = 512, t.p.my = 400;
  t.p.clear_log();
  run_late_screens(t.g);
  const auto& d = t.p.current_draws();
  auto index_of = [&](auto pred) {
    return std::find_if(d.begin(), d.end(), pred) - d.begin();
  };
  const long bd = index_of([&](const DrawCall& c) { return c.handle == t.pic(&Pictures::bd); });
  const long cppp = index_of([&](const DrawCall& c) { return c.handle == t.pic(&Pictures::cppp); });
  const long line = index_of([](const DrawCall& c) {
    return c.kind == DrawCall::Text && c.text == "The Computer is Moveing & Fireing For You!";
  });
  EXPECT_LT(bd, cppp);
  EXPECT_LT(cppp, line);
  EXPECT_LT(line, static_cast<long>(d.size()));
  int ruh = 0, dil1_dial = 0, dil1_legend = 0;
  for (const DrawCall& c : d) {
    ruh += c.handle == t.pic(&Pictures::ruh);
    dil1_dial += c.handle == t.pic(&Pictures::dil1) && c.kind == DrawCall::Blit && c.x == 330;
    dil1_legend += c.handle == t.pic(&Pictures::dil1) && c.kind == DrawCall::Scaled && c.w == 80 && c.h == 25;
  }
  EXPECT_EQ(ruh, 3);
  EXPECT_EQ(dil1_dial, 1);
  EXPECT_EQ(dil1_legend, 1);
  for (const char* s : {"After useing 'Move For Me' some", "Control will Return To You Shortly",
                        "You will NOT be able To use the Forward & Back Buttons            To Review "
                        "Movement And Fire Targets",
                        "HUNTERs fire is Active       100 pixels", "SK fire is Active             75 pixels",
                        "A 'Move For Me' costs 1 TURN. ", "A Computer move costs 2 TURNs "}) {
    bool found = false;
    for (const DrawCall& c : d) found = found || (c.kind == DrawCall::Text && c.text == s);
    EXPECT_TRUE(found) << s;
  }
}

TEST(LateScreens, LieInTheirOrder) {
  // A computer turn played for the player, with the fire map, the tile
  // painter and the info screen up: fire map and its marker, the
  // computer-turn screen, the painter, the info screen, the computer-play
  // picture and the Move For Me panel with its small map, then the notices.
  support::NullGame t;
  t.set(1, 2, L_CHIT, 38);  // map hex (2,2): artillery, which never moves
  t.set(1, 2, L_STR, 3);
  t.g.nfo = 1;
  t.g.minisel = 2;
  t.click(680, 716);  // Move For Me
  int frames = 0;
  while ((t.of(&Pictures::cppp).empty() || t.of(&Pictures::bdrop).empty()) && t.g.da == 1 && frames++ < 200) {
    t.g.vdrop = 1;  // the turn's own clean-ups close the painter now and then
    t.idle(512, 420);
  }
  ASSERT_EQ(t.g.da, 1) << "the computer's turn ended before a frame showed its screen";
  const auto& d = t.draws();
  auto pic = [&](std::int32_t Pictures::*h, long from = 0) {
    return index_of(d, [&](const DrawCall& c) { return c.handle == t.pic(h) && c.kind != DrawCall::Text; }, from);
  };
  const long jump = pic(&Pictures::jump);
  const long screen_bd = pic(&Pictures::bd, jump);  // the computer-turn screen's board picture
  const long ruh_text = index_of(d, [](const DrawCall& c) { return c.kind == DrawCall::Text && c.text == "Control will Return To You Shortly"; });
  const long painter = pic(&Pictures::bdrop);
  const long info = pic(&Pictures::screen);
  const long cppp = pic(&Pictures::cppp);
  const long line = index_of(d, [](const DrawCall& c) {
    return c.kind == DrawCall::Text && c.text == "The Computer is Moveing & Fireing For You!";
  });
  const long small_map = pic(&Pictures::thexbase);
  const long notice = pic(&Pictures::ddoonnee) >= 0 ? pic(&Pictures::ddoonnee) : static_cast<long>(d.size());
  ASSERT_GE(jump, 0);
  EXPECT_GT(screen_bd, jump);
  EXPECT_GT(ruh_text, screen_bd);
  EXPECT_GT(painter, ruh_text);
  EXPECT_GT(info, painter);
  EXPECT_GT(cppp, info);
  EXPECT_GT(line, cppp);
  EXPECT_GT(small_map, line);
  EXPECT_LE(small_map, notice);
  // The panel's small map swaps the side markers: the player's chits,
  // which carry enemy codes while the sides are swapped, wear the blue one.
  EXPECT_EQ(t.of(&Pictures::thexbase).size(), 792u);
  ASSERT_EQ(t.g.bigstore[2][2][L_CHIT], 52);
  ASSERT_EQ(t.of(&Pictures::bluet).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::bluet)[0].x, 430);
  EXPECT_EQ(t.of(&Pictures::bluet)[0].y, 355);
  EXPECT_TRUE(t.of(&Pictures::redt).empty());
  EXPECT_EQ(t.of(&Pictures::cppp).size(), 1u);
  EXPECT_EQ(t.of(&Pictures::cppp)[0].x, 22);
  EXPECT_EQ(t.of(&Pictures::cppp)[0].y, 20);
  EXPECT_EQ(t.of(&Pictures::screen)[0].x, 22);
  EXPECT_EQ(t.of(&Pictures::screen)[0].y, 20);
}
