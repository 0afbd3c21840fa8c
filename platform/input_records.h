// What the input queries answer from, fed by a back end's events in the
// order they came: each key's count of presses since its last query, the
// two buttons' levels and where the mouse is.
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

// Each key code's count of presses not yet taken by a query.
struct KeyHits {
  static constexpr int kCodes = 128;
  int& operator[](int code) { return count[code]; }
  int operator[](int code) const { return count[code]; }
  // The presses since the last take of this key (0 for a code outside the
  // table); its count starts again.
  int take(int code);
  void clear() { *this = KeyHits{}; }
  int count[kCodes] = {};
};

class InputRecords {
 public:
  // One press of the key (a back end drops the keyboard's auto-repeat).
  void key_down(int code);
  // The presses since the last query of this key; the count starts again.
  int take_hits(int code) { return hits_.take(code); }
  void set_button(int button, bool down);
  bool button_down(int button) const;
  // The mouse is at (x, y) on the 1024 x 768 screen.
  void move_to(int x, int y) { x_ = x, y_ = y; }
  int mouse_x() const { return x_; }
  int mouse_y() const { return y_; }
  // The window lost or regained the focus, after the events taken so far.
  void focus_changed();
  // No keys hit, both buttons up, the mouse in the middle of the screen.
  void reset() { *this = InputRecords{}; }

 private:
  KeyHits hits_;
  unsigned down_ = 0;       // the buttons the window system holds as down
  unsigned held_over_ = 0;  // of those, the ones held through a focus change
  int x_ = 512, y_ = 384;  // the middle of the screen
};

// The input queries of a back end whose events come in at the queries
// themselves: each query takes in the events at hand (pump), then answers
// from the records.
template <class Base>
class PumpedInput : public Base {
 public:
  int mouse_x() override {
    pump();
    return input_.mouse_x();
  }
  int mouse_y() override {
    pump();
    return input_.mouse_y();
  }
  bool mouse_down(int button) override {
    pump();
    return input_.button_down(button);
  }
  int key_hits(int code) override {
    pump();
    return input_.take_hits(code);
  }

 protected:
  virtual void pump() = 0;
  InputRecords input_;
};

}  // namespace plat
