// The simulated PC's 80x25 text screen as a VGA shows it: each cell's character in
// the console font, in the foreground and background colours of its attribute.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "machine/hardware.h"
#include "player/picture/frame_images.h"
#include "player/text/psf_font.h"

constexpr int kCellWidth = 8;
constexpr int kTextImageWidth = int(kTextColumns) * kCellWidth;
constexpr int kTextImageHeight = int(kTextRows) * kGlyphHeight;
// Bytes of one cell in video memory: the character, then its attribute.
constexpr int kCellBytes = 2;
constexpr int kTextScreenBytes = int(kTextColumns * kTextRows) * kCellBytes;
constexpr int kTextColours = 16;

// The text screen's pixels, 640x400, each one of the 16 text colours.
std::vector<uint8_t> TextScreenImage(const uint8_t* cells);
// Draws the text screen's pixels into width x height 32-bit pixels laid out as
// given, each output pixel the mean of the text pixels it covers (an area filter):
// letters stay whole when it is smaller than the text screen, and sharp at
// whole-number sizes. The colours are the 16 of the DAC after a mode set.
void DrawTextScreen(const std::vector<uint8_t>& image, PixelLayout layout, uint32_t* pixels, int pitch, int width,
                    int height);
// The text screen as 8-bit RGB at width x height, as DrawTextScreen draws it.
std::vector<uint8_t> ScaleTextScreen(const std::vector<uint8_t>& image, int width, int height);

// Prints text screen rows (Session::TextScreen) to standard output, after what the
// program wrote there, for a UTF-8 terminal.
void PrintTextScreen(const std::vector<std::string>& rows);
