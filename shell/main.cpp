// skirmora_adv and skirmora: one body, the edition fixed by the build.
#include <cstdio>

#include "platform/platform.h"
#include "shell/shell.h"

int main() {
  plat::chdir_to_program_dir();
  auto pf = plat::make_sdl_platform();
  if (!pf) {
    std::fprintf(stderr, "skirmora: no display could be opened\n");
    return 1;
  }
#if SKIRMORA_EDITION_ADVANCED
  auto g = sk::make_state(sk::Edition::Advanced, pf.get());
#else
  auto g = sk::make_state(sk::Edition::Standard, pf.get());
#endif
  return sk::run_game(*g);
}
