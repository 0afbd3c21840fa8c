// The overviews of the whole map at the low edge of every code they test (a
// hex holding 1 in each layer they show, on an otherwise empty map), the
// drawings following that hex as it comes and goes, and an unchanged map
// taken whole from what the back end kept instead of being drawn again.
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/computer_turn_screen.h"
#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

struct Screen {
  const char* name;
  void (*draw)(GameState&);
  int maps;  // whole-map drawings the screen is made of
};
const Screen kScreens[] = {
    {"minimap 1", dispminibd, 1},          {"minimap 2", disptinibd3rt, 1},
    {"minimap 3", disptinibd3, 4},         {"quadrant map, top left", disptinibd, 1},
    {"quadrant map, top right", disptinibd2, 1}, {"quadrant map, bottom right", disptinibdrt, 1},
    {"report map", disptinibdm7, 1},       {"Move For Me map", disptinibdm8, 1},
    {"computer-turn screen", disptinibd4rt, 1},
};

// Every layer the overviews show, zero on every hex.
void empty_map(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int l : {L_TILE, L_GROUND, L_TRENCH, L_CHIT, L_SHOOTER, L_TARGET, L_MARK}) g.bigstore[x][y][l] = 0;
}

void set_hex(GameState& g, int x, int y, i32 v) {
  for (int l : {L_TILE, L_GROUND, L_TRENCH, L_CHIT, L_SHOOTER, L_TARGET, L_MARK}) g.bigstore[x][y][l] = v;
}

// The map's own pictures among a routine's draws (not the board, buttons,
// texts, dials or grid cells), as "name frame x y" or, scaled,
// "name frame x y w h".
std::vector<std::string> map_draws(Shell& t, void (*f)(GameState&)) {
  const std::pair<const char*, std::int32_t Pictures::*> names[] = {
      {"thehextiles", &Pictures::thehextiles}, {"ground", &Pictures::ground}, {"trench", &Pictures::trench},
      {"chits", &Pictures::chits},             {"tinit1", &Pictures::tinit1}, {"tinit2", &Pictures::tinit2},
      {"burny", &Pictures::burny},             {"redt", &Pictures::redt},     {"bluet", &Pictures::bluet},
      {"by1", &Pictures::by1},                 {"ry1", &Pictures::ry1},
  };
  t.p.clear_log();
  f(t.s);
  std::vector<std::string> out;
  for (const DrawCall& c : t.p.current_draws()) {
    if (c.kind != DrawCall::Picture && c.kind != DrawCall::Scaled) continue;
    for (const auto& [name, h] : names)
      if (c.handle == t.pic(h)) {
        std::string s = std::string(name) + " " + std::to_string(c.frame) + " " + std::to_string(c.x) + " " +
                        std::to_string(c.y);
        if (c.kind == DrawCall::Scaled) s += " " + std::to_string(c.w) + " " + std::to_string(c.h);
        out.push_back(s);
      }
  }
  return out;
}

using List = std::vector<std::string>;

}  // namespace

// Hex (1,0), an odd column, holds 1 in its tile, ground, trench, chit,
// shooter, target and mark layers: the lowest tile, ground and friendly
// chit code, and each flag set. Every overview shows it where its layout
// puts that hex; before it is set and after it is cleared again none shows
// anything of the map at all.
TEST(MinimapLowCodes, EachOverviewShowsAHexOfOnesAndForgetsItWhenCleared) {
  const List twenty_plain = {"thehextiles 1 43 30 25 21", "ground 1 45 30 20 20", "chits 1 45 30 20 20"};
  const List twenty_marks = {"thehextiles 1 43 30 25 21", "ground 1 45 30 20 20", "trench 0 43 30 25 21",
                             "chits 1 45 30 20 20",       "tinit1 0 45 30 20 20", "tinit2 0 45 30 20 20",
                             "burny 0 45 30 20 20"};
  const List top_right = {"ground 1 524 25 10 10", "bluet 0 524 25"};
  const List bottom_right = {"ground 1 524 365 10 10", "chits 1 524 365 10 10", "tinit1 0 524 365 10 10",
                             "tinit2 0 524 365 10 10", "burny 0 524 365 10 10"};
  List four = {"thehextiles 1 33 26 12 9", "ground 1 34 25 10 10", "trench 0 33 26 12 9", "chits 1 34 25 10 10"};
  four.insert(four.end(), top_right.begin(), top_right.end());
  for (const char* s : {"thehextiles 1 33 366 12 9", "ground 1 34 365 10 10", "trench 0 33 366 12 9"})
    four.push_back(s);
  four.insert(four.end(), bottom_right.begin(), bottom_right.end());
  const List want[] = {
      twenty_plain,
      twenty_marks,
      four,
      {"ground 1 34 25 10 10", "chits 1 34 25 10 10"},
      top_right,
      bottom_right,
      {"bluet 0 420 210"},
      {"redt 0 420 340"},
      twenty_marks,
  };
  static_assert(std::size(want) == std::size(kScreens));

  Shell t;
  empty_map(t.s);
  for (const Screen& s : kScreens) EXPECT_EQ(map_draws(t, s.draw), List{}) << s.name << ", empty map";
  set_hex(t.s, 1, 0, 1);
  for (int round = 0; round < 2; ++round)  // and once more with the map as it is
    for (std::size_t i = 0; i < std::size(kScreens); ++i)
      EXPECT_EQ(map_draws(t, kScreens[i].draw), want[i]) << kScreens[i].name << ", round " << round;
  set_hex(t.s, 1, 0, 0);
  for (const Screen& s : kScreens) EXPECT_EQ(map_draws(t, s.draw), List{}) << s.name << ", hex cleared";
}

namespace {

// Counts the kept drawings the game makes and those it has the back end
// draw again.
struct CountingPlatform : plat::NullPlatform {
  int begun = 0, repeated = 0;
  void begin_kept(int slot, std::uint64_t tag) override {
    ++begun;
    NullPlatform::begin_kept(slot, tag);
  }
  bool draw_kept(int slot, std::uint64_t tag) override {
    const bool r = NullPlatform::draw_kept(slot, tag);
    repeated += r;
    return r;
  }
};

}  // namespace

// The minimaps are slow to draw hex by hex: while the map stays as it is,
// each of a screen's map drawings is taken whole from the back end, and
// only a change to a shown layer has it drawn again.
TEST(MinimapKeptDrawings, AnUnchangedMapIsTakenWholeAndAChangedOneDrawnAgain) {
  CountingPlatform p;
  std::unique_ptr<GameState> g = make_state(Edition::Advanced, &p);
  startup(*g);
  g->bigstore[4][4][L_CHIT] = 10;
  for (int change = 0; change < 3; ++change) {
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(std::string(s.name) + ", change " + std::to_string(change));
      int b = p.begun, r = p.repeated;
      s.draw(*g);  // made once from this map
      EXPECT_EQ(p.begun - b, s.maps);
      EXPECT_EQ(p.repeated - r, 0);
      b = p.begun, r = p.repeated;
      s.draw(*g);  // and then taken whole
      EXPECT_EQ(p.begun - b, 0);
      EXPECT_EQ(p.repeated - r, s.maps);
      // a change to the map, read by every screen
      g->bigstore[4][4][L_CHIT] = g->bigstore[4][4][L_CHIT] == 10 ? 70 : 10;
    }
  }
}
