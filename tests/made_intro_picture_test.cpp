// A made intro's picture: the PNG decoder of its own (against libpng, which
// writes every kind of PNG for it here), its refusals of bad files, and the
// background made of a picture: fitted into the screen, in the gradient's shades.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "assets/asset_format.h"
#include "assets/embedded_assets.h"
#include "maker/inflate.h"
#include "maker/picture_background.h"
#include "maker/png_decoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct PngKind {
  int colour;
  int depth;
  bool interlaced = false;
  bool transparency = false;  // tRNS: palette alphas, or one grey or colour that is clear
  int filters = PNG_ALL_FILTERS;
  int level = 6;
  int strategy = Z_DEFAULT_STRATEGY;
};

int Channels(int colour) {
  switch (colour) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

constexpr int kPaletteEntries = 13;

// A PNG of random samples, written by libpng.
Bytes WriteTestPng(uint32_t width, uint32_t height, const PngKind& kind, uint32_t seed) {
  std::mt19937 random(seed);
  const int channels = Channels(kind.colour);
  const size_t row_bytes = (size_t(width) * channels * kind.depth + 7) / 8;
  const bool indexed = kind.colour == PNG_COLOR_TYPE_PALETTE;
  const unsigned entries = std::min(kPaletteEntries, 1 << kind.depth);
  std::vector<Bytes> rows(height, Bytes(row_bytes));
  for (auto& row : rows) {
    if (indexed) {
      for (uint32_t x = 0; x < width; ++x) {
        const unsigned index = random() % entries, bit = x * kind.depth;
        row[bit / 8] |= uint8_t(index << (8 - kind.depth - bit % 8));
      }
    } else {
      for (auto& b : row) b = uint8_t(random());
      if (kind.depth < 8) continue;
      // Runs of one value, so that the filters and copies have something to find.
      for (size_t i = row_bytes / 2; i < row_bytes; ++i) row[i] = row[i % 7];
    }
  }
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, width, height, kind.depth, kind.colour,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kPaletteEntries];
  png_byte alphas[kPaletteEntries];
  png_color_16 key{};
  if (indexed) {
    for (auto& c : palette) c = {png_byte(random()), png_byte(random()), png_byte(random())};
    for (auto& a : alphas) a = png_byte(random());
    png_set_PLTE(png, info, palette, int(entries));
    if (kind.transparency) png_set_tRNS(png, info, alphas, int(entries), nullptr);
  } else if (kind.transparency) {
    // The first pixel of each row is the clear one.
    const int sample_bytes = kind.depth == 16 ? 2 : 1;
    const uint16_t mask = uint16_t((1u << kind.depth) - 1);
    auto sample = [&](int c) {
      const Bytes& r = rows[0];
      if (kind.depth < 8) return uint16_t(r[0] >> (8 - kind.depth) & mask);
      return uint16_t(sample_bytes == 2 ? r[2 * c] << 8 | r[2 * c + 1] : r[c]);
    };
    key.gray = sample(0);
    if (kind.colour == PNG_COLOR_TYPE_RGB) key.red = sample(0), key.green = sample(1), key.blue = sample(2);
    for (auto& row : rows) std::copy_n(rows[0].begin(), std::max(1, channels * sample_bytes), row.begin());
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_set_filter(png, 0, kind.filters);
  png_set_compression_level(png, kind.level);
  png_set_compression_strategy(png, kind.strategy);
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

struct Reader {
  const Bytes* file;
  size_t at = 0;
};
void Take(png_structp png, png_bytep data, png_size_t size) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  if (r->at + size > r->file->size()) png_error(png, "cut short");
  memcpy(data, r->file->data() + r->at, size);
  r->at += size;
}

// The picture as libpng reads it: 16-bit red, green, blue and alpha.
std::vector<uint16_t> LibpngPixels(const Bytes& file, uint32_t& width, uint32_t& height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Reader reader{&file};
  png_set_read_fn(png, &reader, Take);
  png_read_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  png_set_expand(png);
  png_set_expand_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  EXPECT_EQ(png_get_rowbytes(png, info), size_t(width) * 8);
  std::vector<uint8_t> bytes(size_t(width) * height * 8);
  std::vector<png_bytep> rows;
  for (uint32_t y = 0; y < height; ++y) rows.push_back(bytes.data() + size_t(y) * width * 8);
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::vector<uint16_t> pixels(bytes.size() / 2);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint16_t(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  return pixels;
}

// Keeps every pixel the decoder hands on, and how often each came.
class KeepingSink : public PictureSink {
 public:
  std::string Begin(uint32_t w, uint32_t h) override {
    if (uint64_t(w) * h > kMostKept) return "larger than the tests keep";
    width = w;
    height = h;
    pixels.assign(size_t(w) * h * 4, 0);
    times.assign(size_t(w) * h, 0);
    return "";
  }
  void Pixels(uint32_t y, uint32_t first, uint32_t step, uint32_t count, const uint16_t* rgba) override {
    for (uint32_t k = 0; k < count; ++k) {
      const size_t at = size_t(y) * width + first + size_t(k) * step;
      ASSERT_LT(y, height);
      ASSERT_LT(first + size_t(k) * step, width);
      ++times[at];
      std::copy_n(rgba + 4 * k, 4, pixels.begin() + 4 * at);
    }
  }
  bool EachPixelOnce() const {
    return std::all_of(times.begin(), times.end(), [](int t) { return t == 1; });
  }
  static constexpr uint64_t kMostKept = 1 << 20;
  uint32_t width = 0, height = 0;
  std::vector<uint16_t> pixels;
  std::vector<int> times;
};

std::string Decode(const Bytes& file, size_t size = SIZE_MAX) {
  KeepingSink sink;
  return DecodePng(std::span(file.data(), std::min(size, file.size())), sink);
}

// Chunks as (type, data), and a PNG made of them with their CRCs.
void PutBigEndian32(uint8_t* at, uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = uint8_t(v >> (24 - 8 * k));
}
void PutBigEndian32(Bytes& out, uint32_t v) {
  out.resize(out.size() + 4);
  PutBigEndian32(&out[out.size() - 4], v);
}
Bytes Chunk(const std::string& type, const Bytes& data) {
  Bytes out(12 + data.size());
  PutBigEndian32(out.data(), uint32_t(data.size()));
  memcpy(&out[4], type.data(), 4);
  if (!data.empty()) memcpy(&out[8], data.data(), data.size());
  PutBigEndian32(&out[8 + data.size()], uint32_t(crc32(0, &out[4], uInt(data.size() + 4))));
  return out;
}
const Bytes kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
Bytes HeaderChunk(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour, uint8_t interlace = 0) {
  Bytes data;
  PutBigEndian32(data, width);
  PutBigEndian32(data, height);
  for (uint8_t b : {depth, colour, uint8_t(0), uint8_t(0), interlace}) data.push_back(b);
  return Chunk("IHDR", data);
}
// zlib's stream of raw: dynamic or fixed codes at level 9, the fixed ones only
// with Z_FIXED, stored blocks at level 0.
Bytes Compressed(const Bytes& raw, int level = 9, int strategy = Z_DEFAULT_STRATEGY) {
  z_stream z{};
  deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, strategy);
  Bytes out(deflateBound(&z, uLong(raw.size())));
  z.next_in = const_cast<Bytef*>(raw.data());
  z.avail_in = uInt(raw.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}
// An 8-bit grey picture from its rows as stored (each with its filter byte).
Bytes GreyPng(uint32_t width, uint32_t height, const Bytes& stored_rows, const Bytes& extra_chunk = {}, int level = 9,
              int strategy = Z_DEFAULT_STRATEGY) {
  Bytes file = kSignature;
  for (const Bytes& part : {HeaderChunk(width, height, 8, 0), extra_chunk, Chunk("IDAT", Compressed(stored_rows, level, strategy)),
                            Chunk("IEND", {})})
    file.insert(file.end(), part.begin(), part.end());
  return file;
}

// Puts each chunk's CRC right again after its bytes were changed.
void MendCrcs(Bytes& file) {
  for (size_t at = 8; at + 12 <= file.size();) {
    const uint32_t length = uint32_t(file[at]) << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
    if (length > file.size() - at - 12) return;
    PutBigEndian32(&file[at + 8 + length], uint32_t(crc32(0, file.data() + at + 4, uInt(length + 4))));
    at += 12 + length;
  }
}

}  // namespace

TEST(MadePictureDecoder, ReadsEveryKindOfPngAsLibpngDoes) {
  const PngKind kinds[] = {
      {PNG_COLOR_TYPE_GRAY, 1},  {PNG_COLOR_TYPE_GRAY, 2},        {PNG_COLOR_TYPE_GRAY, 4},
      {PNG_COLOR_TYPE_GRAY, 8},  {PNG_COLOR_TYPE_GRAY, 16},       {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, {PNG_COLOR_TYPE_RGB, 8},   {PNG_COLOR_TYPE_RGB, 16},
      {PNG_COLOR_TYPE_RGB_ALPHA, 8},   {PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {PNG_COLOR_TYPE_PALETTE, 1, false, true}, {PNG_COLOR_TYPE_PALETTE, 2, false, true},
      {PNG_COLOR_TYPE_PALETTE, 4},     {PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {PNG_COLOR_TYPE_GRAY, 4, false, true}, {PNG_COLOR_TYPE_GRAY, 16, false, true},
      {PNG_COLOR_TYPE_RGB, 8, false, true},  {PNG_COLOR_TYPE_RGB, 16, false, true},
  };
  // Each filter alone, and the three kinds of deflate block: stored, fixed, dynamic.
  std::vector<PngKind> cases;
  for (PngKind s : kinds) {
    cases.push_back(s);
    s.interlaced = true;
    cases.push_back(s);
  }
  for (int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH})
    cases.push_back({PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, filter});
  cases.push_back({PNG_COLOR_TYPE_RGB, 8, true, false, PNG_ALL_FILTERS, 0});
  cases.push_back({PNG_COLOR_TYPE_RGB, 16, false, false, PNG_ALL_FILTERS, 6, Z_FIXED});
  // zlib's fixed-code and stored blocks, a row of each filter (libpng's own
  // files have dynamic codes).
  Bytes rows;
  for (uint8_t filter = 0; filter <= 4; ++filter) {
    rows.push_back(filter);
    for (int x = 0; x < 40; ++x) rows.push_back(uint8_t(x * x * (filter + 3) + 7 * filter));
  }
  for (auto [level, strategy] : {std::pair{9, Z_FIXED}, {0, Z_DEFAULT_STRATEGY}}) {
    const Bytes file = GreyPng(40, 5, rows, {}, level, strategy);
    uint32_t width = 0, height = 0;
    KeepingSink sink;
    ASSERT_EQ(DecodePng(file, sink), "");
    EXPECT_TRUE(sink.pixels == LibpngPixels(file, width, height)) << "level " << level;
  }
  uint32_t seed = 1;
  for (const PngKind& kind : cases) {
    for (auto [w, h] : {std::pair{37u, 23u}, {1u, 1u}, {3u, 9u}, {300u, 2u}}) {
      const Bytes file = WriteTestPng(w, h, kind, seed++);
      uint32_t width = 0, height = 0;
      const std::vector<uint16_t> expected = LibpngPixels(file, width, height);
      KeepingSink sink;
      ASSERT_EQ(DecodePng(file, sink), "") << "colour " << kind.colour << ", depth " << kind.depth;
      EXPECT_EQ(sink.width, w);
      EXPECT_EQ(sink.height, h);
      EXPECT_TRUE(sink.EachPixelOnce());
      EXPECT_TRUE(sink.pixels == expected) << "colour " << kind.colour << ", depth " << kind.depth << ", interlaced "
                                           << kind.interlaced << ", filters " << kind.filters << ", " << w << " x " << h;
    }
  }
}

TEST(MadePictureDecoder, RefusesAFileCutShortAnywhere) {
  const Bytes file = WriteTestPng(37, 23, {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 7);
  ASSERT_EQ(Decode(file), "");
  for (size_t size = 0; size < file.size(); size += size + 20 < file.size() ? 3 : 1) {
    const std::string error = Decode(file, size);
    if (size == 0) EXPECT_EQ(error, "not a PNG picture (the file is empty)");
    else EXPECT_EQ(error.substr(0, 9), "cut short") << "at " << size << ": " << error;
  }
}

TEST(MadePictureDecoder, RefusesAHugeSizeByItsHeaderAlone) {
  const std::pair<std::pair<uint32_t, uint32_t>, std::string> cases[] = {
      {{100000, 100000}, "100000 x 100000 pixels, more than the 64000000 (and 1000000 a side) that are taken"},
      {{8001, 8000}, "8001 x 8000 pixels, more than"},
      {{5213, 12277}, "5213 x 12277 pixels, more than"},  // 64000001
      {{1000001, 1}, "1000001 x 1 pixels, more than"},
      {{0x7FFFFFFF, 0x7FFFFFFF}, "2147483647 x 2147483647 pixels, more than"},
      {{8000, 8000}, "cut short"},
      {{1000000, 64}, "cut short"},
      {{0, 5}, "damaged (its size)"},
      {{0x80000000, 1}, "damaged (its size)"},
  };
  for (const auto& [size, expected] : cases) {
    Bytes file = kSignature;
    const Bytes header = HeaderChunk(size.first, size.second, 8, 2);
    file.insert(file.end(), header.begin(), header.end());
    std::vector<uint8_t> block;
    const std::string error = MakeBackgroundFromPicture(file, "p.png", block);
    EXPECT_EQ(error.substr(0, 7 + expected.size()), "p.png: " + expected);
    EXPECT_TRUE(block.empty());
  }
}

TEST(MadePictureDecoder, RefusesWhatIsNoPngOrIsDamaged) {
  Bytes good = GreyPng(4, 2, {0, 1, 2, 3, 4, 2, 9, 9, 9, 9});
  ASSERT_EQ(Decode(good), "");
  Bytes bad_crc = good;
  bad_crc[20] ^= 1;
  Bytes bad_adler = good;
  const size_t adler_end = bad_adler.size() - 12 - 4;  // before IDAT's CRC, then IEND
  bad_adler[adler_end - 1] ^= 1;
  MendCrcs(bad_adler);
  Bytes bad_deflate = good;
  bad_deflate[8 + 25 + 8 + 2] = 0xFF;  // the first block header of the IDAT's stream: type 3
  MendCrcs(bad_deflate);
  Bytes stored_length = GreyPng(4, 2, {0, 1, 2, 3, 4, 2, 9, 9, 9, 9}, {}, 0);
  stored_length[8 + 25 + 8 + 2 + 1 + 2] ^= 1;  // NLEN, after the zlib header, the block's bits and LEN
  MendCrcs(stored_length);
  Bytes interlace = good;
  interlace[8 + 8 + 12] = 2;
  MendCrcs(interlace);
  const std::pair<Bytes, std::string> cases[] = {
      {{}, "not a PNG picture (the file is empty)"},
      {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG picture"},
      {{0x89, 'P', 'N'}, "cut short"},
      {bad_crc, "damaged (the check sum of its IHDR chunk is wrong)"},
      {bad_adler, "the compressed pixels are damaged (its check sum is wrong)"},
      {bad_deflate, "the compressed pixels are damaged (a block of type 3)"},
      {stored_length, "the compressed pixels are damaged (a stored block's length)"},
      {interlace, "damaged (an unknown interlace method)"},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 5, 9, 9, 9, 9}), "damaged (a row with filter type 5)"},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 0, 9, 9, 9}), "cut short (its pixel data ends early)"},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 0, 9, 9, 9, 9, 0}), "damaged (more pixel data than its size)"},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 0, 9, 9, 9, 9}, Chunk("ABCD", {1})), "made with a part this reader does not know (its ABCD chunk)"},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 0, 9, 9, 9, 9}, Chunk("abCD", {1})), ""},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 0, 9, 9, 9, 9}, Chunk("a\x01" "CD", {1})), "damaged (a chunk's length or name)"},
      {GreyPng(4, 2, {0, 1, 2, 3, 4, 0, 9, 9, 9, 9}, HeaderChunk(4, 2, 8, 0)), "damaged (a second header)"},
  };
  for (const auto& [file, expected] : cases) EXPECT_EQ(Decode(file), expected);
  // A palette picture: a pixel of an entry the palette lacks, and no palette.
  Bytes indexed = kSignature;
  for (const Bytes& part : {HeaderChunk(2, 1, 8, 3), Chunk("PLTE", {1, 2, 3, 4, 5, 6}), Chunk("IDAT", Compressed({0, 1, 2})), Chunk("IEND", {})})
    indexed.insert(indexed.end(), part.begin(), part.end());
  EXPECT_EQ(Decode(indexed), "damaged (a pixel of palette entry 2 in a palette of 2)");
  Bytes no_palette = kSignature;
  for (const Bytes& part : {HeaderChunk(2, 1, 8, 3), Chunk("IDAT", Compressed({0, 1, 1})), Chunk("IEND", {})})
    no_palette.insert(no_palette.end(), part.begin(), part.end());
  EXPECT_EQ(Decode(no_palette), "damaged (pixels before their palette)");
}

// A grey's transparent value (tRNS) counts before the pixels, where it belongs;
// one after them is ignored, as libpng does.
TEST(MadePictureDecoder, TakesTheTransparentGreyOnlyBeforeThePixels) {
  const Bytes rows = {0, 9, 200}, key = Chunk("tRNS", {0, 9});
  Bytes after = kSignature;
  for (const Bytes& part : {HeaderChunk(2, 1, 8, 0), Chunk("IDAT", Compressed(rows)), key, Chunk("IEND", {})})
    after.insert(after.end(), part.begin(), part.end());
  const std::pair<Bytes, uint16_t> cases[] = {{GreyPng(2, 1, rows, key), 0}, {after, 0xFFFF}};
  for (const auto& [file, alpha] : cases) {
    KeepingSink sink;
    ASSERT_EQ(DecodePng(file, sink), "");
    uint32_t width = 0, height = 0;
    EXPECT_TRUE(sink.pixels == LibpngPixels(file, width, height));
    EXPECT_EQ(sink.pixels[3], alpha) << "the pixel of the transparent grey";
    EXPECT_EQ(sink.pixels[7], 0xFFFF) << "the other";
  }
}

// Random changes to good files, their CRCs mended so that the changes reach the
// header, the inflater and the rows: each is refused or read whole, every pixel
// once (and the sanitizer build sees every read).
TEST(MadePictureDecoder, SurvivesRandomDamage) {
  const Bytes files[] = {WriteTestPng(16, 12, {PNG_COLOR_TYPE_PALETTE, 4, true, true}, 3),
                         WriteTestPng(19, 5, {PNG_COLOR_TYPE_RGB_ALPHA, 16}, 4),
                         WriteTestPng(9, 9, {PNG_COLOR_TYPE_GRAY, 2, true, false, PNG_ALL_FILTERS, 0}, 5)};
  std::mt19937 random(2027);
  int read = 0, refused = 0;
  for (const Bytes& good : files) {
    for (int round = 0; round < 1500; ++round) {
      Bytes file = good;
      for (int changes = 1 + random() % 4; changes > 0; --changes) file[8 + random() % (file.size() - 8)] = uint8_t(random());
      MendCrcs(file);
      KeepingSink sink;
      if (DecodePng(file, sink).empty()) {
        ++read;
        EXPECT_TRUE(sink.EachPixelOnce());
      } else {
        ++refused;
      }
    }
  }
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 1000);
}

TEST(MadePicture, KeepsItsShapeOnTheFourByThreeScreen) {
  const std::pair<std::pair<uint32_t, uint32_t>, PictureFit> cases[] = {
      {{320, 200}, {0, 0, 320, 200}},  {{640, 400}, {0, 0, 320, 200}},   {{640, 480}, {0, 0, 320, 200}},
      {{320, 240}, {0, 0, 320, 200}},  {{480, 480}, {40, 0, 240, 200}},  {{1920, 1080}, {0, 25, 320, 150}},
      {{100, 1}, {0, 98, 320, 3}},     {{1, 1000}, {159, 0, 1, 200}},    {{200, 320}, {85, 0, 150, 200}},
      {{1000000, 1}, {0, 99, 320, 1}},
  };
  for (const auto& [size, expected] : cases) {
    const PictureFit fit = FitOnScreen(size.first, size.second);
    EXPECT_EQ(std::tie(fit.left, fit.top, fit.width, fit.height),
              std::tie(expected.left, expected.top, expected.width, expected.height))
        << size.first << " x " << size.second;
  }
}

namespace {

// A one-colour picture, 8-bit RGBA.
Bytes Plain(uint32_t width, uint32_t height, uint8_t grey, uint8_t alpha = 255, uint8_t red_only = 0xFF, uint8_t green_only = 0xFF,
            uint8_t blue_only = 0xFF) {
  Bytes rows;
  for (uint32_t y = 0; y < height; ++y) {
    rows.push_back(0);
    for (uint32_t x = 0; x < width; ++x)
      for (uint8_t b : {uint8_t(grey & red_only), uint8_t(grey & green_only), uint8_t(grey & blue_only), alpha}) rows.push_back(b);
  }
  Bytes file = kSignature;
  for (const Bytes& part : {HeaderChunk(width, height, 8, 6), Chunk("IDAT", Compressed(rows)), Chunk("IEND", {})})
    file.insert(file.end(), part.begin(), part.end());
  return file;
}

// The background's pixels, each as the brightness it shows (0 for black).
std::vector<int> Shown(const Bytes& file) {
  std::vector<uint8_t> block;
  EXPECT_EQ(MakeBackgroundFromPicture(file, "p.png", block), "");
  EXPECT_EQ(block.size(), kBackgroundBytes);
  if (block.size() != kBackgroundBytes) return std::vector<int>(kBackgroundWidth * kBackgroundHeight, -1);
  std::vector<int> shown;
  for (size_t i = kPicturePixelsAt; i < block.size(); ++i) {
    EXPECT_TRUE(block[i] == 0 || (block[i] >= kGradientFirstEntry && block[i] <= kGradientLastEntry)) << int(block[i]);
    shown.push_back(block[i] ? GradientBrightness(block[i]) : 0);
  }
  return shown;
}

}  // namespace

TEST(MadePicture, IsABackgroundBlockAsDotwavesOwn) {
  std::vector<uint8_t> block;
  ASSERT_EQ(MakeBackgroundFromPicture(Plain(4, 3, 128), "p.png", block), "");
  ASSERT_EQ(block.size(), kBackgroundBytes);
  EXPECT_TRUE(std::equal(block.begin(), block.begin() + kPicturePixelsAt, kEmbeddedBackground));
  EXPECT_EQ(MakeBackgroundFromPicture({}, "dir/picture.png", block), "dir/picture.png: not a PNG picture (the file is empty)");
}

TEST(MadePicture, ShowsBrightnessInTheGradientsShadesWithBlackBars) {
  // White fills the picture's place with the brightest shade, and the bars stay black.
  std::vector<int> shown = Shown(Plain(480, 480, 255));
  for (unsigned y = 0; y < kBackgroundHeight; ++y)
    for (unsigned x = 0; x < kBackgroundWidth; ++x)
      ASSERT_EQ(shown[y * kBackgroundWidth + x], x < 40 || x >= 280 ? 0 : 63) << x << ", " << y;
  shown = Shown(Plain(1920, 1080, 255));
  for (unsigned y = 0; y < kBackgroundHeight; ++y) ASSERT_EQ(shown[y * kBackgroundWidth + 7], y < 25 || y >= 175 ? 0 : 63) << y;
  for (int v : Shown(Plain(4, 3, 0))) ASSERT_EQ(v, 0);
  for (int v : Shown(Plain(4, 3, 255, 0))) ASSERT_EQ(v, 0) << "clear shows black";
  // A colour shows by its luma.
  const std::pair<Bytes, double> colours[] = {{Plain(64, 48, 255, 255, 0xFF, 0, 0), 0.299 * 63},
                                              {Plain(64, 48, 255, 255, 0, 0xFF, 0), 0.587 * 63},
                                              {Plain(64, 48, 255, 255, 0, 0, 0xFF), 0.114 * 63}};
  for (const auto& [file, wanted] : colours) {
    shown = Shown(file);
    EXPECT_NEAR(std::accumulate(shown.begin(), shown.end(), 0.0) / shown.size(), wanted, 0.05);
  }
  // A grey comes out as the two shades around it, in the right measure.
  for (int grey : {1, 5, 8, 100, 128, 254}) {
    for (int alpha : {255, 128}) {
      shown = Shown(Plain(64, 48, uint8_t(grey), uint8_t(alpha)));
      const double wanted = grey * alpha / 255.0 / 255.0 * 63;
      double sum = 0;
      for (int v : shown) {
        sum += v;
        ASSERT_LE(std::abs(v - wanted), 2.0) << grey;
      }
      EXPECT_NEAR(sum / shown.size(), wanted, 0.05) << "grey " << grey << ", alpha " << alpha;
    }
  }
}

// Between black and the darkest shade there is none (entry 1 is not the
// gradient's): a brightness nearer black is black, one nearer the shade or halfway
// is the shade. The first pixel has no error from others yet: grey 8 at alpha 129
// is exactly halfway, 8 at 120 nearer black, 8 at 140 nearer the shade.
TEST(MadePicture, ABrightnessBelowTheDarkestShadeGoesToTheNearer) {
  const int darkest = GradientBrightness(kGradientLastEntry);
  for (auto [alpha, shown] : {std::pair{129, darkest}, {120, 0}, {140, darkest}})
    EXPECT_EQ(Shown(Plain(320, 200, 8, uint8_t(alpha)))[0], shown) << "alpha " << alpha;
}

TEST(MadePicture, AveragesWhatEachScreenPixelCovers) {
  // Black and white columns, two to a screen pixel: each is half bright, a grey
  // of two neighbouring shades, never black or white.
  Bytes rows;
  for (int y = 0; y < 400; ++y) {
    rows.push_back(0);
    for (int x = 0; x < 640; ++x) rows.push_back(x % 2 ? 255 : 0);
  }
  Bytes file = kSignature;
  for (const Bytes& part : {HeaderChunk(640, 400, 8, 0), Chunk("IDAT", Compressed(rows)), Chunk("IEND", {})})
    file.insert(file.end(), part.begin(), part.end());
  for (int v : Shown(file)) ASSERT_TRUE(v == 31 || v == 32) << v;
  // A ramp, pixel for pixel: each column's shades average its brightness.
  rows.clear();
  for (int y = 0; y < 200; ++y) {
    rows.push_back(0);
    for (int x = 0; x < 320; ++x) rows.push_back(uint8_t(x * 255 / 319));
  }
  file = kSignature;
  for (const Bytes& part : {HeaderChunk(320, 200, 8, 0), Chunk("IDAT", Compressed(rows)), Chunk("IEND", {})})
    file.insert(file.end(), part.begin(), part.end());
  const std::vector<int> shown = Shown(file);
  std::set<int> used;
  for (int x = 0; x < 320; ++x) {
    double sum = 0;
    for (int y = 0; y < 200; ++y) {
      sum += shown[y * 320 + x];
      used.insert(shown[y * 320 + x]);
    }
    EXPECT_NEAR(sum / 200, (x * 255 / 319) / 255.0 * 63, 0.5) << "column " << x;
  }
  EXPECT_EQ(used.size(), 63u) << "black and every shade of the gradient";
  EXPECT_FALSE(used.count(1));
}

namespace {

// A deflate stream written bit by bit, in a zlib frame without its check sum:
// Huffman codes go first bit highest, other fields lowest.
class Deflate {
 public:
  Deflate() : bytes_{0x78, 0x01} {}
  Deflate& Field(uint32_t value, int bits) {
    for (int k = 0; k < bits; ++k) Bit(value >> k & 1);
    return *this;
  }
  Deflate& Code(uint32_t code, int bits) {
    for (int k = bits - 1; k >= 0; --k) Bit(code >> k & 1);
    return *this;
  }
  // A symbol of the fixed code.
  Deflate& Fixed(unsigned symbol) {
    if (symbol < 144) return Code(0x30 + symbol, 8);
    if (symbol < 256) return Code(0x190 + symbol - 144, 9);
    if (symbol < 280) return Code(symbol - 256, 7);
    return Code(0xC0 + symbol - 280, 8);
  }
  std::string Inflate() const {
    return InflateZlib(bytes_, [](const uint8_t*, size_t) { return std::string(); });
  }

 private:
  void Bit(unsigned b) {
    if (bit_ == 0) bytes_.push_back(0);
    bytes_.back() |= uint8_t(b << bit_);
    bit_ = (bit_ + 1) % 8;
  }
  Bytes bytes_;
  int bit_ = 0;
};

}  // namespace

TEST(MadePictureDecoder, RefusesDeflateThatReachesOutsideItsCodes) {
  auto fixed_block = [] { return Deflate().Field(1, 1).Field(1, 2); };
  EXPECT_EQ(fixed_block().Fixed('A').Fixed(256).Inflate(), "the compressed pixels are cut short");
  EXPECT_EQ(fixed_block().Fixed('A').Fixed(257).Code(1, 5).Inflate(),
            "the compressed pixels are damaged (a copy from before the start)");
  EXPECT_EQ(fixed_block().Fixed('A').Fixed('B').Fixed(257).Code(1, 5).Fixed(256).Inflate(),
            "the compressed pixels are cut short");  // a copy from 2 back is fine; the check sum is missing
  EXPECT_EQ(fixed_block().Fixed('A').Fixed(286).Inflate(), "the compressed pixels are damaged (a length code out of range)");
  EXPECT_EQ(fixed_block().Fixed('A').Fixed(257).Code(30, 5).Inflate(),
            "the compressed pixels are damaged (a distance code out of range)");
  EXPECT_EQ(Deflate().Field(1, 1).Field(3, 2).Inflate(), "the compressed pixels are damaged (a block of type 3)");
  // Dynamic blocks: too many codes, and code lengths that describe more codes than fit.
  EXPECT_EQ(Deflate().Field(1, 1).Field(2, 2).Field(30, 5).Field(0, 5).Field(0, 4).Inflate(),
            "the compressed pixels are damaged (too many codes in a block)");
  Deflate oversubscribed;
  oversubscribed.Field(1, 1).Field(2, 2).Field(0, 5).Field(0, 5).Field(0, 4);
  for (int k = 0; k < 4; ++k) oversubscribed.Field(1, 3);  // four codes of one bit
  EXPECT_EQ(oversubscribed.Inflate(), "the compressed pixels are damaged (a code with too many symbols)");
}
