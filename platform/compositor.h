// What both drawing back ends share: the pictures, and the frame's recorded
// calls composed into one buffer when the frame is read or presented.
// A frame is composed again only where its calls differ from the last
// frame's, and not at all when none does; a kept drawing is drawn as the one
// picture its calls made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/damage.h"
#include "platform/platform.h"

namespace plat {

class ComposingPlatform : public RecordingPlatform {
 public:
  void preload(const std::vector<PictureLoad>& loads) override { canvas_.preload(loads); }
  int load_picture(const std::string& path, int flags) override;
  int load_strip(const std::string& path, int cw, int ch, int first, int count,
                 int flags) override;
  int create_picture(int w, int h, int frames) override;
  void grab(int handle, int x, int y, int frame) override;
  int pic_width(int handle) const override { return canvas_.pic_width(handle); }
  int pic_height(int handle) const override { return canvas_.pic_height(handle); }
  int pic_frames(int handle) const override { return canvas_.pic_frames(handle); }

  // Frames composed, and frames whose calls changed no pixel of the last
  // one (not composed).
  long long composed_frames() const { return composed_; }
  long long repeated_frames() const { return repeated_; }

 protected:
  ComposingPlatform();

  // Composes the calls of this frame not drawn yet.
  void flush();
  // At present: brings frame_ to this frame and returns true, or returns
  // false when no pixel of it differs from the last frame's. Where the last
  // frame's pixels were kept, only the tiles where a call was added, taken
  // away or changed are composed again (`damage()`).
  bool compose_frame();
  // A present that composes nothing: the next one composes its frame whole.
  // True when this frame's calls were composed into frame_ in part (a
  // flush), which then no longer holds the last frame presented.
  bool skip_frame();
  // The tiles the last compose_frame changed (all of them when it composed
  // the whole frame): what a back end puts on show.
  const TileMask& damage() const { return damage_; }

  Canvas canvas_;
  // The one buffer the calls are composed into, 1024 x 768 of 0xFFRRGGBB
  // (the top byte means nothing), black at first: the frame as drawn so far
  // (after a flush), and after a present the frame presented.
  std::vector<std::uint32_t> frame_;

 private:
  void compose(std::size_t from, std::size_t to);
  // Where and whether each call of calls[from ..] draws, into boxes_.
  void measure(const std::vector<DrawCall>& calls, std::size_t from = 0);
  // The last of the measured calls [from, to) that paints all of r with
  // opaque pixels, so that nothing drawn before it shows there; `to` when
  // none does.
  std::size_t last_cover(std::size_t from, std::size_t to, const Rect& r) const;
  // The tiles where `calls` and the last frame's calls give other pixels;
  // false when that is most of the screen.
  bool find_damage(const std::vector<DrawCall>& calls);
  // Marks the boxes of the calls of `was` and `calls` that differ (a
  // kept drawing of the same slot compared call by call); false once that
  // is too much to be worth it.
  struct Diff {
    long long budget;
    int marks;
    bool pictures_changed;
  };
  bool diff(const std::vector<DrawCall>& was, const std::vector<DrawCall>& calls, Diff& d);
  void compose_rect(const Rect& r, const std::vector<DrawCall>& calls);
  // A call as the canvas draws it, or a kept drawing as its one picture.
  bool box_of(const DrawCall& c, Rect& r, bool& solid);
  void draw_call(const Target& t, const DrawCall& c);
  bool changed_after(const DrawCall& c, std::uint64_t since);

  // A kept drawing composed once: what its calls drew, as one picture
  // (transparent where no call drew) at (x, y), for one generation of its
  // slot.
  struct SlotPicture {
    int generation = 0;  // 0: none made
    Picture pic;  // at (box.x0, box.y0)
    std::uint64_t built = 0;
    // A newer generation met in frame `met_in` and not composed yet.
    int met = 0;
    int met_in = -1;
    // The screen rectangle the calls of generation `boxed` can change, and
    // whether they change any.
    int boxed = 0;
    Rect box;
    bool drawn = false;
  };
  // The slot's entry with the box of its drawing of this generation,
  // worked out once.
  SlotPicture& slot_box(int slot, int generation, const std::vector<DrawCall>& calls);
  // The composed picture of a Kept call of the slot's drawing, made again
  // when it is old (the slot made anew, or a picture it draws changed); null
  // for any other call, and for a drawing made anew this frame.
  const SlotPicture* picture_for(const DrawCall& c);
  void build(SlotPicture& k, const std::vector<DrawCall>& calls);
  // The screen rectangle the calls can change; false when they change
  // nothing.
  bool bounds(const std::vector<DrawCall>& calls, Rect& out);
  // One for each slot of kept drawings.
  std::array<SlotPicture, kKeptSlots> pictures_;

  // The frame's calls as measured: the screen rectangle each can change,
  // and whether it paints all of it with opaque pixels.
  struct Box {
    Rect r;
    bool drawn = false, solid = false;
  };
  std::vector<Box> boxes_;
  TileMask damage_;

  std::size_t done_ = 0;  // calls of this frame composed so far
  // frame_ holds the last frame's calls as composed.
  bool valid_ = false;
  // The canvas's change count when the last composed frame began composing.
  std::uint64_t composed_with_ = ~0ULL;
  long long composed_ = 0, repeated_ = 0;
};

}  // namespace plat
