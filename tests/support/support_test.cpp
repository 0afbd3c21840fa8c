// Checks of the shared test equipment itself: a fixture that quietly did
// something else would let every test built on it pass for the wrong reason.
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/board.h"
#include "board/saveload.h"
#include "tests/support/chit_table.h"
#include "tests/support/game_fixture.h"
#include "tests/support/random_sources.h"
#include "tests/support/run_folder.h"
#include "tests/support/saved_battle.h"
#include "tests/support/whole_frames.h"
#include "tests/support/window_fixture.h"

namespace fs = std::filesystem;

namespace {

// Trace of the expected ticks: the first two follow path, with left still down because held_waits
// is 2. The third keeps the last point and lets left go. The fourth takes the jump to 300,301. The
// fifth is the first after quit_after 4 that reports a quit.
TEST(TestEquipment, PadMovesThePointerHoldsButtonsAndQuits) {
  support::Pad p;
  p.path = {{10, 11}, {20, 21}};
  p.jumps = {{4, 300, 301}};
  p.held_waits = 2;
  p.quit_after = 4;
  p.left = p.right = true;
  // One row per wait_tick call, in order: where the pointer should be, whether left is down and
  // whether a quit is asked.
  const struct {
    int x, y;
    bool left, quit;
  } want[] = {{10, 11, true, false}, {20, 21, true, false}, {20, 21, false, false}, {300, 301, false, false},
              {300, 301, false, true}};
  for (const auto& w : want) {
    p.wait_tick();
    // Streaming p.waits names the tick that went wrong.
    EXPECT_EQ(p.mx, w.x) << p.waits;
    EXPECT_EQ(p.my, w.y) << p.waits;
    EXPECT_EQ(p.left, w.left) << p.waits;
    EXPECT_EQ(p.quit_requested(), w.quit) << p.waits;
  }
  // A second pad that sets no held_waits: one tick must release left while keep_right leaves right
  // down.
  support::Pad q;
  q.keep_right = true;
  q.left = q.right = true;
  q.wait_tick();
  EXPECT_FALSE(q.left);
  EXPECT_TRUE(q.right);
}

// The board and hover points snap to their own cell in both column
// parities, the hidden row included.
TEST(TestEquipment, PickPointsSnapToTheirCell) {
  support::NullGame t;
  // Cells from both slot halves (0 to 7 and 8 to 15), first and last rows, and row 10 for slots 8
  // and 15, the row the hover pick skips.
  const int cells[][2] = {{0, 0}, {3, 5}, {7, 10}, {8, 0}, {12, 4}, {15, 9}, {8, 10}, {15, 10}};
  for (const auto& [slot, row] : cells) {
    SCOPED_TRACE(std::to_string(slot) + "," + std::to_string(row));
    // The hex a cell shows, read from its L_X and L_Y layers; both picks must land on it.
    const int x = t.g.store[slot][row][sk::L_X], y = t.g.store[slot][row][sk::L_Y];
    std::tie(t.p.mx, t.p.my) = t.on(slot, row);
    sk::getsq(t.g);
    // getsq reports a hit with flag 1 and puts the hex in mhexx, mhexy.
    EXPECT_EQ(t.g.flag, 1);
    EXPECT_EQ(t.g.mhexx, x);
    EXPECT_EQ(t.g.mhexy, y);
    if (slot >= 8 && row == 10) continue;  // the hover pick does not reach the hidden row
    std::tie(t.p.mx, t.p.my) = t.hover_on(slot, row);
    sk::getsqk(t.g);
    EXPECT_EQ(t.g.flag, 1);
    EXPECT_EQ(t.g.mhexx, x);
    EXPECT_EQ(t.g.mhexy, y);
  }
  // Slots 8 and up show odd columns, as SavedBattle::cell lays them out: slot 9 is column
  // 2*(9-8)+1 = 3, and column 6 is slot 6/2 = 3.
  EXPECT_EQ(support::NullGame::column(9), 3);
  EXPECT_EQ(support::NullGame::slot_of(3), 9);
  EXPECT_EQ(support::NullGame::slot_of(6), 3);
}

TEST(TestEquipment, PicturesHaveTheirOwnHandlesAndTheLogTellsThemApart) {
  support::NullGame t;
  // Handles start at 1000 and follow kPictures order, so screened, entry 89, gets 1089.
  EXPECT_EQ(t.pic(&sk::Pictures::hexbase), 1000);
  EXPECT_EQ(t.pic(&sk::Pictures::screened), 1089);
  t.idle();
  ASSERT_FALSE(t.draws().empty());
  const int h = t.pic(&sk::Pictures::hexbase);
  // all is the log's calls for the hexbase field; whole is the calls carrying its handle. Every
  // call in all must carry that handle, and whole may not be larger than all.
  const auto all = t.of(&sk::Pictures::hexbase), whole = support::with_handle(t.draws(), h);
  EXPECT_FALSE(whole.empty());
  EXPECT_LE(whole.size(), all.size());
  for (const plat::DrawCall& c : all) EXPECT_EQ(c.handle, h);
}

TEST(TestEquipment, RangeRandomAnswersQueueThenFixedThenFallback) {
  support::RangeRandom r;
  // Queue and fixed value for the same range: the queue answers first, the fixed value after it
  // runs dry.
  r.q[{1, 6}] = {4, 5};
  r.fixed[{1, 6}] = 2;
  EXPECT_EQ(r.draw(1, 6), 4);
  EXPECT_EQ(r.draw(3, 9), 3);  // another range answers its lower bound in between
  EXPECT_EQ(r.draw(1, 6), 5);
  EXPECT_EQ(r.draw(1, 6), 2);
  // The (3,9) draw is logged but not counted, since count matches both bounds exactly.
  EXPECT_EQ(r.count(1, 6), 3);
  auto t = support::twenty_source();
  t->q[{1, 20}] = support::hesitate_at(0, 1);
  // 2*(0*21+1) = 2 draws of 1 for the completed window, then one 16 for the hesitation.
  EXPECT_EQ(support::hesitate_at(0, 1), (std::deque<int>{1, 1, 16}));
  // After the queued 1, 1, 16 runs out, the fixed 1 answers.
  for (int v : {1, 1, 16, 1, 1}) EXPECT_EQ(t->draw(1, 20), v);
  plat::DefaultRandom seq;
  // A fresh DefaultRandom matches here only because no earlier draw reached the inner sequence;
  // all five 1..20 draws came from the queue or the fixed value.
  EXPECT_EQ(t->draw(5, 50), seq.draw(5, 50));  // other draws follow the game's sequence
  plat::NullPlatform p;
  // use_random hands ownership to the platform and returns a reference to the same object the
  // platform now uses.
  support::RangeRandom& mine = support::use_random<support::RangeRandom>(p);
  EXPECT_EQ(&p.random(), &mine);
}

TEST(TestEquipment, ScratchFolderIsTheWorkingFolderAndGoesAway) {
  const fs::path before = fs::current_path();
  fs::path made;
  {
    // Two folders differing only in case must both exist, which needs a case-sensitive file
    // system.
    support::ScratchFolder f({"userstuff", "UserStuff"});
    made = f.path();
    EXPECT_EQ(fs::current_path(), made);
    EXPECT_TRUE(fs::is_directory("userstuff") && fs::is_directory("UserStuff"));
    support::put_bytes("userstuff/x", support::le({1, -2}));
    const auto b = support::bytes_of("userstuff/x");
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(support::int_at(b, 0), 1);
    EXPECT_EQ(support::int_at(b, 4), -2);
    // -2 is 0xFFFFFFFE, so its low byte, stored first at offset 4, is 0xfe.
    EXPECT_EQ(b[4], 0xfe);
  }
  EXPECT_EQ(fs::current_path(), before);
  // Leaving the block restores the old working folder and removes the scratch folder with its
  // contents.
  EXPECT_FALSE(fs::exists(made));
  const int open = support::open_descriptors();
  { support::ScratchDir d; EXPECT_EQ(support::bytes_of(d.png("a.png", 1, 1, {0xff102030u}, false)).size() > 8, true); }
  EXPECT_EQ(support::open_descriptors(), open);
  EXPECT_EQ(support::run_picture(".\\grafix\\basehex.PNG").w > 0, true);
  // A missing file comes back as an empty image, not an error.
  EXPECT_TRUE(support::run_picture("grafix/none.PNG").px.empty());
}

class TestEquipmentFaults : public support::FaultFolderTest {};

// Trace: A saves and loads. A forced failure of the first Replace step ending in saved.mrk makes
// B's save return false and print to stderr, while the files still load as A. Cutting power at
// step 0 throws at the first step asked. A clean save of B then leaves only the two saved files in
// userstuff.
TEST_F(TestEquipmentFaults, TheHookFailsTheMatchingStepAndCutsThePower) {
  namespace faults = support::faults;
  support::save(support::battle_a);
  EXPECT_EQ(support::load_saved(), support::kLoadedA);
  // savedonoff.mrk does not end in saved.mrk, so only the map file's Replace fails.
  faults::list = {{plat::FileStep::Replace, "saved.mrk", 0}};
  plat::NullPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  support::battle_b(*g);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(sk::save_battle(*g));
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(support::load_saved(), support::kLoadedA);
  faults::clear();
  faults::cut_power_at(0);
  EXPECT_THROW(sk::save_battle(*g), faults::PowerLoss);
  ASSERT_EQ(faults::asked.size(), 1u);
  faults::clear();
  support::save(support::battle_b);
  EXPECT_EQ(support::load_saved(), support::kLoadedB);
  EXPECT_EQ(support::userstuff_names(), (std::vector<std::string>{"saved.mrk", "savedonoff.mrk"}));
}

TEST(TestEquipment, EdgeProbesAndTheChitTable) {
  const support::Control c{"c", 10, 20, 30, 40, 15, 35, false, nullptr, nullptr};
  std::set<std::tuple<int, int, bool>> got;
  // The probes are compared as a set, so their order and any repeats do not matter.
  for (const support::Probe& pr : support::edge_probes(c)) got.insert({pr.x, pr.y, pr.inside});
  // Each of the four bounds is probed on itself, which counts as outside, and one step in, which
  // counts as inside.
  EXPECT_EQ(got, (std::set<std::tuple<int, int, bool>>{{10, 35, false}, {11, 35, true}, {20, 35, false},
                                                       {19, 35, true}, {15, 30, false}, {15, 31, true},
                                                       {15, 40, false}, {15, 39, true}}));
  // Where rectangles overlap the earlier control of its button takes the press.
  const std::vector<support::Control> overlapping = {
      {"a", 10, 20, 30, 40, 15, 35, false, nullptr, nullptr},
      {"b", 10, 30, 30, 40, 25, 35, false, nullptr, nullptr},
      {"r", 0, 50, 30, 40, 25, 35, true, nullptr, nullptr}};
  // a and b both cover 11 to 19 and a, listed first, wins; at 20, a's bound, b takes it. Bounds
  // are outside for r too, so 0 finds nobody while 1 and 49 find r. A right press at 15,35 goes to
  // r even though a covers that point.
  const std::tuple<int, int, bool, const char*> takers[] = {
      {11, 35, false, "a"}, {19, 35, false, "a"}, {20, 35, false, "b"}, {29, 35, false, "b"},
      {30, 35, false, nullptr}, {10, 35, false, nullptr}, {15, 30, false, nullptr}, {15, 40, false, nullptr},
      {15, 35, true, "r"}, {1, 39, true, "r"}, {0, 35, true, nullptr}, {49, 35, true, "r"}};
  for (const auto& [x, y, right, name] : takers) {
    const support::Control* by = support::taker(overlapping, x, y, right);
    EXPECT_EQ(by ? std::string(by->name) : "nobody", name ? std::string(name) : "nobody") << x << "," << y;
  }
  // Rows of code, strength and mirror, including 0 and 100 just outside the codes, both expected
  // to give 0 and 0.
  const int rows[][3] = {{1, 1, 99}, {5, 5, 95}, {12, 7, 88}, {49, 9, 56}, {50, 5, 40}, {55, 5, 0},
                         {57, 3, 48}, {99, 1, 1}, {0, 0, 0}, {100, 0, 0}};
  for (const auto& [code, str, mirror] : rows) {
    EXPECT_EQ(support::expected_strength(code), str) << code;
    EXPECT_EQ(support::expected_mirror(code), mirror) << code;
  }
}

}  // namespace

namespace {

// The back end composing whole composes every tile of every frame, the
// repeated one too, where the game's composes only what changed; and the
// first difference of two frames tells where and what, the top byte aside.
// (A whole back end quietly composing in part, or a difference that never
// finds one, would let every comparison with whole frames pass.)
TEST(TestEquipment, WholeFramesComposeAllTilesAndDifferencesAreFound) {
  // Records how many tiles each present composed, read after the base present has run.
  struct Counted : support::Whole<> {
    void present() override {
      support::Whole<>::present();
      tiles.push_back(damage().count());
    }
    std::vector<int> tiles;
  };
  support::ScratchDir dir;
  const std::string red = dir.png("red.png", 8, 8, std::vector<std::uint32_t>(64, 0xFFFF0000u), false);
  const std::string strip = dir.png("strip.png", 20, 20, support::halves(20, 20, 0xFF00FFFFu, 0xFFFFFF00u), true);
  Counted whole;
  support::Partial<> part;
  for (plat::HeadlessPlatform* p :
       {static_cast<plat::HeadlessPlatform*>(&whole), static_cast<plat::HeadlessPlatform*>(&part)}) {
    ASSERT_EQ(p->load_picture(red, 1), 1);
    // The 20 by 20 strip cut into cells of 20 by 10 gives 2 handles.
    ASSERT_EQ(p->load_strip(strip, 20, 10, 0, 2, 1), 2);
    support::draw_frame(*p, {{'C'}, {'P', 1, 10, 10}});
    support::draw_frame(*p, {{'C'}, {'P', 1, 10, 10}});
    support::draw_frame(*p, {{'C'}, {'P', 1, 12, 10}, {'Q', 2, 100, 100}});
  }
  // Whole composes all 768 tiles every frame, even the repeated second one.
  EXPECT_EQ(whole.tiles, (std::vector<int>{768, 768, 768}));
  // Partial composes everything once, nothing for the identical second frame, and 2 tiles when the
  // picture moves from 10 to 12 and the strip cell is added.
  EXPECT_EQ(part.per_frame, (std::vector<int>{768, 0, 2}));
  EXPECT_EQ(part.frames_in_part(), 1);
  EXPECT_EQ(part.presented_pixel(105, 105), 0xFFFF00u);  // the strip's second cell
  // Despite composing different tiles, both back ends presented the same picture.
  EXPECT_EQ(support::first_difference(part, whole), "");

  // The screen is 1024 wide, so index 2*1024+5 is x 5, y 2.
  std::vector<std::uint32_t> a(plat::kScreenPixels, 0xFF000000u), b(plat::kScreenPixels, 0u);
  // The two buffers differ only in the top byte, which is ignored, so no difference is reported.
  EXPECT_EQ(support::first_difference(a, b), "");
  a[2 * 1024 + 5] = 0xFF0000u, a[700 * 1024 + 3] = 0x00FF00u, b[700 * 1024 + 3] = 0x0000FFu;
  // 0xFF0000 is 16711680; the first difference in row order is reported, not the one at row 700.
  EXPECT_EQ(support::first_difference(a, b), "5,2: 16711680 not 0");
  a[2 * 1024 + 5] = 0u;
  // With row 2 equal again, row 700 shows 0x00FF00 = 65280 against 0x0000FF = 255.
  EXPECT_EQ(support::first_difference(a, b), "3,700: 65280 not 255");
  EXPECT_EQ(support::first_difference(std::vector<std::uint32_t>(3), std::vector<std::uint32_t>(4)),
            "a frame of 3 pixels, not 4");
}

}  // namespace
