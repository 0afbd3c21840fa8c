// The headless back end as test equipment: the input it plays from a
// script, what a reset of it leaves, the edges of the screen and of the key
// codes, how long a wait may poll with nothing able to end it, and the frames
// it presents and saves from the very first one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "shell/shell.h"
#include "state/codes.h"
#include "tests/support/run_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;
using plat::HeadlessPlatform;
using plat::ScriptEvent;
using plat::ScriptExhausted;

// A wait that polls on too long has missed the end it should have found:
// the test fails rather than hangs.
struct Bounded : HeadlessPlatform {
  int ticks = 0;
  void wait_tick() override {
    if (++ticks > 200) throw std::runtime_error("the wait never gave up");
    HeadlessPlatform::wait_tick();
  }
};

// ---------------------------------------------------------------- input

TEST(HeadlessScript, ResetInputForgetsEverythingButTheFrameCount) {
  Bounded p;
  p.set_wait_budget(3);
  // Frame 0: a click, both buttons down, the mouse moved, keys hit and not
  // yet read, a close asked for, an event left for a later frame, and two
  // waits polled with nothing able to end them.
  p.click(40, 50, BUTTON_LEFT);
  p.press(BUTTON_RIGHT);
  p.key(plat::KEY_Z);
  p.key(0);
  p.key(127);
  p.close_window();
  p.move(9, 9, 9);
  for (int i = 0; i < 6; ++i) (void)p.mouse_x();
  p.wait_tick();  // the click's release and the rest fire
  ASSERT_TRUE(p.quit_requested());
  ASSERT_EQ(p.script_left(), 1u);
  p.wait_tick();
  p.wait_tick();
  ASSERT_TRUE(p.mouse_down(BUTTON_RIGHT));
  ASSERT_EQ(p.frames(), 0);

  p.reset_input();
  EXPECT_TRUE(p.script_done());
  EXPECT_FALSE(p.quit_requested());
  EXPECT_EQ(p.frames(), 0);
  EXPECT_EQ(p.mouse_x(), 512);
  EXPECT_EQ(p.mouse_y(), 384);
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
  for (int code = 0; code < 128; ++code) EXPECT_EQ(p.key_hits(code), 0) << code;
  // The wait budget starts again: three idle polls, the fourth throws.
  p.wait_tick();
  p.wait_tick();
  p.wait_tick();
  EXPECT_THROW(p.wait_tick(), ScriptExhausted);

  // The pump count since the last event starts again too: an event two
  // queries on fires at the second query after the reset.
  for (int i = 0; i < 5; ++i) (void)p.mouse_y();
  p.reset_input();
  ScriptEvent e{ScriptEvent::Move};
  e.x = 7, e.y = 8, e.pumps = 2;
  p.push(e);
  EXPECT_EQ(p.mouse_x(), 512);
  EXPECT_EQ(p.mouse_x(), 7);

  // A click scripted after the reset takes the frame it is in, though a
  // click already fired in it before the reset.
  p.reset_input();
  p.click(300, 200, BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.mouse_x(), 300);

  // A button held to a let_go stays down through waits that are not for
  // its release.
  p.reset_input();
  p.hold(100, 100, BUTTON_LEFT);
  p.let_go(BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  p.wait_tick();
  p.wait_tick();
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  p.wait_release(BUTTON_LEFT);
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
}

TEST(HeadlessScript, AClicksReleaseComesInTheFirstWaitAfterItsPress) {
  // A handler that sees the button down and then waits once: the button is
  // up after that one wait.
  {
    HeadlessPlatform p;
    p.click(200, 100, BUTTON_LEFT);
    EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
    p.wait_tick();
    EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
    EXPECT_TRUE(p.script_done());
  }
  // A click that fires inside a wait is seen down after that wait, and goes
  // up in the next one.
  for (int button : {BUTTON_LEFT, BUTTON_RIGHT}) {
    HeadlessPlatform p;
    p.click(200, 100, button);
    p.wait_tick();
    EXPECT_EQ(p.script_left(), 1u) << button;
    EXPECT_TRUE(p.mouse_down(button)) << button;
    EXPECT_EQ(p.mouse_x(), 200);
    p.wait_tick();
    EXPECT_FALSE(p.mouse_down(button)) << button;
  }
}

TEST(HeadlessScript, AHoldTakesAFrameOfItsOwnLikeAClick) {
  HeadlessPlatform p;
  p.click(100, 10, BUTTON_LEFT);
  p.hold(300, 20, BUTTON_RIGHT);
  p.click(500, 30, BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  p.wait_release(BUTTON_LEFT);
  // Frame 0 is the first click's: the hold waits for frame 1.
  EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
  EXPECT_EQ(p.mouse_x(), 100);
  EXPECT_EQ(p.script_left(), 5u);
  p.present();
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
  EXPECT_EQ(p.mouse_x(), 300);
  EXPECT_EQ(p.mouse_y(), 20);
  // And the click after it waits for frame 2, the right button still held.
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  p.wait_tick();
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.mouse_x(), 300);
  p.present();
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.mouse_x(), 500);
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
}

TEST(HeadlessScript, CloseWindowComesAtItsFrame) {
  HeadlessPlatform p;
  p.close_window(2);
  EXPECT_FALSE(p.quit_requested());
  (void)p.mouse_x();
  p.present();
  (void)p.mouse_x();
  EXPECT_FALSE(p.quit_requested());
  p.present();
  EXPECT_FALSE(p.quit_requested());  // until frame 2's first query
  (void)p.mouse_y();
  EXPECT_TRUE(p.quit_requested());
  EXPECT_TRUE(p.script_done());
  // A wait in the frame of the close ends there.
  HeadlessPlatform q;
  q.press(BUTTON_LEFT);
  q.close_window(1);
  EXPECT_TRUE(q.mouse_down(BUTTON_LEFT));
  q.present();
  EXPECT_THROW(q.wait_release(BUTTON_LEFT), plat::WindowClosed);
}

TEST(HeadlessScript, AFocusChangeComesAtItsFrame) {
  HeadlessPlatform p;
  p.press(BUTTON_LEFT);
  p.key(plat::KEY_Z);
  p.key(plat::KEY_X);
  p.focus_change(2);
  // Frames 0 and 1: the button is down and the keys count.
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.key_hits(plat::KEY_Z), 1);
  p.present();
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.script_left(), 1u);
  p.present();
  // Frame 2: the change takes the held button as up and clears the count
  // of the key not yet read.
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.key_hits(plat::KEY_X), 0);
  EXPECT_TRUE(p.script_done());
}

TEST(HeadlessScript, MovesAreClampedOntoTheScreen) {
  struct Case {
    int x, y, want_x, want_y;
  };
  const Case cases[] = {
      {-1, -1, 0, 0},          {0, 0, 0, 0},         {1, 1, 1, 1},
      {1022, 766, 1022, 766},  {1023, 767, 1023, 767}, {1024, 768, 1023, 767},
      {5000, -50, 1023, 0},    {-70, 9000, 0, 767},  {600, 300, 600, 300},
  };
  HeadlessPlatform p;
  for (const Case& c : cases) {
    p.move(c.x, c.y);
    EXPECT_EQ(p.mouse_x(), c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(p.mouse_y(), c.want_y) << c.x << "," << c.y;
  }
}

TEST(HeadlessScript, ButtonsAndKeyCodesAtTheirEdges) {
  // Each button has its own state; a button number that is neither reads up.
  {
    HeadlessPlatform p;
    p.press(BUTTON_RIGHT);
    EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
    EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
    p.press(BUTTON_LEFT);
    p.release(BUTTON_RIGHT, 0, 0);
    EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
    EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
    p.press(BUTTON_RIGHT);
    EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
    for (int b : {0, 3, -1}) EXPECT_FALSE(p.mouse_down(b)) << b;
    // Moves and button events hit no key.
    for (int code = 0; code < 128; ++code) EXPECT_EQ(p.key_hits(code), 0) << code;
  }
  // Codes 0 and 127 are keys like any other; codes off the table are not
  // counted and touch nothing else.
  struct Guarded {
    HeadlessPlatform p;
    int after[4] = {7, 7, 7, 7};
  } g;
  HeadlessPlatform& p = g.p;
  p.key(0);
  p.key(0);
  p.key(127);
  p.key(-1);
  p.key(128);
  p.key(-2);
  p.key(129);
  EXPECT_EQ(p.key_hits(0), 2);
  EXPECT_EQ(p.key_hits(127), 1);
  EXPECT_EQ(p.key_hits(0), 0);
  EXPECT_EQ(p.key_hits(127), 0);
  for (int code : {-1, 128, -2, 129}) EXPECT_EQ(p.key_hits(code), 0) << code;
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
  EXPECT_FALSE(p.quit_requested());
  for (int v : g.after) EXPECT_EQ(v, 7);
}

TEST(HeadlessScript, AWaitPollsItsBudgetAndNoMore) {
  // Three polls with nothing to end the wait, the fourth throws; a present
  // gives the next frame's waits the whole budget again.
  {
    HeadlessPlatform p;
    p.set_wait_budget(3);
    p.wait_tick();
    p.wait_tick();
    p.present();
    p.wait_tick();
    p.wait_tick();
    p.wait_tick();
    EXPECT_THROW(p.wait_tick(), ScriptExhausted);
  }
  // An event that fires gives the budget back too.
  {
    HeadlessPlatform p;
    p.set_wait_budget(3);
    p.move(1, 2, 1);
    p.wait_tick();
    p.wait_tick();
    p.present();
    p.wait_tick();  // fires the move
    EXPECT_EQ(p.mouse_x(), 1);
    p.wait_tick();
    p.wait_tick();
    p.wait_tick();
    EXPECT_THROW(p.wait_tick(), ScriptExhausted);
  }
  // So does one that fires within the frame: idle polls before it count no
  // more.
  {
    HeadlessPlatform p;
    p.set_wait_budget(3);
    p.hold(10, 10, BUTTON_LEFT);
    p.let_go(BUTTON_LEFT);
    EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
    p.wait_tick();
    p.wait_tick();
    p.wait_release(BUTTON_LEFT);  // the let_go fires
    EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
    p.wait_tick();
    p.wait_tick();
    p.wait_tick();
    EXPECT_THROW(p.wait_tick(), ScriptExhausted);
  }
  // A button held for a let_go cannot end a wait for the other button: that
  // wait gives up.
  {
    Bounded p;
    p.set_wait_budget(5);
    p.press(BUTTON_RIGHT);
    p.hold(10, 10, BUTTON_LEFT);
    p.let_go(BUTTON_LEFT);
    EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
    EXPECT_THROW(p.wait_release(BUTTON_RIGHT), ScriptExhausted);
    EXPECT_LE(p.ticks, 6);
    EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  }
}

}  // namespace

namespace {

using plat::HeadlessPlatform;
using plat::ScriptEvent;
namespace fs = std::filesystem;

TEST(HeadlessScript, KeyHitsCountSinceTheLastQuery) {
  HeadlessPlatform p;
  p.key(plat::KEY_Z);
  p.key(plat::KEY_Z);
  p.key(plat::KEY_ESCAPE);
  p.key(plat::KEY_RETURN, 2);
  EXPECT_EQ(p.key_hits(plat::KEY_Z), 2);
  EXPECT_EQ(p.key_hits(plat::KEY_Z), 0);
  EXPECT_EQ(p.key_hits(plat::KEY_X), 0);
  EXPECT_EQ(p.key_hits(plat::KEY_ESCAPE), 1);  // kept until its own query
  EXPECT_EQ(p.key_hits(plat::KEY_RETURN), 0);  // not before frame 2
  p.present();
  EXPECT_EQ(p.key_hits(plat::KEY_RETURN), 0);
  p.present();
  EXPECT_EQ(p.key_hits(plat::KEY_RETURN), 1);
  EXPECT_EQ(p.key_hits(-1), 0);
  EXPECT_EQ(p.key_hits(1000), 0);
}

TEST(HeadlessScript, EventsWaitForTheirFrameAndPumps) {
  HeadlessPlatform p;
  p.move(100, 200, 1);
  ScriptEvent e{ScriptEvent::Move};
  e.x = 300, e.y = 400, e.pumps = 3;
  p.push(e);
  e.x = -50, e.y = 5000, e.pumps = 2;  // clamped onto the screen
  p.push(e);
  EXPECT_EQ(p.mouse_x(), 512);  // frame 0: nothing due yet
  p.present();
  EXPECT_EQ(p.mouse_x(), 100);  // fires on the first query of frame 1
  EXPECT_EQ(p.mouse_y(), 200);  // 1 query since
  EXPECT_EQ(p.mouse_y(), 200);  // 2
  EXPECT_EQ(p.pumps(), 4);
  EXPECT_EQ(p.mouse_x(), 300);  // 3: due
  EXPECT_EQ(p.mouse_y(), 400);  // 1 since
  EXPECT_EQ(p.mouse_x(), 0);    // 2: due
  EXPECT_EQ(p.mouse_y(), 767);
  EXPECT_TRUE(p.script_done());
}

// A handler as the game writes them: button test, then a wait for release.
bool handler(HeadlessPlatform& p, bool button_first) {
  bool hit;
  if (button_first)
    hit = p.mouse_down(plat::BUTTON_LEFT) && p.mouse_x() > 90 && p.mouse_x() < 110;
  else
    hit = p.mouse_x() > 90 && p.mouse_x() < 110 && p.mouse_down(plat::BUTTON_LEFT);
  if (hit) p.wait_release(plat::BUTTON_LEFT);
  return hit;
}

TEST(HeadlessScript, ClickIsSeenByAHandlerAndItsWait) {
  for (bool first : {true, false}) {
    HeadlessPlatform p;
    p.click(100, 10, plat::BUTTON_LEFT, 1);
    EXPECT_FALSE(handler(p, first));
    p.present();
    EXPECT_TRUE(handler(p, first)) << first;
    EXPECT_FALSE(p.mouse_down(plat::BUTTON_LEFT));  // later handlers see it up
    EXPECT_FALSE(handler(p, first));
    EXPECT_TRUE(p.script_done());
  }
  // With no wait in its frame the button is still held for the whole frame
  // and is up from the first query of the next.
  HeadlessPlatform p;
  p.click(5, 5, plat::BUTTON_RIGHT);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(p.mouse_down(plat::BUTTON_RIGHT));
  EXPECT_FALSE(p.mouse_down(plat::BUTTON_LEFT));
  p.present();
  EXPECT_FALSE(p.mouse_down(plat::BUTTON_RIGHT));
  // Clicks scripted for one frame take a frame each; one wait ends at the
  // first release.
  p.click(100, 10);
  p.click(100, 20);
  p.present();
  EXPECT_TRUE(handler(p, true));
  EXPECT_EQ(p.mouse_y(), 10);
  EXPECT_FALSE(p.mouse_down(plat::BUTTON_LEFT));
  p.present();
  EXPECT_TRUE(handler(p, false));
  EXPECT_EQ(p.mouse_y(), 20);
  EXPECT_TRUE(p.script_done());
}

TEST(HeadlessScript, WaitsThatCannotEndThrow) {
  {
    HeadlessPlatform p;
    p.set_wait_budget(50);
    p.press(plat::BUTTON_LEFT);
    EXPECT_THROW(p.wait_release(plat::BUTTON_LEFT), plat::ScriptExhausted);
  }
  {
    // The release is scripted for a later frame, which a wait never reaches.
    HeadlessPlatform p;
    p.set_wait_budget(50);
    p.press(plat::BUTTON_LEFT);
    p.release(plat::BUTTON_LEFT, 3);
    EXPECT_THROW(p.wait_release(plat::BUTTON_LEFT), plat::ScriptExhausted);
  }
  for (bool at_wait : {false, true}) {
    // A release some pumps ahead ends the wait, however long the budget,
    // held for a wait as well or not.
    HeadlessPlatform p;
    p.set_wait_budget(2);
    p.press(plat::BUTTON_LEFT);
    ScriptEvent e{ScriptEvent::Up};
    e.button = plat::BUTTON_LEFT, e.pumps = 40, e.at_wait = at_wait;
    p.push(e);
    p.wait_release(plat::BUTTON_LEFT);
    EXPECT_FALSE(p.mouse_down(plat::BUTTON_LEFT)) << at_wait;
  }
}

TEST(HeadlessScript, ClosingTheWindowEndsAWait) {
  HeadlessPlatform p;
  p.press(plat::BUTTON_LEFT);
  ScriptEvent e{ScriptEvent::Close};
  e.pumps = 6;
  p.push(e);
  EXPECT_FALSE(p.quit_requested());
  EXPECT_THROW(p.wait_release(plat::BUTTON_LEFT), plat::WindowClosed);
  EXPECT_TRUE(p.quit_requested());
  EXPECT_TRUE(p.mouse_down(plat::BUTTON_LEFT));
}

}  // namespace

namespace {


// The script keeps one button down through a wait for another's release.
TEST(HeadlessScript, ScriptHoldsOneButtonThroughAnotherButtonsWait) {
  plat::HeadlessPlatform p;
  p.hold(420, 705, BUTTON_LEFT);
  p.press(BUTTON_RIGHT);
  p.let_go(BUTTON_RIGHT);
  p.let_go(BUTTON_LEFT);
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
  p.wait_tick();  // a wait for no button's release lets go of neither
  EXPECT_TRUE(p.mouse_down(BUTTON_RIGHT));
  p.wait_release(BUTTON_RIGHT);
  EXPECT_FALSE(p.mouse_down(BUTTON_RIGHT));
  EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
  EXPECT_EQ(p.mouse_x(), 420);
  p.wait_release(BUTTON_LEFT);
  EXPECT_FALSE(p.mouse_down(BUTTON_LEFT));
  EXPECT_TRUE(p.script_done());
}

}  // namespace

namespace {

using plat::BUTTON_LEFT;
using plat::BUTTON_RIGHT;


// A wait that polls this often has hung: the test fails with this instead
// of running for ever.
struct Hung {};
class BoundedWaits : public plat::HeadlessPlatform {
 public:
  void wait_tick() override {
    if (++ticks_ > 100000) throw Hung{};
    HeadlessPlatform::wait_tick();
  }

 private:
  long ticks_ = 0;
};

// Each case scripts some input and then waits in frame 0 for something
// the script never gives in that frame.
TEST(StuckWaits, EveryHoldThatOutlastsAWaitEndsIt) {
  struct Case {
    const char* what;
    std::function<void(BoundedWaits&)> script;
    std::function<void(BoundedWaits&)> wait;
  };
  auto wait_for_press = [](BoundedWaits& p) {
    while (!p.mouse_down(BUTTON_LEFT)) p.wait_turn();
  };
  auto wait_release = [](BoundedWaits& p) { p.wait_release(BUTTON_LEFT); };
  const Case kCases[] = {
      {"nothing scripted", [](BoundedWaits&) {}, wait_for_press},
      {"the press in a later frame", [](BoundedWaits& p) { p.press(BUTTON_LEFT, 1); }, wait_for_press},
      {"the next click in a frame of its own",
       [](BoundedWaits& p) {
         p.click(10, 10);
         p.click(20, 20);
         EXPECT_TRUE(p.mouse_down(BUTTON_LEFT));
         p.wait_release(BUTTON_LEFT);  // the first click's release
       },
       wait_for_press},
      {"the release held for a wait on the other button",
       [](BoundedWaits& p) {
         p.press(BUTTON_LEFT);
         p.press(BUTTON_RIGHT);
         p.let_go(BUTTON_RIGHT);
         p.let_go(BUTTON_LEFT);
       },
       wait_release},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    BoundedWaits p;
    p.set_wait_budget(50);
    c.script(p);
    EXPECT_THROW(c.wait(p), plat::ScriptExhausted);
  }
}

// The same hold in the game's own waits: a first click on the board picks a
// hex and waits until the pointer is over one; the click scripted next
// belongs to the next frame, so that wait cannot end.
class StuckGameWaits : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

TEST_F(StuckGameWaits, TheTargetingHexWaitMeetingTheNextClickThrows) {
  for (sk::Edition ed : {sk::Edition::Advanced, sk::Edition::Standard}) {
    SCOPED_TRACE(ed == sk::Edition::Advanced ? "advanced" : "standard");
    BoundedWaits p;
    auto g = sk::make_state(ed, &p);
    sk::startup(*g);
    g->bigstore[0][1][sk::L_CHIT] = 31;  // cavalry
    g->bigstore[0][1][sk::L_STR] = 11;
    sk::refresh(*g);
    sk::frame(*g);
    // At (60, 116) the pick finds no hex (see the targeting tests).
    p.click(60, 116, BUTTON_LEFT, p.frames());
    p.click(300, 300, BUTTON_LEFT, p.frames());
    p.set_wait_budget(200);
    EXPECT_THROW(sk::run_loop(*g), plat::ScriptExhausted);
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- screen

// A picture file of one colour (0xAARRGGBB), removed again at the end.
struct SolidPng {
  SolidPng(std::uint32_t argb, int w, int h, const char* tag) {
    path = (fs::temp_directory_path() /
            ("skirmora_mut7head_" + std::to_string(::getpid()) + "_" + tag + ".png"))
               .string();
    EXPECT_TRUE(plat::write_png(path, w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb),
                                false));
  }
  ~SolidPng() { fs::remove(path); }
  std::string path;
};

plat::Image read_back(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  plat::Image img;
  EXPECT_TRUE(plat::decode_png(bytes, img)) << path;
  return img;
}

constexpr std::uint32_t kBlue = 0x0000FFu, kRed = 0xFF0000u;

struct HeadlessScreen : testing::Test {
  SolidPng blue{0xFF0000FFu, 1024, 768, "blue"}, red{0xFFFF0000u, 40, 40, "red"};
  HeadlessPlatform p;
  std::string shot = (fs::temp_directory_path() /
                      ("skirmora_mut7head_" + std::to_string(::getpid()) + "_shot.png"))
                         .string();
  void SetUp() override {
    ASSERT_EQ(p.load_picture(blue.path, 1), 1);
    ASSERT_EQ(p.load_picture(red.path, 1), 2);
  }
  void TearDown() override { fs::remove(shot); }
  // The blue screen with the red square at (x, y), presented.
  void show_square_at(int x, int y) {
    p.draw(1, 0, 0);
    p.draw(2, x, y);
    p.present();
  }
  // The saved frame's pixel, 0xRRGGBB.
  static std::uint32_t at(const plat::Image& img, int x, int y) {
    return img.px[static_cast<std::size_t>(y) * img.w + x] & 0xFFFFFFu;
  }
};

TEST_F(HeadlessScreen, TheFirstFrameIsShownAndSavedAsDrawn) {
  EXPECT_TRUE(p.open_display(1024, 768, 32, 60));
  // Before any present nothing has been shown, however far the frame has
  // been drawn and read back.
  EXPECT_EQ(p.presented_pixel(5, 5), 0u);
  p.draw(1, 0, 0);
  p.draw(2, 100, 200);
  EXPECT_EQ(p.pixel(5, 5), kBlue);
  EXPECT_EQ(p.pixel(120, 220), kRed);
  EXPECT_EQ(p.presented_pixel(5, 5), 0u);
  EXPECT_EQ(p.presented_pixel(120, 220), 0u);
  p.present();
  EXPECT_EQ(p.presented_pixel(5, 5), kBlue);
  EXPECT_EQ(p.presented_pixel(120, 220), kRed);
  ASSERT_TRUE(p.save_png(shot));
  {
    const plat::Image img = read_back(shot);
    ASSERT_EQ(img.w, 1024);
    ASSERT_EQ(img.h, 768);
    EXPECT_FALSE(img.has_alpha);
    EXPECT_EQ(at(img, 5, 5), kBlue);
    EXPECT_EQ(at(img, 120, 220), kRed);
    EXPECT_EQ(at(img, 139, 239), kRed);
    EXPECT_EQ(at(img, 140, 240), kBlue);
  }
  // The same frame again, then one with the red square moved: each shown
  // and saved as drawn.
  show_square_at(100, 200);
  EXPECT_EQ(p.presented_pixel(120, 220), kRed);
  show_square_at(500, 400);
  EXPECT_EQ(p.presented_pixel(120, 220), kBlue);
  EXPECT_EQ(p.presented_pixel(520, 420), kRed);
  ASSERT_TRUE(p.save_png(shot));
  {
    const plat::Image img = read_back(shot);
    ASSERT_EQ(img.w, 1024);
    EXPECT_FALSE(img.has_alpha);
    EXPECT_EQ(at(img, 120, 220), kBlue);
    EXPECT_EQ(at(img, 520, 420), kRed);
  }
  // The first frame once more.
  show_square_at(100, 200);
  EXPECT_EQ(p.presented_pixel(120, 220), kRed);
  EXPECT_EQ(p.presented_pixel(520, 420), kBlue);
  ASSERT_TRUE(p.save_png(shot));
  EXPECT_EQ(at(read_back(shot), 520, 420), kBlue);
}

TEST_F(HeadlessScreen, PixelsOffTheScreenReadBlack) {
  struct Spot {
    int x, y;
    std::uint32_t want;
  };
  const Spot spots[] = {
      {0, 0, kBlue},      {1023, 0, kBlue},  {0, 767, kBlue},   {1023, 767, kBlue}, {1, 1, kBlue},
      {-1, 0, 0},         {0, -1, 0},        {1024, 0, 0},      {0, 768, 0},        {1024, 767, 0},
      {1023, 768, 0},     {-1, -1, 0},       {1024, 768, 0},    {-5, 300, 0},       {300, -5, 0},
      {2000, 10, 0},      {10, 2000, 0},     {-1, 767, 0},      {1023, -1, 0},      {5000, 5000, 0},
  };
  p.draw(1, 0, 0);
  for (const Spot& s : spots) EXPECT_EQ(p.pixel(s.x, s.y), s.want) << s.x << "," << s.y;
  p.present();
  for (const Spot& s : spots) EXPECT_EQ(p.presented_pixel(s.x, s.y), s.want) << s.x << "," << s.y;
  // The next frame drawn but not presented: the back buffer and the shown
  // frame differ on the screen, and off it both still read black.
  p.clear();
  p.draw_text(0, 0, "#");
  p.draw_text(1016, 752, "#");
  for (const Spot& s : spots) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
    if (s.want == 0) {
      EXPECT_EQ(p.pixel(s.x, s.y), 0u);
    }
    EXPECT_EQ(p.presented_pixel(s.x, s.y), s.want);
  }
}

}  // namespace

namespace {

// With painting off a present leaves the shown pixels as they were, while
// the draw log still records the frame; painting on again shows the next.
TEST(HeadlessPresent, OffLeavesTheShownFrameAlone) {
  plat::HeadlessPlatform p;
  auto inked = [&p] {
    int n = 0;
    for (int y = 100; y < 116; ++y)
      for (int x = 100; x < 164; ++x) n += p.presented_pixel(x, y) != 0;
    return n;
  };
  p.set_painting(false);
  p.clear();
  p.draw_text(100, 100, "########");
  p.present();
  EXPECT_EQ(inked(), 0);
  ASSERT_EQ(p.frame_draws().size(), 3u);  // clear, text, present
  EXPECT_EQ(p.frame_draws()[1].kind, plat::DrawCall::Text);
  p.set_painting(true);
  p.clear();
  p.draw_text(100, 100, "########");
  p.present();
  EXPECT_GT(inked(), 0) << "drawn once painting is back on";
}

}  // namespace

TEST(HeadlessPresent, BackBufferAndPresentedFrameAcrossPresents) {
  support::ScratchDir t;
  plat::HeadlessPlatform p;
  const int red = p.load_picture(t.png("red.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000u), false), 1);
  const int blue = p.load_picture(t.png("blue.png", 4, 4, std::vector<std::uint32_t>(16, 0xFF0000FFu), false), 1);
  p.clear();
  p.draw(red, 10, 10);
  p.present();
  EXPECT_EQ(p.pixel(11, 11), 0xFF0000u);  // the back buffer still holds the frame
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  p.draw(blue, 20, 20);  // drawn on without a clear
  EXPECT_EQ(p.pixel(11, 11), 0xFF0000u);
  EXPECT_EQ(p.pixel(21, 21), 0x0000FFu);
  EXPECT_EQ(p.presented_pixel(21, 21), 0u);
  p.present();
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  EXPECT_EQ(p.presented_pixel(21, 21), 0x0000FFu);
  p.clear();
  EXPECT_EQ(p.pixel(11, 11), 0u);
  EXPECT_EQ(p.presented_pixel(11, 11), 0xFF0000u);
  p.present();
  p.present();  // two presents with nothing between: still the cleared frame
  EXPECT_EQ(p.presented_pixel(11, 11), 0u);
  EXPECT_EQ(p.pixel(21, 21), 0u);
  // A change of a picture's pixels (a grab) reaches the next direct draw.
  const int cap = p.create_picture(4, 4, 1);
  p.draw(red, 100, 100);
  p.grab(cap, 100, 100, 0);
  p.draw(cap, 200, 200);
  p.draw(blue, 100, 100);
  p.grab(cap, 100, 100, 0);
  p.draw(cap, 300, 300);
  EXPECT_EQ(p.pixel(201, 201), 0xFF0000u);
  EXPECT_EQ(p.pixel(301, 301), 0x0000FFu);
}
