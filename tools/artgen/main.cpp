// artgen: draws every picture the game loads and writes it as PNG.
//
//   artgen <run folder>
//
// Writes <run folder>/grafix/*.PNG (the interface) and
// <run folder>/userstuff/*.PNG (the battle module: board, chits, ground,
// hex tiles, fire and trench).  The output depends on nothing but this
// source and the DejaVu fonts, so every build draws the same pictures.
//
// Pictures that must show what lies under them carry an alpha channel.
// Opaque pictures are written without one; the loader turns their pure
// black pixels transparent, so opaque ink is never darker than kInk.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <run folder>\n");
    return 2;
  }
  const std::string run = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(run + "/grafix", ec);
  std::filesystem::create_directories(run + "/userstuff", ec);
  artgen::set_run_folder(run);
  artgen::gen_chit_and_ground_strips();
  artgen::gen_tiles();
  artgen::gen_panel();
  artgen::gen_screens_and_notices();
  artgen::gen_board_pictures();
  std::printf("artgen: %d pictures written to %s\n", artgen::pictures_written(), run.c_str());
  // Hand back the font caches, so leak checkers see a clean exit.
  cairo_debug_reset_static_data();
  FcFini();
  return 0;
}
