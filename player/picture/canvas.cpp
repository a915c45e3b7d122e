#include "player/picture/canvas.h"

#include <string.h>

#include <algorithm>

#include "player/picture/frame_images.h"

void RgbCanvas::Fill(int x, int y, int w, int h, Rgb colour) {
  int x0 = std::max(x, 0), x1 = std::min(x + w, width), y0 = std::max(y, 0), y1 = std::min(y + h, height);
  for (int row = y0; row < y1; ++row)
    for (int column = x0; column < x1; ++column)
      memcpy(&rgb[(size_t(row) * width + column) * kRgbBytes], colour.data(), kRgbBytes);
}
