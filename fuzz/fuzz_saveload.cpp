// Arbitrary bytes as the two saved files, through the Load.
//
// Input layout:
//   byte 0  flags: 1 map file present, 2 option file present,
//           4 map file is its bytes repeated to a whole map (plus byte 1),
//           8 option file is its bytes repeated to a whole record (plus byte 1)
//   byte 1  bytes added past a whole file when repeating
//   byte 2  length of the option file's bytes (at most what follows)
//   then the option file's bytes, then the map file's bytes.
// After each Load the game must hold only chit codes 0..99 and trench values
// up to 96, keep its battle when the map file is not whole, and a Save of
// what it holds must load back unchanged. Run with -close_fd_mask=2: the
// Load's one-line complaints would flood the log (sanitizer reports still
// come through). The states are made once and renewed for every run, and
// the files go to a scratch folder (on tmpfs when there is one) without
// being forced to the disk.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "board/saveload.h"
#include "fuzz/fuzz_files.h"
#include "platform/null.h"
#include "state/state.h"

using namespace sk;

const char* const fuzzfiles::kTarget = "fuzz_saveload";

namespace {

using fuzzfiles::check;
using fuzzfiles::put_file;

// A battle in play before the Load, every value one a hex can hold.
void set_battle(GameState& g) {
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      for (int k = 0; k < LAYERS; ++k) g.bigstore[x][y][k] = (x * 31 + y * 7 + k) % 97;
  g.oart = 0, g.ohunt = 1, g.oinf = 0, g.ocav = 1, g.osk = 0, g.eye = 2, g.turn = 33;
}

bool same(const MapArray& a, const MapArray& b) { return std::memcmp(a, b, sizeof(MapArray)) == 0; }

bool same_options(const GameState& a, const GameState& b) {
  return a.oart == b.oart && a.ohunt == b.ohunt && a.oinf == b.oinf && a.ocav == b.ocav &&
         a.osk == b.osk && a.eye == b.eye && a.turn == b.turn;
}

plat::NullPlatform* platform = nullptr;
GameState* game = nullptr;     // the Load's subject
GameState* before = nullptr;   // the battle it had before, never changed
GameState* reload = nullptr;   // what a Save of it loads back into

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::set_durable_writes(false);
  platform = new plat::NullPlatform;
  game = make_state(Edition::Advanced, platform).release();
  before = make_state(Edition::Advanced, platform).release();
  set_battle(*before);
  reload = make_state(Edition::Advanced, platform).release();
  char shm[] = "/dev/shm/skirmora_fuzz_XXXXXX";
  char tmp[] = "/tmp/skirmora_fuzz_XXXXXX";
  const char* dir = mkdtemp(shm);
  if (dir == nullptr) dir = mkdtemp(tmp);
  check(dir != nullptr && chdir(dir) == 0 && mkdir("userstuff", 0755) == 0, "cannot make a run folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t flags = size > 0 ? data[0] : 0;
  const std::size_t extra = size > 1 ? data[1] : 0;
  const std::size_t rest = size > 3 ? size - 3 : 0;
  std::size_t opt_n = size > 2 ? data[2] : 0;
  if (opt_n > rest) opt_n = rest;
  const std::uint8_t* opt = data + (size > 3 ? 3 : size);
  const std::uint8_t* map = opt + opt_n;
  const std::size_t map_n = rest - opt_n;

  const char* map_path = "userstuff/saved.mrk";
  const char* opt_path = "userstuff/savedonoff.mrk";
  std::remove(map_path);
  std::remove(opt_path);
  if (flags & 1) put_file(map_path, map, map_n, flags & 4, kMapBytes, extra);
  if (flags & 2) put_file(opt_path, opt, opt_n, flags & 8, kOptionBytes, extra);
  const bool whole_map = (flags & 1) && ((flags & 4) || map_n >= kMapBytes);

  // Everything a Load reads or writes back to the battle in play.
  GameState* g = game;
  std::memcpy(g->bigstore, before->bigstore, sizeof g->bigstore);
  g->oart = before->oart, g->ohunt = before->ohunt, g->oinf = before->oinf, g->ocav = before->ocav;
  g->osk = before->osk, g->eye = before->eye, g->turn = before->turn;
  g->aicon = g->rtim = g->fir = 0;
  std::memcpy(g->littlestore, before->littlestore, sizeof g->littlestore);

  check(load_battle(*g) == whole_map, "map taken or refused wrongly");
  if (!whole_map) {
    check(same(g->bigstore, before->bigstore), "a refused map changed the battle");
    check(same_options(*g, *before) && g->aicon == 0 && g->rtim == 0, "a refused map changed the options");
  }
  check(same(g->restore2, g->bigstore) && same(g->obigstore, g->bigstore), "Load copies differ");
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      check(g->bigstore[x][y][L_CHIT] >= 0 && g->bigstore[x][y][L_CHIT] <= 99, "chit code out of range");
      check(g->bigstore[x][y][L_TRENCH] <= 96, "trench value out of range");
    }
  for (i32 v : {g->oart, g->ohunt, g->oinf, g->ocav, g->osk}) check(v == 0 || v == 1, "toggle out of range");
  check(g->eye == 1 || g->eye == 2, "eye out of range");

  // What the game holds now saves and loads back unchanged.
  if (!whole_map) return 0;
  check(save_battle(*g), "save failed");
  GameState* h = reload;
  check(load_battle(*h), "reload failed");
  check(same(h->bigstore, g->bigstore), "reloaded map differs");
  check(same_options(*h, *g), "reloaded options differ");
  return 0;
}
