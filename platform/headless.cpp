// The headless back end: real pixels from the compositor, input from a
// script, every draw call logged.
#include "platform/headless.h"

#include <cstring>

#include "platform/canvas.h"
#include "platform/image.h"

namespace plat {

// shown_ starts as a whole screen of kBlack, so presented_pixel and save_png give black until a
// painted present copies tiles in.
HeadlessPlatform::HeadlessPlatform() : shown_(kScreenPixels, kBlack) {}

// ---------------------------------------------------------------- script
void HeadlessPlatform::move(int x, int y, int frame) {
  // A Move with no pumps can fire at the very pump its frame is reached, even the same pump in
  // which the event before it fired.
  ScriptEvent e{ScriptEvent::Move};
  e.x = x, e.y = y, e.frame = frame;
  push(e);
}
void HeadlessPlatform::press(int button, int frame) {
  ScriptEvent e{ScriptEvent::Down};
  e.button = button, e.frame = frame;
  push(e);
}
// With the default pumps of 1 the release never fires in the same pump as the event before it:
// fire_due counts the current pump before checking, so since_last_ is 1 only at the next pump.
void HeadlessPlatform::release(int button, int frame, int pumps) {
  ScriptEvent e{ScriptEvent::Up};
  e.button = button, e.frame = frame, e.pumps = pumps;
  push(e);
}
// The move is marked own_frame, so a second click waits for a later frame than the first. The
// press, with no pumps, fires in the same pump as the move. The release needs one more pump and,
// outside a wait, a frame later than fired_frame_.
void HeadlessPlatform::click(int x, int y, int button, int frame) {
  ScriptEvent m{ScriptEvent::Move};
  m.x = x, m.y = y, m.frame = frame, m.own_frame = true;
  push(m);
  press(button, frame);
  ScriptEvent e{ScriptEvent::Up};
  e.button = button, e.frame = frame, e.pumps = 1, e.at_wait = true;
  push(e);
}
void HeadlessPlatform::hold(int x, int y, int button, int frame) {
  ScriptEvent m{ScriptEvent::Move};
  m.x = x, m.y = y, m.frame = frame, m.own_frame = true;
  push(m);
  press(button, frame);
}
void HeadlessPlatform::let_go(int button) {
  // No frame or pump count holds this release. It fires only while a wait_tick runs and releasing_
  // equals this button.
  ScriptEvent e{ScriptEvent::Up};
  e.button = button, e.pumps = 1, e.wait_for = button;
  push(e);
}
void HeadlessPlatform::key(int code, int frame) {
  ScriptEvent e{ScriptEvent::Key};
  e.key = code, e.frame = frame;
  push(e);
}
void HeadlessPlatform::close_window(int frame) {
  ScriptEvent e{ScriptEvent::Close};
  e.frame = frame;
  push(e);
}
void HeadlessPlatform::focus_change(int frame) {
  ScriptEvent e{ScriptEvent::Focus};
  e.frame = frame;
  push(e);
}

void HeadlessPlatform::reset_input() {
  script_.clear();
  since_last_ = 0;
  // Setting both to -1 lets the next own_frame or at_wait event fire without being held against
  // frames from before the reset. pumps_ and the frame count are left as they are.
  fired_frame_ = own_frame_ = -1;
  idle_waits_ = 0;
  releasing_ = 0;
  quit_ = false;
  input_.reset();
}

void HeadlessPlatform::apply(const ScriptEvent& e) {
  switch (e.type) {
    case ScriptEvent::Move:
      // Coordinates are clamped to the screen: for example, x = -5 becomes 0 and y = kScreenH + 3
      // becomes kScreenH - 1.
      input_.move_to(e.x < 0 ? 0 : e.x > kScreenW - 1 ? kScreenW - 1 : e.x,
                     e.y < 0 ? 0 : e.y > kScreenH - 1 ? kScreenH - 1 : e.y);
      break;
    case ScriptEvent::Down:
    case ScriptEvent::Up:
      input_.set_button(e.button, e.type == ScriptEvent::Down);
      break;
    case ScriptEvent::Key:
      input_.key_down(e.key);
      break;
    case ScriptEvent::Close:
      // Close only raises quit_, which quit_requested reports.
      quit_ = true;
      break;
    case ScriptEvent::Focus:
      input_.focus_changed();
      break;
  }
}

HeadlessPlatform::Hold HeadlessPlatform::hold(const ScriptEvent& e, bool in_wait) const {
  // The order of checks matters. Pumps is returned only when no other hold applies, and wait_tick
  // relies on that to tell a hold a wait can outlast from one it cannot.
  if (frames() < e.frame) return Hold::Frame;
  if (e.at_wait && !in_wait && frames() <= fired_frame_) return Hold::Frame;
  if (e.own_frame && frames() <= own_frame_) return Hold::Frame;
  if (e.wait_for != 0 && !(in_wait && releasing_ == e.wait_for)) return Hold::OtherWait;
  if (since_last_ < e.pumps) return Hold::Pumps;
  return Hold::None;
}

void HeadlessPlatform::fire_due(bool in_wait) {
  ++pumps_;
  ++since_last_;
  // Events fire strictly in script order: the first held event stops the loop, so no later event
  // overtakes it.
  while (!script_.empty()) {
    const ScriptEvent& e = script_.front();
    if (hold(e, in_wait) != Hold::None) break;
    // This frame is recorded before the event applies, so the next own_frame event must wait for a
    // later frame.
    if (e.own_frame) own_frame_ = frames();
    apply(e);
    script_.pop_front();
    since_last_ = 0;
    fired_frame_ = frames();
    idle_waits_ = 0;
  }
}

void HeadlessPlatform::wait_tick() {
  const size_t before = script_.size();
  fire_due(true);
  // Any event that fired counts as progress, so the idle count is not touched.
  if (script_.size() != before) return;
  // Frames do not advance inside a wait, so an event held for a later
  // frame can never end it; nor can a release held for a wait on another
  // button. Only an event held for more pumps is yet to come.
  const bool stuck = script_.empty() || hold(script_.front(), true) != Hold::Pumps;
  // With the default budget of 10000, the 10001st idle poll in a row throws.
  if (stuck && ++idle_waits_ > wait_budget_)
    throw ScriptExhausted("a wait polled " + std::to_string(idle_waits_) +
                          " times with no scripted input left to end it (frame " +
                          std::to_string(frames()) + ")");
}

void HeadlessPlatform::wait_release(int button) {
  // The guard puts back the outer wait's button when the base wait returns or throws
  // (ScriptExhausted included). Each nested wait therefore sees only its own button.
  struct Restore {
    int& v;
    int old;
    ~Restore() { v = old; }
  } restore{releasing_, releasing_};
  releasing_ = button;
  Platform::wait_release(button);
}

// ---------------------------------------------------------------- display
bool HeadlessPlatform::open_display(int, int, int, int) { return true; }

void HeadlessPlatform::compose_and_show() {
  // Unpainted frames never touch shown_, so presented pixels stay at the last painted present.
  if (!painting_) {
    // The frame's calls drawn so far leave no trace: the next frame starts
    // from the one presented, as a painted frame does.
    if (skip_frame()) frame_ = shown_;
    return;
  }
  if (!compose_frame()) return;  // no pixel changed
  // each_rect gives tile-aligned rectangles that do not overlap, copied row by row. For example,
  // {32,64,96,96} copies 64 pixels from offset y * kScreenW + 32 for each y from 64 to 95.
  damage().each_rect([&](const Rect& r) {
    for (int y = r.y0; y < r.y1; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * kScreenW + static_cast<std::size_t>(r.x0);
      std::memcpy(shown_.data() + at, frame_.data() + at, static_cast<std::size_t>(r.x1 - r.x0) * sizeof(std::uint32_t));
    }
  });
}

void HeadlessPlatform::present() {
  RecordingPlatform::present();
  // A present is progress too, so the wait budget counts only polls with no present between them.
  idle_waits_ = 0;
}

std::uint32_t HeadlessPlatform::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
  // flush runs before the read so that calls drawn so far are in frame_. The top byte is masked
  // off.
  const_cast<HeadlessPlatform*>(this)->flush();
  return frame_[static_cast<size_t>(y) * kScreenW + x] & 0xFFFFFFu;
}

std::uint32_t HeadlessPlatform::presented_pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
  return shown_[static_cast<size_t>(y) * kScreenW + x] & 0xFFFFFFu;
}

bool HeadlessPlatform::save_png(const std::string& path) const {
  // Passing false writes RGB only, so shown_'s meaningless top byte is dropped.
  return write_png(path, kScreenW, kScreenH, shown_, false);  // alpha byte unused
}

}  // namespace plat
