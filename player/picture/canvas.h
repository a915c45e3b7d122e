// A canvas the player draws its own pictures on (the beam view, its legend):
// 8-bit RGB, row after row, as the frame pictures of frame_images.h.
#pragma once
#include <stdint.h>

#include <array>
#include <vector>

using Rgb = std::array<uint8_t, 3>;

struct RgbCanvas {
  std::vector<uint8_t>& rgb;
  int width, height;
  // Fills a box, the part of it inside the canvas.
  void Fill(int x, int y, int w, int h, Rgb colour);
};
