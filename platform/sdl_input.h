// The SDL window's input events into the input records, one at a time in
// the order they came: key presses, the two buttons going down and up, and
// the focus changes, so that a change clears what came before it and not
// what comes after.
//
// A key held down through a focus change and back is not a new press, yet
// SDL takes every key as up when the focus goes and reports the keyboard's
// auto-repeat of such a key as a fresh press once the focus is back. Under
// X the window system's key map, sent along with the focus, says which keys
// are down then; a press SDL reports of one of those, before the window
// system has let it go, is dropped.
#pragma once

#include <SDL.h>

#include <bitset>

#include "platform/input_records.h"

namespace plat {

class SdlInput {
 public:
  // Asks SDL for the window system's own events that the held-key check
  // reads. Once the video subsystem is up.
  static void listen();
  // One event, in its place; others than the input's change nothing.
  void take(const SDL_Event& e, InputRecords& r);
  // After the events at hand: the buttons at SDL's levels (`buttons`, as
  // SDL_GetMouseState gives them), which the events have already set unless
  // one of them was lost.
  static void settle(InputRecords& r, Uint32 buttons);

 private:
  void window_system_event(const SDL_SysWMmsg* m, int& pressing);
  std::bitset<256> held_;    // window-system key codes down when the focus came, not let go since
  int pressing_ = -1;        // the key code of the window system's press SDL reports next
  bool focus_came_ = false;  // the key map that follows a focus gain is still to come
};

}  // namespace plat
