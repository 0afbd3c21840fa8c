// The end of the frame: each notice as a picture at its own place and in
// its order, the countdown of the timers, the map-button flash per edition,
// the report lock under CPU help, the order of the late screens (minimap,
// computer-turn screen, tile painter, info screen, Move For Me panel), and
// which fire tags hold the scrolling.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

struct Placed {
  int handle, x, y;
  bool operator==(const Placed& o) const { return handle == o.handle && x == o.x && y == o.y; }
};

// The notice pictures of the last frame, in drawing order.
std::vector<Placed> notices(const Shell& t) {
  const int handles[] = {t.pic(&Pictures::notag),    t.pic(&Pictures::ontag),   t.pic(&Pictures::hittag),
                         t.pic(&Pictures::nnoottdd), t.pic(&Pictures::ddoonnee), t.pic(&Pictures::ngoodit),
                         t.pic(&Pictures::ngoodit2), t.pic(&Pictures::minimap2)};
  std::vector<Placed> out;
  for (const DrawCall& c : t.draws())
    if (c.kind == DrawCall::Picture && std::find(std::begin(handles), std::end(handles), c.handle) != std::end(handles))
      out.push_back({c.handle, c.x, c.y});
  return out;
}

long index_of(const std::vector<DrawCall>& d, const std::function<bool(const DrawCall&)>& f, long from = 0) {
  for (long i = from; i < static_cast<long>(d.size()); ++i)
    if (f(d[i])) return i;
  return -1;
}

}  // namespace

TEST(Notices, EachTimerShowsItsPictureAtItsPlace) {
  struct Case {
    i32 GameState::*timer;
    std::int32_t Pictures::*pic;
    int x, y;
  };
  const Case cases[] = {
      {&GameState::stim, &Pictures::ddoonnee, 957, 705},  {&GameState::rtim, &Pictures::ddoonnee, 957, 736},
      {&GameState::btim, &Pictures::ddoonnee, 22, 736},   {&GameState::ntim, &Pictures::ngoodit2, 22, 736},
      {&GameState::rptim, &Pictures::nnoottdd, 335, 724}, {&GameState::nrptim, &Pictures::ngoodit, 335, 724},
      {&GameState::maptim, &Pictures::minimap2, 720, 707},
  };
  for (const Case& c : cases) {
    Shell t;
    t.s.*c.timer = 500;
    t.idle();
    EXPECT_EQ(notices(t), (std::vector<Placed>{{t.pic(c.pic), c.x, c.y}})) << c.x << "," << c.y;
    EXPECT_EQ(t.s.*c.timer, 470);
  }
}

TEST(Notices, TagsAndNoticesAreTheLastDrawsInTheirOrder) {
  Shell t;
  t.s.gx = 94, t.s.gy = 85;
  t.s.tgxt = 154, t.s.tgyt = 209;
  t.s.tgxt2 = 274, t.s.tgyt2 = 147;
  for (i32 GameState::*m : {&GameState::htim, &GameState::ontim, &GameState::gxytim, &GameState::stim,
                            &GameState::rtim, &GameState::btim, &GameState::ntim, &GameState::rptim,
                            &GameState::nrptim, &GameState::maptim})
    t.s.*m = 200;
  t.s.nfo = 1;  // the info screen lies under them all
  t.idle();
  const std::vector<Placed> want = {
      {t.pic(&Pictures::notag), 94, 85},       {t.pic(&Pictures::ontag), 154, 209},
      {t.pic(&Pictures::hittag), 274, 147},    {t.pic(&Pictures::nnoottdd), 335, 724},
      {t.pic(&Pictures::ddoonnee), 957, 736},  {t.pic(&Pictures::ddoonnee), 957, 705},
      {t.pic(&Pictures::ddoonnee), 22, 736},   {t.pic(&Pictures::ngoodit), 335, 724},
      {t.pic(&Pictures::ngoodit2), 22, 736},   {t.pic(&Pictures::minimap2), 720, 707},
  };
  EXPECT_EQ(notices(t), want);
  const auto& d = t.draws();
  ASSERT_GE(d.size(), want.size() + 1);
  // Nothing follows them but the present.
  const long first = static_cast<long>(d.size()) - 1 - static_cast<long>(want.size());
  EXPECT_EQ(d[first].handle, t.pic(&Pictures::notag));
  EXPECT_GT(first, index_of(d, [&](const DrawCall& c) { return c.handle == t.pic(&Pictures::screen); }));
}

TEST(Notices, CountdownStopsAtOrBelowZeroAndShowsAboveOne) {
  // start value -> value after one frame, and whether it shows then
  struct Case {
    int start, after;
    bool shown;
  };
  const Case cases[] = {{0, 0, false}, {-10, -10, false}, {1, -29, false}, {31, 1, false},
                        {32, 2, true}, {200, 170, true},  {-20, -20, false}};
  for (i32 GameState::*m : {&GameState::gxytim, &GameState::htim, &GameState::stim, &GameState::btim,
                            &GameState::rtim, &GameState::ntim, &GameState::ontim, &GameState::maptim,
                            &GameState::rptim, &GameState::nrptim})
    for (const Case& c : cases) {
      Shell t;
      t.s.*m = c.start;
      t.idle();
      EXPECT_EQ(t.s.*m, c.after) << c.start;
      EXPECT_EQ(notices(t).size(), c.shown ? 1u : 0u) << c.start;
    }
}

TEST(Notices, MapButtonFlashOnlyInTheAdvancedEdition) {
  {
    Shell t(Edition::Standard);
    t.s.maptim = 200;
    t.idle();
    EXPECT_TRUE(t.of(&Pictures::minimap2).empty());
    EXPECT_EQ(t.s.maptim, 170);
    // The turn dial's end of turn starts the timer there; still no flash.
    t.click(420, 730);
    EXPECT_GT(t.s.maptim, 1);
    EXPECT_TRUE(t.of(&Pictures::minimap2).empty());
    t.idle();
    EXPECT_TRUE(t.of(&Pictures::minimap2).empty());
  }
  {
    Shell t;
    t.click(740, 717);  // the MAP button
    ASSERT_EQ(t.of(&Pictures::minimap2).size(), 1u);
    EXPECT_EQ(t.of(&Pictures::minimap2)[0].x, 720);
    EXPECT_EQ(t.of(&Pictures::minimap2)[0].y, 707);
    // over the minimap's own redraw of the button
    const auto& d = t.draws();
    const long flash = index_of(d, [&](const DrawCall& c) { return c.handle == t.pic(&Pictures::minimap2); });
    long button = -1;
    for (long i = 0; i < static_cast<long>(d.size()); ++i)
      if (d[i].handle == t.pic(&Pictures::minimap) && d[i].x == 720) button = i;
    EXPECT_GT(flash, button);
  }
}

TEST(Notices, ReportLockClosesTheReportAtTheEndOfACpuHelpFrame) {
  struct Case {
    int aicon, open_before;
    bool drawn, open_after;
  };
  const Case cases[] = {{0, 1, true, true}, {1, 1, true, false}, {1, 0, false, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    Shell t;
    t.s.aicon = c.aicon;
    t.s.itsreported = c.open_before;
    t.idle();
    EXPECT_EQ(t.of(&Pictures::reports).size(), c.drawn ? 1u : 0u) << c.aicon << c.open_before;
    EXPECT_EQ(t.s.itsreported, c.open_after ? 1 : 0) << c.aicon << c.open_before;
    t.idle();
    EXPECT_EQ(t.of(&Pictures::reports).size(), c.open_after ? 1u : 0u) << c.aicon << c.open_before;
  }
}

TEST(Notices, MoveForMeWithTheReportOpenShowsItOnceThenRefusesIt) {
  Shell t;
  t.click(370, 737);  // open the report
  ASSERT_EQ(t.s.itsreported, 1);
  t.idle();
  t.click(680, 716);  // Move For Me
  EXPECT_EQ(t.s.aicon, 1);
  EXPECT_EQ(t.of(&Pictures::reports).size(), 1u);  // still drawn in the click's frame
  EXPECT_EQ(t.s.itsreported, 0);
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::reports).empty());
  // Let the computer finish playing for the player.
  for (int i = 0; i < 2000 && t.s.da == 1; ++i) t.idle();
  ASSERT_EQ(t.s.da, 2);
  t.click(370, 737);  // refused: the refusal notice over the button, no report
  EXPECT_EQ(t.s.itsreported, 0);
  EXPECT_TRUE(t.of(&Pictures::reports).empty());
  EXPECT_EQ(notices(t), (std::vector<Placed>{{t.pic(&Pictures::ngoodit), 335, 724}}));
}

TEST(Notices, LateScreensLieInTheirOrder) {
  // A computer turn played for the player, with the fire map, the tile
  // painter and the info screen up: fire map and its marker, the
  // computer-turn screen, the painter, the info screen, the computer-play
  // picture and the Move For Me panel with its small map, then the notices.
  Shell t;
  t.set(1, 2, L_CHIT, 38);  // map hex (2,2): artillery, which never moves
  t.set(1, 2, L_STR, 3);
  t.s.nfo = 1;
  t.s.minisel = 2;
  t.click(680, 716);  // Move For Me
  int frames = 0;
  while ((t.of(&Pictures::cppp).empty() || t.of(&Pictures::bdrop).empty()) && t.s.da == 1 && frames++ < 200) {
    t.s.vdrop = 1;  // the turn's own clean-ups close the painter now and then
    t.idle(512, 420);
  }
  ASSERT_EQ(t.s.da, 1) << "the computer's turn ended before a frame showed its screen";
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
  ASSERT_EQ(t.s.bigstore[2][2][L_CHIT], 52);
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
