// Reading a text source a person wrote in an editor: UTF-8, with its places
// (line and column) for the messages that point into it.
#pragma once
#include <stdint.h>

#include <functional>
#include <string>
#include <string_view>

// One character of a text source and where it stands: line and column count
// from 1, a column is a character (not a byte).
struct TextCharacter {
  char32_t code;
  unsigned line;
  unsigned column;
};

// Every line end, whichever an editor wrote (LF, CR LF or a lone CR), comes
// through as this one character.
constexpr char32_t kLineEnd = U'\n';

// Hands each character of the UTF-8 text to each in turn; a byte order mark at
// the start is skipped. A sequence that is not UTF-8 (a stray byte, one cut
// short, an overlong form, a surrogate, beyond U+10FFFF) stops the reading with
// "FILE:LINE:COLUMN: ..." naming its first byte; an error that each returns stops
// it too and is returned as it stands.
std::string ForEachCharacter(std::string_view text, std::string_view file,
                             const std::function<std::string(const TextCharacter&)>& each);

// The character of the UTF-8 sequence that starts at text[at] (at < its size), and
// the sequence's length in bytes; 0 when the bytes there are not UTF-8 (as for
// ForEachCharacter).
unsigned DecodeUtf8(std::string_view text, size_t at, char32_t& code);

void AppendUtf8(std::string& out, char32_t code);

// A character as a message shows it: quoted with its code point ("~" (U+007E)),
// or by what it is when it would not show (a tab, a control or combining one).
std::string DescribeCharacter(char32_t code);

// Control characters, tabs included: C0, DEL and C1.
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// "FILE:LINE:COLUMN: " for a message about the character at.
std::string PlaceOf(std::string_view file, const TextCharacter& at);
