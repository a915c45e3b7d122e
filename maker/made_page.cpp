#include "maker/made_page.h"

#include <stdint.h>

#include <stdexcept>
#include <vector>

#include "maker/base64.h"
#include "maker/made_files.h"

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
constexpr uint32_t kByteMask = 0xFF;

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

// The page with the text after opening (up to the next close) replaced by value;
// throws std::invalid_argument when the page has no such text.
void Replace(std::string& page, std::string_view opening, std::string_view close, const std::string& value) {
  size_t start = page.find(opening);
  if (start == std::string::npos) throw std::invalid_argument("the page has no " + std::string(opening));
  start += opening.size();
  size_t end = page.find(close, start);
  if (end == std::string::npos) throw std::invalid_argument("the page's " + std::string(opening) + " has no end");
  page.replace(start, end - start, value);
}

// What the page says of itself, and the picture a link preview shows, now of the
// made intro: NAME-preview.png, which dotwave make writes beside the page. A made
// intro's name is capitals and digits: nothing in it needs escaping.
void NameTheMadeIntro(std::string& page, const MadeIntro& made) {
  const std::string title = made.name + ", made with dotwave";
  const std::string description =
      made.name + ": a VGA demo intro for DOS made with dotwave, playing on a simulated PC in your browser.";
  Replace(page, "<title>", "</title>", title);
  Replace(page, "<meta name=\"description\" content=\"", "\"", description);
  Replace(page, "<meta property=\"og:title\" content=\"", "\"", title);
  Replace(page, "<meta property=\"og:description\" content=\"", "\"", description);
  Replace(page, "<meta property=\"og:image\" content=\"", "\"", MadePreviewName(made));
}

}  // namespace

std::string MakeMadePage(std::string_view page, const MadeIntro& made) {
  size_t start = ElementStart(page);
  size_t end = page.find(kMadeIntroElementEnd, start);
  if (end == std::string_view::npos) throw std::invalid_argument("the page's made intro has no end");
  std::string out(page.substr(0, start));
  out += MadeIntroData(made);
  out += page.substr(end);
  NameTheMadeIntro(out, made);
  return out;
}

std::optional<MadeIntro> ReadMadeIntroData(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::optional<std::string> decoded = FromBase64(text);
  if (!decoded) throw std::invalid_argument("the made intro's data is not base64, or cut short");
  const std::string& data = *decoded;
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
