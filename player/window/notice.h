// What the window says for a moment over its picture (where F12 saved its
// screenshot, or why not): one line in the console font on a dark band
// across the bottom of the window, so that it reads over any picture, in
// fullscreen too, where no title shows. Drawn on the window only: screenshots and
// recordings are made from the frame.
#pragma once
#include <string>

#include "player/picture/canvas.h"

// The line, and the path in it (empty for none), in UTF-8; the path is shortened
// from its left (its end, the file name, kept) when the line is too long for the
// window. What the font lacks shows as a small square.
struct Notice {
  std::string line;
  std::string path;
  bool operator==(const Notice&) const = default;
};

// Where the notice goes in a window of width x height: the band's rows, and the
// letters' place in the band, their scale and the line as it fits, in code page
// 865 as the font draws it.
struct NoticeLayout {
  int band_y = 0, band_height = 0;
  int text_x = 0, text_y = 0, scale = 1;
  std::string text;
};
NoticeLayout LayOutNotice(const Notice& notice, int width, int height);

// Draws the band and its letters on a canvas of the band's size (its rows of the
// window).
void DrawNoticeBand(PixelCanvas band, const NoticeLayout& layout);
// Draws the notice over a canvas of the window's size, nothing outside it.
void DrawNotice(PixelCanvas window, const Notice& notice);
