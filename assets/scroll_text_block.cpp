/*
 * Builds the scroller's fixed-size text block from UTF-8 source and words the list of usable
 * characters for its error message. ForEachCharacter feeds each character through StoredCode, and
 * the codes gather unscrambled in a vector, so trimming and the length test work on plain codes.
 * The caller's block is written only after every check has passed, so a refused text leaves it as
 * it was.
 */
#include "assets/scroll_text_block.h"

#include <algorithm>

#include "assets/asset_format.h"
#include "assets/codepage865.h"
#include "assets/text_source.h"

namespace {

constexpr char32_t kRightSingleQuote = 0x2019;  // the apostrophe an editor's smart quotes write

// The small letters the font shows as capitals: ASCII's, and the three national
// letters (æ ø å).
constexpr char32_t kNationalSmall[][2] = {{0x00E6, 0x00C6}, {0x00F8, 0x00D8}, {0x00E5, 0x00C5}};

char32_t Capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  for (const auto& pair : kNationalSmall)
    if (c == pair[0]) return pair[1];
  return c;
}

// The code the intro stores for c, or -1 when the font does not show it.
int StoredCode(char32_t c) {
  if (c == kLineEnd) return ' ';
  if (c == U'\'' || c == kRightSingleQuote) return kApostropheStoredAs;
  // Capitals come first, so that a small letter is looked up by the cell that really shows it. The
  // sign is tested before the cast, because -1 as a byte would be 255, a valid code.
  const int code = Cp865Code(Capital(c));
  return code >= 0 && FontShows(uint8_t(code)) ? code : -1;
}

bool IsAsciiLetter(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The characters, runs of three or more letters or digits written as "A-Z".
std::string ListWithRuns(const std::vector<char32_t>& sorted) {
  std::string out;
  // The input must be sorted upwards, since a run grows only while each character is one above the
  // last. Codes 0 1 2 5 6 give "0-2 5 6": a run of two is written out, as a dash would save
  // nothing.
  for (size_t i = 0; i < sorted.size();) {
    size_t end = i + 1;
    // Keeps neighbours of different kinds apart. Å (U+00C5) and Æ (U+00C6) are adjacent but not
    // ASCII letters, so each stays an entry of its own.
    auto same_kind = [&](char32_t a, char32_t b) {
      return (IsAsciiLetter(a) && IsAsciiLetter(b)) || (IsAsciiDigit(a) && IsAsciiDigit(b));
    };
    while (end < sorted.size() && sorted[end] == sorted[end - 1] + 1 && same_kind(sorted[i], sorted[end])) ++end;
    if (!out.empty()) out += ' ';
    AppendUtf8(out, sorted[i]);
    if (end - i >= 3) {
      out += '-';
      AppendUtf8(out, sorted[end - 1]);
    } else if (end - i == 2) {
      out += ' ';
      AppendUtf8(out, sorted[i + 1]);
    }
    i = end;
  }
  return out;
}

}  // namespace

std::string FontShowsList() {
  std::vector<char32_t> letters, digits, others;
  bool space = false;
  for (unsigned k = 0; k + 1 < kBlankCell; ++k) {
    const uint8_t code = CharOrder[k];
    // Undoes the apostrophe's substitution in StoredCode, so the list names the character a person
    // types.
    const char32_t c = code == kApostropheStoredAs ? U'\'' : Cp865Character(code);
    if (c == U' ') space = true;
    else if (IsAsciiDigit(c)) digits.push_back(c);
    else if (IsAsciiLetter(c) || code >= kCp865UpperFirst) letters.push_back(c);
    else others.push_back(c);
  }
  // CharOrder follows the font's cells, while ListWithRuns needs ascending characters.
  for (auto* group : {&letters, &digits, &others}) std::sort(group->begin(), group->end());
  return ListWithRuns(letters) + " " + ListWithRuns(digits) + (space ? ", space" : "") + " and " + ListWithRuns(others);
}

std::string MakeScrollTextBlock(std::string_view source, std::string_view file, std::vector<uint8_t>& block) {
  std::vector<uint8_t> text;
  TextCharacter first_beyond{};
  std::string error = ForEachCharacter(source, file, [&](const TextCharacter& at) -> std::string {
    const int code = StoredCode(at.code);
    if (code < 0)
      return PlaceOf(file, at) + "character the font cannot show: " + DescribeCharacter(at.code) +
             "; it shows " + FontShowsList() + " (small letters as capitals)";
    // Notes the place of the character at index kScrollTextMaxLength, once, as the vector only
    // grows. The refusal waits until trailing spaces are dropped: a text of exactly the maximum
    // length followed by a line end still fits.
    if (text.size() == kScrollTextMaxLength) first_beyond = at;
    text.push_back(uint8_t(code));
    return "";
  });
  if (!error.empty()) return error;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) return std::string(file) + ": the scroll text is empty (it has no character but spaces and line ends)";
  if (text.size() > kScrollTextMaxLength)
    return PlaceOf(file, first_beyond) + "the scroll text is too long: " + std::to_string(text.size()) +
           " characters (a line end counts as one), and at most " + std::to_string(kScrollTextMaxLength) +
           " fit; this is the first that does not";
  // The copy below has no bounds test of its own and relies on the length check above, so
  // kScrollTextMaxLength must stay under kScrollTextBytes for a marker to remain.
  block.assign(kScrollTextBytes, ScrambleOffset);  // the end markers after the text
  for (size_t i = 0; i < text.size(); ++i) block[i] = uint8_t(text[i] + ScrambleOffset);
  return "";
}
