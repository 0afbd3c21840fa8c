// How the game reads the mouse: a held press acts once, at its release; the
// order in which one purpose reads the pointer's two coordinates; a window
// closed while a step waits for a button's release.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "board/saveload.h"
#include "platform/headless.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_folder.h"
#include "tests/support/random_sources.h"
#include "tests/support/saved_battle.h"

using namespace sk;
namespace fs = std::filesystem;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;
using support::fill_battle;
using support::kX0;
using support::kY0;
using support::move_at_every_query;
using support::NullGame;

namespace {

constexpr int kCavalry = 31;

// Presses `button` at (x, y) in the next frame and closes the window in the
// first wait after that, the button still held; runs the loop to its end.
void press_and_close(plat::HeadlessPlatform& p, GameState& g, int x, int y, int button) {
  const int f = p.frames();
  plat::ScriptEvent m{plat::ScriptEvent::Move};
  m.x = x, m.y = y, m.frame = f;
  p.push(m);
  p.press(button, f);
  const long n = support::close_at_next_wait(p, g);
  EXPECT_TRUE(p.quit_requested());
  EXPECT_TRUE(p.script_done());
  EXPECT_EQ(n, 1) << "the loop ends with the frame of the close";
}


}  // namespace

// A held press acts once: each control that waits for its release does so
// within the frame of the press (clear fire alone acts while held, without
// a wait), so the button is up for the steps after it.
TEST(HeldPress, EachControlWaitsForItsReleaseInThePressFrame) {
  struct Case {
    const char* what;
    int x, y;      // 0, 0: the board hex of window cell (4, 4)
    int waits;     // release waits in the press frame
    bool steps;    // the right panel's two steps alone, else the whole frame
    int addt, bull, bang, hcbt;
  };
  const Case cases[] = {
      {"posture dial", 486, 740, 1, false, 0, 1, 1, 0},
      {"hunters", 180, 750, 1, false, 0, 1, 1, 0},
      {"infantry", 200, 750, 1, false, 0, 1, 1, 0},
      {"cavalry", 222, 750, 1, false, 0, 1, 1, 0},
      {"skirmishers", 243, 750, 1, false, 0, 1, 1, 0},
      {"switch margin", 168, 750, 1, false, 0, 1, 1, 0},
      {"turn reset", 677, 736, 1, true, 0, 1, 1, 0},
      {"info", 787, 717, 1, true, 0, 1, 1, 0},
      {"add trench", 750, 757, 1, true, 0, 1, 1, 0},
      {"remove trench", 750, 737, 1, true, 0, 1, 1, 0},
      {"MAP", 740, 717, 1, true, 0, 1, 1, 0},
      {"dice cup", 620, 717, 1, true, 0, 1, 1, 0},
      {"card", 236, 720, 1, true, 0, 1, 1, 0},
      {"strike toggle", 92, 750, 1, true, 0, 1, 1, 2},
      {"count", 140, 750, 1, true, 0, 1, 1, 0},
      {"clear fire", 295, 733, 0, true, 0, 1, 1, 0},
      {"trench click", 0, 0, 1, true, 1, 1, 1, 0},
      {"fill click", 0, 0, 1, true, 2, 1, 1, 0},
      {"bulldozer click", 0, 0, 1, true, 0, 2, 1, 0},
      {"strike click", 0, 0, 1, true, 0, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NullGame t;
    t.set(4, 4, L_CHIT, 70);
    t.set(4, 4, L_STR, 3);
    t.idle();
    const int idle_waits = t.p.waits;
    t.idle();
    ASSERT_EQ(t.p.waits, idle_waits) << "an idle frame waits";
    t.g.addt = c.addt, t.g.bull = c.bull, t.g.bang = c.bang, t.g.hcbt = c.hcbt;
    if (c.x) t.p.mx = c.x, t.p.my = c.y;
    else std::tie(t.p.mx, t.p.my) = t.on(4, 4);
    t.p.left = true;
    if (c.steps) {
      step_right_panel(t.g);
      step_bulldozer_and_strike(t.g);
      EXPECT_EQ(t.p.waits - idle_waits, c.waits);
    } else {
      frame(t.g);
    }
    EXPECT_EQ(t.p.left, c.waits == 0) << (c.waits ? "the press was not waited for" : "clear fire waited");
  }
}

// A press held across frames on the headless back end, then let go: the
// control acts once. A toggle switches once; Back and Forward start their
// notice once (gone 16 frames later, 500 counted down by 30 a frame); the
// report opens once and stays open, with one notice started and counted
// down by 30 in each frame from the click's on; Move For Me plays one turn.
TEST(HeldPress, EachControlActsOnceAcrossHeldFrames) {
  struct Case {
    const char* what;
    int x, y;
    int frames;  // held from the first, let go in the next
    bool twenty;  // the computer's draws from the twenty-source
    std::function<void(GameState&)> prepare;
    std::function<void(const GameState&)> check;
  };
  const auto left_panel = [](const char* what, int x, int y, i32 GameState::*var, i32 after) {
    return Case{what, x, y, 18, false, [](GameState& g) { g.bbbb = 1; },
                [var, after](const GameState& g) { EXPECT_EQ(g.*var, after); }};
  };
  const std::vector<Case> cases = {
      left_panel("tile button", 10, 720, &GameState::vdrop, 1),
      left_panel("strength button", 1010, 730, &GameState::strok, 1),
      left_panel("eye button", 130, 720, &GameState::eye, 2),
      left_panel("bulldozer button", 180, 720, &GameState::bull, 2),
      left_panel("Back", 30, 750, &GameState::btim, -10),
      left_panel("Forward", 52, 750, &GameState::btim, -10),
      {"report", 370, 737, 6, false, [](GameState& g) { g.aicon = 0; },
       [](const GameState& g) {
         EXPECT_EQ(g.itsreported, 1);
         EXPECT_EQ(g.rptim, 500 - 30 * 5);
       }},
      {"report refused with CPU help", 370, 737, 6, false, [](GameState& g) { g.aicon = 1; },
       [](const GameState& g) {
         EXPECT_EQ(g.itsreported, 0);
         EXPECT_EQ(g.nrptim, 500 - 30 * 5);
       }},
      {"Move For Me", 680, 715, 6, true, nullptr,
       [](const GameState& g) {
         EXPECT_EQ(g.da, 2);
         EXPECT_EQ(g.turn, 1);
         EXPECT_EQ(g.movme, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::HeadlessGame t(Edition::Advanced, c.twenty ? std::unique_ptr<plat::RandomSource>(support::twenty_source())
                                                     : nullptr);
    t.p.set_painting(false);
    GameState& g = t.g;
    frame(g);
    if (c.prepare) c.prepare(g);
    t.p.hold(c.x, c.y, plat::BUTTON_LEFT, t.p.frames() + 1);
    t.p.let_go(plat::BUTTON_LEFT);
    for (int i = 0; i < c.frames; ++i) frame(g);
    EXPECT_TRUE(t.p.script_done());
    c.check(g);
  }
}

TEST(HeldPress, HeldButtonSavesOnceOnReleaseWhereverTheMouseWent) {
  support::ScratchFolder folder;
  // The player drags off the button before letting go.
  struct DragOff : plat::NullPlatform {
    void wait_tick() override {
      if (++waits < 3) mx = 100, my = 300;
      else left = false;
    }
  } d;
  auto s = make_state(Edition::Advanced, &d);
  fill_battle(*s);
  d.mx = 980, d.my = 720, d.left = true;
  saveload_buttons(*s);
  EXPECT_EQ(d.waits, 3);
  EXPECT_EQ(s->stim, 500);
  ASSERT_TRUE(fs::exists(support::kMapFile));
  fs::remove(support::kMapFile);
  saveload_buttons(*s);  // released: nothing more
  EXPECT_FALSE(fs::exists(support::kMapFile));
}

// -------------------------------------------------------- pointer reads

// Where the game reads both pointer coordinates for one purpose, it reads
// them in a fixed order. The headless script moves the pointer at every
// input query, so a drawn or drawn-from position tells at which query each
// coordinate was read.

// Each cursor's top-left corner is the pointer less its offset, the y read
// at one query and the x at the very next.
TEST(PointerReads, CursorsReadThePointersYThenItsX) {
  struct Case {
    const char* what;
    void (*arm)(GameState&);
    int handle, frame;  // the draw to find (handles set below)
    int dx, dy;         // the corner lies this far left of and above the pointer
    int button_x, button_y;  // the same picture as a panel button (-1: none)
  };
  const Case kCases[] = {
      {"add-trench cursor", [](GameState& g) { g.addt = 1; }, 901, 0, 0, 0, 720, 747},
      {"remove-trench cursor", [](GameState& g) { g.addt = 2; }, 902, 0, 0, 0, 720, 727},
      {"strike cursor", [](GameState& g) { g.bang = 2, g.hcbt = 1; }, 903, 0, 10, 10, -1, -1},
      {"target cursor", [](GameState& g) { g.target = 1, g.deq2 = 2; }, 904, 0, 25, 25, -1, -1},
      {"bulldozer cursor", [](GameState& g) { g.bull = 2; }, 905, 0, 0, 0, -1, -1},
      {"chit in hand", [](GameState& g) { g.gotit = 1, g.aframe = 31; }, 906, 31, 29, 21, -1, -1},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.what);
      plat::HeadlessPlatform p;
      auto g = make_state(ed, &p);
      startup(*g);
      g->pic.addtrench = 901, g->pic.remtrench = 902, g->pic.bang3 = 903, g->pic.t2 = 904;
      g->pic.bully = 905, g->pic.chits = 906;
      c.arm(*g);
      move_at_every_query(p);
      frame(*g);
      int found = 0;
      for (const plat::DrawCall& d : p.frame_draws()) {
        if (d.kind != plat::DrawCall::Blit || d.handle != c.handle || d.frame != c.frame) continue;
        if (d.x == c.button_x && d.y == c.button_y) continue;
        ++found;
        const int x_query = d.x + c.dx - kX0, y_query = d.y + c.dy - kY0;
        EXPECT_GE(y_query, 0);
        EXPECT_EQ(x_query, y_query + 1) << "drawn at " << d.x << "," << d.y;
      }
      EXPECT_EQ(found, 1);
    }
}

// ------------------------------------------------------ close during a wait

// Closing the window while a step waits for a button's release ends the
// game: the waiting step does not act on the last position it saw, and
// nothing later in that frame acts either.

TEST(CloseDuringAWait, AReleaseWaitLeavesTheClickUndone) {
  support::ScratchFolder folder;
  struct Case {
    const char* what;
    int x, y, button;
    std::function<void(GameState&)> setup;
    std::function<void(GameState&)> check;
  };
  // Window column 2, row 3 (map hex (2, 3), window slot 1) is picked at
  // (174, 250); the turn dial is 400 < x < 445, 700 < y < 755; the Save
  // button 957 < x < 1002, 705 < y < 735.
  const Case kCases[] = {
      {"left-click drop", 174, 250, BUTTON_LEFT,
       [](GameState& g) {
         g.gotit = 1;
         g.aframe = kCavalry;
       },
       [](GameState& g) {
         EXPECT_EQ(g.gotit, 1);
         EXPECT_EQ(g.store[1][3][L_CHIT], 0);
       }},
      {"pick-up", 174, 250, BUTTON_RIGHT,
       [](GameState& g) {
         g.bigstore[2][3][L_CHIT] = kCavalry;
         refresh(g);
       },
       [](GameState& g) {
         EXPECT_EQ(g.gotit, 0);
         EXPECT_EQ(g.store[1][3][L_CHIT], kCavalry);
       }},
      {"turn dial", 420, 730, BUTTON_LEFT, [](GameState&) {},
       [](GameState& g) {
         EXPECT_EQ(g.da, 2);
         EXPECT_EQ(g.turn, 0);
       }},
      {"Save", 980, 720, BUTTON_LEFT, [](GameState&) {},
       [](GameState& g) {
         EXPECT_FALSE(std::filesystem::exists("userstuff/saved.mrk"));
         EXPECT_FALSE(std::filesystem::exists("userstuff/savedonoff.mrk"));
         EXPECT_EQ(g.stim, 0);
       }},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard})
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.what);
      plat::HeadlessPlatform p;
      auto g = make_state(ed, &p);
      startup(*g);
      c.setup(*g);
      frame(*g);
      press_and_close(p, *g, c.x, c.y, c.button);
      c.check(*g);
    }
}
