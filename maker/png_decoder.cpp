/*
 * Turns the bytes of a PNG file into 16-bit red, green, blue and alpha samples for a PictureSink.
 * DecodePng walks the chunks once, gives the sink the picture's size, and gathers the palette, the
 * transparency and the compressed data; it inflates only after the end chunk. The inflated bytes
 * reach a Rows object in pieces of any length, which fills one row at a time, undoes its filter
 * with the help of the row before, and passes its pixels on. Errors come back as strings, an empty
 * one meaning success.
 */
#include "maker/png_decoder.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "maker/crc32.h"
#include "maker/inflate.h"

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kChunkFrameBytes = 12;  // length, type and CRC around a chunk's data
// The largest value of 31 bits, which bounds the picture's sides as well as a chunk's length.
constexpr uint32_t kLargestChunk = 0x7FFFFFFF;
constexpr uint32_t kHeaderBytes = 13;
constexpr unsigned kPaletteEntryBytes = 3, kMostPaletteEntries = 256;
constexpr uint8_t kCriticalBit = 0x20;  // clear in the first letter of a chunk every reader must know

enum ColourType : uint8_t { kGrey = 0, kTrueColour = 2, kIndexed = 3, kGreyAlpha = 4, kTrueColourAlpha = 6 };
enum Filter : uint8_t { kFilterNone, kFilterSub, kFilterUp, kFilterAverage, kFilterPaeth };
constexpr uint16_t kOpaque = 0xFFFF;
constexpr uint16_t kByteToSample = 0x0101;  // an 8-bit value as 16 bits: FFh as FFFFh

// One pass over the picture: from column x of row y, every dx-th column of every dy-th row.
struct Pass {
  uint32_t x, y, dx, dy;
};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};
// The passes never meet and together cover each 8 x 8 block once: 1 + 1 + 2 + 4 + 8 + 16 + 32 = 64
// pixels.
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

uint32_t BigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Damaged(const std::string& why) { return "damaged (" + why + ")"; }

struct Header {
  uint32_t width = 0, height = 0;
  uint8_t depth = 0, colour = 0, interlace = 0;
  // The samples of one pixel. The default serves grey and indexed pixels, whose one sample is a
  // grey or a palette index; CheckHeader has refused unknown colour types by then.
  unsigned Channels() const {
    switch (colour) {
      case kTrueColour: return 3;
      case kGreyAlpha: return 2;
      case kTrueColourAlpha: return 4;
      default: return 1;
    }
  }
};

// Fills h from the header chunk's data and refuses what Rows could not decode. The caller must
// have checked that d holds kHeaderBytes, as d[12] is read here.
std::string CheckHeader(const uint8_t* d, Header& h) {
  h.width = BigEndian32(d);
  h.height = BigEndian32(d + 4);
  h.depth = d[8];
  h.colour = d[9];
  h.interlace = d[12];
  // A side of zero would leave every pass empty, so that Rows was done before its first byte. The
  // upper bound keeps the rounding up in StartPass within 32 bits.
  if (!h.width || !h.height || h.width > kLargestChunk || h.height > kLargestChunk) return Damaged("its size");
  const uint8_t depth = h.depth;
  bool fits = false;
  switch (h.colour) {
    case kGrey: fits = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; break;
    case kIndexed: fits = depth == 1 || depth == 2 || depth == 4 || depth == 8; break;
    case kTrueColour: case kGreyAlpha: case kTrueColourAlpha: fits = depth == 8 || depth == 16; break;
    default: return Damaged("colour type " + std::to_string(h.colour));
  }
  if (!fits) return Damaged("bit depth " + std::to_string(depth) + " for colour type " + std::to_string(h.colour));
  if (d[10] || d[11]) return Damaged("an unknown compression or filter method");
  if (h.interlace > 1) return Damaged("an unknown interlace method");
  return "";
}

// The rows of the pixel data, unfiltered as they arrive and handed on in pieces.
class Rows {
 public:
  // Keeps references to the header, the palette and the sink, which must outlive it; the
  // transparency is read only here.
  Rows(const Header& h, const std::vector<uint8_t>& palette, const std::vector<uint8_t>& transparency, PictureSink& sink)
      : h_(h), palette_(palette), sink_(sink), bits_(h.Channels() * h.depth), step_(std::max(1u, bits_ / 8)) {
    if (h.interlace) passes_ = {std::begin(kAdam7), std::end(kAdam7)};
    else passes_ = {std::begin(kWhole), std::end(kWhole)};
    if (h.colour == kIndexed) {
      alpha_.assign(kMostPaletteEntries, 0xFF);
      // Entries beyond the transparency chunk stay opaque, and bytes beyond the palette are
      // dropped: with a 9-byte palette (3 entries) and 5 alpha bytes, 3 are copied.
      std::copy_n(transparency.begin(), std::min(transparency.size(), palette.size() / kPaletteEntryBytes), alpha_.begin());
    } else if ((h.colour == kGrey && transparency.size() == 2) || (h.colour == kTrueColour && transparency.size() == 6)) {
      // Two bytes a sample, high byte first: 01h 02h becomes 0102h.
      for (size_t k = 0; k < transparency.size(); k += 2) key_.push_back(uint16_t(transparency[k] << 8 | transparency[k + 1]));
    }
    pass_ = 0;
    StartPass();
  }

  bool Done() const { return pass_ == passes_.size(); }

  // Takes inflated bytes cut anywhere, with filled_ keeping the place between calls. With rows of
  // 4 bytes, a piece of 6 finishes one row and leaves 2 bytes in the next, which a piece of 2 then
  // completes.
  std::string Take(const uint8_t* data, size_t size) {
    while (size) {
      // Asked again for each row, because FinishRow may have ended the last pass with bytes of
      // this piece left over; one more row would index passes_ past its end.
      if (Done()) return Damaged("more pixel data than its size");
      const size_t n = std::min(size, row_.size() - filled_);
      memcpy(row_.data() + filled_, data, n);
      filled_ += n;
      data += n;
      size -= n;
      if (filled_ < row_.size()) continue;
      if (std::string error = FinishRow(); !error.empty()) return error;
    }
    return "";
  }

 private:
  // The next pass that has pixels (a small picture leaves some empty).
  void StartPass() {
    for (; pass_ < passes_.size(); ++pass_) {
      const Pass& p = passes_[pass_];
      // Rounds up: at width 5, the pass with x 4 and dx 8 has (5 - 4 + 7) / 8 = 1 column. At width
      // 4 it has none, and the comparison keeps the unsigned subtraction from wrapping.
      width_ = h_.width > p.x ? (h_.width - p.x + p.dx - 1) / p.dx : 0;
      rows_ = h_.height > p.y ? (h_.height - p.y + p.dy - 1) / p.dy : 0;
      if (width_ && rows_) break;
    }
    if (Done()) return;
    // A row is padded to whole bytes: 10 pixels of 1 bit take 2. The product needs 64 bits, as a
    // pixel can have 64 bits itself.
    const size_t bytes = (uint64_t(width_) * bits_ + 7) / 8;
    row_.assign(1 + bytes, 0);
    // The filters take the row above a pass's first one as zeros, so nothing may remain from the
    // pass before. The extra byte in front is the filter type.
    previous_.assign(1 + bytes, 0);
    filled_ = 0;
    row_in_pass_ = 0;
  }

  // Undoes the row's filter in place, hands the row on and makes it the previous one. The loops
  // run left to right because x[i - step_] must already be restored when it is used.
  std::string FinishRow() {
    const uint8_t filter = row_[0];
    uint8_t* x = row_.data() + 1;
    const uint8_t* up = previous_.data() + 1;
    const size_t bytes = row_.size() - 1;
    switch (filter) {
      case kFilterNone: break;
      // The first pixel has nothing to its left, so its bytes stand as they are.
      case kFilterSub:
        for (size_t i = step_; i < bytes; ++i) x[i] = uint8_t(x[i] + x[i - step_]);
        break;
      case kFilterUp:
        for (size_t i = 0; i < bytes; ++i) x[i] = uint8_t(x[i] + up[i]);
        break;
      case kFilterAverage:
        // The sum is made in int, so it keeps its ninth bit before it is halved: 200 and 100 give
        // 150. Only the final addition wraps: 120 + 150 = 270 is stored as 14.
        for (size_t i = 0; i < bytes; ++i) x[i] = uint8_t(x[i] + ((i >= step_ ? x[i - step_] : 0) + up[i]) / 2);
        break;
      case kFilterPaeth:
        for (size_t i = 0; i < bytes; ++i) {
          const int a = i >= step_ ? x[i - step_] : 0, b = up[i], c = i >= step_ ? up[i - step_] : 0;
          // Picks the neighbour nearest to a + b - c. With a = 10, b = 20, c = 12, p is 18 and the
          // distances are 8, 2 and 6, so b is taken. Ties go to a, then b, and the encoder must
          // have broken them the same way.
          const int p = a + b - c, pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
          x[i] = uint8_t(x[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
        }
        break;
      default: return Damaged("a row with filter type " + std::to_string(filter));
    }
    // Must come before the swap and the row count, since x points into row_ and HandOn works out y
    // from row_in_pass_.
    if (std::string error = HandOn(x); !error.empty()) return error;
    // The old bytes now in row_ need no clearing: the next row overwrites them all before
    // FinishRow runs again.
    std::swap(row_, previous_);
    filled_ = 0;
    if (++row_in_pass_ == rows_) {
      ++pass_;
      StartPass();
    }
    return "";
  }

  // The index counts samples, not pixels, from the start of the row.
  uint32_t Sample(const uint8_t* x, size_t index) const {
    switch (h_.depth) {
      case 16: return uint32_t(x[2 * index] << 8 | x[2 * index + 1]);
      case 8: return x[index];
      default: {
        // The leftmost sample sits in a byte's highest bits. At depth 2, index 5 starts at bit 10:
        // byte 1, shifted right by 8 - 2 - 2 = 4.
        const size_t bit = index * h_.depth;
        const unsigned shift = 8 - h_.depth - unsigned(bit % 8);
        return uint32_t(x[bit / 8] >> shift) & ((1u << h_.depth) - 1);
      }
    }
  }

  // Converts a restored row to 16-bit samples, at most 1024 pixels at a time, so that the buffer
  // stays at 8 KB however wide the picture is.
  std::string HandOn(const uint8_t* x) {
    constexpr uint32_t kPiecePixels = 1024;
    const Pass& p = passes_[pass_];
    const uint32_t y = p.y + row_in_pass_ * p.dy;
    const unsigned channels = h_.Channels();
    const uint32_t largest = (1u << h_.depth) - 1;
    // Stretches a sample so that its largest value becomes FFFFh: at 2 bits, 2 becomes 2 * 65535 /
    // 3 = 43690. At 16 bits the product is at most 65535 * 65535, which still fits in 32 unsigned
    // bits.
    auto wide = [&](uint32_t v) { return uint16_t(v * kOpaque / largest); };
    uint16_t rgba[kPiecePixels * 4];
    for (uint32_t first = 0; first < width_; first += kPiecePixels) {
      const uint32_t count = std::min(kPiecePixels, width_ - first);
      for (uint32_t k = 0; k < count; ++k) {
        const size_t at = size_t(first + k) * channels;
        uint16_t* out = rgba + 4 * k;
        if (h_.colour == kIndexed) {
          const uint32_t index = Sample(x, at);
          // A palette may be shorter than the depth allows: with 9 bytes, index 3 gives 9 >= 9 and
          // is refused. The sink may already hold earlier pixels by then.
          if (index * kPaletteEntryBytes >= palette_.size())
            return Damaged("a pixel of palette entry " + std::to_string(index) + " in a palette of " +
                           std::to_string(palette_.size() / kPaletteEntryBytes));
          for (int c = 0; c < 3; ++c) out[c] = uint16_t(palette_[index * kPaletteEntryBytes + c] * kByteToSample);
          out[3] = uint16_t(alpha_[index] * kByteToSample);
          continue;
        }
        uint32_t s[4] = {};
        for (unsigned c = 0; c < channels; ++c) s[c] = Sample(x, at + c);
        const bool grey = h_.colour == kGrey || h_.colour == kGreyAlpha;
        const bool has_alpha = h_.colour == kGreyAlpha || h_.colour == kTrueColourAlpha;
        for (int c = 0; c < 3; ++c) out[c] = wide(s[grey ? 0 : c]);
        out[3] = has_alpha ? wide(s[channels - 1]) : kOpaque;
        // Compares the samples as stored, before widening, because the key is in the file's own
        // depth. Its length, one or three, matches the channels of the colour type it was made
        // for.
        if (!key_.empty() && std::equal(key_.begin(), key_.end(), s)) out[3] = 0;
      }
      // Columns are those of the whole picture: in the pass with x 4 and dx 8, the second piece
      // starts at 4 + 1024 * 8 = 8196.
      sink_.Pixels(y, p.x + first * p.dx, p.dx, count, rgba);
    }
    return "";
  }

  const Header& h_;
  const std::vector<uint8_t>& palette_;
  PictureSink& sink_;
  const unsigned bits_;   // a pixel's bits
  const size_t step_;     // the bytes back to the same byte of the pixel before, for the filters
  std::vector<Pass> passes_;
  std::vector<uint8_t> alpha_;  // each palette entry's
  std::vector<uint16_t> key_;   // the one transparent grey or colour, as stored
  size_t pass_ = 0;
  uint32_t width_ = 0, rows_ = 0, row_in_pass_ = 0;
  std::vector<uint8_t> row_, previous_;
  size_t filled_ = 0;
};

}  // namespace

std::string DecodePng(std::span<const uint8_t> file, PictureSink& sink) {
  if (file.empty()) return "not a PNG picture (the file is empty)";
  // Too short for the signature: if the bytes there agree with it, the file was cut; otherwise it
  // is something else.
  if (file.size() < sizeof kSignature)
    return memcmp(file.data(), kSignature, file.size()) ? "not a PNG picture" : "cut short";
  if (memcmp(file.data(), kSignature, sizeof kSignature)) return "not a PNG picture";
  Header header;
  std::vector<uint8_t> palette, transparency, compressed;
  bool have_header = false, ended = false;
  // Moves only forward. Any other chunk after the first IDAT ends the pixel data, and an IDAT
  // after that is refused.
  enum { kBeforeData, kInData, kAfterData } data = kBeforeData;
  // Only IEND ends the loop, so a file that runs out without it meets the length test below. That
  // test and the one on the data keep at within the file, so the subtractions cannot wrap.
  for (size_t at = sizeof kSignature; !ended;) {
    if (file.size() - at < kChunkFrameBytes) return "cut short";
    const uint32_t length = BigEndian32(&file[at]);
    const uint8_t* type = &file[at + 4];
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (length > kLargestChunk || !std::all_of(type, type + 4, IsLetter)) return Damaged("a chunk's length or name");
    if (file.size() - at - kChunkFrameBytes < length) return "cut short (in its " + name + " chunk)";
    const uint8_t* d = type + 4;
    // The CRC covers the type and the data, but not the length.
    if (Crc32({type, 4 + size_t(length)}) != BigEndian32(d + length))
      return Damaged("the check sum of its " + name + " chunk is wrong");
    at += kChunkFrameBytes + length;
    if (!have_header) {
      if (name != "IHDR" || length != kHeaderBytes) return Damaged("it does not begin with its header");
      if (std::string error = CheckHeader(d, header); !error.empty()) return error;
      // The sink can refuse the size here, before any pixel data is gathered or a row allocated.
      if (std::string error = sink.Begin(header.width, header.height); !error.empty()) return error;
      have_header = true;
      continue;
    }
    if (data == kInData && name != "IDAT") data = kAfterData;
    if (name == "IHDR") {
      return Damaged("a second header");
    } else if (name == "PLTE") {
      if (!palette.empty() || data != kBeforeData || length == 0 || length % kPaletteEntryBytes ||
          length > kMostPaletteEntries * kPaletteEntryBytes)
        return Damaged("its palette");
      palette.assign(d, d + length);
    } else if (name == "tRNS") {
      // Kept as raw bytes, whose meaning depends on the colour type; the constructor of Rows sorts
      // that out.
      if (data == kBeforeData) transparency.assign(d, d + length);
    } else if (name == "IDAT") {
      if (data == kAfterData) return Damaged("its pixel data is split");
      if (header.colour == kIndexed && palette.empty()) return Damaged("pixels before their palette");
      data = kInData;
      // The IDAT chunks are one zlib stream cut at any point, so they are joined before inflating.
      compressed.insert(compressed.end(), d, d + length);
    } else if (name == "IEND") {
      ended = true;
    } else if (!(type[0] & kCriticalBit)) {
      return "made with a part this reader does not know (its " + name + " chunk)";
    }
  }
  if (data == kBeforeData) return Damaged("it has no pixel data");
  Rows rows(header, palette, transparency, sink);
  std::string error = InflateZlib(compressed, [&](const uint8_t* bytes, size_t size) { return rows.Take(bytes, size); });
  if (!error.empty()) return error;
  // A stream can inflate without an error and still hold too few rows.
  if (!rows.Done()) return "cut short (its pixel data ends early)";
  return "";
}
