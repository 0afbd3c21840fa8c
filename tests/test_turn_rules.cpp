// Rules of the turn and the computer's window passes that a wrong constant
// or a swapped step would break without a crash: the sector recount at the
// dial, the first window's hold-back threshold, the random mover's place in
// the schedule, the barrage of the sector windows and the turn dial's face
// frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "computer/computer.h"
#include "tests/computer_random.h"
#include "tests/test_turnflow_fixture.h"

using namespace sk;
using namespace turnflow;

namespace {

constexpr int kDialX = 420, kDialY = 730;
constexpr int kMoveX = 680, kMoveY = 715;

void click(plat::NullPlatform& p, int x, int y) {
  p.mx = x, p.my = y;
  p.left = true;
}

// The nine sector origins, cbt1..cbt9 in order.
constexpr int kSectorOrigins[9][2] = {{0, 0},  {0, 11},  {0, 22},  {16, 0}, {16, 11},
                                {16, 22}, {32, 0}, {32, 11}, {32, 22}};
i32 GameState::*const kSectorCount[9] = {&GameState::cbt1, &GameState::cbt2, &GameState::cbt3,
                                         &GameState::cbt4, &GameState::cbt5, &GameState::cbt6,
                                         &GameState::cbt7, &GameState::cbt8, &GameState::cbt9};

// The 21 AI windows in their calling order: origin and whether it is a sector.
struct Win {
  int left, top;
  bool sector;
};
constexpr Win kWindows[21] = {
    {0, 0, true},    {8, 0, false},   {0, 6, false},   {0, 11, true},  {8, 11, false},
    {0, 16, false},  {0, 22, true},   {8, 22, false},  {16, 0, true},  {24, 0, false},
    {16, 6, false},  {16, 11, true},  {24, 11, false}, {16, 16, false}, {16, 22, true},
    {24, 22, false}, {32, 0, true},   {32, 6, false},  {32, 11, true}, {32, 16, false},
    {32, 22, true},
};

struct WindowFixture {
  plat::NullPlatform p;
  std::unique_ptr<GameState> g;
  RangeRandom* rr = nullptr;
  explicit WindowFixture(Edition ed = Edition::Advanced) : g(make_state(ed, &p)) {
    initit(*g);
    auto r = std::make_unique<RangeRandom>();
    rr = r.get();
    p.set_random(std::move(r));
  }
};

}  // namespace

// The dial's recount: a sector with more than 2 enemy artillery chits
// keeps one fewer; 0, 1 and 2 stay. Only artillery 50..54 counts. The
// standard edition's one window charges sector 1 alone, so sectors 2..9
// show the recount after the whole turn.
TEST(TurnRules, SectorArtilleryRecountAboveTwoLosesOne) {
  struct Case {
    int sector;      // 1..9
    int artillery;   // chits 50..54 placed
    int others;      // chits 49 and 55 placed beside them
    int want;        // the count after the dial
  } const cases[] = {
      {2, 0, 2, 0}, {3, 1, 0, 1}, {4, 2, 0, 2}, {5, 3, 2, 2},
      {6, 4, 0, 3}, {7, 10, 0, 9}, {8, 2, 2, 2}, {9, 5, 0, 4},
  };
  Null t(Edition::Standard);
  GameState& g = *t.g;
  for (const Case& c : cases) {
    const int x0 = kSectorOrigins[c.sector - 1][0], y0 = kSectorOrigins[c.sector - 1][1];
    for (int i = 0; i < c.artillery; ++i) put(g, x0 + (3 * i) % 16, y0 + (i * 5) % 11, 50 + i % 5);
    for (int i = 0; i < c.others; ++i) put(g, x0 + 15 - i, y0 + 10, i % 2 ? 49 : 55);
  }
  frame(g);
  click(t.p, kDialX, kDialY);
  frame(g);
  ASSERT_EQ(g.da, 2);
  for (const Case& c : cases)
    EXPECT_EQ(g.*kSectorCount[c.sector - 1], c.want) << "sector " << c.sector;
}

// The strikes the dial gives the player: every friendly artillery chit
// 36..40 on the whole map, each once, the map's corners and top row
// included; other friendly codes do not count.
TEST(TurnRules, DialCountsTheFriendlyArtilleryOnceEach) {
  Null t(Edition::Standard);
  GameState& g = *t.g;
  const int art[][3] = {{1, 0, 36}, {7, 0, 40}, {50, 0, 38}, {0, 35, 37}, {50, 35, 39}, {20, 17, 36}};
  for (auto& a : art) put(g, a[0], a[1], a[2]);
  put(g, 9, 0, 41);
  put(g, 11, 0, 35);
  put(g, 13, 0, 50);
  refresh(g);
  frame(g);
  click(t.p, kDialX, kDialY);
  frame(g);
  ASSERT_EQ(g.da, 2);
  EXPECT_EQ(g.hcbt, 6);
}

// The take-back of a paused computer turn answers the dial's rectangle,
// 400 < x < 445 and 700 < y < 755, and nothing outside it.
TEST(TurnRules, TakeBackRectangleIsStrict) {
  struct Case {
    int x, y;
    bool takes_back;
  } const cases[] = {
      {401, 701, true},  {444, 754, true},  {401, 754, true},  {444, 701, true},
      {400, 730, false}, {445, 730, false}, {420, 700, false}, {420, 755, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    Null t(Edition::Advanced, std::make_unique<TwentyRandom>());
    auto& rnd = static_cast<TwentyRandom&>(t.p.random());
    GameState& g = *t.g;
    g.deq2 = 1;
    rnd.twenty = hesitate_at(0, 1, 50);
    frame(g);
    click(t.p, kDialX, kDialY);
    frame(g);
    ASSERT_EQ(g.da, 1);
    click(t.p, c.x, c.y);
    frame(g);
    t.p.left = false;
    EXPECT_EQ(g.da, c.takes_back ? 2 : 1);
    EXPECT_EQ(g.alloy2, 0);
    EXPECT_EQ(g.turn, 2);
  }
}
