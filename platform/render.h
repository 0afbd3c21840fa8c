// The picture store and every drawing routine, over an SDL renderer. The
// window back end and the headless one both draw through this, so what a
// test reads back is what the screen shows.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace plat {

// Screen size every drawing works in.
constexpr int kScreenW = 1024, kScreenH = 768;

// Image flags: masked (black transparent in a picture without alpha).
constexpr int kFlagMasked = 1;

struct Picture {
  Image img;                  // whole sheet; alpha already cut to 0 or 255
  int cw = 0, ch = 0;         // one frame
  int first = 0, count = 1;   // frames are cells first .. first + count - 1
  int per_row = 1;            // cells per row of the sheet
  SDL_Texture* tex = nullptr; // made at the first draw
  bool stale = true;          // pixels changed since the texture was made
  // The opaque pixels of every cell, row by row, as runs of the cell's
  // columns [x0, x1) (short gaps of transparent pixels are taken into a
  // run): what a direct draw copies. Made at the first direct draw after
  // the pixels changed.
  struct Span {
    int x0, x1;
    bool opaque;  // no transparent pixel inside
  };
  std::vector<Span> spans;
  // Row r of cell c: spans[row_first[c * ch + r] .. row_first[c * ch + r + 1]).
  std::vector<std::uint32_t> row_first;
  bool spans_stale = true;
};

class Canvas {
 public:
  Canvas() = default;
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The renderer drawn to (its current target is the back buffer).
  void attach(SDL_Renderer* r);
  SDL_Renderer* renderer() const { return ren_; }
  // Unscaled pictures, text and the clear go straight into this surface
  // (the renderer's own target, 32-bit xRGB) instead of through the
  // renderer: the same pixels, without the renderer's general blending.
  // Scaled draws and grabs still go through the renderer. nullptr: off.
  void set_direct(SDL_Surface* s) { direct_ = s; }

  int load_picture(const std::string& path, int flags);
  int load_strip(const std::string& path, int cw, int ch, int first, int count, int flags);
  int create_picture(int w, int h, int frames);
  void grab(int handle, int x, int y, int frame);
  void draw(int handle, int x, int y, int frame);
  void draw_scaled(int handle, int frame, int x, int y, int w, int h);
  void draw_text(int x, int y, const std::string& s);
  void clear();
  int pic_width(int handle) const;
  int pic_height(int handle) const;
  int pic_frames(int handle) const;

 private:
  const Picture* find(int handle) const;
  Picture* find(int handle);
  int add(std::unique_ptr<Picture> p);
  SDL_Texture* texture(Picture& p);
  void drop_textures();
  void copy(Picture& p, int frame, const SDL_Rect& dst);
  void blit(Picture& p, int frame, int x, int y);

  SDL_Renderer* ren_ = nullptr;
  SDL_Surface* direct_ = nullptr;
  std::vector<std::unique_ptr<Picture>> pics_;  // handle n is pics_[n - 1]
  Picture font_;
};

// Reads and decodes a picture file (content decides, not the name) and
// applies the load flags. False for a missing or undecodable file.
bool load_image(const std::string& path, int flags, Image& img);

}  // namespace plat
