// A small pixel font of capitals, digits and a few signs, drawn by hand for the
// words, figures and paths that the player writes onto its pictures.
#pragma once
#include <string_view>

#include "player/picture/canvas.h"

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// Writes text with its top left at (x, y), each font pixel scale x scale, one
// font pixel between letters; lower-case letters are written as capitals and
// anything the font lacks as a space. Returns the x after the text.
int DrawText(RgbCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale);
int DrawText(PixelCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale);
// How wide DrawText writes a text.
constexpr int TextWidth(std::string_view text, int scale) { return int(text.size()) * (kGlyphWidth + 1) * scale; }
