// The window system's keys reach the game under the codes it asks about.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/keys.h"

TEST(KeyCodes, WindowKeysMapToTheGamesCodes) {
  const struct {
    int sdl_key;
    int code;
    const char* what;
  } kCases[] = {
      {SDLK_RETURN, 13, "Return"},
      {SDLK_KP_ENTER, 13, "keypad Enter, like Return"},
      {SDLK_ESCAPE, 27, "Escape"},
      {SDLK_SPACE, 32, "Space"},
      {SDLK_LEFT, 37, "left arrow"},
      {SDLK_UP, 38, "up arrow"},
      {SDLK_RIGHT, 39, "right arrow"},
      {SDLK_DOWN, 40, "down arrow"},
      {SDLK_x, 88, "X"},
      {SDLK_z, 90, "Z"},
      // Keys the game never asks about count for nothing.
      {SDLK_a, -1, "A"},
      {SDLK_KP_8, -1, "keypad 8 (not an arrow)"},
      {SDLK_KP_SPACE, -1, "keypad space"},
  };
  for (const auto& c : kCases) EXPECT_EQ(plat::key_code(c.sdl_key), c.code) << c.what;
}
