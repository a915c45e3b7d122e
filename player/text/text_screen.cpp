#include "player/text/text_screen.h"

#include <limits.h>

#include <algorithm>
#include <array>
#include <stdio.h>

#include "assets/codepage865.h"
#include "pc/vga.h"
#include "player/text/console_font.h"

namespace {
// An attribute's low nibble is the foreground; the next three bits the background
// (the top bit, blinking, is shown steady).
constexpr uint8_t kForegroundMask = 0x0F, kBackgroundMask = 0x07;
constexpr int kBackgroundShift = 4;
// An 8-bit RGB picture's layout in a 32-bit pixel, for pictures made here.
constexpr PixelLayout kRgbLayout{0, 8, 16};
}  // namespace

std::vector<uint8_t> TextScreenImage(const uint8_t* cells) {
  std::vector<uint8_t> image(size_t(kTextImageWidth) * kTextImageHeight);
  for (unsigned row = 0; row < kTextRows; ++row)
    for (unsigned column = 0; column < kTextColumns; ++column) {
      const uint8_t* cell = &cells[(row * kTextColumns + column) * kCellBytes];
      const Glyph& glyph = kConsoleFont[cell[0]];
      uint8_t foreground = cell[1] & kForegroundMask;
      uint8_t background = cell[1] >> kBackgroundShift & kBackgroundMask;
      for (int y = 0; y < kGlyphHeight; ++y) {
        uint8_t* out = &image[(row * kGlyphHeight + y) * size_t(kTextImageWidth) + column * kCellWidth];
        for (int x = 0; x < kCellWidth; ++x) out[x] = glyph[y] & (kLeftmostDot >> x) ? foreground : background;
      }
    }
  return image;
}

namespace {

// The 16 text colours, as the DAC holds them after a mode set, in 8-bit RGB.
std::array<std::array<int64_t, kRgbBytes>, kTextColours> TextColours() {
  std::array<std::array<int64_t, kRgbBytes>, kTextColours> colours;
  const pc::Palette& dac = pc::DefaultVgaPalette();
  for (int i = 0; i < kTextColours; ++i)
    for (int c = 0; c < kRgbBytes; ++c) colours[size_t(i)][size_t(c)] = pc::DacTo8Bits(dac[size_t(kRgbBytes * i + c)]);
  return colours;
}

// The source pixels that each of n output pixels covers along a side of `side`
// source pixels, with how much of each: measured in 1/n of a source pixel, output
// pixel i covers [i x side, (i + 1) x side) and source pixel s [s x n, (s + 1) x n).
struct Share {
  int source, weight;
};
std::vector<std::vector<Share>> Shares(int n, int side) {
  std::vector<std::vector<Share>> shares(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int64_t begin = int64_t(i) * side, end = begin + side;
    for (int64_t s = begin / n; s * n < end; ++s)
      shares[size_t(i)].push_back({int(s), int(std::min(end, (s + 1) * n) - std::max(begin, s * n))});
  }
  return shares;
}

}  // namespace

void DrawTextScreen(const std::vector<uint8_t>& image, PixelLayout layout, uint32_t* pixels, int pitch, int width,
                    int height) {
  // Each output pixel is the mean of the text pixels it covers (an area filter):
  // smaller than the text screen, every stroke of a letter still counts, and at
  // whole-number sizes each text pixel is a block of one colour, sharp.
  const auto colours = TextColours();
  const std::vector<std::vector<Share>> columns = Shares(width, kTextImageWidth), rows = Shares(height, kTextImageHeight);
  const int64_t whole = int64_t(kTextImageWidth) * kTextImageHeight;
  // A text line of one colour all across (most of them, blank), and the colour: a
  // row of the output over such lines alone, all of one colour, is that colour.
  std::vector<int> line_colour(kTextImageHeight);
  for (int line = 0; line < kTextImageHeight; ++line) {
    const uint8_t* first = &image[size_t(line) * kTextImageWidth];
    line_colour[size_t(line)] = std::all_of(first, first + kTextImageWidth, [&](uint8_t i) { return i == *first; })
                                    ? *first
                                    : -1;
  }
  std::vector<int64_t> sums(size_t(width) * kRgbBytes);
  for (int y = 0; y < height; ++y) {
    const int uniform = line_colour[size_t(rows[size_t(y)].front().source)];
    if (uniform >= 0 && std::all_of(rows[size_t(y)].begin(), rows[size_t(y)].end(),
                                    [&](const Share& row) { return line_colour[size_t(row.source)] == uniform; })) {
      const auto& colour = colours[size_t(uniform)];
      std::fill_n(pixels + size_t(y) * size_t(pitch), width,
                  PackPixel(layout, uint8_t(colour[0]), uint8_t(colour[1]), uint8_t(colour[2])));
      continue;
    }
    std::fill(sums.begin(), sums.end(), 0);
    for (const Share& row : rows[size_t(y)]) {
      const uint8_t* line = &image[size_t(row.source) * kTextImageWidth];
      for (int x = 0; x < width; ++x)
        for (const Share& column : columns[size_t(x)]) {
          const auto& colour = colours[line[column.source]];
          const int64_t weight = int64_t(row.weight) * column.weight;
          for (int c = 0; c < kRgbBytes; ++c) sums[size_t(x) * kRgbBytes + c] += weight * colour[size_t(c)];
        }
    }
    uint32_t* out = pixels + size_t(y) * size_t(pitch);
    for (int x = 0; x < width; ++x) {
      const int64_t* sum = &sums[size_t(x) * kRgbBytes];
      out[x] = PackPixel(layout, uint8_t((sum[0] + whole / 2) / whole), uint8_t((sum[1] + whole / 2) / whole),
                         uint8_t((sum[2] + whole / 2) / whole));
    }
  }
}

std::vector<uint8_t> ScaleTextScreen(const std::vector<uint8_t>& image, int width, int height) {
  std::vector<uint32_t> pixels(size_t(width) * height);
  DrawTextScreen(image, kRgbLayout, pixels.data(), width, width, height);
  std::vector<uint8_t> rgb(pixels.size() * kRgbBytes);
  for (size_t i = 0; i < pixels.size(); ++i)
    for (int c = 0; c < kRgbBytes; ++c) rgb[i * kRgbBytes + c] = uint8_t(pixels[i] >> (CHAR_BIT * c));
  return rgb;
}

void PrintTextScreen(const std::vector<std::string>& rows) {
  fflush(stdout);
  for (const std::string& row : rows) printf("%s\n", Cp865ToUtf8(row).c_str());
}
