#include "maker/made_page.h"

#include <stdint.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The data is base64 (a script element's text may hold any bytes but "</"), of:
// the magic, then one part for each piece the made intro has of its own, each a
// tag, its length (32 bits, least significant byte first) and its bytes. A part
// left out stays dotwave's own.
constexpr std::string_view kMagic = "dotwave made intro 1\n";
enum PartTag : uint8_t {
  kNamePart = 'N',
  kScrollTextPart = 'S',   // the block up to its last character: the end markers after it are left out
  kBackgroundPart = 'B',   // the whole block
  kCreditsPart = 'C',      // each line followed by kCreditsLineEnd, as in the block
};
constexpr unsigned kLengthBytes = 4;
constexpr unsigned kBitsPerByte = 8;

constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kBase64Padding = '=';
constexpr unsigned kBase64GroupBytes = 3, kBase64GroupLetters = 4, kBase64LetterBits = 6;
constexpr uint32_t kBase64LetterMask = (1u << kBase64LetterBits) - 1;
constexpr uint32_t kByteMask = 0xFF;

std::string Base64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + kBase64GroupBytes - 1) / kBase64GroupBytes * kBase64GroupLetters);
  for (size_t at = 0; at < bytes.size(); at += kBase64GroupBytes) {
    size_t count = std::min<size_t>(kBase64GroupBytes, bytes.size() - at);
    uint32_t group = 0;
    for (size_t k = 0; k < kBase64GroupBytes; ++k)
      group = group << kBitsPerByte | (k < count ? uint8_t(bytes[at + k]) : 0);
    // One letter for each byte and one more; padding for the rest.
    for (size_t k = 0; k < kBase64GroupLetters; ++k)
      out += k <= count ? kBase64Letters[group >> (kBase64LetterBits * (kBase64GroupLetters - 1 - k)) & kBase64LetterMask]
                        : kBase64Padding;
  }
  return out;
}

std::string FromBase64(std::string_view text) {
  if (text.size() % kBase64GroupLetters != 0) throw std::invalid_argument("the made intro's data is cut short");
  std::string out;
  out.reserve(text.size() / kBase64GroupLetters * kBase64GroupBytes);
  for (size_t at = 0; at < text.size(); at += kBase64GroupLetters) {
    // Padding only at the very end, in place of the last one or two letters.
    size_t padding = 0;
    if (at + kBase64GroupLetters == text.size())
      while (padding < kBase64GroupLetters - 2 && text[at + kBase64GroupLetters - 1 - padding] == kBase64Padding) ++padding;
    uint32_t group = 0;
    for (size_t k = 0; k < kBase64GroupLetters; ++k) {
      size_t value = k < kBase64GroupLetters - padding ? kBase64Letters.find(text[at + k]) : 0;
      if (value == std::string_view::npos) throw std::invalid_argument("the made intro's data is not base64");
      group = group << kBase64LetterBits | uint32_t(value);
    }
    for (size_t k = 0; k < kBase64GroupBytes - padding; ++k)
      out += char(group >> (kBitsPerByte * (kBase64GroupBytes - 1 - k)) & kByteMask);
  }
  return out;
}

void AddPart(std::string& data, PartTag tag, const std::string& bytes) {
  data += char(tag);
  for (unsigned k = 0; k < kLengthBytes; ++k) data += char(uint32_t(bytes.size()) >> (kBitsPerByte * k) & kByteMask);
  data += bytes;
}

std::string Bytes(const std::vector<uint8_t>& block, size_t length) {
  return std::string(block.begin(), block.begin() + ptrdiff_t(length));
}

// The element's data for made: what the reader below takes back.
std::string MadeIntroData(const MadeIntro& made) {
  std::string data(kMagic);
  AddPart(data, kNamePart, made.name);
  if (made.scroll_text) {
    const std::vector<uint8_t>& block = *made.scroll_text;
    size_t length = block.size();
    while (length > 0 && block[length - 1] == ScrambleOffset) --length;
    AddPart(data, kScrollTextPart, Bytes(block, length));
  }
  if (made.background) AddPart(data, kBackgroundPart, Bytes(*made.background, made.background->size()));
  if (made.credits) {
    std::string lines;
    for (const std::string& line : *made.credits) lines += line + char(kCreditsLineEnd);
    AddPart(data, kCreditsPart, lines);
  }
  return Base64(data);
}

size_t ElementStart(std::string_view page) {
  size_t start = page.find(kMadeIntroElementStart);
  if (start == std::string_view::npos) throw std::invalid_argument("the page has no place for a made intro");
  return start + kMadeIntroElementStart.size();
}

}  // namespace

std::string MakeMadePage(std::string_view page, const MadeIntro& made) {
  size_t start = ElementStart(page);
  size_t end = page.find(kMadeIntroElementEnd, start);
  if (end == std::string_view::npos) throw std::invalid_argument("the page's made intro has no end");
  std::string out(page.substr(0, start));
  out += MadeIntroData(made);
  out += page.substr(end);
  return out;
}

std::optional<MadeIntro> ReadMadeIntroData(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string data = FromBase64(text);
  if (data.compare(0, kMagic.size(), kMagic) != 0) throw std::invalid_argument("the page's data is no made intro");
  MadeIntro made;
  bool named = false;
  for (size_t at = kMagic.size(); at < data.size();) {
    if (data.size() - at < 1 + kLengthBytes) throw std::invalid_argument("the made intro's data is cut short");
    PartTag tag = PartTag(data[at]);
    size_t length = 0;
    for (unsigned k = 0; k < kLengthBytes; ++k) length |= size_t(uint8_t(data[at + 1 + k])) << (kBitsPerByte * k);
    at += 1 + kLengthBytes;
    if (data.size() - at < length) throw std::invalid_argument("the made intro's data is cut short");
    std::string_view bytes(data.data() + at, length);
    at += length;
    switch (tag) {
      case kNamePart:
        made.name = bytes;
        named = true;
        break;
      case kScrollTextPart:
        // One end marker at least after the text.
        if (bytes.size() >= kScrollTextBytes) throw std::invalid_argument("the made intro's scroll text is too long");
        made.scroll_text.emplace(bytes.begin(), bytes.end());
        made.scroll_text->resize(kScrollTextBytes, ScrambleOffset);
        break;
      case kBackgroundPart:
        if (bytes.size() != kBackgroundBytes) throw std::invalid_argument("the made intro's picture is not a background");
        made.background.emplace(bytes.begin(), bytes.end());
        break;
      case kCreditsPart: {
        if (!bytes.empty() && bytes.back() != char(kCreditsLineEnd))
          throw std::invalid_argument("the made intro's credits are cut short");
        std::vector<std::string> lines;
        for (size_t from = 0; from < bytes.size();) {
          size_t end = bytes.find(char(kCreditsLineEnd), from);
          lines.emplace_back(bytes.substr(from, end - from));
          from = end + 1;
        }
        made.credits = std::move(lines);
        break;
      }
      default:
        throw std::invalid_argument("the made intro's data has a part of an unknown kind");
    }
  }
  if (!named) throw std::invalid_argument("the made intro's data has no name");
  return made;
}
