/*
 * Converts text between code page 865 and UTF-8, one character at a time.
 */
#include "assets/codepage865.h"

#include "assets/text_source.h"

std::string Cp865ToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) AppendUtf8(out, Cp865Character(uint8_t(c)));
  return out;
}

std::string Utf8ToCp865(std::string_view text, uint8_t stand_in) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const unsigned length = DecodeUtf8(text, at, c);
    const int code = length == 0 || IsControlCharacter(c) ? -1 : Cp865Code(c);
    out += char(code < 0 ? stand_in : uint8_t(code));
    // A length of 0 still moves on one byte, or the loop would never end.
    at += length == 0 ? 1 : length;
  }
  return out;
}
