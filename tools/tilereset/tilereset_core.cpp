/*
 * Rewrites the saved map so that layer 25 of every cell in map columns 0..47 holds tile 13, then
 * shows a notice. reset_tiles reads the whole file into a zero-filled heap buffer, sets the tiles,
 * and writes the buffer back staged through kTempPath. run opens the display, does that file work,
 * and either prints the notice or redraws it until Escape or a quit request.
 */
#include "tools/tilereset/tilereset_core.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/platform.h"

namespace tilereset {

const char* const kMapPath = ".\\userstuff\\saved.mrk";
const char* const kLine1 =
    "You have sett all the Hextiles in the current module in 'userstuff' folder to hextile 13";
const char* const kLine2 = "Press Escape to exit";

namespace {

const char* const kTempPath = ".\\userstuff\\saved.mrk.tmp";
// kMapInts is 51 * 36 * 27 = 49572 ints, which at 4 bytes each is the 198288 bytes named in
// read_map's message.
constexpr int MAPW = 51, MAPH = 36, LAYERS = 27, kMapInts = MAPW * MAPH * LAYERS;
constexpr int kTileLayer = 25, kTile = 13, kTiledColumns = 48;

// The map, [MAPW][MAPH][LAYERS], column outermost as in the file.
using Map = std::int32_t (*)[MAPH][LAYERS];

bool fail(std::string* why, const std::string& s) {
  if (why) *why = s;
  return false;
}

bool read_map(Map bigstore, std::string* why) {
  switch (plat::read_ints(kMapPath, &bigstore[0][0][0], kMapInts)) {
    case plat::ReadResult::Whole:
      return true;
    case plat::ReadResult::Missing:
      if (errno == ENOENT) return true;  // no saved map yet: the blank one
      return fail(why, plat::native_path(kMapPath) + ": " + std::strerror(errno));
    case plat::ReadResult::Short:
      break;
  }
  return fail(why, plat::native_path(kMapPath) +
                       " is not a whole saved map (198288 bytes); left as it was");
}

bool write_map(Map bigstore, std::string* why) {
  std::string err;
  // A write or rename failure falls through to the shared message that names the map file. A write
  // failure also nests the temp file's name inside that message.
  switch (plat::write_ints_staged(kMapPath, kTempPath, &bigstore[0][0][0], kMapInts, &err)) {
    case plat::StagedWrite::Done:
      return true;
    case plat::StagedWrite::OpenFailed:
      return fail(why, "cannot write " + plat::native_path(kTempPath) + ": " + err);
    case plat::StagedWrite::WriteFailed:
      err = "cannot write " + plat::native_path(kTempPath) + ": " + err;
      break;
    case plat::StagedWrite::RenameFailed:
      break;
  }
  return fail(why, "cannot write " + plat::native_path(kMapPath) + ": " + err);
}

}  // namespace

bool reset_tiles(std::string* why) {
  // Zero-filled; too big for the stack.
  const auto owner = std::make_unique<std::int32_t[][MAPH][LAYERS]>(MAPW);
  const Map bigstore = owner.get();
  if (!read_map(bigstore, why)) return false;
  // Only columns 0..47 of the 51 are set. Every other column and layer keeps what was read.
  for (int x = 0; x < kTiledColumns; ++x)
    for (int y = 0; y < MAPH; ++y) bigstore[x][y][kTileLayer] = kTile;
  return write_map(bigstore, why);
}

int run(plat::Platform* pf) {
  if (pf && !pf->open_display(1024, 768, 32, 60)) pf = nullptr;
  std::string why;
  if (!reset_tiles(&why)) {
    std::fprintf(stderr, "tilereset: %s\n", why.c_str());
    return 1;
  }
  if (!pf) {
    std::printf("%s\n%s\n", kLine1, kLine2);
    return 0;
  }
  // A key hit or a quit request ends the loop, and the exit status is 0 either way.
  while (pf->key_hits(plat::KEY_ESCAPE) == 0 && !pf->quit_requested()) {
    pf->clear();
    pf->draw_text(50, 50, kLine1);
    pf->draw_text(50, 150, kLine2);
    pf->present();
  }
  return 0;
}

}  // namespace tilereset
