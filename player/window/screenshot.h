// F12's screenshot: the picture the window shows, at 4:3 and sharp.
#pragma once
#include <stdint.h>

#include <vector>

// The smallest screenshot's width: at 640x480 every scanline pair keeps at least
// one row of its own.
constexpr int kScreenshotMinWidth = 640;

// Saves the frame's 320x400 RGB scanlines as a 4:3 PNG of the window's picture
// width (no smaller than the minimum) under the next free dotwave-NNNN.png name,
// and prints one line that names it.
void SaveScreenshot(const std::vector<uint8_t>& scanlines, int picture_width);
// The same for the text screen's pixels (TextScreenImage), as the window shows them.
void SaveTextScreenshot(const std::vector<uint8_t>& image, int picture_width);
