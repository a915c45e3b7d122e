/*
 * Fills clipped boxes on both kinds of canvas through one template, converting the colour once per
 * box.
 */
#include "player/picture/canvas.h"

namespace {

template <typename Canvas>
void FillBox(Canvas& canvas, int x, int y, int w, int h, Rgb colour) {
  const typename Canvas::Pixel pixel = canvas.Native(colour);
  // The ends are exclusive: x = -3 with w = 5 fills columns 0 and 1, and a box wholly outside
  // fills nothing.
  int x0 = std::max(x, 0), x1 = std::min(x + w, canvas.width), y0 = std::max(y, 0), y1 = std::min(y + h, canvas.height);
  for (int row = y0; row < y1; ++row)
    for (int column = x0; column < x1; ++column) canvas.Set(column, row, pixel);
}

}  // namespace

void RgbCanvas::Fill(int x, int y, int w, int h, Rgb colour) { FillBox(*this, x, y, w, h, colour); }
void PixelCanvas::Fill(int x, int y, int w, int h, Rgb colour) { FillBox(*this, x, y, w, h, colour); }
