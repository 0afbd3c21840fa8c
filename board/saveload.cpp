// Saved battles: the Save and Load buttons and the two files behind them.
#include "board/saveload.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace sk {

const char* const kSavedMapPath = ".\\userstuff\\saved.mrk";
const char* const kSavedOptionsPath = ".\\userstuff\\savedonoff.mrk";

namespace {

const char* const kMapTemp = ".\\userstuff\\saved.mrk.tmp";
const char* const kOptionsTemp = ".\\userstuff\\savedonoff.mrk.tmp";
const char* const kMapKept = ".\\userstuff\\saved.mrk.old";
const char* const kOptionsKept = ".\\userstuff\\savedonoff.mrk.old";

void complain(const std::string& what) { std::fprintf(stderr, "skirmora: %s\n", what.c_str()); }

// The two files of a saved battle, with the names a Save stages them under.
std::vector<plat::StagedFile> saved_pair(const i32* map, const i32* options) {
  return {
      {kSavedMapPath, kMapTemp, kMapKept, map, kMapInts},
      {kSavedOptionsPath, kOptionsTemp, kOptionsKept, options, kOptionInts},
  };
}

// A hex whose chit code no hex can hold loses its chit and everything that
// goes with one; ground, goal claim, trench and tile stay.
constexpr LayerSet kBadChitClear = layers({0, 1, 2, 4}) | span(6, 19) | span(21, 24) | layers({26});

void clean_map(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      i32(&h)[LAYERS] = g.bigstore[x][y];
      if (h[L_CHIT] < 0 || h[L_CHIT] > 99) clear_layers(h, kBadChitClear);
      if (h[L_TRENCH] > 96) h[L_TRENCH] = 0;
    }
}

bool is_toggle(i32 v) { return v == 0 || v == 1; }

}  // namespace

bool options_usable(const i32* o) {
  for (int s = 1; s <= 5; ++s)
    if (!is_toggle(o[s])) return false;
  return o[6] >= 0 && o[6] <= 2;
}

bool save_battle(GameState& g) {
  g.fir = 0;
  i32 rec[kOptionInts];
  std::memcpy(rec, g.littlestore, sizeof rec);
  const i32 vals[7] = {g.oart, g.ohunt, g.oinf, g.ocav, g.osk, g.eye, g.turn};
  for (int s = 1; s <= 7; ++s) rec[s] = vals[s - 1];
  // A saved battle is both files: they replace the old pair together or
  // not at all, and only then does the done notice show.
  const std::vector<plat::StagedFile> pair = saved_pair(&g.bigstore[0][0][0], rec);
  std::string why;
  if (!plat::write_ints_together(pair, &why)) {
    complain("cannot save the battle: " + why);
    return false;
  }
  std::memcpy(g.littlestore, rec, sizeof rec);
  g.stim = 500;
  return true;
}

bool take_loaded(GameState& g, const i32* map, const i32* o) {
  g.fir = 0;
  if (map) {
    g.rtim = 500;
    std::memcpy(g.bigstore, map, sizeof g.bigstore);
    clean_map(g);
    if (o && options_usable(o)) {
      std::memcpy(g.littlestore, o, sizeof g.littlestore);
      g.oart = o[1], g.ohunt = o[2], g.oinf = o[3], g.ocav = o[4], g.osk = o[5];
      g.eye = o[6], g.turn = o[7];
      if (g.eye == 0) g.eye = 1, g.oart = 1;
      g.aicon = 1;
    }
  }
  copy_map(g.obigstore, g.bigstore, 0, 26);
  copy_map(g.restore2, g.bigstore, 0, 26);
  g.ttot7 = g.ttot8 = g.ttot9 = g.ttot10 = g.ttot11 = g.ttot12 = 0;
  return map != nullptr;
}

bool load_battle(GameState& g) {
  // Both files are read whole before anything of the game changes.
  // Kept from one Load to the next: a map is some 200 kB.
  static std::vector<i32> map(kMapInts), opt(kOptionInts);
  // A Save cut short leaves both files old or both new before either is read.
  std::string why;
  const std::vector<std::string> from = plat::settle_together(saved_pair(nullptr, nullptr), &why);
  if (!why.empty()) complain("the last save was left unfinished: " + why);
  auto read = [](const std::string& path, std::vector<i32>& out) {
    return path.empty() ? plat::ReadResult::Missing : plat::read_ints(path, out.data(), out.size());
  };
  const plat::ReadResult m = read(from[0], map);
  if (m == plat::ReadResult::Short) complain("saved.mrk is not a whole saved map; nothing loaded");
  const bool map_ok = m == plat::ReadResult::Whole;
  bool opt_ok = false;
  if (map_ok) {
    const plat::ReadResult o = read(from[1], opt);
    opt_ok = o == plat::ReadResult::Whole && options_usable(opt.data());
    if (o == plat::ReadResult::Short) complain("savedonoff.mrk is not a whole option record; options not loaded");
    if (o == plat::ReadResult::Whole && !opt_ok)
      complain("savedonoff.mrk holds option values no game can have; options not loaded");
  }
  return take_loaded(g, map_ok ? map.data() : nullptr, opt_ok ? opt.data() : nullptr);
}

namespace {

struct FileButton {
  int y0, y1;  // strict bounds; x is 957 < x < 1002 for both
  bool (*act)(GameState&);
};
constexpr FileButton kFileButtons[] = {
    {705, 735, save_battle},
    {736, 765, load_battle},
};

}  // namespace

void saveload_buttons(GameState& g) {
  plat::Platform& p = *g.pf;
  for (const FileButton& b : kFileButtons) {
    // Nothing touches the saved battle while the computer moves.
    if (g.computer_playing()) continue;
    if (p.mouse_down(plat::BUTTON_LEFT) && p.mouse_x() > 957 && p.mouse_x() < 1002 &&
        p.mouse_y() > b.y0 && p.mouse_y() < b.y1) {
      p.wait_release(plat::BUTTON_LEFT);
      b.act(g);
    }
  }
}

}  // namespace sk
