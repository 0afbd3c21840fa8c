// What the input queries answer from, fed by a back end's events in the
// order they came: each key's count of presses since its last query, and
// the two buttons' levels.
//
// Losing or regaining the focus clears every key's count and takes every
// button as up, there in the order of events: presses before the change are
// gone, presses after it count. A button held through the change reads up
// until it has been let go and pressed anew. (A key held through it is the
// back end's to tell apart from a new press, as only the window system
// knows it was held; the records then never see its press.)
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
  // The window lost or regained the focus, after the events taken so far.
  void focus_changed();
  void reset() { *this = InputRecords{}; }

 private:
  static constexpr int kCodes = 128;
  int hits_[kCodes] = {};
  unsigned down_ = 0;       // the buttons the window system holds as down
  unsigned held_over_ = 0;  // of those, the ones held through a focus change
};

}  // namespace plat
