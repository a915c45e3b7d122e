#include "player/text/legend_font.h"

#include <ctype.h>
#include <string.h>

#include <algorithm>

namespace {

// Each glyph's rows from the top, kGlyphWidth pixels each, '#' set.
struct Glyph {
  char letter;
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
    {'*', "...#.#.#.#.#..."}, {'+', "....#.###.#...."}, {'=', "...###...###..."},
};

const char* RowsOf(char c) {
  char upper = char(toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.letter == upper) return g.rows;
  return nullptr;
}

}  // namespace

void RgbCanvas::Fill(int x, int y, int w, int h, Rgb colour) {
  int x0 = std::max(x, 0), x1 = std::min(x + w, width), y0 = std::max(y, 0), y1 = std::min(y + h, height);
  for (int row = y0; row < y1; ++row)
    for (int column = x0; column < x1; ++column) memcpy(&rgb[(size_t(row) * width + column) * 3], colour.data(), 3);
}

int DrawText(RgbCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale) {
  for (char c : text) {
    if (const char* rows = RowsOf(c))
      for (int i = 0; i < kGlyphWidth * kGlyphHeight; ++i)
        if (rows[i] == '#') canvas.Fill(x + i % kGlyphWidth * scale, y + i / kGlyphWidth * scale, scale, scale, colour);
    x += (kGlyphWidth + 1) * scale;
  }
  return x;
}
