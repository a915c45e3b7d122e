// A small pixel font of capitals, digits and a few signs, drawn by hand for the
// words and figures that the player writes onto its pictures.
#pragma once
#include <stdint.h>

#include <array>
#include <string_view>
#include <vector>

using Rgb = std::array<uint8_t, 3>;

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// An 8-bit RGB picture, row after row, that text and boxes are drawn into.
struct RgbCanvas {
  std::vector<uint8_t>& rgb;
  int width, height;
  void Fill(int x, int y, int w, int h, Rgb colour);
};

// Writes text with its top left at (x, y), each font pixel scale x scale, one
// font pixel between letters; lower-case letters are written as capitals and
// anything the font lacks as a space. Returns the x after the text.
int DrawText(RgbCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale);
// How wide DrawText writes a text.
constexpr int TextWidth(std::string_view text, int scale) { return int(text.size()) * (kGlyphWidth + 1) * scale; }
