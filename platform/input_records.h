// What the input queries answer from, fed by a back end's events: each
// key's count of presses since its last query, and the two buttons' levels.
//
// Losing or regaining the focus clears every key's count and takes every
// key and button as up. It takes effect at the end of the batch of events
// the change came in, so a press that arrives with the change is not
// counted either; a button held through it reads up until it has been let
// go and pressed anew.
#pragma once

#include "platform/platform.h"

namespace plat {

class InputRecords {
 public:
  // One press of the key (a back end drops the keyboard's auto-repeat).
  void key_down(int code) {
    if (code >= 0 && code < kCodes) ++hits_[code];
  }
  // The presses since the last query of this key; the count starts again.
  int take_hits(int code) {
    if (code < 0 || code >= kCodes) return 0;
    const int n = hits_[code];
    hits_[code] = 0;
    return n;
  }
  void set_button(int button, bool down) {
    const unsigned bit = button_bit(button);
    if (down)
      down_ |= bit;
    else
      down_ &= ~bit, held_over_ &= ~bit;
  }
  bool button_down(int button) const { return (down_ & ~held_over_ & button_bit(button)) != 0; }
  void focus_changed() { focus_changed_ = true; }
  // Called once the back end has taken in all the events at hand.
  void end_batch() {
    if (!focus_changed_) return;
    focus_changed_ = false;
    for (int& h : hits_) h = 0;
    held_over_ = down_;
  }
  void reset() { *this = InputRecords{}; }

 private:
  static constexpr int kCodes = 128;
  static unsigned button_bit(int button) {
    return button == BUTTON_LEFT ? 1u : button == BUTTON_RIGHT ? 2u : 0u;
  }
  int hits_[kCodes] = {};
  unsigned down_ = 0;       // the buttons the window system holds as down
  unsigned held_over_ = 0;  // of those, the ones held through a focus change
  bool focus_changed_ = false;
};

}  // namespace plat
