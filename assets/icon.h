// The program's icon, made by make_assets from the background scene and the font:
// the window shows it, and the install puts it beside the desktop entry.
#pragma once
#include <stdint.h>

// The icon's sizes: the window's, and the large one for desktops.
constexpr int kIconSize = 32;
constexpr int kLargeIconSize = 256;

// kIconSize x kIconSize pixels of 8-bit red, green and blue, row by row.
extern const uint8_t kIconPixels[kIconSize * kIconSize * 3];
