// Arbitrary bytes as the two saved files, loaded, and then a few hundred
// frames of the game played on the headless back end with scripted input
// made from the same bytes: clicks, holds, drags and keys anywhere on the
// board and the panel, with a seeded random sequence.
//
// Input layout:
//   byte 0  flags: 1 map file present, 2 option file present,
//           4 map file is its bytes repeated to a whole map (plus byte 1),
//           8 option file is its bytes repeated to a whole record (plus byte 1),
//           16 the standard edition (else the advanced one),
//           32, 64 and 128 all set: the last frame is painted (else no
//           frame touches the pixels, which would cost most of the run)
//   byte 1  bytes added past a whole file when repeating
//   byte 2  number of input steps, three bytes each
//   byte 3  length of the option file's bytes (at most what follows)
//   bytes 4..7  seed of the random sequence
//   then the input steps, then the option file's bytes, then the map file's.
// An input step is (what, a, b); most point at (a, b) spread over the whole
// screen, and all but a move take a frame of their own (see `play`).
//
// Besides what the sanitizers catch, the view window must stay inside the
// map. Pictures are loaded once; every run renews the state, empties the
// script and rewrites the saved files in a scratch folder (on tmpfs when
// there is one) without forcing them to the disk. Run with -close_fd_mask=2:
// the Load's and the Save's one-line complaints would flood the log.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/saveload.h"
#include "fuzz/fuzz_files.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/state.h"

using namespace sk;

const char* const fuzzfiles::kTarget = "fuzz_game";

namespace {

using fuzzfiles::check;
using fuzzfiles::put_file;

constexpr int kMaxFrames = 400;
constexpr int kKeys[] = {plat::KEY_RETURN, plat::KEY_ESCAPE, plat::KEY_SPACE, plat::KEY_LEFT, plat::KEY_UP,
                         plat::KEY_RIGHT,  plat::KEY_DOWN,   plat::KEY_X,     plat::KEY_Z};

plat::HeadlessPlatform* platform = nullptr;
GameState* states[2] = {nullptr, nullptr};  // advanced, standard
Pictures pictures[2];

// Schedules the input steps from frame `base` on; returns the frame after
// the last one.
int play(plat::HeadlessPlatform& p, const std::uint8_t* s, std::size_t steps, int base) {
  int f = base;
  for (std::size_t i = 0; i < steps; ++i, s += 3) {
    const int what = s[0] % 16;
    const int x = s[1] * 1023 / 255, y = s[2] * 767 / 255;
    switch (what) {
      case 0:
      case 1:
      case 2:  // a left click anywhere
        p.click(x, y, plat::BUTTON_LEFT, f++);
        break;
      case 3:  // a left click on the panel strip
        p.click(x, 700 + s[2] * 67 / 255, plat::BUTTON_LEFT, f++);
        break;
      case 4:  // a right click anywhere
        p.click(x, y, plat::BUTTON_RIGHT, f++);
        break;
      case 5:  // the left button pressed here and held
        p.move(x, y, f);
        p.press(plat::BUTTON_LEFT, f++);
        break;
      case 6:
        p.release(plat::BUTTON_LEFT, f++);
        break;
      case 7:  // the right button pressed here and held
        p.move(x, y, f);
        p.press(plat::BUTTON_RIGHT, f++);
        break;
      case 8:
        p.release(plat::BUTTON_RIGHT, f++);
        break;
      case 9:  // a move within the frame of the step before
        p.move(x, y, f > base ? f - 1 : f);
        break;
      case 10:
        p.key(kKeys[s[1] % 9], f++);
        break;
      case 11:  // frames with nothing new
        f += 1 + s[2] % 16;
        break;
      case 12: {  // a held drag from here to the point of the next bytes
        p.move(x, y, f);
        p.press(plat::BUTTON_LEFT, f);
        p.move(s[2] * 1023 / 255, s[1] * 767 / 255, f + 1);
        p.release(plat::BUTTON_LEFT, f + 1, 2);
        f += 2;
        break;
      }
      case 13: {  // the pointer held at a screen edge
        const int e = s[1] % 4;
        p.move(e == 0 ? 0 : e == 1 ? 1023 : x, e == 2 ? 0 : e == 3 ? 767 : y, f);
        f += 1 + s[2] % 8;
        break;
      }
      case 14:  // the right button held while the left clicks
        p.move(x, y, f);
        p.press(plat::BUTTON_RIGHT, f);
        p.click(x, y, plat::BUTTON_LEFT, f);
        p.release(plat::BUTTON_RIGHT, f + 1);
        f += 2;
        break;
      default:  // the left button held while the right clicks
        p.move(x, y, f);
        p.press(plat::BUTTON_LEFT, f);
        p.click(x, y, plat::BUTTON_RIGHT, f);
        p.release(plat::BUTTON_LEFT, f + 1);
        f += 2;
        break;
    }
  }
  return f;
}

void check_window(const GameState& g) {
  check(g.mapleft >= 0 && g.mapleft + VIEWCOLS <= MAPW && g.maptop >= 0 && g.maptop + VIEWROWS <= MAPH,
        "view window outside the map");
  check(g.zml >= 0 && g.zml + VIEWCOLS <= MAPW && g.zmt >= 0 && g.zmt + VIEWROWS <= MAPH,
        "kept window origin outside the map");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::set_durable_writes(false);
  check(chdir(SKIRMORA_RUN_DIR) == 0, "no run folder with the pictures");
  platform = new plat::HeadlessPlatform;
  for (int e = 0; e < 2; ++e) {
    states[e] = make_state(e == 0 ? Edition::Advanced : Edition::Standard, platform).release();
    startup(*states[e]);
    pictures[e] = states[e]->pic;
  }
  check(states[0]->pic.bd != 0, "the pictures did not load");
  platform->set_wait_budget(64);
  char shm[] = "/dev/shm/skirmora_fuzz_XXXXXX";
  char tmp[] = "/tmp/skirmora_fuzz_XXXXXX";
  const char* dir = mkdtemp(shm);
  if (dir == nullptr) dir = mkdtemp(tmp);
  check(dir != nullptr && chdir(dir) == 0 && mkdir("userstuff", 0755) == 0, "cannot make a scratch folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHead = 8;
  std::uint8_t head[kHead] = {};
  std::memcpy(head, data, size < kHead ? size : kHead);
  const std::uint8_t flags = head[0];
  const std::size_t extra = head[1];
  const std::size_t rest = size > kHead ? size - kHead : 0;
  const std::uint8_t* body = data + (size > kHead ? kHead : size);
  const std::size_t steps = std::min<std::size_t>(head[2], rest / 3);
  const std::uint8_t* opt = body + 3 * steps;
  const std::size_t opt_n = std::min<std::size_t>(head[3], rest - 3 * steps);
  const std::uint8_t* map = opt + opt_n;
  const std::size_t map_n = rest - 3 * steps - opt_n;
  std::uint64_t seed = 0;
  for (int i = 4; i < 8; ++i) seed = seed << 8 | head[i];

  const char* map_path = "userstuff/saved.mrk";
  const char* opt_path = "userstuff/savedonoff.mrk";
  std::remove(map_path);
  std::remove(opt_path);
  if (flags & 1) put_file(map_path, map, map_n, flags & 4, kMapBytes, extra);
  if (flags & 2) put_file(opt_path, opt, opt_n, flags & 8, kOptionBytes, extra);

  plat::HeadlessPlatform& p = *platform;
  const int e = (flags & 16) ? 1 : 0;
  GameState& g = *states[e];
  renew_state(g);
  g.pic = pictures[e];
  auto rnd = std::make_unique<plat::DefaultRandom>();
  rnd->state_ = (seed * 0x9E3779B97F4A7C15ULL) | 1ULL;
  p.set_random(std::move(rnd));
  p.reset_input();
  p.set_painting(false);
  startup_board(g);
  load_battle(g);

  const int base = p.frames();
  const int end = play(p, body, steps, base);
  const int frames = std::min(end - base + 2, kMaxFrames);
  try {
    for (int i = 0; i < frames && !g.quit; ++i) {
      if (i == frames - 1 && (flags & 0xE0) == 0xE0) p.set_painting(true);
      frame(g);
      check_window(g);
    }
  } catch (const plat::ScriptExhausted&) {
    // A wait that the script never ends: the run is over.
  }
  return 0;
}
