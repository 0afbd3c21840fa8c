// Picture files read with their load flags, and PNG reading and writing
// with libpng.
#include "platform/image.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace plat {

namespace {

// A cursor over the PNG bytes held in memory. read_mem keeps at at or below size.
struct Reader {
  const unsigned char* data;
  size_t size, at;
};

void read_mem(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  // Comparing n with size - at, rather than at + n with size, cannot overflow. png_error reaches
  // quiet_error, which jumps back to the setjmp of the running step.
  if (n > r->size - r->at) png_error(png, "read past end");
  std::memcpy(out, r->data + r->at, n);
  r->at += n;
}

void quiet_warning(png_structp, png_const_charp) {}
// Warnings are dropped. Every libpng error jumps back to the setjmp in start_decode, finish_decode
// or run_encode, and that function returns false.
void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Everything libpng touches lives in this plain struct so that a longjmp
// out of the decoder leaves no C++ object half-built. The rows are written
// straight into the picture's pixels: blue, green, red, alpha bytes make a
// little-endian 0xAARRGGBB.
struct Decode {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_uint_32 w = 0, h = 0;
  bool alpha = false;
  std::uint32_t* px = nullptr;  // w * h, given once the size is known
  png_bytep* rows = nullptr;
};

// Reads the header and sets the transforms; false for a PNG we refuse.
bool start_decode(Decode& d, Reader& r) {
  // Each step sets its own jump point, because a longjmp may only land in a function that has not
  // yet returned.
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &r, read_mem);
  // Images wider or taller than kMaxSide are refused inside png_read_info, which jumps back here.
  png_set_user_limits(d.png, static_cast<png_uint_32>(kMaxSide), static_cast<png_uint_32>(kMaxSide));
  png_read_info(d.png, d.info);
  int depth = 0, type = 0;
  png_get_IHDR(d.png, d.info, &d.w, &d.h, &depth, &type, nullptr, nullptr, nullptr);
  // The picture counts as having alpha when its colour type has an alpha channel or a tRNS chunk
  // supplies transparency.
  d.alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(d.png, d.info, PNG_INFO_tRNS);
  png_set_expand(d.png);  // palette -> RGB, grey < 8 bits -> 8, tRNS -> alpha
  if (depth == 16) png_set_strip_16(d.png);
  if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(d.png);
  // The 0xFF filler after each pixel makes every decoded pixel 4 bytes, opaque when there is no
  // alpha.
  if (!d.alpha) png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(d.png);
  png_set_interlace_handling(d.png);
  png_read_update_info(d.png, d.info);
  // After all transforms a row must be exactly 4 bytes a pixel (400 bytes for w = 100), so that
  // row y fits its place in px.
  return png_get_rowbytes(d.png, d.info) == static_cast<size_t>(d.w) * 4;
}

bool finish_decode(Decode& d) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  // The row pointers live in malloc'd memory held in the plain struct, so a longjmp leaves nothing
  // to unwind. decode_png frees them.
  d.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * d.h));
  if (!d.rows) return false;
  for (png_uint_32 y = 0; y < d.h; ++y)
    d.rows[y] = reinterpret_cast<png_bytep>(d.px + static_cast<size_t>(y) * d.w);
  // Because interlace handling was set in start_decode, png_read_image runs every pass into the
  // same rows.
  png_read_image(d.png, d.rows);
  png_read_end(d.png, nullptr);
  return true;
}

void file_write(png_structp png, png_bytep data, png_size_t n) {
  // A short write raises png_error, which makes run_encode return false.
  if (std::fwrite(data, 1, n, static_cast<FILE*>(png_get_io_ptr(png))) != n)
    png_error(png, "write failed");
}
void file_flush(png_structp png) { std::fflush(static_cast<FILE*>(png_get_io_ptr(png))); }

struct Encode {
  png_structp png = nullptr;
  png_infop info = nullptr;
  FILE* fp = nullptr;
  unsigned char* row = nullptr;
};

bool run_encode(Encode& e, int w, int h, const std::uint32_t* px, bool alpha) {
  if (setjmp(png_jmpbuf(e.png))) return false;
  png_set_write_fn(e.png, e.fp, file_write, file_flush);
  png_set_IHDR(e.png, e.info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(e.png, e.info);
  const int ch = alpha ? 4 : 3;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = px[static_cast<size_t>(y) * w + x];
      // e.row holds w * 4 bytes, enough for both the RGB and the RGBA layouts. Each 0xAARRGGBB
      // word is split into R, G, B (and A) bytes.
      unsigned char* o = e.row + x * ch;
      o[0] = static_cast<unsigned char>(p >> 16);
      o[1] = static_cast<unsigned char>(p >> 8);
      o[2] = static_cast<unsigned char>(p);
      if (alpha) o[3] = static_cast<unsigned char>(p >> 24);
    }
    png_write_row(e.png, e.row);
  }
  png_write_end(e.png, nullptr);
  return true;
}

// Applies the load flags: masked pictures without alpha get black cut out;
// alpha is cut hard at one half, as every draw takes it.
void apply_flags(Image& img, int flags) {
  if (flags == -1) flags = 3;  // -1: the default, which is masked
  const bool masked = (flags & kFlagMasked) != 0;
  for (auto& p : img.px) {
    // Pictures without alpha become fully opaque, except masked ones, which go through
    // masked_pixel.
    if (!img.has_alpha)
      p = masked ? masked_pixel(p) : p | 0xFF000000u;
    else
      p = (p >> 24) >= 128 ? (p | 0xFF000000u) : (p & 0xFFFFFFu);
  }
}

}  // namespace

bool decode_png(const std::vector<unsigned char>& bytes, Image& img) {
  static_assert(std::endian::native == std::endian::little, "pixels are decoded as little-endian words");
  // Inputs shorter than the 8-byte PNG signature, or whose first 8 bytes do not match it, are
  // refused before libpng is set up.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
  Reader r{bytes.data(), bytes.size(), 0};
  Decode d;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
  if (!d.png) return false;
  d.info = png_create_info_struct(d.png);
  // Decoding goes into a local Image, so img is changed only on success.
  Image got;
  bool ok = d.info && start_decode(d, r);
  if (ok) {
    got.w = static_cast<int>(d.w);
    got.h = static_cast<int>(d.h);
    got.has_alpha = d.alpha;
    // px is sized before finish_decode aims the row pointers at it, and it must not be resized
    // until decoding ends.
    got.px.resize(static_cast<size_t>(d.w) * d.h);
    d.px = got.px.data();
    ok = finish_decode(d);
  }
  // The read struct is destroyed on every path. info is passed only when it was created.
  png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
  std::free(d.rows);
  if (ok) img = std::move(got);
  return ok;
}

bool load_image(const std::string& path, int flags, Image& img) {
  std::vector<unsigned char> bytes;
  if (!read_all(path, bytes)) return false;
  Image got;
  // Pictures with no width or height are refused, as are failed reads and decodes, and img is left
  // as it was.
  if (!decode_png(bytes, got) || got.w <= 0 || got.h <= 0) return false;
  apply_flags(got, flags);
  img = std::move(got);
  return true;
}

bool write_png(const std::string& path, int w, int h, const std::vector<std::uint32_t>& px,
               bool alpha) {
  // px must hold at least w * h pixels. Extra pixels are ignored.
  if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * h) return false;
  Encode e;
  e.fp = std::fopen(native_path(path).c_str(), "wb");
  if (!e.fp) return false;
  e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
  e.info = e.png ? png_create_info_struct(e.png) : nullptr;
  e.row = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * 4));
  bool ok = e.png && e.info && e.row && run_encode(e, w, h, px.data(), alpha);
  if (e.png) png_destroy_write_struct(&e.png, e.info ? &e.info : nullptr);
  std::free(e.row);
  // A failed fclose turns a finished encode into false.
  if (std::fclose(e.fp) != 0) ok = false;
  return ok;
}

}  // namespace plat
