// The simulated PC's frames as pictures: the scanlines as the beam drew them, the
// 4:3 picture a monitor shows, and the video memory with its palette.
#pragma once
#include <stdint.h>

#include <vector>

#include "pc/vga.h"

// The 4:3 picture at scale 1: the window opens at this size times its scale, and
// recordings are made at it.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
// Bytes of one pixel in the 8-bit RGB pictures below: red, green, blue.
constexpr int kRgbBytes = 3;

// The scanline pixel under the centre of output pixel i of n, along a side of
// `side` scanline pixels: how every picture below is scaled.
int SourceUnder(int i, int n, int side);
// A frame as 8-bit RGB: 320x400 scanlines.
std::vector<uint8_t> FrameRgb(const pc::Frame& frame);
// A frame as a 4:3 screen shows it, width x height, each output pixel the scanline
// pixel under its centre.
std::vector<uint8_t> ScaleFrame(const pc::Frame& frame, int width, int height);
// The same from the frame's 320x400 RGB scanlines (FrameRgb).
std::vector<uint8_t> ScaleScanlines(const std::vector<uint8_t>& scanlines, int width, int height);
// Where the red, green and blue bytes sit in a 32-bit pixel of a screen surface.
struct PixelLayout {
  int red_shift = 16, green_shift = 8, blue_shift = 0;
};
inline uint32_t PackPixel(PixelLayout layout, uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t(red) << layout.red_shift | uint32_t(green) << layout.green_shift | uint32_t(blue) << layout.blue_shift;
}
// Draws palette indices, source_width x source_height, into width x height 32-bit
// pixels, each output pixel the source pixel under its centre; line_colours gives
// each source line's palette as ready pixels.
void DrawIndexed(const uint8_t* source, int source_width, int source_height, const uint32_t* const* line_colours,
                 uint32_t* pixels, int pitch, int width, int height);
// Draws the frame as ScaleFrame would, straight into 32-bit pixels laid out as
// given; pitch counts pixels from one row to the next.
void DrawFrame(const pc::Frame& frame, PixelLayout layout, uint32_t* pixels, int pitch, int width, int height);
// The picture as the beam has drawn it so far: the frame under way down to its
// lines drawn, the frame before it below them.
pc::Frame DrawnSoFar(const pc::Frame& before, const pc::Frame& under_way, int lines_drawn);
// The 320x200 palette indices that the frame showed (every picture row is drawn on
// two scanlines: the first of each pair).
std::vector<uint8_t> VideoMemoryIndices(const pc::Frame& frame);
// Whether the intro's whole picture is on the screen: before its first composition
// is flipped, video memory is black, and on a slow processor the beam can overtake
// the flip, leaving rows black. Every row of the background has a coloured pixel.
bool ShowsPicture(const pc::Frame& frame);
// A DAC's 256 colours as 8-bit red, green and blue.
std::vector<uint8_t> PaletteRgb(const pc::Palette& palette);
