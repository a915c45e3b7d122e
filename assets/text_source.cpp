/*
 * Decodes UTF-8 strictly, one character at a time, and keeps the line and column that messages
 * quote. Decoding and encoding share the tables indexed by sequence length, so both agree on which
 * length belongs to a code point. Errors travel as strings, and an empty one means success.
 */
#include "assets/text_source.h"

#include <stdio.h>

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
constexpr char32_t kTab = U'\t';

// The marks that combine with the letter before them, in the blocks that hold them.
constexpr char32_t kCombiningBlocks[][2] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}};

bool IsCombining(char32_t c) {
  for (const auto& block : kCombiningBlocks)
    if (c >= block[0] && c <= block[1]) return true;
  return false;
}

std::string CodePoint(char32_t c) {
  char text[16];
  // Four digits are a minimum: a tab gives U+0009, and U+1F600 keeps its five.
  snprintf(text, sizeof text, "U+%04X", unsigned(c));
  return text;
}

// A sequence of 1 to 4 bytes, by its length: the lead byte's marker (its top
// bits, under the mask) and the bits it carries, and the smallest code point the
// length may carry (a smaller one is an overlong form).
constexpr unsigned kLongestSequence = 4;
// Entry 0 is a filler in each table, so that a length is its own index. Lead 0xC3 fails the
// one-byte test, then 0xC3 & 0xE0 is 0xC0, so its length is 2.
constexpr uint8_t kLeadMask[] = {0, 0x80, 0xE0, 0xF0, 0xF8};
constexpr uint8_t kLeadMarker[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
constexpr uint8_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr uint8_t kContinuationMask = 0xC0, kContinuation = 0x80, kContinuationBits = 0x3F;
constexpr unsigned kBitsPerContinuation = 6;

// How many bytes the sequence led by lead takes; 0 for no lead byte.
unsigned LengthOf(uint8_t lead) {
  for (unsigned length = 1; length <= kLongestSequence; ++length)
    if ((lead & kLeadMask[length]) == kLeadMarker[length]) return length;
  // A continuation byte such as 0x80 matches no marker and ends up here.
  return 0;
}

}  // namespace

unsigned DecodeUtf8(std::string_view text, size_t at, char32_t& code) {
  const uint8_t lead = uint8_t(text[at]);
  const unsigned length = LengthOf(lead);
  // The size test keeps the loop below from reading past the end when a sequence is cut short.
  bool valid = length > 0 && at + length <= text.size();
  code = valid ? char32_t(lead & kLeadBits[length]) : 0;
  for (unsigned k = 1; valid && k < length; ++k) {
    const uint8_t next = uint8_t(text[at + k]);
    valid = (next & kContinuationMask) == kContinuation;
    // Bytes C3 A6 give 3 << 6 | 0x26 = 0xE6, æ. After a bad byte the value is meaningless, so
    // callers must look at the returned length first.
    code = code << kBitsPerContinuation | (next & kContinuationBits);
  }
  // Well-formed bits are not enough: C0 80 carries 0, which belongs in one byte, and a four-byte
  // lead has room for values above the last code point.
  valid = valid && code >= kSmallest[length] && code <= kLastCodePoint &&
          !(code >= kFirstSurrogate && code <= kLastSurrogate);
  return valid ? length : 0;
}

std::string PlaceOf(std::string_view file, const TextCharacter& at) {
  return std::string(file) + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": ";
}

std::string ForEachCharacter(std::string_view text, std::string_view file,
                             const std::function<std::string(const TextCharacter&)>& each) {
  TextCharacter at{0, 1, 1};
  size_t i = 0;
  bool first = true;
  while (i < text.size()) {
    char32_t code = 0;
    const unsigned length = DecodeUtf8(text, i, code);
    if (length == 0) {
      char byte[8];
      snprintf(byte, sizeof byte, "0x%02X", uint8_t(text[i]));
      return PlaceOf(file, at) + "not UTF-8 (a sequence from byte " + byte + "); save the file as UTF-8";
    }
    i += length;
    // Skipped before the column moves, so the next character still stands at 1:1. A later byte
    // order mark is handed on like any other character.
    if (first && code == kByteOrderMark) {
      first = false;
      continue;
    }
    first = false;
    if (code == U'\r') {
      // i is already past the CR; taking the LF with it makes the pair one line end and one step
      // in the line count.
      if (i < text.size() && text[i] == '\n') ++i;
      code = kLineEnd;
    }
    at.code = code;
    if (std::string error = each(at); !error.empty()) return error;
    // The place moves only after the call, so a line end is reported on the line it closes.
    if (code == kLineEnd) {
      ++at.line;
      at.column = 1;
    } else {
      ++at.column;
    }
  }
  return "";
}

void AppendUtf8(std::string& out, char32_t c) {
  // Picks the shortest form, the only one DecodeUtf8 accepts. 0xE6 takes two bytes: 0xC0 | 3, then
  // 0x80 | 0x26. The code point itself is not checked here.
  unsigned length = 1;
  while (length < kLongestSequence && c >= kSmallest[length + 1]) ++length;
  unsigned shift = kBitsPerContinuation * (length - 1);
  out += char(kLeadMarker[length] | c >> shift);
  while (shift > 0) {
    shift -= kBitsPerContinuation;
    out += char(kContinuation | (c >> shift & kContinuationBits));
  }
}

std::string DescribeCharacter(char32_t c) {
  // Must precede the control character test, which is true for a tab as well.
  if (c == kTab) return "a tab (" + CodePoint(c) + ")";
  if (IsControlCharacter(c)) return "the control character " + CodePoint(c);
  if (IsCombining(c)) return "the combining mark " + CodePoint(c) + " (write the letter with its mark as one character)";
  if (c == kByteOrderMark) return "a byte order mark (" + CodePoint(c) + ")";
  std::string quoted = "\"";
  AppendUtf8(quoted, c);
  return quoted + "\" (" + CodePoint(c) + ")";
}
