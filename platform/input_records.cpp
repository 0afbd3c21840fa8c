// The input records behind the key and button queries.
#include "platform/input_records.h"

namespace plat {

namespace {

// The button's bit in down_ and held_over_; any other number gives 0, so setting it changes
// nothing and it always reads up.
unsigned button_bit(int button) { return button == BUTTON_LEFT ? 1u : button == BUTTON_RIGHT ? 2u : 0u; }

}  // namespace

int KeyHits::take(int code) {
  if (code < 0 || code >= kCodes) return 0;
  const int n = count[code];
  count[code] = 0;
  return n;
}

void InputRecords::key_down(int code) {
  if (code >= 0 && code < KeyHits::kCodes) ++hits_[code];
}

void InputRecords::set_button(int button, bool down) {
  const unsigned bit = button_bit(button);
  // A release also clears the held-over bit, so the next press reads as down.
  if (down)
    down_ |= bit;
  else
    down_ &= ~bit, held_over_ &= ~bit;
}

// A button held through a focus change stays masked until it is let go.
bool InputRecords::button_down(int button) const { return (down_ & ~held_over_ & button_bit(button)) != 0; }

void InputRecords::focus_changed() {
  hits_.clear();
  // Every button down at the change counts as held over.
  held_over_ = down_;
}

}  // namespace plat
