// The SDL window's input events into the input records.
#include "platform/sdl_input.h"

#include <SDL_syswm.h>

#include "platform/keys.h"

namespace plat {

namespace {

// SDL's left and right buttons map to the records' two buttons; any other button, such as the
// middle one, becomes 0.
int game_button(int sdl_button) {
  return sdl_button == SDL_BUTTON_LEFT ? BUTTON_LEFT : sdl_button == SDL_BUTTON_RIGHT ? BUTTON_RIGHT : 0;
}

}  // namespace

// SDL drops window-system events by default, so without this call no key map or raw press arrives
// and no key is ever held.
void SdlInput::listen() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void SdlInput::take(const SDL_Event& e, InputRecords& r) {
  // The window system's press comes directly before SDL's report of it.
  int pressing = pressing_;
  // The saved key code is cleared on every event, so it applies only to the event right after the
  // window system's press; any later key-down sees -1.
  pressing_ = -1;
  switch (e.type) {
    case SDL_SYSWMEVENT:
      window_system_event(e.syswm.msg, pressing_);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        r.focus_changed();
        // Both a focus gain and a focus loss forget the held keys; after a gain, focus_came_ waits
        // for the key map to fill them again.
        held_.reset();
        focus_came_ = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      // The window system's press just before this one is of a key held since the focus came back,
      // so the press is dropped; codes of 256 and above are never held.
      if (pressing >= 0 && pressing < static_cast<int>(held_.size()) && held_[pressing]) break;
      r.key_down(key_code(e.key.keysym.sym));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      r.set_button(game_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    default:
      break;
  }
}

void SdlInput::window_system_event(const SDL_SysWMmsg* m, int& pressing) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!m || m->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = m->msg.x11.event;
  switch (x.type) {
    case KeymapNotify:
      // Bit k of the map is key code k; codes below 8 name no key.
      if (!focus_came_) break;
      focus_came_ = false;
      for (int k = 8; k < static_cast<int>(held_.size()); ++k)
        held_[k] = (static_cast<unsigned char>(x.xkeymap.key_vector[k / 8]) >> (k % 8)) & 1u;
      break;
    case KeyPress:
      pressing = static_cast<int>(x.xkey.keycode);
      break;
    case KeyRelease:
      // A release takes the key out of held_, so its next press counts.
      if (x.xkey.keycode < held_.size()) held_[x.xkey.keycode] = false;
      break;
    default:
      break;
  }
#else
  (void)m, (void)pressing;
#endif
}

void SdlInput::settle(InputRecords& r, Uint32 buttons) {
  // Both buttons are set from the mask, whatever the events left them at.
  r.set_button(BUTTON_LEFT, (buttons & SDL_BUTTON_LMASK) != 0);
  r.set_button(BUTTON_RIGHT, (buttons & SDL_BUTTON_RMASK) != 0);
}

}  // namespace plat
