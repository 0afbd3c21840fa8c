// Placeholder until the SDL back end is built.
#include "platform/platform.h"

namespace plat {
std::unique_ptr<Platform> make_sdl_platform() { return nullptr; }
}  // namespace plat
