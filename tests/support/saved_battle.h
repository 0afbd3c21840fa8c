// A saved battle on disk: the two file names, two battles told apart by
// their map and every option, saving and loading them on a throwaway state,
// a hand-written map and option record, and one hook through which any file
// step can fail or the power can go.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/saveload.h"
#include "platform/null.h"
#include "platform/platform.h"
#include "state/state.h"
#include "tests/support/run_folder.h"

namespace support {

inline constexpr const char* kMapFile = "userstuff/saved.mrk";
inline constexpr const char* kOptionFile = "userstuff/savedonoff.mrk";

// Two battles told apart by their map and every option. B also empties the
// hex A fills, so B saved over a state holding A is B alone.
inline void battle_a(sk::GameState& g) {
  g.bigstore[4][7][sk::L_CHIT] = 12, g.bigstore[4][7][sk::L_STR] = 5;
  g.oart = 1, g.ohunt = 0, g.oinf = 1, g.ocav = 0, g.osk = 1, g.eye = 1, g.turn = 8;
}
inline void battle_b(sk::GameState& g) {
  g.bigstore[4][7][sk::L_CHIT] = 0, g.bigstore[4][7][sk::L_STR] = 0;
  g.bigstore[30][20][sk::L_CHIT] = 77, g.bigstore[30][20][sk::L_STR] = 9;
  g.oart = 0, g.ohunt = 1, g.oinf = 0, g.ocav = 1, g.osk = 0, g.eye = 2, g.turn = 31;
}

// A battle that uses every layer of every hex, layers 0 and 1 included,
// with codes a Load keeps as they are.
inline void fill_battle(sk::GameState& g) {
  for (int x = 0; x < sk::MAPW; ++x)
    for (int y = 0; y < sk::MAPH; ++y)
      for (int k = 0; k < sk::LAYERS; ++k) g.bigstore[x][y][k] = 100000 * x + 100 * y + k - 7;
  for (int x = 0; x < sk::MAPW; ++x)
    for (int y = 0; y < sk::MAPH; ++y) {
      g.bigstore[x][y][sk::L_CHIT] = (x * 7 + y) % 100;
      g.bigstore[x][y][sk::L_TRENCH] = (x + y) % 2 - (x == 3 ? 5 : 0);
    }
  g.oart = 0, g.ohunt = 0, g.oinf = 1, g.ocav = 0, g.osk = 1, g.eye = 2, g.turn = 17;
}

// Saves `battle` from a fresh advanced-edition state; the Save must work.
inline void save(void (*battle)(sk::GameState&)) {
  plat::NullPlatform p;
  auto g = sk::make_state(sk::Edition::Advanced, &p);
  battle(*g);
  ASSERT_TRUE(sk::save_battle(*g));
}

// What a Load brought back, enough to tell battle A from battle B.
struct Loaded {
  sk::i32 turn, chit_4_7, chit_30_20, ohunt, eye;
  bool operator==(const Loaded&) const = default;
};
inline constexpr Loaded kLoadedA = {8, 12, 0, 0, 1}, kLoadedB = {31, 0, 77, 1, 2};
inline std::ostream& operator<<(std::ostream& o, const Loaded& l) {
  return o << "turn " << l.turn << ", chit (4,7) " << l.chit_4_7 << ", chit (30,20) " << l.chit_30_20
           << ", ohunt " << l.ohunt << ", eye " << l.eye;
}
// Loads into a fresh state; the Load must work.
inline Loaded load_saved() {
  plat::NullPlatform p;
  auto h = sk::make_state(sk::Edition::Advanced, &p);
  EXPECT_TRUE(sk::load_battle(*h));
  return {h->turn, h->bigstore[4][7][sk::L_CHIT], h->bigstore[30][20][sk::L_CHIT], h->ohunt, h->eye};
}

// The names in userstuff/, sorted.
inline std::vector<std::string> userstuff_names() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator("userstuff")) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A map file (column outermost, then row, then layer) and an option record
// as the game writes them: every toggle on, eye 1, turn 0.
struct SavedBattle {
  std::vector<std::int32_t> map = std::vector<std::int32_t>(sk::MAPW * sk::MAPH * sk::LAYERS, 0);
  std::vector<std::int32_t> options = std::vector<std::int32_t>(51, 0);
  SavedBattle() { options[1] = options[2] = options[3] = options[4] = options[5] = options[6] = 1; }
  std::int32_t& at(int x, int y, int k) { return map[(x * sk::MAPH + y) * sk::LAYERS + k]; }
  // The map hex that window cell (slot, row) shows with the window at 0, 0.
  std::int32_t& cell(int slot, int row, int k) { return at(slot < 8 ? 2 * slot : 2 * (slot - 8) + 1, row, k); }
  // Writes both files (the option record only when `with_options`).
  void write(bool with_options = true) const {
    put_bytes(kMapFile, le(map));
    if (with_options) put_bytes(kOptionFile, le(options));
  }
};

// A scratch folder for saved battles that a click on Load brings into a
// running game, and the two ends of the 32-bit range loaded values wrap at.
class LoadedBattleTest : public ::testing::Test {
 protected:
  static constexpr std::int32_t kMax = INT_MAX, kMin = INT_MIN;
  // Writes the files (the option record only when `with_options`) and
  // clicks Load in a frame of the running game.
  template <class Game>
  static void load(Game& t, const SavedBattle& b, bool with_options = true) {
    b.write(with_options);
    t.click(980, 750);
  }
  ScratchFolder folder;
};

// One hook for every file step made to fail on purpose.
namespace faults {

// A step that fails: the step, the end of its path ("" matches any path),
// and how many matching steps go through first.
struct Fault {
  plat::FileStep step;
  const char* path_end = "";
  int pass = 0;
};
// Thrown by the hook at the step the power goes.
struct PowerLoss {};

inline std::vector<Fault> list;
inline std::vector<int> matched;
inline int power_cut_at = -1;  // -1: never; else the step asked with this number (from 0) throws PowerLoss
inline int steps_asked = 0;
inline std::vector<std::pair<plat::FileStep, std::string>> asked;  // every step asked, with its full path

inline bool ends_with(const std::string& s, const char* end) {
  const std::size_t n = std::strlen(end);
  return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}
inline bool hook(plat::FileStep step, const std::string& path) {
  asked.push_back({step, path});
  if (steps_asked++ == power_cut_at) throw PowerLoss{};
  matched.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].step == step && ends_with(path, list[i].path_end) && matched[i]++ >= list[i].pass) return true;
  return false;
}
// No fault, no power cut, nothing asked yet.
inline void clear() {
  list.clear();
  matched.clear();
  asked.clear();
  power_cut_at = -1;
  steps_asked = 0;
}
// The power goes at step `k` from now (counted from 0).
inline void cut_power_at(int k) {
  power_cut_at = k;
  steps_asked = 0;
  asked.clear();
}
// The file names (no folder) of the steps asked, in order.
inline std::vector<std::pair<plat::FileStep, std::string>> asked_names() {
  std::vector<std::pair<plat::FileStep, std::string>> out;
  for (const auto& [s, p] : asked) out.push_back({s, std::filesystem::path(p).filename().string()});
  return out;
}

}  // namespace faults

// A scratch working folder with userstuff/ in which the file steps of
// faults::list fail; everything is put back at the end.
class FaultFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    faults::clear();
    plat::set_file_fault(faults::hook);
  }
  void TearDown() override {
    plat::set_file_fault(nullptr);
    plat::set_durable_writes(true);
    faults::clear();
  }
  ScratchFolder folder;
};

}  // namespace support
