// One started game driven frame by frame: the logic-test back end with a
// pointer that can follow a path or jump at a wait, clicks, holds and keys,
// window cells by slot, the points the board and hover picks snap to, every
// picture given its own handle, look-ups in the draw log, the computer's
// turn started from the turn dial with its 1..20 draws scripted, and the
// headless back end's window closed at the next wait. Also the
// rectangle harness: a control takes exactly the pixels inside its strict
// bounds.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/logged_random.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "shell/steps.h"
#include "state/state.h"
#include "tests/support/chit_table.h"
#include "tests/support/picture_list.h"
#include "tests/support/random_sources.h"

namespace support {

// The logic-test back end. At each wait the buttons come up (as the null
// platform's do) unless held on, and the pointer may move on.
class Pad : public plat::NullPlatform {
 public:
  // The pointer's place at each wait from the next one on, one a wait.
  std::vector<std::pair<int, int>> path;
  std::size_t path_at = 0;
  // The pointer jumps to (x, y) when the total wait count reaches at_wait.
  struct Jump {
    int at_wait, x, y;
  };
  std::vector<Jump> jumps;
  int held_waits = 0;      // the buttons stay down through the waits up to this total count
  bool keep_right = false;  // the right button stays down through every wait
  int quit_after = -1;      // past this many waits the window asks to close (-1: never)

  void wait_tick() override {
    const bool l = left, r = right;
    NullPlatform::wait_tick();
    if (waits <= held_waits) left = l, right = r;
    if (keep_right) right = r;
    if (path_at < path.size()) mx = path[path_at].first, my = path[path_at].second, ++path_at;
    for (const Jump& j : jumps)
      if (waits == j.at_wait) mx = j.x, my = j.y;
    if (quit_after >= 0 && waits > quit_after) quit_ = true;
  }
  bool quit_requested() const override { return quit_; }

 private:
  bool quit_ = false;
};

// Numbered: picture i of the load list gets handle 1000 + i, so the draw log
// tells every picture apart. AsLoaded: the handles start-up gave.
enum class Handles { Numbered, AsLoaded };

template <class P = Pad>
struct Game {
  explicit Game(sk::Edition ed = sk::Edition::Advanced, std::unique_ptr<plat::RandomSource> r = nullptr,
                Handles handles = std::is_same_v<P, Pad> ? Handles::Numbered : Handles::AsLoaded)
      : owned(made(p, ed, std::move(r))), g(*owned) {
    sk::startup(g);
    if (handles == Handles::Numbered) {
      for (const Picture& e : kPictures) g.pic.*e.handle = 1000 + static_cast<int>(&e - kPictures);
      if constexpr (requires(P& q) { q.clear_log(); }) p.clear_log();
    }
  }
  P p;
  std::unique_ptr<sk::GameState> owned;
  sk::GameState& g;

  // --- input on the Pad: the buttons are down as the frame begins (the first
  // wait lets them go) and up after it unless `hold`.
  void press(int x, int y, bool left, bool right = false, bool hold = false) {
    p.mx = x, p.my = y, p.left = left, p.right = right;
    sk::frame(g);
    if (!hold) p.left = p.right = false;
  }
  void click(int x, int y) { press(x, y, true); }
  void click(std::pair<int, int> at) { click(at.first, at.second); }
  void right_click(int x, int y) { press(x, y, false, true); }
  void right_click(std::pair<int, int> at) { right_click(at.first, at.second); }
  void idle(int x = 512, int y = 420) { press(x, y, false); }
  // `hits` hits of key `code`, seen by the next frame.
  void keys(int code, int hits = 1) { p.hits[code] += hits; }

  // One frame as the platform stands; its draws.
  std::vector<plat::DrawCall> frame() {
    sk::frame(g);
    return p.frame_draws();
  }
  // What `routine(g)` draws, on a fresh log.
  template <class F>
  std::vector<plat::DrawCall> draws_of(F&& routine) {
    p.clear_log();
    routine(g);
    std::vector<plat::DrawCall> out = p.current_draws();
    p.clear_log();
    return out;
  }
  // Frames until the turn is the player's again at a frame's end; the count,
  // or -1 past `limit`.
  int finish_turn(int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      sk::frame(g);
      if (g.da == 2) return n;
    }
    return -1;
  }

  // --- cells. Window slots 0..7 show the even map columns, 8..15 the odd.
  static int column(int slot) { return slot < 8 ? 2 * slot : 2 * (slot - 8) + 1; }
  static int slot_of(int column) { return column % 2 == 0 ? column / 2 : 8 + (column - 1) / 2; }
  sk::i32* cell(int slot, int row) { return g.store[slot][row]; }
  // The map hex window cell (slot, row) shows, wherever the window stands.
  sk::i32* map_hex(int slot, int row) { return g.bigstore[g.mapleft + column(slot)][g.maptop + row]; }
  // A layer of a window hex in the window and in the map alike.
  void set(int slot, int row, int layer, sk::i32 v) { map_hex(slot, row)[layer] = cell(slot, row)[layer] = v; }
  // The point the board pick snaps to cell (slot, row); the hidden cells
  // (slots 8..15, row 10) are reached just above the panel strip.
  std::pair<int, int> on(int slot, int row) const {
    const int x = g.store[slot][row][sk::L_X] + 20, y = g.store[slot][row][sk::L_Y];
    return {x, slot >= 8 && row == 10 ? y + 11 : y + 36};
  }
  // The point the hover pick snaps to cell (slot, row).
  std::pair<int, int> hover_on(int slot, int row) const {
    return {g.store[slot][row][sk::L_X] + 20, g.store[slot][row][sk::L_Y] + 26};
  }
  void hover(int slot, int row) {
    const auto [x, y] = hover_on(slot, row);
    idle(x, y);
  }
  // Opens the chit (ground) palette from its button and picks cell n.
  void take_chit(int n) {
    click(40, 720);
    click(55 * (n % 10) + 20, 55 * (n / 10) + 20);
  }
  void take_ground(int n) {
    click(90, 720);
    click(55 * (n % 10) + 20, 55 * (n / 10) + 20);
  }

  // --- the draw log.
  int pic(std::int32_t sk::Pictures::*h) const { return g.pic.*h; }
  // The last presented frame's draws.
  const std::vector<plat::DrawCall>& draws() const { return p.frame_draws(); }
  // Draws of picture `h`, whole or scaled, in the last frame.
  std::vector<plat::DrawCall> of(std::int32_t sk::Pictures::*h) const {
    std::vector<plat::DrawCall> out;
    for (const plat::DrawCall& c : draws())
      if ((c.kind == plat::DrawCall::Blit || c.kind == plat::DrawCall::Scaled) && c.handle == g.pic.*h)
        out.push_back(c);
    return out;
  }
  // Texts of the last frame drawn at (x, y).
  std::vector<std::string> texts_at(int x, int y) const {
    std::vector<std::string> out;
    for (const plat::DrawCall& c : draws())
      if (c.kind == plat::DrawCall::Text && c.x == x && c.y == y) out.push_back(c.text);
    return out;
  }
  bool has_text(const std::string& t) const {
    for (const plat::DrawCall& c : draws())
      if (c.kind == plat::DrawCall::Text && c.text == t) return true;
    return false;
  }

  // --- random draws from now on.
  plat::RecordingRandom& record_draws() { return use_random<plat::RecordingRandom>(p); }
  plat::ScriptedRandom& script(std::vector<int> v, bool strict = true) {
    plat::ScriptedRandom& r = use_random<plat::ScriptedRandom>(p, std::move(v));
    r.strict = strict;
    return r;
  }

 private:
  // The random source goes in before the state is made.
  static std::unique_ptr<sk::GameState> made(P& p, sk::Edition ed, std::unique_ptr<plat::RandomSource> r) {
    if (r) p.set_random(std::move(r));
    return sk::make_state(ed, &p);
  }
};
using NullGame = Game<Pad>;

// The logic-test game with a runaway guard: a wait that never ends asks
// to quit after 100000 turns.
struct EdgeGame : NullGame {
  explicit EdgeGame(sk::Edition ed = sk::Edition::Advanced) : NullGame(ed) { p.quit_after = 100000; }
};
using HeadlessGame = Game<plat::HeadlessPlatform>;

// Idle frames from now on in which picture `h` is drawn, until one without
// it (at most 400); the last frame counts too when `first_counts` and it
// drew the picture.
inline int frames_shown(NullGame& t, std::int32_t sk::Pictures::*h, bool first_counts) {
  int n = first_counts && !t.of(h).empty() ? 1 : 0;
  for (int i = 0; i < 400; ++i) {
    t.idle();
    if (t.of(h).empty()) return n;
    ++n;
  }
  return n;
}

// The turn dial's spot, and Move For Me's clear of the dice cup.
inline constexpr int kDialX = 420, kDialY = 730;
inline constexpr int kMoveX = 680, kMoveY = 715;

// The left button down at (x, y) on the logic-test back end for the next
// frame; the first handler that waits lets it go.
inline void down_at(plat::NullPlatform& p, int x, int y) {
  p.mx = x, p.my = y;
  p.left = true;
}

// How a test starts the computer's turn: a frame as the game stands before
// the press or none, the draws made before the press kept in the source's
// log or dropped, fire turned off (deq2 = 1) or left as it stands, and the
// spot pressed, the turn dial unless another.
struct TurnStart {
  bool first_frame = true;
  bool fresh_log = false;
  bool keep_fire = false;
  std::pair<int, int> at = {kDialX, kDialY};
};

// The computer's turn started in a game made with twenty_source(): the
// 1..20 draws answer `twenty` first, the left button goes down at the spot
// for the next frame, and that frame runs the turn to its end or to its
// first hesitation. The game's source, for its queues and log.
template <class P>
RangeRandom& start_computer_turn(Game<P>& t, std::deque<int> twenty, TurnStart how = {}) {
  auto& rnd = static_cast<RangeRandom&>(t.p.random());
  if (!how.keep_fire) t.g.deq2 = 1;
  rnd.q[{1, 20}] = std::move(twenty);
  if (how.first_frame) sk::frame(t.g);
  if constexpr (std::is_base_of_v<plat::NullPlatform, P>)
    down_at(t.p, how.at.first, how.at.second);
  else
    t.p.click(how.at.first, how.at.second, plat::BUTTON_LEFT, t.p.frames());
  if (how.fresh_log) rnd.log.clear();
  sk::frame(t.g);
  return rnd;
}

// The whole-picture draws of handle h.
inline std::vector<plat::DrawCall> with_handle(const std::vector<plat::DrawCall>& v, int h) {
  std::vector<plat::DrawCall> out;
  for (const plat::DrawCall& c : v)
    if (c.kind == plat::DrawCall::Blit && c.handle == h) out.push_back(c);
  return out;
}

// A recorded draw's picture, frame and place, compared in one line.
struct Drawn {
  int handle, frame, x, y;
  bool operator==(const Drawn&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Drawn& d) {
    return o << "picture " << d.handle << " frame " << d.frame << " at (" << d.x << ", " << d.y << ")";
  }
};
inline Drawn drawn(const plat::DrawCall& c) { return {c.handle, c.frame, c.x, c.y}; }

// Puts a chit with its initial strength from the chit table on map hex (x, y).
inline void put_chit(sk::GameState& g, int x, int y, int code, int ground = 0) {
  sk::i32* h = g.bigstore[x][y];
  h[sk::L_CHIT] = code;
  h[sk::L_STR] = expected_strength(code);
  h[sk::L_GROUND] = ground;
}

// The per-turn layers every end of the player's turn zeroes: acted,
// engagement and struck flags, battle, shooter and target marks, moves made,
// shots fired and the spare layers 13, 14, 16, 23 and 24; and the layers
// above the chit it keeps.
inline constexpr int kPerTurnLayers[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24};
inline constexpr int kKeptLayers[] = {3, 5, 15, 20, 25, 26};
inline bool per_turn(int k) {
  for (int l : kPerTurnLayers)
    if (l == k) return true;
  return false;
}

// The nine sectors, cbt1..cbt9 in order: each one's origin on the map and
// its artillery count.
inline constexpr int kSectorOrigins[9][2] = {{0, 0},   {0, 11}, {0, 22},  {16, 0}, {16, 11},
                                             {16, 22}, {32, 0}, {32, 11}, {32, 22}};
inline constexpr sk::i32 sk::GameState::*kSectorCount[9] = {
    &sk::GameState::cbt1, &sk::GameState::cbt2, &sk::GameState::cbt3, &sk::GameState::cbt4, &sk::GameState::cbt5,
    &sk::GameState::cbt6, &sk::GameState::cbt7, &sk::GameState::cbt8, &sk::GameState::cbt9};
inline std::array<sk::i32, 9> sector_counts(const sk::GameState& g) {
  std::array<sk::i32, 9> out{};
  for (int k = 0; k < 9; ++k) out[k] = g.*kSectorCount[k];
  return out;
}

// Per map column: tile = column + 1, chit = column + 1 (friendly); the
// window then shows the map.
inline void stripe_map(sk::GameState& g) {
  for (int x = 0; x < sk::MAPW; ++x)
    for (int y = 0; y < sk::MAPH; ++y) {
      g.bigstore[x][y][sk::L_TILE] = 1 + x % 95;
      g.bigstore[x][y][sk::L_CHIT] = 1 + x % 49;
      g.bigstore[x][y][sk::L_GROUND] = 0;
    }
  sk::refresh(g);
}

// From the next query on, the k-th query (counted from 0) finds the pointer
// of the headless back end at (kX0 + k, kY0 + k).
inline constexpr int kX0 = 200, kY0 = 100;
inline void move_at_every_query(plat::HeadlessPlatform& p, int queries = 600) {
  for (int k = 0; k < queries; ++k) {
    plat::ScriptEvent m{plat::ScriptEvent::Move};
    m.x = kX0 + k, m.y = kY0 + k, m.frame = p.frames(), m.pumps = k == 0 ? 0 : 1;
    p.push(m);
  }
}

// The window of the headless back end closes at the loop's first wait
// from here on, one input query into it, and the loop runs to its end: the
// frames it ran (-1 if it threw). A wait that ignored the close would use up
// the budget of 200 waits and throw.
inline long close_at_next_wait(plat::HeadlessPlatform& p, sk::GameState& g) {
  plat::ScriptEvent close{plat::ScriptEvent::Close};
  close.pumps = 1, close.at_wait = true;
  p.push(close);
  p.set_wait_budget(200);
  long n = -1;
  EXPECT_NO_THROW(n = sk::run_loop(g));
  return n;
}

// A whole map on the heap.
struct MapCopy {
  sk::MapArray m;
};
inline std::unique_ptr<MapCopy> copy_of(const sk::MapArray& a) {
  auto c = std::make_unique<MapCopy>();
  std::memcpy(c->m, a, sizeof(sk::MapArray));
  return c;
}

// Layers lo..hi of two whole maps are equal.
inline ::testing::AssertionResult same_map(const sk::MapArray& a, const sk::MapArray& b, int lo = 2, int hi = 26) {
  for (int x = 0; x < sk::MAPW; ++x)
    for (int y = 0; y < sk::MAPH; ++y)
      for (int k = lo; k <= hi; ++k)
        if (a[x][y][k] != b[x][y][k])
          return ::testing::AssertionFailure()
                 << "hex " << x << "," << y << " layer " << k << ": " << a[x][y][k] << " vs " << b[x][y][k];
  return ::testing::AssertionSuccess();
}

// The view window holds the map where the window stands (layers 2..26).
inline ::testing::AssertionResult window_matches_map(const sk::GameState& g) {
  for (int j = 0; j < sk::VIEWCOLS; ++j)
    for (int r = 0; r < sk::VIEWROWS; ++r)
      for (int k = 2; k < sk::LAYERS; ++k) {
        const int slot = j % 2 == 0 ? j / 2 : 8 + (j - 1) / 2;
        if (g.store[slot][r][k] != g.bigstore[g.mapleft + j][g.maptop + r][k])
          return ::testing::AssertionFailure() << "window column " << j << " row " << r << " layer " << k;
      }
  return ::testing::AssertionSuccess();
}

// ------------------------------------------------------------- rectangles

// A control with strict bounds (x0 < x < x1, y0 < y < y1): the x edges are
// probed at height probe_y, the y edges at probe_x. `prepare` sets the game
// up before the click; `acted` says whether the click took.
struct Control {
  const char* name;
  int x0, x1, y0, y1;
  int probe_x, probe_y;
  bool right = false;  // a right click instead of a left one
  std::function<void(sk::GameState&)> prepare;
  std::function<bool(const sk::GameState&)> acted;
};
struct Probe {
  int x, y;
  bool inside;
};

// One pixel inside and one outside each of the control's four edges.
inline std::vector<Probe> edge_probes(const Control& c) {
  return {{c.x0, c.probe_y, false}, {c.x0 + 1, c.probe_y, true}, {c.x1, c.probe_y, false},
          {c.x1 - 1, c.probe_y, true}, {c.probe_x, c.y0, false}, {c.probe_x, c.y0 + 1, true},
          {c.probe_x, c.y1, false}, {c.probe_x, c.y1 - 1, true}};
}

// The first control of the table, by button, whose strict bounds hold (x, y).
inline const Control* taker(const std::vector<Control>& controls, int x, int y, bool right) {
  for (const Control& o : controls)
    if (o.right == right && x > o.x0 && x < o.x1 && y > o.y0 && y < o.y1) return &o;
  return nullptr;
}

// Clicks each probe of each control in a fresh game: the control acts
// exactly on the probes inside. Probes on the screen's last row are left
// out (the edge scroll takes the pointer there first). `acted` is asked
// while the button still stands as the frame left it.
//
// With `effects` (the names of the controls a game shows as having acted)
// the controls are one screen: each game first shows a frame with nothing
// pressed and nothing acted, the control's own spot is also pressed with
// the other button, and where rectangles overlap the earlier control in the
// table takes the press. The set must be just the name of the control that
// takes each probe, or empty where none does.
inline void expect_each_takes_exactly_its_pixels(
    const std::vector<Control>& controls, sk::Edition ed = sk::Edition::Advanced,
    const std::function<std::set<std::string>(const sk::GameState&)>& effects = nullptr) {
  for (const Control& c : controls) {
    std::vector<std::pair<Probe, bool>> probes;  // the probe and whether the right button presses it
    for (const Probe& pr : edge_probes(c)) probes.push_back({pr, c.right});
    if (effects) probes.push_back({{c.probe_x, c.probe_y, false}, !c.right});
    for (const auto& [pr, right] : probes) {
      if (pr.y == 767) continue;
      const std::string where =
          std::string(c.name) + (right ? ": right" : ": left") + " at " + std::to_string(pr.x) + "," +
          std::to_string(pr.y);
      NullGame t(ed);
      if (c.prepare) c.prepare(t.g);
      const Control* by = effects ? taker(controls, pr.x, pr.y, right) : pr.inside ? &c : nullptr;
      if (effects) {
        t.idle();
        EXPECT_EQ(effects(t.g), std::set<std::string>{}) << where << ", before the press";
      }
      t.press(pr.x, pr.y, !right, right, true);
      EXPECT_EQ(c.acted(t.g), by == &c) << where;
      if (effects) {
        EXPECT_EQ(effects(t.g), by ? std::set<std::string>{by->name} : std::set<std::string>{}) << where;
      }
      t.p.left = t.p.right = false;
    }
  }
}

}  // namespace support
