/*
 * Translates an SDL key symbol into the game's key code with one switch; keypad Enter shares
 * Return's code, and every key not listed gives -1.
 */
#include "platform/keys.h"

#include <SDL.h>

#include "platform/platform.h"

namespace plat {

int key_code(int sdl_key) {
  switch (sdl_key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_x: return KEY_X;
    case SDLK_z: return KEY_Z;
    default: return -1;
  }
}

}  // namespace plat
