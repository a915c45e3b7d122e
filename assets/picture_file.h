// Writing the PictureFile blocks: make_assets makes dotwave's own background and
// font with it, and a made intro's picture becomes a background block through it.
#pragma once
#include <stdint.h>

#include <vector>

// A PictureFile: the header, the 768-byte palette, then width x height pixels.
std::vector<uint8_t> MakePictureFile(unsigned width, unsigned height, const std::vector<uint8_t>& palette,
                                     const std::vector<uint8_t>& pixels);

// The BackgroundPicture block (kBackgroundBytes) for 320 x 200 pixels, each 0
// (black) or an entry of the intro's gradient. Its stored palette is a red ramp,
// brightest at entry 2; the intro shows the pixels with its own green gradient.
std::vector<uint8_t> MakeBackgroundBlock(const std::vector<uint8_t>& pixels);
