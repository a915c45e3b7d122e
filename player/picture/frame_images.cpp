/*
 * Turns frames of palette indices, where each scanline names its own palette through line_palette,
 * into pictures. There are two routes: FrameRgb followed by ScaleScanlines gives 8-bit RGB, while
 * DrawFrame prepares palettes as 32-bit pixels and hands them to DrawIndexed. Both choose their
 * source pixels with SourceUnder, so they show the same ones at a given size, and both copy
 * repeated rows instead of working them out again. The functions share no state; results go into
 * new buffers or the caller's pixels.
 */
#include "player/picture/frame_images.h"

#include <string.h>

#include <algorithm>
#include <array>

#include "machine/hardware.h"

namespace {
// Each picture row of mode 13h is drawn on this many successive scanlines.
constexpr int kLinesPerRow = pc::Frame::kHeight / int(kScreenHeight);

// A DAC entry is red, green and blue.
constexpr size_t kComponents = 3;
constexpr size_t kDacColours = std::tuple_size_v<pc::Palette> / kComponents;
}  // namespace

int SourceUnder(int i, int n, int side) { return (2 * i + 1) * side / (2 * n); }

std::vector<uint8_t> FrameRgb(const pc::Frame& frame) {
  std::vector<uint8_t> rgb(size_t(pc::Frame::kWidth) * pc::Frame::kHeight * kRgbBytes);
  // A frame has a few dozen distinct DACs: convert each once.
  std::vector<pc::Palette> wide(frame.palettes.size());
  for (size_t p = 0; p < wide.size(); ++p)
    for (size_t i = 0; i < wide[p].size(); ++i) wide[p][i] = pc::DacTo8Bits(frame.palettes[p][i]);
  for (int line = 0; line < pc::Frame::kHeight; ++line) {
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
  // Kept as a byte offset into a scanline, so the inner loop only adds it to the row's start.
  for (int x = 0; x < width; ++x) column[x] = size_t(SourceUnder(x, width, pc::Frame::kWidth)) * kRgbBytes;
  auto line_under = [&](int y) { return SourceUnder(y, height, pc::Frame::kHeight); };
  const size_t row_bytes = size_t(width) * kRgbBytes;
  for (int y = 0; y < height; ++y) {
    int line = line_under(y);
    uint8_t* out = &rgb[size_t(y) * row_bytes];
    // Rows that show the same scanline as the row above are copies of it.
    if (y > 0 && line == line_under(y - 1)) {
      // The row above is already complete because rows are filled from the top down.
      memcpy(out, out - row_bytes, row_bytes);
      continue;
    }
    const uint8_t* in = &scanlines[size_t(line) * pc::Frame::kWidth * kRgbBytes];
    for (int x = 0; x < width; ++x, out += kRgbBytes) memcpy(out, in + column[x], kRgbBytes);
  }
  return rgb;
}

void DrawIndexed(const uint8_t* source, int source_width, int source_height, const uint32_t* const* line_colours,
                 uint32_t* pixels, int pitch, int width, int height) {
  // Each output row is drawn once and copied to the rows below it that show the
  // same source line.
  std::vector<int> columns(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) columns[size_t(x)] = SourceUnder(x, width, source_width);
  // No source line is -1, so row 0 is drawn and never copied from before the buffer.
  int drawn_line = -1;
  for (int y = 0; y < height; ++y) {
    uint32_t* out = pixels + size_t(y) * size_t(pitch);
    int line = SourceUnder(y, height, source_height);
    if (line == drawn_line) {
      // The step back is pitch, but only width pixels are copied: any padding at the end of a row
      // is left alone.
      memcpy(out, out - pitch, size_t(width) * sizeof *out);
      continue;
    }
    const uint32_t* colour = line_colours[line];
    const uint8_t* index = &source[size_t(line) * size_t(source_width)];
    for (int x = 0; x < width; ++x) out[x] = colour[index[columns[size_t(x)]]];
    drawn_line = line;
  }
}

void DrawFrame(const pc::Frame& frame, PixelLayout layout, uint32_t* pixels, int pitch, int width, int height) {
  // Each of the frame's DACs as ready pixels, made once.
  std::vector<std::array<uint32_t, kDacColours>> colours(frame.palettes.size());
  for (size_t p = 0; p < colours.size(); ++p)
    for (size_t i = 0; i < colours[p].size(); ++i) {
      const uint8_t* c = &frame.palettes[p][kComponents * i];
      colours[p][i] = PackPixel(layout, pc::DacTo8Bits(c[0]), pc::DacTo8Bits(c[1]), pc::DacTo8Bits(c[2]));
    }
  // These point into colours, which must keep its size and outlive the DrawIndexed call.
  std::array<const uint32_t*, pc::Frame::kHeight> line_colours;
  for (int line = 0; line < pc::Frame::kHeight; ++line) line_colours[line] = colours[frame.line_palette[line]].data();
  DrawIndexed(frame.pixels.data(), pc::Frame::kWidth, pc::Frame::kHeight, line_colours.data(), pixels, pitch, width,
              height);
}

pc::Frame DrawnSoFar(const pc::Frame& before, const pc::Frame& under_way, int lines_drawn) {
  pc::Frame out = before;
  // The new palettes are appended after the old ones, so a line taken from under_way has its
  // palette number moved up by this offset. If before has 3 palettes, number 1 of under_way
  // becomes 4. Lines not replaced keep their numbers.
  const size_t offset = out.palettes.size();
  out.palettes.insert(out.palettes.end(), under_way.palettes.begin(), under_way.palettes.end());
  // A count above the frame's height is cut to it; zero lines leaves the pixels of before as they
  // were.
  for (int line = 0; line < std::min(lines_drawn, pc::Frame::kHeight); ++line) {
    memcpy(&out.pixels[size_t(line) * pc::Frame::kWidth], &under_way.pixels[size_t(line) * pc::Frame::kWidth],
           pc::Frame::kWidth);
    out.line_palette[line] = uint16_t(offset + under_way.line_palette[line]);
  }
  return out;
}

std::vector<uint8_t> VideoMemoryIndices(const pc::Frame& frame) {
  std::vector<uint8_t> indices(kScreenBytes);
  // Two scanlines show each row, so row 5 is read from scanline 10.
  for (unsigned y = 0; y < kScreenHeight; ++y)
    for (unsigned x = 0; x < kScreenWidth; ++x) indices[y * kScreenWidth + x] = frame.Index(int(x), kLinesPerRow * int(y));
  return indices;
}

bool ShowsPicture(const pc::Frame& frame) {
  if (!frame.graphics) return false;
  std::vector<uint8_t> indices = VideoMemoryIndices(frame);
  // One row wholly of index 0 is enough to say no. The test is on indices, not colours, so a
  // picture faded to black by its palette still counts as shown.
  for (size_t row = 0; row < indices.size(); row += kScreenWidth)
    if (std::all_of(&indices[row], &indices[row] + kScreenWidth, [](uint8_t index) { return index == 0; }))
      return false;
  return true;
}

std::vector<uint8_t> PaletteRgb(const pc::Palette& palette) {
  std::vector<uint8_t> rgb(palette.size());
  for (size_t i = 0; i < palette.size(); ++i) rgb[i] = pc::DacTo8Bits(palette[i]);
  return rgb;
}
