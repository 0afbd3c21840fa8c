// The game's only door to the machine: display, pictures, text, input,
// random draws, files and the timer. Two back ends sit behind it: a real
// full-screen SDL window, and a headless one for tests (scripted input,
// recorded draw calls, scriptable random source). Both compose every frame
// on the CPU through the one compositor (compositor.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Key codes the game asks about.
enum Key : int {
  KEY_RETURN = 13,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_X = 88,
  KEY_Z = 90,
};

// Mouse buttons as the game numbers them.
enum Button : int { BUTTON_LEFT = 1, BUTTON_RIGHT = 2 };

// ---------------------------------------------------------------- random
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // One step of the sequence: a value between a and b inclusive, the
  // bounds given in either order.
  virtual int draw(int a, int b) = 0;
  // n steps with the same bounds, in order: what n calls of draw give.
  virtual void draw_n(int a, int b, int* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = draw(a, b);
  }
};

// The fixed, never-seeded sequence the game plays with.
class DefaultRandom : public RandomSource {
 public:
  int draw(int a, int b) override { return step(a, b); }
  // The same values as n calls of step. The remainder by the span is taken
  // by a multiply with the span's inverse, worked out once for the batch
  // (exact for every 64-bit value and span), not by a division per draw.
  void draw_n(int a, int b, int* out, int n) override {
    using u128 = unsigned __int128;
    const long long lo = a < b ? a : b, hi = a < b ? b : a;
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1u;
    const u128 inverse = ~u128{0} / span + 1;  // 0 for a span of 1
    for (int i = 0; i < n; ++i) {
      const std::uint64_t s = state_ = next_state(state_);
      const std::uint64_t x = (s * kMultiplier) >> 11;
      const u128 frac = inverse * x;
      const u128 low = (static_cast<u128>(static_cast<std::uint64_t>(frac)) * span) >> 64;
      const u128 high = static_cast<u128>(static_cast<std::uint64_t>(frac >> 64)) * span;
      out[i] = static_cast<int>(lo + static_cast<long long>(static_cast<std::uint64_t>((low + high) >> 64)));
    }
  }
  // xorshift64*: one step per draw, whatever the bounds.
  // The state's move by one step.
  static constexpr std::uint64_t next_state(std::uint64_t s) {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s;
  }
  int step(int a, int b) {
    const std::uint64_t s = state_ = next_state(state_);
    const std::uint64_t r = s * kMultiplier;
    const long long lo = a < b ? a : b, hi = a < b ? b : a;
    const unsigned long long span = static_cast<unsigned long long>(hi - lo) + 1ULL;
    return static_cast<int>(lo + static_cast<long long>((r >> 11) % span));
  }
  static constexpr std::uint64_t kMultiplier = 0x2545F4914F6CDD1DULL;
  std::uint64_t state_ = kMultiplier;
};

// One draw as a test saw it: the bounds as asked and the value returned.
struct DrawRecord {
  int a, b, value;
};

// ---------------------------------------------------------------- files
// A file opened for writing 32-bit little-endian integers.
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool open_write(const std::string& path);  // created or truncated
  bool is_open() const { return fp_ != nullptr; }
  bool write_i32(std::int32_t v);
  bool flush();
  bool close();  // false when anything written could not be flushed
  bool failed() const { return failed_; }

 private:
  void* fp_ = nullptr;
  bool failed_ = false;
};

// "\" and "/" both separate path parts: ".\userstuff\saved.mrk".
std::string native_path(const std::string& path);
// The path a read opens: the native path, or when nothing exists under it,
// the same path matched part by part without regard to letter case.
std::string read_path(const std::string& path);
// Whole file as bytes; false when it cannot be opened or read.
bool read_all(const std::string& path, std::vector<unsigned char>& out);
// Rename over an existing file; false with a reason on failure.
bool rename_file(const std::string& from, const std::string& to, std::string* why = nullptr);
bool remove_file(const std::string& path);
// The first n integers of a file. Short: the file holds fewer (out then
// holds nothing of use); Missing: it cannot be opened (errno tells why).
enum class ReadResult { Whole, Short, Missing };
ReadResult read_ints(const std::string& path, std::int32_t* out, std::size_t n);
// Writes n integers to `temp` and renames it over `path` only once all of
// it reached the disk, so a failed write never leaves half a file behind.
// On failure the temporary file is removed and *why holds the reason.
enum class StagedWrite { Done, OpenFailed, WriteFailed, RenameFailed };
StagedWrite write_ints_staged(const std::string& path, const std::string& temp,
                              const std::int32_t* v, std::size_t n, std::string* why);
// One file of a set that is saved together: n integers for `path`, staged
// in `temp`; `backup` holds the old file while the set is being replaced.
struct StagedFile {
  std::string path, temp, backup;
  const std::int32_t* v;
  std::size_t n;
};
// Saves a set of files so that it is replaced whole or not at all. Every
// file is first written whole to its temporary twin and flushed to the disk;
// then, file by file, the old one steps aside to its kept name and the new
// one takes its place. Should a step fail, the files already replaced get
// their old contents back. True when every file is in place; otherwise the
// old files are as they were and *why holds one line saying what failed.
// No temporary or kept file is left behind either way, save when the old
// files cannot be put back: the set is then left for settle_together.
bool write_ints_together(const std::vector<StagedFile>& files, std::string* why);
// Before a set is read: a set that a save left half done (the power went
// between its steps, or a failed step could not be undone) is finished, so
// it is all old or all new, never some of each; a save whose new files are
// all whole on the disk is completed, any other goes back to the old set.
// Returns where each file of the set is to be read: its own path, or ""
// when the set has no such file; when the folder cannot be put right, *why
// says what failed and the paths name the files of a whole set wherever
// they lie. `v` of the files is not used.
std::vector<std::string> settle_together(const std::vector<StagedFile>& files, std::string* why);
// The steps of write_ints_together and settle_together, for tests that make
// one of them fail.
enum class FileStep { OpenTemp, WriteTemp, SyncTemp, KeepOld, Replace, PutBack, Remove };
// Called before each step with the path it works on (the temporary file for
// the first three, the file removed for Remove, the saved file for the
// others); true makes it fail.
using FileFault = bool (*)(FileStep step, const std::string& path);
void set_file_fault(FileFault f);  // nullptr: nothing fails on purpose
// Off: written files are not forced to the disk (for a scratch folder whose
// files need not outlive the program, such as the fuzz targets' runs).
void set_durable_writes(bool on);
// Makes the folder of the program's executable the working directory.
void chdir_to_program_dir();

// ---------------------------------------------------------------- draw log
// A picture load start-up is about to make: the path as the game writes
// it and the load flags.
struct PictureLoad {
  std::string path;
  int flags;
};

struct DrawCall {
  // Blit: a frame of a picture at its own size; Scaled: at w x h.
  // Kept: a kept drawing (handle: its slot, frame: its generation), in the
  // back end's own list only; the logs a caller reads hold its calls.
  enum Kind { Blit, Scaled, Text, Clear, Present, Kept };
  DrawCall() = default;
  explicit DrawCall(Kind k) : kind(k) {}
  Kind kind = Blit;
  int handle = 0, frame = 0, x = 0, y = 0, w = 0, h = 0;
  std::string text;
  bool operator==(const DrawCall&) const = default;
};

// A line of text put together without the heap, for draw_text: pieces
// and numbers appended; what does not fit in 160 characters is dropped.
class Line {
 public:
  Line& operator<<(std::string_view s) {
    const std::size_t k = s.size() < sizeof buf_ - n_ ? s.size() : sizeof buf_ - n_;
    for (std::size_t i = 0; i < k; ++i) buf_[n_ + i] = s[i];
    n_ += k;
    return *this;
  }
  Line& operator<<(const char* s) { return *this << std::string_view(s); }
  Line& operator<<(long long v) {
    char d[24];
    int k = 0;
    unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do d[k++] = static_cast<char>('0' + u % 10); while ((u /= 10) != 0);
    if (v < 0) d[k++] = '-';
    while (k > 0 && n_ < sizeof buf_) buf_[n_++] = d[--k];
    return *this;
  }
  Line& operator<<(int v) { return *this << static_cast<long long>(v); }
  operator std::string_view() const { return std::string_view(buf_, n_); }

 private:
  char buf_[160];
  std::size_t n_ = 0;
};

// The slots of kept drawings (see Platform::draw_kept).
constexpr int kKeptSlots = 10;

// ---------------------------------------------------------------- platform
// Thrown by a modal wait once the window has been closed: the step that was
// waiting gives up without acting on what it saw, and the frame ends.
struct WindowClosed {};

class Platform {
 public:
  virtual ~Platform() = default;

  // display
  virtual bool open_display(int w, int h, int depth, int hz) = 0;
  virtual void clear() = 0;
  virtual void present() = 0;

  // pictures (handles count up from 1; 0 = none)
  // The loads about to be made, in their order: a back end may read and
  // decode the files ahead, side by side. Each load still happens when it
  // is called, in its order, and gives what it would have given.
  virtual void preload(const std::vector<PictureLoad>& loads) { (void)loads; }
  virtual int load_picture(const std::string& path, int flags) = 0;
  virtual int load_strip(const std::string& path, int cw, int ch, int first, int count,
                         int flags) = 0;
  // A created picture is masked: a grab into it makes pure black transparent
  // and every other pixel opaque.
  virtual int create_picture(int w, int h, int frames) = 0;
  virtual void grab(int handle, int x, int y, int frame) = 0;
  virtual void draw(int handle, int x, int y, int frame = 0) = 0;
  virtual void draw_scaled(int handle, int frame, int x, int y, int w, int h) = 0;
  // Picture size (w, h of one frame) and frame count; 0 for a bad handle.
  virtual int pic_width(int handle) const = 0;
  virtual int pic_height(int handle) const = 0;
  virtual int pic_frames(int handle) const = 0;

  // text: built-in 8 x 16 font, white
  virtual void draw_text(int x, int y, const std::string& s) = 0;
  // The same from characters that are not a std::string (no heap).
  void draw_text(int x, int y, std::string_view s) { draw_line(x, y, s); }
  void draw_text(int x, int y, const char* s) { draw_line(x, y, s); }

  // input: every query pumps the window's events
  virtual int mouse_x() = 0;
  virtual int mouse_y() = 0;
  virtual bool mouse_down(int button) = 0;
  virtual int key_hits(int code) = 0;  // hits since this key's last query
  // One turn of a busy wait: pump events and sleep about a millisecond.
  virtual void wait_tick() = 0;
  // The window was closed (or the headless script asked to quit).
  virtual bool quit_requested() const = 0;

  // Throws WindowClosed when the window has been closed.
  void end_wait_if_closed() const {
    if (quit_requested()) throw WindowClosed{};
  }
  // One turn of a modal wait; throws WindowClosed once the window is closed.
  void wait_turn() {
    end_wait_if_closed();
    wait_tick();
    end_wait_if_closed();
  }
  // Waits until the button is up; throws WindowClosed when the window is
  // closed instead.
  virtual void wait_release(int button) {
    while (mouse_down(button)) wait_turn();
    end_wait_if_closed();
  }

  // Kept drawings: a drawing made over and over from the same things (a
  // minimap, the overview) has a slot of its own, 0 .. kKeptSlots - 1, and
  // a tag saying what it was made from. The draws between begin_kept and
  // end_kept make the slot's drawing; they are drawn and logged like any
  // others. While the slot holds a drawing made under the same tag,
  // draw_kept draws and logs its calls again as they were and returns
  // true, and the caller need not make them. A back end may keep the
  // drawing composed.
  virtual bool draw_kept(int slot, std::uint64_t tag) {
    (void)slot, (void)tag;
    return false;
  }
  virtual void begin_kept(int slot, std::uint64_t tag) { (void)slot, (void)tag; }
  virtual void end_kept() {}

  // random
  int rand_range(int a, int b) { return random_->draw(a, b); }
  // n draws between a and b, in order, into out.
  void rand_fill(int a, int b, int* out, int n) { random_->draw_n(a, b, out, n); }
  void set_random(std::unique_ptr<RandomSource> r) { random_ = std::move(r); }
  RandomSource& random() { return *random_; }

  // timer: created once, never read
  virtual int create_timer(int hz) { return hz > 0 ? 1 : 0; }

  // draw log: the last presented frame's calls, and this frame's so far
  virtual const std::vector<DrawCall>& frame_draws() const = 0;
  virtual const std::vector<DrawCall>& current_draws() const = 0;

 protected:
  virtual void draw_line(int x, int y, std::string_view s) = 0;

 private:
  std::unique_ptr<RandomSource> random_ = std::make_unique<DefaultRandom>();
};

// The draw log every back end keeps: each clear, draw and text of the frame
// as a call, the frame's whole list kept at present, and the kept drawings.
// A back end that draws composes the calls into pixels and shows them at
// present (compose_and_show); one that only logs does neither.
class RecordingPlatform : public Platform {
 public:
  RecordingPlatform();
  void clear() override;
  void present() override;
  void draw(int handle, int x, int y, int frame = 0) override;
  void draw_scaled(int handle, int frame, int x, int y, int w, int h) override;
  void draw_text(int x, int y, const std::string& s) override;
  using Platform::draw_text;
  bool draw_kept(int slot, std::uint64_t tag) override;
  void begin_kept(int slot, std::uint64_t tag) override;
  void end_kept() override;
  const std::vector<DrawCall>& frame_draws() const override;
  const std::vector<DrawCall>& current_draws() const override;
  // Frames presented so far.
  int frames() const { return frames_; }

 protected:
  void draw_line(int x, int y, std::string_view s) override;
  // At present, once the frame's list is complete and before it becomes the
  // last frame's: the frame's pixels made from its calls and put on show.
  virtual void compose_and_show() {}
  // Forgets this frame's calls so far.
  void restart_log();
  // The calls of a Kept call of the last frame or this one; null for any
  // other.
  const std::vector<DrawCall>* kept_calls(const DrawCall& c) const;
  // The generation the slot's drawing has now (0: none made yet).
  int kept_generation(int slot) const { return slots_[static_cast<std::size_t>(slot)].generation; }

  // This frame's calls so far and the last presented frame's, each kept
  // drawing in them as one Kept call.
  std::vector<DrawCall> current_, last_frame_;

 private:
  int frames_ = 0;
  void add(DrawCall::Kind k, int handle, int frame, int x, int y, int w, int h);
  DrawCall& push();
  const std::vector<DrawCall>& with_kept(const std::vector<DrawCall>& calls, std::vector<DrawCall>& out) const;
  // A kept drawing: its calls, the tag they were made under, and its
  // generation, a new one whenever the calls change. The calls of an older
  // generation are kept while the last presented frame or this one holds
  // it; made again, it is taken back with its generation.
  struct Older {
    int generation = 0;
    bool in_last = false, in_this = false;  // the last frame, this one holds it
    std::vector<DrawCall> calls;
  };
  struct KeptSlot {
    bool made = false;
    std::uint64_t tag = 0;
    int generation = 0, generations = 0;  // this one's, and the last given
    std::vector<DrawCall> calls;
    bool in_last = false, in_this = false;  // the last frame, this one holds `generation`
    std::vector<Older> older;  // older[0 .. live) are kept; the rest keep only their room
    std::size_t live = 0;
  };
  KeptSlot slots_[kKeptSlots];
  int open_ = -1;  // the slot being made
  std::uint64_t open_tag_ = 0;
  std::vector<DrawCall> making_;  // its calls so far
  mutable std::vector<DrawCall> shown_log_, current_log_;
  // Calls of current_ and of last_frame_ whose text has a buffer of its own.
  std::size_t long_texts_ = 0, last_long_texts_ = 0;
  // Text buffers of past calls, kept for the next texts so that a frame
  // like the last allocates nothing.
  std::vector<std::string> spare_text_;
};

// The real thing: a full-screen window showing the 1024 x 768 screen.
std::unique_ptr<Platform> make_sdl_platform();
// What that window shows (0xRRGGBB, w x h pixels, row by row); false for
// any other platform. For tests under SDL's dummy video driver.
bool read_window(const Platform& window, std::vector<std::uint32_t>& out, int& w, int& h);

}  // namespace plat
