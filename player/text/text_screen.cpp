#include "player/text/text_screen.h"

#include <limits.h>
#include <stdio.h>

#include "assets/codepage865.h"
#include "pc/vga.h"
#include "player/text/console_font.h"

namespace {
// An attribute's low nibble is the foreground; the next three bits the background
// (the top bit, blinking, is shown steady).
constexpr uint8_t kForegroundMask = 0x0F, kBackgroundMask = 0x07;
constexpr int kBackgroundShift = 4;
constexpr uint8_t kLeftmostDot = 0x80;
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

std::vector<uint32_t> TextColourPixels(PixelLayout layout) {
  std::vector<uint32_t> colours(kTextColours);
  const pc::Palette& dac = pc::DefaultVgaPalette();
  for (int i = 0; i < kTextColours; ++i)
    colours[i] = PackPixel(layout, pc::DacTo8Bits(dac[kRgbBytes * i]), pc::DacTo8Bits(dac[kRgbBytes * i + 1]),
                           pc::DacTo8Bits(dac[kRgbBytes * i + 2]));
  return colours;
}

void DrawTextScreen(const std::vector<uint8_t>& image, PixelLayout layout, uint32_t* pixels, int pitch, int width,
                    int height) {
  std::vector<uint32_t> colours = TextColourPixels(layout);
  std::vector<const uint32_t*> line_colours(kTextImageHeight, colours.data());
  DrawIndexed(image.data(), kTextImageWidth, kTextImageHeight, line_colours.data(), pixels, pitch, width, height);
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
