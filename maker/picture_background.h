// The made intro's background from picture.png: a picture of any size, fitted
// into the 320 x 200 screen and shown in the shades of the intro's gradient.
#pragma once
#include <stdint.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "maker/picture_decoder.h"
#include "maker/png_decoder.h"

// The largest picture taken, by its header, before it is decoded.
constexpr uint64_t kMaxPicturePixels = 64'000'000;
constexpr uint32_t kMaxPictureSide = 1'000'000;  // so that a row of it stays small

// Where a width x height picture lands on the screen: it keeps its shape as the
// 4:3 screen shows it (a pixel 5 wide and 6 high), as large as fits, in the
// middle, with black bars beside or above and below (letterbox). A picture of
// the screen's own 8:5 shape (320 x 200, 640 x 400, ...) is taken as a screen
// of pixels, and fills it.
struct PictureFit {
  unsigned left, top, width, height;
};
PictureFit FitOnScreen(uint32_t width, uint32_t height);

// The BackgroundPicture block (kBackgroundBytes) from the picture file's bytes,
// or an error line naming file. Each screen pixel takes the mean brightness of
// what of the picture it covers (Rec. 601 luma of the samples as stored, over
// black where the picture is transparent), then one of the gradient's 62 shades
// or black, with Floyd-Steinberg error diffusion (left to right, top to bottom,
// inside the picture's place only); the bars stay black. All in integers: the
// same file makes the same block on every machine.
std::string MakeBackgroundFromPicture(std::span<const uint8_t> picture, std::string_view file,
                                      std::vector<uint8_t>& block, PictureDecoder decode = DecodePng);
