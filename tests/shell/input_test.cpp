// How the game reads the mouse: a held press acts once, at its release.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/saveload.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "tests/test_saveload_tmpdir.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

const char* const kMap = "userstuff/saved.mrk";

// A battle that uses every layer of every hex, layers 0 and 1 included,
// with codes a Load keeps as they are.
void fill_battle(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int k = 0; k < LAYERS; ++k) g.bigstore[x][y][k] = 100000 * x + 100 * y + k - 7;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      g.bigstore[x][y][L_CHIT] = (x * 7 + y) % 100;
      g.bigstore[x][y][L_TRENCH] = (x + y) % 2 - (x == 3 ? 5 : 0);
    }
  g.oart = 0, g.ohunt = 0, g.oinf = 1, g.ocav = 0, g.osk = 1, g.eye = 2, g.turn = 17;
}

class HeldPressSave : public RunFolder {
 protected:
  plat::NullPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
};

}  // namespace

TEST(HeldPress, ButtonHeldDownAcrossFramesTogglesOnce) {
  // The button waits for its release before it acts: a press held on it
  // over several frames opens the report once and leaves it open, with one
  // notice started.
  for (int aicon : {0, 1}) {
    SCOPED_TRACE(aicon);
    turnflow::Headless t(Edition::Advanced);
    t.p.set_painting(false);
    GameState& g = *t.g;
    frame(g);
    g.aicon = aicon;
    t.p.hold(370, 737, plat::BUTTON_LEFT, t.p.frames() + 1);
    t.p.let_go(plat::BUTTON_LEFT);
    for (int i = 0; i < 6; ++i) frame(g);
    EXPECT_TRUE(t.p.script_done());
    EXPECT_EQ(g.itsreported, aicon == 0 ? 1 : 0);
    // one notice, started once and counted down by 30 in each of the
    // frames from the click's on
    EXPECT_EQ(aicon == 0 ? g.rptim : g.nrptim, 500 - 30 * 5);
  }
}

TEST(HeldPress, MoveForMeHeldDownPlaysOneTurnOnly) {
  // The button waits for its release before it acts: a press held on it
  // across frames gives one Move For Me turn, not one per frame.
  turnflow::Headless t(Edition::Advanced, std::make_unique<turnflow::TwentyRandom>());
  GameState& g = *t.g;
  frame(g);
  t.p.hold(680, 715, plat::BUTTON_LEFT, t.p.frames() + 1);
  t.p.let_go(plat::BUTTON_LEFT);
  for (int i = 0; i < 6; ++i) frame(g);
  EXPECT_TRUE(t.p.script_done());
  EXPECT_EQ(g.da, 2);
  EXPECT_EQ(g.turn, 1);
  EXPECT_EQ(g.movme, 0);
}

TEST_F(HeldPressSave, HeldButtonSavesOnceOnReleaseWhereverTheMouseWent) {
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
  ASSERT_TRUE(fs::exists(kMap));
  fs::remove(kMap);
  saveload_buttons(*s);  // released: nothing more
  EXPECT_FALSE(fs::exists(kMap));
}
