// PNG coding: every colour type and depth decoded to 0xAARRGGBB words,
// damaged files refused without touching the picture, and written files
// read back as they were written.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "tests/support/picture_canvas.h"
#include "tests/support/run_folder.h"

namespace {

// A PNG put together chunk by chunk, for the files write_png does not make
// (other colour types and depths, interlaced, damaged).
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

using pngbytes::raw_png;
using support::bytes_of;
using Bytes = std::vector<unsigned char>;

struct Decoded {
  const char* what;
  Bytes file;
  int w, h;
  bool alpha;
  std::vector<std::uint32_t> px;
};

TEST(PngDecode, EveryColourTypeAndDepth) {
  const std::vector<Decoded> cases = {
      {"grey 1 bit", raw_png(3, 1, 1, 0, {}, {{0xA0}}), 3, 1, false,
       {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
      {"grey 8 bits", raw_png(2, 1, 8, 0, {}, {{0x00, 0x80}}), 2, 1, false, {0xFF000000, 0xFF808080}},
      {"grey 16 bits", raw_png(1, 1, 16, 0, {}, {{0x9A, 0xBC}}), 1, 1, false, {0xFF9A9A9A}},
      {"grey and alpha", raw_png(2, 1, 8, 4, {}, {{0x40, 0x7F, 0xFF, 0x00}}), 2, 1, true,
       {0x7F404040, 0x00FFFFFF}},
      {"rgb 8 bits", raw_png(2, 1, 8, 2, {}, {{0x12, 0x34, 0x56, 0, 0, 0}}), 2, 1, false,
       {0xFF123456, 0xFF000000}},
      {"rgb 16 bits", raw_png(1, 1, 16, 2, {}, {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}}), 1, 1, false,
       {0xFF12ABFF}},
      {"rgba 8 bits", raw_png(2, 1, 8, 6, {}, {{1, 2, 3, 4, 0xFE, 0xDC, 0xBA, 0x98}}), 2, 1, true,
       {0x04010203, 0x98FEDCBA}},
      {"rgba 16 bits", raw_png(1, 1, 16, 6, {}, {{0x11, 0, 0x22, 0, 0x33, 0, 0x44, 0}}), 1, 1, true,
       {0x44112233}},
      {"palette 2 bits", raw_png(3, 1, 2, 3, {{"PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}}}, {{0x84}}),
       3, 1, false, {0xFF46505A, 0xFF0A141E, 0xFF28323C}},
      {"palette with transparency",
       raw_png(3, 1, 8, 3, {{"PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}}, {"tRNS", {0x00, 0x80}}},
               {{0, 1, 2}}),
       3, 1, true, {0x000A141E, 0x8028323C, 0xFF46505A}},
      {"grey with a transparent level", raw_png(2, 1, 8, 0, {{"tRNS", {0, 0x80}}}, {{0x80, 0x81}}), 2, 1,
       true, {0x00808080, 0xFF818181}},
      {"rgb with a transparent colour",
       raw_png(2, 1, 8, 2, {{"tRNS", {0, 1, 0, 2, 0, 3}}}, {{1, 2, 3, 1, 2, 4}}), 2, 1, true,
       {0x00010203, 0xFF010204}},
      {"rgb, three rows",
       raw_png(2, 3, 8, 2, {}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}}), 2,
       3, false, {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112}},
      // 3 x 3 interlaced: pass 1 (0,0); pass 4 (2,0); pass 5 (0,2) (2,2);
      // pass 6 (1,0), then (1,2); pass 7 the middle row.
      {"rgb interlaced",
       raw_png(3, 3, 8, 2, {},
               {{0x11, 0x20, 0x30},
                {0x33, 0x20, 0x32},
                {0x77, 0x20, 0x36, 0x99, 0x20, 0x38},
                {0x22, 0x20, 0x31},
                {0x88, 0x20, 0x37},
                {0x44, 0x20, 0x33, 0x55, 0x20, 0x34, 0x66, 0x20, 0x35}},
               1),
       3, 3, false,
       {0xFF112030, 0xFF222031, 0xFF332032, 0xFF442033, 0xFF552034, 0xFF662035, 0xFF772036, 0xFF882037,
        0xFF992038}},
  };
  for (const Decoded& c : cases) {
    plat::Image img;
    ASSERT_TRUE(plat::decode_png(c.file, img)) << c.what;
    EXPECT_EQ(img.w, c.w) << c.what;
    EXPECT_EQ(img.h, c.h) << c.what;
    EXPECT_EQ(img.has_alpha, c.alpha) << c.what;
    EXPECT_EQ(img.px, c.px) << c.what;
  }
}

// A picture already decoded, to see that a refused file leaves it alone.
plat::Image kept() {
  plat::Image img;
  img.w = 2, img.h = 1, img.has_alpha = true;
  img.px = {0x01020304, 0x05060708};
  return img;
}

void expect_kept(const plat::Image& img, const char* what) {
  EXPECT_EQ(img.w, 2) << what;
  EXPECT_EQ(img.h, 1) << what;
  EXPECT_TRUE(img.has_alpha) << what;
  EXPECT_EQ(img.px, (std::vector<std::uint32_t>{0x01020304, 0x05060708})) << what;
}

TEST(PngDecode, RefusesDamagedFilesAndKeepsThePicture) {
  const Bytes good = raw_png(2, 2, 8, 2, {}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  // 8 signature, 25 IHDR, then the IDAT chunk: its length, name, data, crc.
  const std::size_t idat = 8 + 25;
  const std::size_t idat_len = (std::size_t{good[idat]} << 24) | (good[idat + 1] << 16) |
                               (good[idat + 2] << 8) | good[idat + 3];
  ASSERT_EQ(Bytes(good.begin() + idat + 4, good.begin() + idat + 8), (Bytes{'I', 'D', 'A', 'T'}));
  ASSERT_EQ(good.size(), idat + 12 + idat_len + 12);
  auto changed = [&](std::size_t at, unsigned char to) {
    Bytes b = good;
    b[at] = to;
    return b;
  };
  auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
  const std::vector<std::pair<const char*, Bytes>> bad = {
      {"empty", {}},
      {"signature start", cut(7)},
      {"signature alone", cut(8)},
      {"last signature byte wrong", changed(7, 0x0B)},
      {"first signature byte wrong", changed(0, 0x88)},
      {"header damaged", changed(8 + 8 + 3, 9)},  // width 9, crc no longer fits
      {"zero width", raw_png(0, 1, 8, 2, {}, {{}})},
      {"picture data damaged", changed(idat + 8 + 2, good[idat + 8 + 2] ^ 0x40)},
      {"cut inside the picture data", cut(idat + 8 + idat_len / 2)},
      {"cut before the end chunk", cut(good.size() - 12)},
      {"palette picture without a palette", raw_png(1, 1, 8, 3, {}, {{0}})},
      {"palette damaged", [] {
         Bytes b = raw_png(2, 1, 8, 3, {{"PLTE", {10, 20, 30, 40, 50, 60}}}, {{0, 1}});
         b[8 + 25 + 8] ^= 1;  // the first palette byte; the chunk's crc no longer fits
         return b;
       }()},
  };
  for (const auto& [what, file] : bad) {
    plat::Image img = kept();
    EXPECT_FALSE(plat::decode_png(file, img)) << what;
    expect_kept(img, what);
  }
  // A file cut short inside a buffer that still holds the rest: what lies
  // past the given size is never read.
  Bytes held = good;
  held.resize(good.size() - 12);
  ASSERT_EQ(held.capacity(), good.size());
  plat::Image img = kept();
  EXPECT_FALSE(plat::decode_png(held, img));
  expect_kept(img, "end chunk only past the size");
}

TEST(PngDecode, SidesUpTo16384) {
  struct Side {
    int w, h;
    bool ok;
  };
  for (const Side s : {Side{16384, 1, true}, Side{1, 16384, true}, Side{16385, 1, false},
                       Side{1, 16385, false}}) {
    std::vector<std::vector<unsigned char>> rows(static_cast<std::size_t>(s.h),
                                                 std::vector<unsigned char>(static_cast<std::size_t>(s.w)));
    rows.back().back() = 0x42;
    plat::Image img = kept();
    EXPECT_EQ(plat::decode_png(raw_png(s.w, s.h, 8, 0, {}, rows), img), s.ok) << s.w << " x " << s.h;
    if (s.ok) {
      EXPECT_EQ(img.w, s.w);
      EXPECT_EQ(img.h, s.h);
      EXPECT_EQ(img.px.front(), 0xFF000000u);
      EXPECT_EQ(img.px.back(), 0xFF424242u);
    } else {
      expect_kept(img, "too large");
    }
  }
}

class PngWrite : public ::testing::Test {
 protected:
  support::ScratchFolder folder;
};

// The picture data of a PNG file: its IDAT chunks' bytes inflated, and
// whether one zlib stream takes up those bytes exactly.
Bytes rows_of(const Bytes& file, bool& one_stream) {
  Bytes z;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t n = (std::size_t{file[at]} << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) | file[at + 3];
    if (Bytes(file.begin() + at + 4, file.begin() + at + 8) == Bytes{'I', 'D', 'A', 'T'})
      z.insert(z.end(), file.begin() + at + 8, file.begin() + at + 8 + n);
    at += 12 + n;
  }
  Bytes raw(4096);
  uLongf got = raw.size();
  uLong used = z.size();
  one_stream = uncompress2(raw.data(), &got, z.data(), &used) == Z_OK && used == z.size();
  raw.resize(got);
  return raw;
}

TEST_F(PngWrite, ReadsBackAsWritten) {
  const std::vector<std::uint32_t> px = {0x12345678, 0x00FF0000, 0x80000000,
                                         0xFF00FF00, 0x7F0000FF, 0x01ABCDEF};
  ASSERT_TRUE(plat::write_png("rgb.png", 3, 2, px, false));
  ASSERT_TRUE(plat::write_png("userstuff\\rgba.png", 3, 2, px, true));
  const Bytes rgb = bytes_of("rgb.png"), rgba = bytes_of("userstuff/rgba.png");
  // 8 bits a channel; colour type 2 (rgb) or 6 (rgba); not interlaced.
  ASSERT_GT(rgb.size(), 33u);
  ASSERT_GT(rgba.size(), 33u);
  EXPECT_EQ(Bytes(rgb.begin() + 24, rgb.begin() + 29), (Bytes{8, 2, 0, 0, 0}));
  EXPECT_EQ(Bytes(rgba.begin() + 24, rgba.begin() + 29), (Bytes{8, 6, 0, 0, 0}));
  // The file ends with its end chunk.
  EXPECT_EQ(Bytes(rgb.end() - 12, rgb.end()), (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
  // Exactly the rows, each a filter byte then its pixels, and nothing after.
  bool one = false;
  EXPECT_EQ(rows_of(rgb, one).size(), 2u * (1 + 3 * 3));
  EXPECT_TRUE(one);
  EXPECT_EQ(rows_of(rgba, one).size(), 2u * (1 + 3 * 4));
  EXPECT_TRUE(one);
  plat::Image a, b;
  ASSERT_TRUE(plat::decode_png(rgb, a));
  ASSERT_TRUE(plat::decode_png(rgba, b));
  EXPECT_EQ(a.w, 3);
  EXPECT_EQ(a.h, 2);
  EXPECT_FALSE(a.has_alpha);
  EXPECT_EQ(a.px, (std::vector<std::uint32_t>{0xFF345678, 0xFFFF0000, 0xFF000000, 0xFF00FF00, 0xFF0000FF,
                                              0xFFABCDEF}));
  EXPECT_EQ(b.w, 3);
  EXPECT_EQ(b.h, 2);
  EXPECT_TRUE(b.has_alpha);
  EXPECT_EQ(b.px, px);
}

// Wide rows of every kind of pixel, with and without alpha.
TEST_F(PngWrite, WideRowsReadBack) {
  std::vector<std::uint32_t> px(300 * 3);
  std::uint32_t s = 7;
  for (auto& v : px) v = s = s * 1664525u + 1013904223u;
  for (const bool alpha : {true, false}) {
    ASSERT_TRUE(plat::write_png("wide.png", 300, 3, px, alpha));
    plat::Image img;
    ASSERT_TRUE(plat::decode_png(bytes_of("wide.png"), img));
    ASSERT_EQ(img.px.size(), px.size());
    for (std::size_t i = 0; i < px.size(); ++i)
      ASSERT_EQ(img.px[i], alpha ? px[i] : (px[i] | 0xFF000000u)) << "pixel " << i;
  }
}

TEST_F(PngWrite, RefusedSizesMakeNoFile) {
  struct Case {
    int w, h;
    std::size_t n;
    bool ok;
  };
  int i = 0;
  for (const Case c : {Case{0, 1, 1, false}, Case{1, 0, 1, false}, Case{-1, 1, 1, false},
                       Case{1, -1, 1, false}, Case{2, 2, 3, false}, Case{2, 2, 4, true},
                       Case{1, 1, 0, false}}) {
    const std::string name = "w" + std::to_string(i++) + ".png";
    EXPECT_EQ(plat::write_png(name, c.w, c.h, std::vector<std::uint32_t>(c.n, 0xFF102030), false), c.ok)
        << c.w << " x " << c.h << ", " << c.n << " pixels";
    EXPECT_EQ(std::filesystem::exists(name), c.ok) << name;
  }
}

TEST_F(PngWrite, AFileThatCannotBeWrittenFails) {
  const std::vector<std::uint32_t> small(4, 0xFF808080);
  EXPECT_FALSE(plat::write_png("no_such_folder/x.png", 2, 2, small, false));
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Small enough to sit in the file's buffer until it is closed.
  EXPECT_FALSE(plat::write_png("/dev/full", 2, 2, small, false));
  // Too large for the buffer: the writes themselves fail.
  std::vector<std::uint32_t> noise(128 * 128);
  std::uint32_t s = 12345;
  for (auto& v : noise) v = s = s * 1103515245u + 12345u;
  EXPECT_FALSE(plat::write_png("/dev/full", 128, 128, noise, true));
}

}  // namespace

namespace {

using plat::HeadlessPlatform;
namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class PictureLoads : public support::PictureCanvas {};

TEST_F(PictureLoads, TransparencyChunksPalettesAndDeepChannels) {
  auto save = [&](const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = (dir_ / name).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  };
  // Grey with a transparent grey level: it has alpha, so its black stays.
  const int grey_trns = p.load_picture(
      save("g.png", raw_png(3, 1, 8, 0, {{"tRNS", {0, 128}}}, {{0, 128, 255}})), 1);
  // A palette without transparency is masked like any picture without alpha.
  const int pal = p.load_picture(
      save("p.png", raw_png(2, 1, 8, 3, {{"PLTE", {0, 0, 0, 0, 0, 255}}}, {{0, 1}})), 1);
  // A palette with a transparent entry (alpha 100, under one half).
  const int pal_trns = p.load_picture(
      save("pt.png", raw_png(2, 1, 8, 3, {{"PLTE", {0, 0, 0, 0, 0, 255}}, {"tRNS", {255, 100}}},
                              {{0, 1}})),
      1);
  // 16 bits a channel become 8.
  const int deep = p.load_picture(
      save("d.png", raw_png(1, 1, 16, 2, {}, {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}})), 1);
  ASSERT_GT(grey_trns, 0);
  ASSERT_GT(pal, 0);
  ASSERT_GT(pal_trns, 0);
  ASSERT_GT(deep, 0);
  const int bg = white();
  for (int y : {0, 10, 20}) p.draw(bg, 0, y);
  p.draw(grey_trns, 0, 0);
  p.draw(pal, 0, 10);
  p.draw(pal_trns, 0, 20);
  p.draw(deep, 0, 30);
  EXPECT_EQ(p.pixel(0, 0), 0u);
  EXPECT_EQ(p.pixel(1, 0), kWhite);
  EXPECT_EQ(p.pixel(2, 0), kWhite);
  EXPECT_EQ(p.pixel(0, 10), kWhite);
  EXPECT_EQ(p.pixel(1, 10), kBlue);
  EXPECT_EQ(p.pixel(0, 20), 0u);
  EXPECT_EQ(p.pixel(1, 20), kWhite);
  EXPECT_EQ(p.pixel(0, 30), 0x12ABFFu);
}

TEST_F(PictureLoads, HandlesAndFailedLoads) {
  EXPECT_EQ(p.load_picture(dir_ / "missing.PNG", 1), 0);
  const std::string junk = (dir_ / "junk.PNG").string();
  {
    plat::File f;
    ASSERT_TRUE(f.open_write(junk));
    f.write_i32(0x474E5089);  // a PNG signature's start, then nothing sound
    f.write_i32(1);
  }
  EXPECT_EQ(p.load_picture(junk, 1), 0);
  EXPECT_EQ(p.load_strip(junk, 1, 1, 0, 1, 1), 0);
  // Recognised by content whatever the name; failed loads take no handle.
  const std::string odd = png("picture.txt", 2, 3, std::vector<std::uint32_t>(6, 0xFF123456));
  EXPECT_EQ(p.load_picture(odd, 1), 1);
  EXPECT_EQ(p.create_picture(5, 4, 2), 2);  // one count for loaded and created pictures
  EXPECT_EQ(p.load_picture(odd, 1), 3);
  EXPECT_EQ(p.pic_width(1), 2);
  EXPECT_EQ(p.pic_height(1), 3);
  EXPECT_EQ(p.pic_frames(1), 1);
  EXPECT_EQ(p.pic_width(2), 5);
  EXPECT_EQ(p.pic_frames(2), 2);
  for (int bad : {0, -1, 4, INT_MAX}) {
    EXPECT_EQ(p.pic_width(bad), 0);
    EXPECT_EQ(p.pic_height(bad), 0);
    EXPECT_EQ(p.pic_frames(bad), 0);
  }
  // Drawing bad handles draws nothing and does not fail.
  p.draw(0, 0, 0);
  p.draw(99, 0, 0);
  p.draw_scaled(0, 0, 0, 0, 10, 10);
  EXPECT_TRUE(all(0, 0, 20, 20, 0));
}


}  // namespace
