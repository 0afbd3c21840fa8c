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
  void key_down(int code);
  // The presses since the last query of this key; the count starts again.
  int take_hits(int code);
  void set_button(int button, bool down);
  bool button_down(int button) const;
  void focus_changed() { focus_changed_ = true; }
  // Called once the back end has taken in all the events at hand.
  void end_batch();
  void reset() { *this = InputRecords{}; }

 private:
  static constexpr int kCodes = 128;
  int hits_[kCodes] = {};
  unsigned down_ = 0;       // the buttons the window system holds as down
  unsigned held_over_ = 0;  // of those, the ones held through a focus change
  bool focus_changed_ = false;
};

}  // namespace plat
