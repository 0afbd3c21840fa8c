// The headless back end as test equipment: what a reset of its input
// leaves, the edges of the screen and of the key codes, how long a wait
// may poll with nothing able to end it, and the frames it presents and
// saves from the very first one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"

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
      {2000, 10, 0},      {10, 2000, 0},     {-1, 767, 0},      {1023, -1, 0},
  };
  p.draw(1, 0, 0);
  for (const Spot& s : spots) EXPECT_EQ(p.pixel(s.x, s.y), s.want) << s.x << "," << s.y;
  p.present();
  for (const Spot& s : spots) EXPECT_EQ(p.presented_pixel(s.x, s.y), s.want) << s.x << "," << s.y;
}

}  // namespace
