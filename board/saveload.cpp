// Saved battles: the Save and Load buttons and the two files behind them.
#include "board/saveload.h"

#include <cerrno>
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

void complain(const std::string& what) { std::fprintf(stderr, "skirmora: %s\n", what.c_str()); }

// A file written under a temporary name and put in place only when all of
// it reached the disk, so a failed save never leaves half a file behind.
class StagedFile {
 public:
  StagedFile(const char* path, const char* temp) : path_(path), temp_(temp) {}

  bool open() {
    if (f_.open_write(temp_)) return true;
    complain(std::string("cannot save ") + plat::native_path(path_) + ": " +
             plat::native_path(temp_) + ": " + std::strerror(errno));
    return false;
  }
  void put(i32 v) {
    if (!f_.failed()) f_.write_i32(v);
  }
  // Flushes, closes and renames over the old file.
  bool finish() {
    const bool written = !f_.failed() && f_.close();
    std::string why;
    if (!written) why = std::string("could not write it whole: ") + std::strerror(errno);
    if (written && plat::rename_file(temp_, path_, &why)) return true;
    f_.close();
    plat::remove_file(temp_);
    complain(std::string("cannot save ") + plat::native_path(path_) + ": " + why);
    return false;
  }

 private:
  const char* path_;
  const char* temp_;
  plat::File f_;
};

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

ReadResult read_ints(const char* path, i32* out, std::size_t n) {
  plat::File f;
  if (!f.open_read(path)) return ReadResult::Missing;
  for (std::size_t i = 0; i < n; ++i)
    if (!f.read_i32(out[i])) return ReadResult::Short;
  return ReadResult::Whole;
}

bool save_battle(GameState& g) {
  StagedFile map(kSavedMapPath, kMapTemp);
  const bool opened = map.open();
  g.fir = 0;
  if (!opened) return false;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int k = 0; k < LAYERS; ++k) map.put(g.bigstore[x][y][k]);
  if (!map.finish()) return false;
  g.stim = 500;

  StagedFile opt(kSavedOptionsPath, kOptionsTemp);
  const bool opt_opened = opt.open();
  g.fir = 0;
  if (!opt_opened) return true;
  const i32 vals[7] = {g.oart, g.ohunt, g.oinf, g.ocav, g.osk, g.eye, g.turn};
  for (int s = 1; s <= 7; ++s) g.littlestore[s] = vals[s - 1];
  for (int s = 0; s < kOptionInts; ++s) opt.put(g.littlestore[s]);
  opt.finish();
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
  std::vector<i32> map(kMapInts), opt(kOptionInts);
  const ReadResult m = read_ints(kSavedMapPath, map.data(), map.size());
  if (m == ReadResult::Short) complain("saved.mrk is not a whole saved map; nothing loaded");
  const bool map_ok = m == ReadResult::Whole;
  bool opt_ok = false;
  if (map_ok) {
    const ReadResult o = read_ints(kSavedOptionsPath, opt.data(), opt.size());
    opt_ok = o == ReadResult::Whole && options_usable(opt.data());
    if (o == ReadResult::Short) complain("savedonoff.mrk is not a whole option record; options not loaded");
    if (o == ReadResult::Whole && !opt_ok)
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
    if (g.da == 1) continue;
    if (p.mouse_down(plat::BUTTON_LEFT) && p.mouse_x() > 957 && p.mouse_x() < 1002 &&
        p.mouse_y() > b.y0 && p.mouse_y() < b.y1) {
      p.wait_release(plat::BUTTON_LEFT);
      b.act(g);
    }
  }
}

}  // namespace sk
