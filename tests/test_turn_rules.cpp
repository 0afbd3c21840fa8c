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

// The window columns the hold-back marks (column slots 0, 2, ..., 14).
bool held_column(int j) { return j % 4 < 2; }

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

// The first window marks its held columns on a draw of 19 or 20 and goes
// on; every other window on 16..20 and stops. Draws on both sides of each
// threshold.
TEST(TurnRules, HoldBackThresholdsOnBothSides) {
  struct Case {
    int window, draw;
    bool marks, stops;
  } const cases[] = {
      {0, 1, false, false},  {0, 15, false, false}, {0, 16, false, false}, {0, 17, false, false},
      {0, 18, false, false}, {0, 19, true, false},  {0, 20, true, false},  {1, 15, false, false},
      {1, 16, true, true},   {9, 15, false, false}, {9, 16, true, true},   {20, 15, false, false},
      {20, 16, true, true},  {20, 20, true, true},
  };
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    for (const Case& c : cases) {
      if (ed == Edition::Standard && c.window != 0) continue;
      SCOPED_TRACE(::testing::Message() << (ed == Edition::Advanced ? "advanced" : "standard")
                                        << " window " << c.window << " draw " << c.draw);
      WindowFixture f(ed);
      GameState& g = *f.g;
      const Win& w = kWindows[c.window];
      g.deq2 = 1;
      g.alloy = c.window;
      f.rr->q[{1, 20}] = {c.draw, 1};
      window_pass(g, c.window);
      const int next = c.window == 0 ? (ed == Edition::Advanced ? 1 : 21) : c.window + 1;
      EXPECT_EQ(g.alloy, c.stops ? c.window : next);
      // A stop leaves the marks in the window for the next commit; a pass
      // that goes on has committed them.
      if (c.stops) commit(g);
      for (int j = 0; j < 16; ++j)
        for (int r = 0; r < 11; ++r)
          ASSERT_EQ(g.bigstore[w.left + j][w.top + r][L_ACTED], c.marks && held_column(j) ? 1 : 0)
              << "window column " << j << " row " << r;
    }
  }
}

// The random mover runs before the nine class passes, on a roll of 9 or 10
// only. Enemy infantry 85 has its own goal to the left (friendly 13, or
// marker 3) and the random mover's goal to the right (friendly 40, or the
// aggressive marker 10): whichever pass moves it first claims it for the
// pass.
TEST(TurnRules, RandomMoverRunsBeforeTheClassPasses) {
  struct Case {
    int posture;  // ground of the window's origin hex: 10 aggressive, 11 defensive
    int roll;     // the 1..10 draw
    int ends_at;  // window column of 85 afterwards
  } const cases[] = {
      {10, 9, 9}, {10, 10, 9}, {10, 8, 7}, {10, 1, 7},
      {11, 9, 9}, {11, 10, 9}, {11, 8, 7}, {11, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "posture " << c.posture << " roll " << c.roll);
    WindowFixture f;
    GameState& g = *f.g;
    const int L = 8, T = 0;  // window 1
    g.deq2 = 1;
    g.bigstore[L][T][L_GROUND] = c.posture;
    put(g, L + 8, T + 5, 85);
    if (c.posture == 10) {
      put(g, L + 2, T + 5, 13);
      put(g, L + 14, T + 5, 40);
    } else {
      g.bigstore[L + 2][T + 5][L_GROUND] = 3;
      g.bigstore[L + 14][T + 5][L_GROUND] = 10;
    }
    f.rr->q[{1, 20}] = {1, 1};
    f.rr->q[{1, 10}] = {c.roll};
    f.rr->fixed[{55, 99}] = 99;
    window_pass(g, 1);
    ASSERT_EQ(g.alloy, 2);
    EXPECT_EQ(g.bigstore[L + c.ends_at][T + 5][L_CHIT], 85);
    EXPECT_EQ(g.bigstore[L + 8][T + 5][L_CHIT], 0);
    EXPECT_EQ(f.rr->count(55, 99) > 0, c.roll > 8);
  }
}

// The nine sector windows run the barrage before the melee; the twelve
// shifted windows the melee alone. A friendly chit alone in the window
// shows it: one hit of the barrage lowers its strength and marks it.
TEST(TurnRules, SectorWindowsFireTheBarrage) {
  for (int i = 0; i < 21; ++i) {
    const Win& w = kWindows[i];
    SCOPED_TRACE(::testing::Message() << "window " << i << " at " << w.left << "," << w.top);
    WindowFixture f;
    GameState& g = *f.g;
    g.deq2 = 1;
    g.oart = 1;
    for (auto c : kSectorCount) g.*c = 5;
    put(g, w.left + 4, w.top + 4, 8);  // friendly infantry: no computer pass moves it
    g.bigstore[w.left + 4][w.top + 4][L_STR] = 3;
    f.rr->q[{1, 20}] = {1, 1};
    f.rr->fixed[{1, 8}] = 1;  // scan order 1
    f.rr->fixed[{1, 3}] = 1;  // every shell hits
    window_pass(g, i);
    const i32* h = g.bigstore[w.left + 4][w.top + 4];
    EXPECT_EQ(h[L_CHIT], 8);
    EXPECT_EQ(h[L_STR], w.sector ? 2 : 3);
    EXPECT_EQ(h[L_MARK], w.sector ? 1 : 0);
    EXPECT_EQ(f.rr->count(1, 8), w.sector ? 1 : 0);
  }
}

namespace {

// The faces drawn at the turn dial's place in the last frame, in order:
// "c" for the computer's face, "p" for the player's.
std::string faces(const plat::NullPlatform& p, int dil1, int dil2) {
  std::string s;
  for (const plat::DrawCall& d : p.frame_draws())
    if (d.kind == plat::DrawCall::Picture && d.x == 330 && d.y == 704) {
      if (d.handle == dil1) s += 'c';
      else if (d.handle == dil2) s += 'p';
      else s += '?';
    }
  return s;
}

}  // namespace

// The turn dial's face, frame by frame through the real loop. The panel
// draws one face for the phase the previous frame left; the advanced
// edition's computer-turn screen draws the computer's face again at the
// end of every frame in which the turn is still under way; the standard
// edition covers the player's face with the computer's in the six frames
// after each dial click (not after Move For Me; the advanced edition's MAP
// button starts the same timer but shows it elsewhere).
TEST(TurnRules, TurnDialFaceFrameByFrame) {
  struct Case {
    const char* what;
    Edition ed;
    int holds;       // hold-backs of window 1 in the first pass
    bool take_back;  // the dial clicked again in the second frame
    int x, y;        // the first click: the dial, Move For Me or the MAP button
    std::vector<std::string> want;  // from the frame of the click on
  };
  const int kMapX = 740, kMapY = 717;
  const std::vector<Case> cases = {
      {"advanced, no hold-back", Edition::Advanced, 0, false, kDialX, kDialY, {"p", "p", "p"}},
      {"advanced, two hold-backs", Edition::Advanced, 2, false, kDialX, kDialY, {"pc", "cc", "c", "p", "p"}},
      {"advanced, taken back", Edition::Advanced, 5, true, kDialX, kDialY, {"pc", "c", "p", "p"}},
      {"advanced, Move For Me", Edition::Advanced, 1, false, kMoveX, kMoveY, {"pc", "c", "p"}},
      {"advanced, MAP button", Edition::Advanced, 0, false, kMapX, kMapY, {"p", "p", "p"}},
      {"standard", Edition::Standard, 0, false, kDialX, kDialY,
       {"p", "pc", "pc", "pc", "pc", "pc", "pc", "p", "p"}},
      {"standard, Move For Me", Edition::Standard, 0, false, kMoveX, kMoveY, {"p", "p", "p"}},
      {"standard, MAP button", Edition::Standard, 0, false, kMapX, kMapY, {"p", "p", "p"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Null t(c.ed, std::make_unique<TwentyRandom>());
    auto& rnd = static_cast<TwentyRandom&>(t.p.random());
    GameState& g = *t.g;
    g.pic.dil1 = 901;
    g.pic.dil2 = 902;
    g.deq2 = 1;
    frame(g);
    EXPECT_EQ(faces(t.p, 901, 902), "p") << "before the click";
    if (c.holds > 0) rnd.twenty = hesitate_at(0, 1, c.holds);
    click(t.p, c.x, c.y);
    for (std::size_t n = 0; n < c.want.size(); ++n) {
      if (n == 1 && c.take_back) click(t.p, kDialX, kDialY);
      frame(g);
      EXPECT_EQ(faces(t.p, 901, 902), c.want[n]) << "frame " << n << " after the click";
    }
    EXPECT_EQ(g.da, 2);
  }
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
