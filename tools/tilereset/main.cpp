// tilereset: sets the hex tiles of the saved map to tile 13.
#include "platform/platform.h"
#include "tools/tilereset/tilereset_core.h"

int main() {
  plat::chdir_to_program_dir();
  auto pf = plat::make_sdl_platform();
  return tilereset::run(pf.get());
}
