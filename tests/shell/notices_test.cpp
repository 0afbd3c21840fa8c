// The notices at the end of the frame: each notice as a picture at its own
// place and in its order, the fire tags' places and timers, the countdown
// of the timers, the map-button flash per edition and the report lock under
// CPU help.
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

using support::frames_shown;
using support::run_notices;

namespace {


// One drawn notice picture: its handle and where it landed. Equality lets a whole frame's notices
// be compared as one vector, order included.
struct Placed {
  int handle, x, y;
  bool operator==(const Placed& o) const { return handle == o.handle && x == o.x && y == o.y; }
};

// The notice pictures of the last frame, in drawing order.
std::vector<Placed> notices(const support::NullGame& t) {
  // Only these eight notice pictures count. Every other blit and every non-blit draw is skipped,
  // so the result keeps drawing order but holds nothing of the board.
  const int handles[] = {t.pic(&Pictures::notag),    t.pic(&Pictures::ontag),   t.pic(&Pictures::hittag),
                         t.pic(&Pictures::nnoottdd), t.pic(&Pictures::ddoonnee), t.pic(&Pictures::ngoodit),
                         t.pic(&Pictures::ngoodit2), t.pic(&Pictures::minimap2)};
  std::vector<Placed> out;
  for (const DrawCall& c : t.draws())
    if (c.kind == DrawCall::Blit && std::find(std::begin(handles), std::end(handles), c.handle) != std::end(handles))
      out.push_back({c.handle, c.x, c.y});
  return out;
}

// Returns the index of the first draw at or after from that satisfies f, or -1 when none does.
// Comparing two such indexes tells which picture was drawn later.
long index_of(const std::vector<DrawCall>& d, const std::function<bool(const DrawCall&)>& f, long from = 0) {
  for (long i = from; i < static_cast<long>(d.size()); ++i)
    if (f(d[i])) return i;
  return -1;
}

}  // namespace

// One idle frame per timer, and at 500 each shows exactly its own picture. stim and rtim share a
// picture and differ only in y (705 against 736); btim and ntim share a spot and differ only in
// picture.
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
    support::NullGame t;
    t.g.*c.timer = 500;
    t.idle();
    EXPECT_EQ(notices(t), (std::vector<Placed>{{t.pic(c.pic), c.x, c.y}})) << c.x << "," << c.y;
    // A frame takes 30 off, so 500 becomes 470.
    EXPECT_EQ(t.g.*c.timer, 470);
  }
}

TEST(Notices, TagsAndNoticesAreTheLastDrawsInTheirOrder) {
  support::NullGame t;
  // These tag places are kept away from (0,0) and (934,674), the two places the notices would move
  // to the panel.
  t.g.gx = 94, t.g.gy = 85;
  t.g.tgxt = 154, t.g.tgyt = 209;
  t.g.tgxt2 = 274, t.g.tgyt2 = 147;
  for (i32 GameState::*m : {&GameState::htim, &GameState::ontim, &GameState::gxytim, &GameState::stim,
                            &GameState::rtim, &GameState::btim, &GameState::ntim, &GameState::rptim,
                            &GameState::nrptim, &GameState::maptim})
    t.g.*m = 200;
  t.g.nfo = 1;  // the info screen lies under them all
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
  // At least one draw must follow the ten notices.
  ASSERT_GE(d.size(), want.size() + 1);
  // Nothing follows them but the present.
  const long first = static_cast<long>(d.size()) - 1 - static_cast<long>(want.size());
  EXPECT_EQ(d[first].handle, t.pic(&Pictures::notag));
  // The screen picture comes before the first notice, so the notices lie over it.
  EXPECT_GT(first, index_of(d, [&](const DrawCall& c) { return c.handle == t.pic(&Pictures::screen); }));
}

TEST(Notices, CountdownStopsAtOrBelowZeroAndShowsAboveOne) {
  // start value -> value after one frame, and whether it shows then
  struct Case {
    int start, after;
    bool shown;
  };
  // Only positive timers count down, and they lose a whole 30 even past zero, so 1 becomes -29.
  // Zero and negatives stay as they are. A picture shows only when the counted value is still
  // above 1: 31 ends at 1 and is hidden, while 32 ends at 2 and shows.
  const Case cases[] = {{0, 0, false}, {-10, -10, false}, {1, -29, false}, {31, 1, false},
                        {32, 2, true}, {200, 170, true},  {-20, -20, false}};
  for (i32 GameState::*m : {&GameState::gxytim, &GameState::htim, &GameState::stim, &GameState::btim,
                            &GameState::rtim, &GameState::ntim, &GameState::ontim, &GameState::maptim,
                            &GameState::rptim, &GameState::nrptim})
    for (const Case& c : cases) {
      support::NullGame t;
      t.g.*m = c.start;
      t.idle();
      EXPECT_EQ(t.g.*m, c.after) << c.start;
      EXPECT_EQ(notices(t).size(), c.shown ? 1u : 0u) << c.start;
    }
}

TEST(Notices, MapButtonFlashOnlyInTheAdvancedEdition) {
  {
    support::NullGame t(Edition::Standard);
    t.g.maptim = 200;
    t.idle();
    // The standard edition counts maptim down but never draws the flash.
    EXPECT_TRUE(t.of(&Pictures::minimap2).empty());
    EXPECT_EQ(t.g.maptim, 170);
    // The turn dial's end of turn starts the timer there; still no flash.
    t.click(420, 730);
    EXPECT_GT(t.g.maptim, 1);
    EXPECT_TRUE(t.of(&Pictures::minimap2).empty());
    t.idle();
    EXPECT_TRUE(t.of(&Pictures::minimap2).empty());
  }
  {
    support::NullGame t;
    t.click(740, 717);  // the MAP button
    ASSERT_EQ(t.of(&Pictures::minimap2).size(), 1u);
    EXPECT_EQ(t.of(&Pictures::minimap2)[0].x, 720);
    EXPECT_EQ(t.of(&Pictures::minimap2)[0].y, 707);
    // over the minimap's own redraw of the button
    const auto& d = t.draws();
    const long flash = index_of(d, [&](const DrawCall& c) { return c.handle == t.pic(&Pictures::minimap2); });
    // The last minimap draw at x 720 is the button's redraw, and the flash must come after it.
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
  // With aicon 1, an open report is still drawn in that frame, then closed, so the second frame
  // draws nothing. With aicon 0, an open report stays open and drawn.
  const Case cases[] = {{0, 1, true, true}, {1, 1, true, false}, {1, 0, false, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    support::NullGame t;
    t.g.aicon = c.aicon;
    t.g.itsreported = c.open_before;
    t.idle();
    EXPECT_EQ(t.of(&Pictures::reports).size(), c.drawn ? 1u : 0u) << c.aicon << c.open_before;
    EXPECT_EQ(t.g.itsreported, c.open_after ? 1 : 0) << c.aicon << c.open_before;
    t.idle();
    EXPECT_EQ(t.of(&Pictures::reports).size(), c.open_after ? 1u : 0u) << c.aicon << c.open_before;
  }
}

TEST(Notices, MoveForMeWithTheReportOpenShowsItOnceThenRefusesIt) {
  support::NullGame t;
  t.click(370, 737);  // open the report
  ASSERT_EQ(t.g.itsreported, 1);
  t.idle();
  t.click(680, 716);  // Move For Me
  EXPECT_EQ(t.g.aicon, 1);
  EXPECT_EQ(t.of(&Pictures::reports).size(), 1u);  // still drawn in the click's frame
  EXPECT_EQ(t.g.itsreported, 0);
  t.idle();
  EXPECT_TRUE(t.of(&Pictures::reports).empty());
  // Let the computer finish playing for the player.
  for (int i = 0; i < 2000 && t.g.da == 1; ++i) t.idle();
  ASSERT_EQ(t.g.da, 2);
  t.click(370, 737);  // refused: the refusal notice over the button, no report
  EXPECT_EQ(t.g.itsreported, 0);
  EXPECT_TRUE(t.of(&Pictures::reports).empty());
  // The refusal shows only ngoodit, at the report button's place.
  EXPECT_EQ(notices(t), (std::vector<Placed>{{t.pic(&Pictures::ngoodit), 335, 724}}));
}

TEST(Notices, TagPlacesAtTheNeverDrawnCellOrUnsetMoveToTheirDefault) {
  // (x, y) before -> after, for each of the three tag places
  struct Case {
    int x, y, ax, ay;
  };
  // Only the exact pairs (0,0) and (934,674) move to (535,707). A pair one off in either
  // coordinate, or with only one coordinate at its value, stays where it is.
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
      support::NullGame t;
      // The other two places start at (300,300), and each must come through untouched.
      for (const Pair& o : pairs) t.g.*o.x = 300, t.g.*o.y = 300;
      t.g.*pr.x = c.x, t.g.*pr.y = c.y;
      // run_notices steps only the notices, not the whole frame.
      run_notices(t.g);
      EXPECT_EQ(t.g.*pr.x, c.ax) << c.x << "," << c.y;
      EXPECT_EQ(t.g.*pr.y, c.ay) << c.x << "," << c.y;
      for (const Pair& o : pairs)
        if (o.x != pr.x) {
          // x*1000+y folds both coordinates into one check, so 300 and 300 give 300300.
          EXPECT_EQ(t.g.*o.x * 1000 + t.g.*o.y, 300300);
        }
    }
}

TEST(Notices, TagEventsStartTheirTimersFromTheDelay) {
  struct Case {
    int hitit, tggyyt, ontim_before;
    int htim, ontim, gxytim;  // after the notices: started at the delay, then counted down once
  };
  const int hangon = 300;
  // With hangon 300, a started timer reads 270 after its one countdown. hitit 1 starts htim,
  // tggyyt 1 starts ontim, and tggyyt 2 starts gxytim while zeroing ontim (900 becomes 0). tggyyt
  // 3 and hitit 2 start nothing, so 900 only counts down to 870.
  const Case cases[] = {
      {1, 0, 0, 270, 0, 0}, {0, 1, 0, 0, 270, 0}, {0, 2, 900, 0, 0, 270},
      {1, 2, 900, 270, 0, 270}, {0, 3, 900, 0, 870, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 600, 0, 570, 0},
  };
  for (const Case& c : cases) {
    support::NullGame t;
    t.g.hangon = hangon;
    t.g.hitit = c.hitit, t.g.tggyyt = c.tggyyt, t.g.ontim = c.ontim_before;
    run_notices(t.g);
    EXPECT_EQ(t.g.htim, c.htim) << c.hitit << c.tggyyt;
    EXPECT_EQ(t.g.ontim, c.ontim) << c.hitit << c.tggyyt;
    EXPECT_EQ(t.g.gxytim, c.gxytim) << c.hitit << c.tggyyt;
    // Events 1 and 2 are used up and reset to 0; any other value stays as set.
    EXPECT_EQ(t.g.hitit, c.hitit == 1 ? 0 : c.hitit);
    EXPECT_EQ(t.g.tggyyt, c.tggyyt == 1 || c.tggyyt == 2 ? 0 : c.tggyyt);
  }
}

TEST(FireTags, PlacesThatMeanNoHexGoToThePanel) {
  struct Case {
    int x, y, drawn_x, drawn_y;
  };
  const Case cases[] = {{0, 0, 535, 707}, {934, 674, 535, 707}, {94, 674, 94, 674}, {274, 209, 274, 209}};
  for (const Case& c : cases) {
    support::NullGame t;
    t.g.hitit = 1;
    t.g.gx = c.x, t.g.gy = c.y;
    // The log is cleared so that current_draws holds only what run_notices drew.
    t.p.clear_log();
    run_notices(t.g);
    // htim is started at hangon and counted down once in the same pass.
    EXPECT_EQ(t.g.htim, t.g.hangon - 30);
    EXPECT_EQ(t.g.hitit, 0);
    EXPECT_EQ(t.g.gx, c.drawn_x);  // the rule rewrites the stored place
    ASSERT_EQ(t.p.current_draws().size(), 1u);
    EXPECT_EQ(t.p.current_draws()[0].handle, t.pic(&Pictures::notag));
    EXPECT_EQ(t.p.current_draws()[0].x, c.drawn_x);
    EXPECT_EQ(t.p.current_draws()[0].y, c.drawn_y);
  }
}

TEST(Notices, TimersOf500Show16FramesAnd200Six) {
  {
    support::NullGame t;
    t.click(370, 737);  // report button
    EXPECT_EQ(t.g.itsreported, 1);
    // 500 loses 30 a frame: 470 down to 20 is sixteen frames above 1, and one more frame takes it
    // to -10.
    EXPECT_EQ(frames_shown(t, &Pictures::nnoottdd, true), 16);
    EXPECT_EQ(t.g.rptim, -10);
  }
  {
    support::NullGame t;
    t.g.aicon = 1;  // the report is refused after Move For Me
    t.click(370, 737);
    EXPECT_EQ(t.g.itsreported, 0);
    EXPECT_EQ(frames_shown(t, &Pictures::ngoodit, true), 16);
  }
  {
    support::NullGame t;
    t.click(740, 717);  // minimap button
    EXPECT_EQ(t.g.minisel, 1);
    // 200 gives six shown frames, 170 down to 20.
    EXPECT_EQ(frames_shown(t, &Pictures::minimap2, true), 6);
  }
  {
    support::NullGame t;
    t.g.laggy = 1;  // shortest tag time
    t.g.hitit = 1;
    EXPECT_EQ(frames_shown(t, &Pictures::notag, false), 3);
  }
}
