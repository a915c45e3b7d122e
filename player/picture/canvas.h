// Canvases the player draws its own pictures on (the beam view, its legend): 8-bit
// RGB, row after row, as the frame pictures of frame_images.h, or a screen's
// 32-bit pixels in the screen's own layout. Both take the same drawing: a box
// filled (clipped to the canvas), and, for the pictures drawn a pixel at a time,
// a colour in the canvas's own form set at a place inside it.
#pragma once
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <vector>

#include "player/picture/frame_images.h"

using Rgb = std::array<uint8_t, 3>;

struct RgbCanvas {
  std::vector<uint8_t>& rgb;
  int width, height;
  using Pixel = Rgb;
  Pixel Native(Rgb colour) const { return colour; }
  void Set(int x, int y, const Pixel& colour) {
    memcpy(&rgb[(size_t(y) * width + x) * kRgbBytes], colour.data(), kRgbBytes);
  }
  // Fills a box, the part of it inside the canvas.
  void Fill(int x, int y, int w, int h, Rgb colour);
};

struct PixelCanvas {
  uint32_t* pixels;
  int pitch;  // pixels from one row to the next
  int width, height;
  PixelLayout layout;
  using Pixel = uint32_t;
  Pixel Native(Rgb colour) const { return PackPixel(layout, colour[0], colour[1], colour[2]); }
  void Set(int x, int y, Pixel colour) { pixels[size_t(y) * pitch + x] = colour; }
  void Fill(int x, int y, int w, int h, Rgb colour);
};
