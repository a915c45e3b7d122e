#include "player/frame_images.h"

#include <string.h>

#include "engine/hardware.h"

namespace {
// Each picture row of mode 13h is drawn on this many successive scanlines.
constexpr int kLinesPerRow = pc::Frame::kHeight / int(kScreenHeight);
}  // namespace

std::vector<uint8_t> FrameRgb(const pc::Frame& frame) {
  std::vector<uint8_t> rgb(size_t(pc::Frame::kWidth) * pc::Frame::kHeight * 3);
  // A frame has a few dozen distinct DACs: convert each once.
  std::vector<pc::Palette> wide(frame.palettes.size());
  for (size_t p = 0; p < wide.size(); ++p)
    for (size_t i = 0; i < wide[p].size(); ++i) wide[p][i] = pc::DacTo8Bits(frame.palettes[p][i]);
  for (int line = 0; line < pc::Frame::kHeight; ++line) {
    const uint8_t* palette = wide[frame.line_palette[line]].data();
    const uint8_t* index = &frame.pixels[size_t(line) * pc::Frame::kWidth];
    uint8_t* out = &rgb[size_t(line) * pc::Frame::kWidth * 3];
    for (int x = 0; x < pc::Frame::kWidth; ++x, out += 3) memcpy(out, palette + 3 * index[x], 3);
  }
  return rgb;
}

std::vector<uint8_t> ScaleFrame(const pc::Frame& frame, int width, int height) {
  std::vector<uint8_t> rgb(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    int line = (2 * y + 1) * pc::Frame::kHeight / (2 * height);
    for (int x = 0; x < width; ++x) {
      auto c = frame.Colour((2 * x + 1) * pc::Frame::kWidth / (2 * width), line);
      uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
      for (int k = 0; k < 3; ++k) p[k] = pc::DacTo8Bits(c[k]);
    }
  }
  return rgb;
}

std::vector<uint8_t> VideoMemoryIndices(const pc::Frame& frame) {
  std::vector<uint8_t> indices(kScreenBytes);
  for (unsigned y = 0; y < kScreenHeight; ++y)
    for (unsigned x = 0; x < kScreenWidth; ++x) indices[y * kScreenWidth + x] = frame.Index(int(x), kLinesPerRow * int(y));
  return indices;
}

std::vector<uint8_t> PaletteRgb(const pc::Palette& palette) {
  std::vector<uint8_t> rgb(palette.size());
  for (size_t i = 0; i < palette.size(); ++i) rgb[i] = pc::DacTo8Bits(palette[i]);
  return rgb;
}
