// Scripted input, waits, the random sequence and the file layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace {

using plat::HeadlessPlatform;
using plat::ScriptEvent;
namespace fs = std::filesystem;

TEST(PlatformInput, KeyHitsCountSinceTheLastQuery) {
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

TEST(PlatformInput, EventsWaitForTheirFrameAndPumps) {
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

TEST(PlatformInput, ClickIsSeenByAHandlerAndItsWait) {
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

TEST(PlatformInput, WaitsThatCannotEndThrow) {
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

TEST(PlatformInput, ClosingTheWindowEndsAWait) {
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

TEST(PlatformRandom, BoundsInEitherOrderOneStepPerDraw) {
  plat::DefaultRandom r;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int a = r.draw(3, 7), b = r.draw(7, 3);
    ASSERT_GE(a, 3);
    ASSERT_LE(a, 7);
    ASSERT_GE(b, 3);
    ASSERT_LE(b, 7);
    seen.insert(a);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.draw(-4, -4), -4);
  // The bounds of one draw, the whole int range included, never change how
  // far the sequence moves.
  plat::DefaultRandom x, y, wide;
  x.draw(0, 1);
  y.draw(-1000000, 1000000);
  wide.draw(INT_MAX, INT_MIN);
  for (int i = 0; i < 20; ++i) {
    const int v = x.draw(1, 6);
    EXPECT_EQ(v, y.draw(1, 6));
    EXPECT_EQ(v, wide.draw(1, 6));
  }
  // Never seeded: two fresh platforms draw the same sequence.
  HeadlessPlatform p, q;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(p.rand_range(0, 99), q.rand_range(0, 99));
}

TEST(PlatformRandom, ScriptedAndRecording) {
  HeadlessPlatform p;
  auto s = std::make_unique<plat::ScriptedRandom>(std::vector<int>{4, 1});
  auto* sr = s.get();
  p.set_random(std::move(s));
  EXPECT_EQ(p.rand_range(1, 6), 4);
  EXPECT_EQ(p.rand_range(6, 1), 1);
  const int fallback = p.rand_range(0, 1);
  EXPECT_TRUE(fallback == 0 || fallback == 1);
  ASSERT_EQ(sr->log().size(), 3u);
  EXPECT_EQ(sr->log()[1].a, 6);
  sr->add(9);
  EXPECT_THROW(p.rand_range(1, 6), std::logic_error);
  plat::RecordingRandom rec;
  plat::DefaultRandom plain;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rec.draw(0, 9), plain.draw(0, 9));
  EXPECT_EQ(rec.log().size(), 5u);
}

class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("skirmora_files_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "UserStuff");
    old_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  fs::path root_, old_;
};

TEST_F(PlatformFiles, LittleEndianIntegersAndEndOfFile) {
  {
    plat::File f;
    ASSERT_TRUE(f.open_write(".\\UserStuff\\saved.mrk"));
    for (std::int32_t v : {1, -2, 0x12345678, INT_MIN}) EXPECT_TRUE(f.write_i32(v));
    EXPECT_TRUE(f.flush());
    EXPECT_TRUE(f.close());
  }
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(plat::read_all("./UserStuff/saved.mrk", bytes));
  const std::vector<unsigned char> want = {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,
                                           0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0x80};
  EXPECT_EQ(bytes, want);
  EXPECT_EQ(plat::file_size(".\\UserStuff\\saved.mrk"), 16);
  plat::File f;
  ASSERT_TRUE(f.open_read(".\\UserStuff\\saved.mrk"));
  std::int32_t v = 0;
  for (std::int32_t w : {1, -2, 0x12345678, INT_MIN}) {
    ASSERT_TRUE(f.read_i32(v));
    EXPECT_EQ(v, w);
  }
  v = 77;
  EXPECT_FALSE(f.read_i32(v));
  EXPECT_EQ(v, 77);
  // A file that ends inside an integer.
  {
    FILE* raw = std::fopen("UserStuff/short.mrk", "wb");
    std::fputc(5, raw);
    std::fputc(0, raw);
    std::fclose(raw);
  }
  ASSERT_TRUE(f.open_read(".\\UserStuff\\short.mrk"));
  EXPECT_FALSE(f.read_i32(v));
  EXPECT_EQ(v, 77);
  EXPECT_FALSE(f.open_read(".\\UserStuff\\none.mrk"));
  EXPECT_FALSE(f.read_i32(v));
  EXPECT_EQ(plat::file_size(".\\UserStuff\\none.mrk"), -1);
  EXPECT_EQ(plat::file_size("UserStuff"), -1);
}

TEST_F(PlatformFiles, ReadsIgnoreLetterCaseWritesDoNot) {
  {
    plat::File f;
    ASSERT_TRUE(f.open_write("UserStuff/Board.PNG"));
    f.write_i32(42);
  }
  plat::File f;
  std::int32_t v = 0;
  ASSERT_TRUE(f.open_read(".\\userstuff\\board.png"));
  ASSERT_TRUE(f.read_i32(v));
  EXPECT_EQ(v, 42);
  EXPECT_EQ(plat::file_size("USERSTUFF/BOARD.png"), 4);
  EXPECT_FALSE(f.open_read(".\\userstuff\\boards.png"));
  EXPECT_FALSE(f.open_read(".\\nothing\\board.png"));
  // A write goes to the name as written.
  ASSERT_TRUE(f.open_write(".\\UserStuff\\board.png"));
  f.close();
  EXPECT_TRUE(fs::exists(root_ / "UserStuff" / "board.png"));
  EXPECT_TRUE(fs::exists(root_ / "UserStuff" / "Board.PNG"));
  // Renames and removes take either separator.
  EXPECT_TRUE(plat::rename_file(".\\UserStuff\\board.png", "./UserStuff/other.png"));
  std::string why;
  EXPECT_FALSE(plat::rename_file(".\\UserStuff\\gone.png", "x", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(plat::remove_file(".\\UserStuff\\other.png"));
}

TEST(PlatformSdl, OpensOnTheDummyDriver) {
  const char* drv = std::getenv("SDL_VIDEODRIVER");
  if (!drv || std::string(drv) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  auto p = plat::make_sdl_platform();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->open_display(1024, 768, 32, 60));
  const int pic = p->create_picture(4, 4, 1);
  EXPECT_EQ(pic, 1);
  p->clear();
  p->draw(pic, 10, 10);
  p->draw_text(0, 0, "Skirmora");
  p->grab(pic, 0, 0, 0);
  p->present();
  EXPECT_GE(p->mouse_x(), 0);
  EXPECT_LE(p->mouse_x(), 1023);
  EXPECT_FALSE(p->mouse_down(plat::BUTTON_LEFT));
  EXPECT_EQ(p->key_hits(plat::KEY_ESCAPE), 0);
  EXPECT_FALSE(p->quit_requested());
  // The window keeps the frame's calls too: a frame that repeats them is
  // not drawn again.
  ASSERT_EQ(p->frame_draws().size(), 4u);
  EXPECT_EQ(p->frame_draws()[0].kind, plat::DrawCall::Clear);
  EXPECT_EQ(p->frame_draws()[1].kind, plat::DrawCall::Picture);
  EXPECT_EQ(p->frame_draws()[2].kind, plat::DrawCall::Text);
  EXPECT_EQ(p->frame_draws()[3].kind, plat::DrawCall::Present);
}

}  // namespace
