// Decoded pictures in memory, picture files read into them with the load
// flags applied, and the PNG coding both back ends share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Largest picture side we decode or create.
constexpr int kMaxSide = 16384;

// Image flags: masked (black transparent in a picture without alpha).
constexpr int kFlagMasked = 1;

// 0xAARRGGBB pixels, row-major, no padding.
struct Image {
  int w = 0, h = 0;
  bool has_alpha = false;  // the file carried alpha (an alpha channel or a transparency chunk)
  std::vector<std::uint32_t> px;
};

// A pixel of a masked picture: pure black (whatever its alpha byte)
// transparent, any other colour opaque.
inline std::uint32_t masked_pixel(std::uint32_t v) { return (v & 0xFFFFFFu) == 0 ? 0u : v | 0xFF000000u; }

// Decodes a PNG recognised by its signature; 16-bit channels become 8 bits,
// palettes and grey levels are expanded and a transparency chunk becomes
// alpha. False (and img untouched) for anything that is not a sound PNG.
bool decode_png(const std::vector<unsigned char>& bytes, Image& img);

// Reads and decodes a picture file (content decides, not the name) and
// applies the load flags. False for a missing or undecodable file.
bool load_image(const std::string& path, int flags, Image& img);

// Writes 0xAARRGGBB pixels as an 8-bit RGB (alpha false) or RGBA PNG.
// Also what tests use to make small picture files.
bool write_png(const std::string& path, int w, int h, const std::vector<std::uint32_t>& px,
               bool alpha);

}  // namespace plat
