// Console fonts in the PC Screen Font format (version 1, as Debian's console
// fonts come), and code page 865's 256 codes drawn with one: each code's glyph is
// the one the font's Unicode table gives its character.
#pragma once
#include <stdint.h>

#include <array>
#include <string>
#include <vector>

constexpr int kGlyphHeight = 16;  // 8x16 cells, one byte a row, the leftmost dot in the top bit
constexpr int kCodePageSize = 256;
using Glyph = std::array<uint8_t, kGlyphHeight>;
constexpr uint8_t kLeftmostDot = 0x80;

struct CodePageFont {
  std::array<Glyph, kCodePageSize> glyphs{};
  // The codes whose character the font lacks, drawn as its replacement glyph.
  std::vector<int> stand_ins;
};

// The font for code page 865 from a PSF file's bytes; an error text when the file
// is not an 8x16 PSF with a Unicode table, or lacks a replacement glyph.
std::string Cp865Font(const std::vector<uint8_t>& psf, CodePageFont& font);
