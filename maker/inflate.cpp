#include "maker/inflate.h"

#include <string.h>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned kMaxCodeBits = 15;
constexpr size_t kHistory = 32768;      // the farthest a copy may reach back
constexpr size_t kPieceBytes = 65536;   // handed on at a time
constexpr unsigned kLiteralCodes = 288, kDistanceCodes = 32, kLengthCodes = 19;
constexpr unsigned kEndOfBlock = 256, kFirstLength = 257;
constexpr unsigned kMostLiterals = 286, kMostDistances = 30;
constexpr uint32_t kAdlerBase = 65521;
constexpr size_t kAdlerRun = 5552;  // the most bytes summed before the sums may overflow
constexpr unsigned kDeflate = 8, kLargestWindowInfo = 7, kHeaderCheck = 31, kPresetDictionary = 0x20;

constexpr uint16_t kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                      193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the code lengths' own code lengths.
constexpr uint8_t kLengthOrder[kLengthCodes] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
// A dynamic block's header: how many literal and length codes (from 257), distance
// codes (from 1) and code length codes (from 4) it gives, in fields this wide.
constexpr unsigned kFewestDistances = 1, kFewestLengthCodes = 4;
constexpr unsigned kCountBits = 5, kLengthCodeCountBits = 4, kLengthCodeBits = 3;
// The code length symbols past 15: the previous length again, or a run of zeros,
// each at least this many times, more by their extra bits.
constexpr unsigned kRepeatPrevious = 16, kRepeatZero = 17;  // and 18, a long run of zeros
struct Repeat {
  unsigned least, extra_bits;
};
constexpr Repeat kRepeatPreviousRun{3, 2}, kZeroRun{3, 3}, kLongZeroRun{11, 7};
// The fixed code's lengths: literals and lengths in four runs, each up to the
// symbol before its end, and every distance code five bits long.
struct FixedRun {
  unsigned end;
  uint8_t bits;
};
constexpr FixedRun kFixedLiteralRuns[] = {{144, 8}, {256, 9}, {280, 7}, {kLiteralCodes, 8}};
constexpr uint8_t kFixedDistanceBits = 5;

const char* const kCutShort = "the compressed pixels are cut short";
std::string Damaged(const char* why) { return std::string("the compressed pixels are damaged (") + why + ")"; }

// A canonical Huffman code as a table indexed by the next bits bits (as many as
// its longest code), read first bit lowest: each entry holds the symbol and its
// code's length, and 0 where no code starts (an incomplete code's gaps).
struct HuffmanTable {
  std::vector<uint16_t> entries = std::vector<uint16_t>(size_t(1) << kMaxCodeBits);
  unsigned bits = 0;
  static constexpr unsigned kLengthBits = 4;

  // An error when the lengths describe more codes than fit.
  const char* Build(const uint8_t* lengths, unsigned count) {
    unsigned per_length[kMaxCodeBits + 1] = {};
    for (unsigned s = 0; s < count; ++s) ++per_length[lengths[s]];
    per_length[0] = 0;
    int left = 1;
    unsigned next[kMaxCodeBits + 1] = {};
    for (unsigned length = 1, code = 0; length <= kMaxCodeBits; ++length) {
      left = left * 2 - int(per_length[length]);
      if (left < 0) return "a code with too many symbols";
      code = (code + per_length[length - 1]) << 1;
      next[length] = code;
    }
    for (bits = kMaxCodeBits; bits > 0 && !per_length[bits];) --bits;
    const unsigned size = 1u << bits;
    std::fill(entries.begin(), entries.begin() + size, 0);
    for (unsigned s = 0; s < count; ++s) {
      const unsigned length = lengths[s];
      if (!length) continue;
      unsigned code = next[length]++, reversed = 0;
      for (unsigned b = 0; b < length; ++b) reversed |= (code >> b & 1) << (length - 1 - b);
      for (unsigned at = reversed; at < size; at += 1u << length)
        entries[at] = uint16_t(s << kLengthBits | length);
    }
    return nullptr;
  }
};

class Inflater {
 public:
  Inflater(std::span<const uint8_t> in, const std::function<std::string(const uint8_t*, size_t)>& take)
      : in_(in), take_(take), window_(kHistory + kPieceBytes) {}

  std::string Run() {
    const uint32_t method = Bits(8), flags = Bits(8);
    if (short_) return kCutShort;
    if ((method & 0x0F) != kDeflate || method >> 4 > kLargestWindowInfo || (method << 8 | flags) % kHeaderCheck)
      return Damaged("not a zlib stream");
    if (flags & kPresetDictionary) return Damaged("it needs a preset dictionary");
    for (bool last = false; !last;) {
      last = Bits(1);
      const uint32_t type = Bits(2);
      std::string error = type == 0 ? Stored() : type == 1 ? Fixed() : type == 2 ? Dynamic() : Damaged("a block of type 3");
      if (short_) return kCutShort;
      if (!error.empty()) return error;
    }
    if (std::string error = Flush(); !error.empty()) return error;
    Bits(bits_ % 8);
    uint32_t check = 0;
    for (int k = 0; k < 4; ++k) check = check << 8 | Bits(8);
    if (short_) return kCutShort;
    if (check != (adler_b_ << 16 | adler_a_)) return Damaged("its check sum is wrong");
    return "";
  }

 private:
  // The next n bits (n <= 32), first bit lowest; past the end, 0 and short_.
  uint32_t Bits(unsigned n) {
    if (bits_ < n) Refill();
    if (bits_ < n) {
      short_ = true;
      return 0;
    }
    const uint32_t v = uint32_t(buffer_ & ((uint64_t(1) << n) - 1));
    buffer_ >>= n;
    bits_ -= n;
    return v;
  }
  void Refill() {
    while (bits_ <= 56 && at_ < in_.size()) {
      buffer_ |= uint64_t(in_[at_++]) << bits_;
      bits_ += 8;
    }
  }
  // The next symbol of code; -1 for bits that start no code, or past the end.
  int Decode(const HuffmanTable& code) {
    if (bits_ < code.bits) Refill();
    const uint16_t entry = code.entries[buffer_ & ((1u << code.bits) - 1)];
    const unsigned length = entry & ((1u << HuffmanTable::kLengthBits) - 1);
    if (!length || length > bits_) {
      short_ = length > bits_ || (!length && at_ == in_.size() && bits_ < code.bits);
      return -1;
    }
    buffer_ >>= length;
    bits_ -= length;
    return entry >> HuffmanTable::kLengthBits;
  }

  std::string Put(uint8_t byte) {
    window_[out_++] = byte;
    ++total_;
    return out_ == window_.size() ? Flush() : std::string();
  }
  // Hands on what is not yet handed on, and keeps the history for later copies.
  std::string Flush() {
    const uint8_t* piece = window_.data() + handed_;
    const size_t size = out_ - handed_;
    for (size_t i = 0; i < size;) {
      const size_t run = std::min(kAdlerRun, size - i);
      for (size_t k = 0; k < run; ++k) {
        adler_a_ += piece[i + k];
        adler_b_ += adler_a_;
      }
      adler_a_ %= kAdlerBase;
      adler_b_ %= kAdlerBase;
      i += run;
    }
    if (size)
      if (std::string error = take_(piece, size); !error.empty()) return error;
    if (out_ > kHistory) {
      memmove(window_.data(), window_.data() + out_ - kHistory, kHistory);
      out_ = kHistory;
    }
    handed_ = out_;
    return "";
  }

  std::string Stored() {
    Bits(bits_ % 8);
    const uint32_t length = Bits(16), complement = Bits(16);
    if (short_) return "";
    if ((length ^ 0xFFFF) != complement) return Damaged("a stored block's length");
    for (uint32_t k = 0; k < length; ++k) {
      const uint32_t byte = Bits(8);
      if (short_) return "";
      if (std::string error = Put(uint8_t(byte)); !error.empty()) return error;
    }
    return "";
  }

  std::string Fixed() {
    uint8_t lengths[kLiteralCodes + kDistanceCodes];
    unsigned start = 0;
    for (const FixedRun& run : kFixedLiteralRuns) {
      std::fill(lengths + start, lengths + run.end, run.bits);
      start = run.end;
    }
    std::fill(lengths + kLiteralCodes, lengths + kLiteralCodes + kDistanceCodes, kFixedDistanceBits);
    literals_.Build(lengths, kLiteralCodes);
    distances_.Build(lengths + kLiteralCodes, kDistanceCodes);
    return Codes();
  }

  std::string Dynamic() {
    const unsigned literals = Bits(kCountBits) + kFirstLength, distances = Bits(kCountBits) + kFewestDistances,
                   length_codes = Bits(kLengthCodeCountBits) + kFewestLengthCodes;
    if (short_) return "";
    if (literals > kMostLiterals || distances > kMostDistances) return Damaged("too many codes in a block");
    uint8_t lengths[kLiteralCodes + kDistanceCodes] = {};
    for (unsigned k = 0; k < length_codes; ++k) lengths[kLengthOrder[k]] = uint8_t(Bits(kLengthCodeBits));
    if (short_) return "";
    if (const char* why = length_code_.Build(lengths, kLengthCodes)) return Damaged(why);
    std::fill(lengths, lengths + kLengthCodes, 0);
    for (unsigned k = 0; k < literals + distances;) {
      const int symbol = Decode(length_code_);
      if (short_) return "";
      if (symbol < 0) return Damaged("a code length that no code gives");
      if (unsigned(symbol) < kRepeatPrevious) {
        lengths[k++] = uint8_t(symbol);
        continue;
      }
      uint8_t value = 0;
      Repeat run = kLongZeroRun;
      if (unsigned(symbol) == kRepeatPrevious) {
        if (k == 0) return Damaged("a repeat with nothing before it");
        value = lengths[k - 1];
        run = kRepeatPreviousRun;
      } else if (unsigned(symbol) == kRepeatZero) {
        run = kZeroRun;
      }
      const unsigned repeat = run.least + Bits(run.extra_bits);
      if (short_) return "";
      if (k + repeat > literals + distances) return Damaged("more code lengths than codes");
      std::fill(lengths + k, lengths + k + repeat, value);
      k += repeat;
    }
    if (!lengths[kEndOfBlock]) return Damaged("a block that cannot end");
    if (const char* why = literals_.Build(lengths, literals)) return Damaged(why);
    if (const char* why = distances_.Build(lengths + literals, distances)) return Damaged(why);
    return Codes();
  }

  // A block's symbols, up to its end.
  std::string Codes() {
    for (;;) {
      const int symbol = Decode(literals_);
      if (short_) return "";
      if (symbol < 0) return Damaged("bits that start no code");
      if (unsigned(symbol) < kEndOfBlock) {
        if (std::string error = Put(uint8_t(symbol)); !error.empty()) return error;
        continue;
      }
      if (unsigned(symbol) == kEndOfBlock) return "";
      const unsigned index = unsigned(symbol) - kFirstLength;
      if (index >= std::size(kLengthBase)) return Damaged("a length code out of range");
      const unsigned length = kLengthBase[index] + Bits(kLengthExtra[index]);
      const int distance_symbol = Decode(distances_);
      if (short_) return "";
      if (distance_symbol < 0 || unsigned(distance_symbol) >= std::size(kDistanceBase))
        return Damaged("a distance code out of range");
      const size_t distance = kDistanceBase[distance_symbol] + Bits(kDistanceExtra[distance_symbol]);
      if (short_) return "";
      if (distance > total_) return Damaged("a copy from before the start");
      for (unsigned k = 0; k < length; ++k)
        if (std::string error = Put(window_[out_ - distance]); !error.empty()) return error;
    }
  }

  std::span<const uint8_t> in_;
  const std::function<std::string(const uint8_t*, size_t)>& take_;
  size_t at_ = 0;
  uint64_t buffer_ = 0;
  unsigned bits_ = 0;
  bool short_ = false;
  std::vector<uint8_t> window_;
  size_t out_ = 0, handed_ = 0, total_ = 0;
  uint32_t adler_a_ = 1, adler_b_ = 0;
  HuffmanTable literals_, distances_, length_code_;
};

}  // namespace

std::string InflateZlib(std::span<const uint8_t> in, const std::function<std::string(const uint8_t*, size_t)>& take) {
  return Inflater(in, take).Run();
}
