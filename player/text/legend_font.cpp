/*
 * Draws short texts as filled squares from a table of 3x5 glyphs. Both DrawText overloads pass
 * through one template, DrawGlyphs, which looks up each character with RowsOf and calls the
 * canvas's Fill for its set pixels, so the two canvas kinds get the same layout.
 */
#include "player/text/legend_font.h"

#include <ctype.h>

namespace {

// Each glyph's rows from the top, kGlyphWidth pixels each, '#' set.
struct Glyph {
  char letter;
  // Fifteen characters, row after row without separators; DrawGlyphs reads exactly that many, so a
  // shorter string would be read past its end.
  const char* rows;
};
constexpr Glyph kGlyphs[] = {
    {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."}, {'C', ".###..#..#...##"}, {'D', "##.#.##.##.###."},
    {'E', "####..##.#..###"}, {'F', "####..##.#..#.."}, {'G', ".###..#.##.#.##"}, {'H', "#.##.#####.##.#"},
    {'I', "###.#..#..#.###"}, {'J', "..#..#..##.#.#."}, {'K', "#.##.###.#.##.#"}, {'L', "#..#..#..#..###"},
    {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"}, {'O', ".#.#.##.##.#.#."}, {'P', "##.#.###.#..#.."},
    {'Q', ".#.#.##.###..##"}, {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."}, {'T', "###.#..#..#..#."},
    {'U', "#.##.##.##.####"}, {'V', "#.##.##.##.#.#."}, {'W', "#.##.########.#"}, {'X', "#.##.#.#.#.##.#"},
    {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"}, {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"},
    {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."}, {'4', "#.##.####..#..#"}, {'5', "####..##...###."},
    {'6', ".###..####.####"}, {'7', "###..#.#..#..#."}, {'8', "####.#####.####"}, {'9', "####.####..###."},
    {'.', ".............#."}, {',', "..........#.#.."}, {':', "....#.....#...."}, {'%', "#.#..#.#.#..#.#"},
    {'(', "..#.#..#..#...#"}, {')', "#...#..#..#.#.."}, {'-', "......###......"}, {'/', "..#..#.#.#..#.."},
    {'*', "...#.#.#.#.#..."}, {'+', "....#.###.#...."}, {'=', "...###...###..."}, {'_', "............###"},
};

const char* RowsOf(char c) {
  // The cast keeps toupper defined for negative chars.
  char upper = char(toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.letter == upper) return g.rows;
  // Null makes DrawGlyphs draw nothing and only move on.
  return nullptr;
}

template <typename Canvas>
int DrawGlyphs(Canvas& canvas, int x, int y, std::string_view text, Rgb colour, int scale) {
  for (char c : text) {
    // At scale 2, index 4 is column 1 of row 1, so its square starts at x + 2, y + 2.
    if (const char* rows = RowsOf(c))
      for (int i = 0; i < kGlyphWidth * kGlyphHeight; ++i)
        if (rows[i] == '#') canvas.Fill(x + i % kGlyphWidth * scale, y + i / kGlyphWidth * scale, scale, scale, colour);
    // The gap follows the last letter too, which keeps the returned x equal to the start plus
    // TextWidth.
    x += (kGlyphWidth + 1) * scale;
  }
  return x;
}

}  // namespace

int DrawText(RgbCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale) {
  return DrawGlyphs(canvas, x, y, text, colour, scale);
}

int DrawText(PixelCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale) {
  return DrawGlyphs(canvas, x, y, text, colour, scale);
}
