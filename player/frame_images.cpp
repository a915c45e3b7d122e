#include "player/frame_images.h"

#include <string.h>

#include "engine/hardware.h"

namespace {
// Each picture row of mode 13h is drawn on this many successive scanlines.
constexpr int kLinesPerRow = pc::Frame::kHeight / int(kScreenHeight);
}  // namespace

std::vector<uint8_t> FrameRgb(const pc::Frame& frame) {
  std::vector<uint8_t> rgb(size_t(pc::Frame::kWidth) * pc::Frame::kHeight * kRgbBytes);
  // A frame has a few dozen distinct DACs: convert each once.
  std::vector<pc::Palette> wide(frame.palettes.size());
  for (size_t p = 0; p < wide.size(); ++p)
    for (size_t i = 0; i < wide[p].size(); ++i) wide[p][i] = pc::DacTo8Bits(frame.palettes[p][i]);
  for (int line = 0; line < pc::Frame::kHeight; ++line) {
    // The DAC is chosen anew for each scanline, since the palette can change on the way down the
    // screen.
    const uint8_t* palette = wide[frame.line_palette[line]].data();
    const uint8_t* index = &frame.pixels[size_t(line) * pc::Frame::kWidth];
    uint8_t* out = &rgb[size_t(line) * pc::Frame::kWidth * kRgbBytes];
    for (int x = 0; x < pc::Frame::kWidth; ++x, out += kRgbBytes) memcpy(out, palette + kRgbBytes * index[x], kRgbBytes);
  }
  return rgb;
}

std::vector<uint8_t> ScaleFrame(const pc::Frame& frame, int width, int height) {
  return ScaleScanlines(FrameRgb(frame), width, height);
}

std::vector<uint8_t> ScaleScanlines(const std::vector<uint8_t>& scanlines, int width, int height) {
  std::vector<uint8_t> rgb(size_t(width) * height * kRgbBytes);
  // The source column under each output column's centre, worked out once.
  std::vector<size_t> column(width);
  for (int x = 0; x < width; ++x) column[x] = size_t((2 * x + 1) * pc::Frame::kWidth / (2 * width)) * kRgbBytes;
  auto line_under = [&](int y) { return (2 * y + 1) * pc::Frame::kHeight / (2 * height); };
  const size_t row_bytes = size_t(width) * kRgbBytes;
  for (int y = 0; y < height; ++y) {
    int line = line_under(y);
    uint8_t* out = &rgb[size_t(y) * row_bytes];
    // Rows that show the same scanline as the row above are copies of it.
    if (y > 0 && line == line_under(y - 1)) {
      memcpy(out, out - row_bytes, row_bytes);
      continue;
    }
    const uint8_t* in = &scanlines[size_t(line) * pc::Frame::kWidth * kRgbBytes];
    for (int x = 0; x < width; ++x, out += kRgbBytes) memcpy(out, in + column[x], kRgbBytes);
  }
  return rgb;
}

std::vector<uint8_t> VideoMemoryIndices(const pc::Frame& frame) {
  std::vector<uint8_t> indices(kScreenBytes);
  // Picture row y is read from scanline 2y, so row 199 comes from scanline 398.
  for (unsigned y = 0; y < kScreenHeight; ++y)
    for (unsigned x = 0; x < kScreenWidth; ++x) indices[y * kScreenWidth + x] = frame.Index(int(x), kLinesPerRow * int(y));
  return indices;
}

// Keeps the DAC's order, so colour i starts at byte 3i, as an index from VideoMemoryIndices
// expects.
std::vector<uint8_t> PaletteRgb(const pc::Palette& palette) {
  std::vector<uint8_t> rgb(palette.size());
  for (size_t i = 0; i < palette.size(); ++i) rgb[i] = pc::DacTo8Bits(palette[i]);
  return rgb;
}
