// A PNG put together chunk by chunk, for the files write_png does not make
// (other colour types and depths, interlaced, damaged).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pngbytes {

using Chunks = std::vector<std::pair<std::string, std::vector<unsigned char>>>;

inline void be32(std::vector<unsigned char>& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(x >> s));
}

inline void chunk(std::vector<unsigned char>& out, const std::string& name,
                  const std::vector<unsigned char>& data) {
  be32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<unsigned char> body(name.begin(), name.end());
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  be32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// `rows` are the raw scanlines without filter bytes, in file order (for an
// interlaced file, the rows of each pass in turn).
inline std::vector<unsigned char> raw_png(int w, int h, int depth, int type, const Chunks& extra,
                                          const std::vector<std::vector<unsigned char>>& rows,
                                          int interlace = 0) {
  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> ihdr;
  be32(ihdr, static_cast<std::uint32_t>(w));
  be32(ihdr, static_cast<std::uint32_t>(h));
  ihdr.insert(ihdr.end(), {static_cast<unsigned char>(depth), static_cast<unsigned char>(type), 0, 0,
                           static_cast<unsigned char>(interlace)});
  chunk(out, "IHDR", ihdr);
  for (const auto& [name, data] : extra) chunk(out, name, data);
  std::vector<unsigned char> raw;
  for (const auto& r : rows) {
    raw.push_back(0);
    raw.insert(raw.end(), r.begin(), r.end());
  }
  std::vector<unsigned char> z(compressBound(static_cast<uLong>(raw.size())));
  uLongf zn = static_cast<uLongf>(z.size());
  compress(z.data(), &zn, raw.data(), static_cast<uLong>(raw.size()));
  z.resize(zn);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}

}  // namespace pngbytes
