/*
 * Lays out a picture as header, palette and pixels in one buffer. MakeBackgroundBlock supplies the
 * gradient palette and the fixed background size, then leaves the layout to MakePictureFile.
 */
#include "assets/picture_file.h"

#include <string.h>

#include "assets/asset_format.h"
#include "machine/hardware.h"

namespace {

void PutBigEndian16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v >> 8);
  b[at + 1] = uint8_t(v);
}

}  // namespace

std::vector<uint8_t> MakePictureFile(unsigned width, unsigned height, const std::vector<uint8_t>& palette,
                                     const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> file(kPicturePixelsAt + size_t(width) * height, 0);
  memcpy(file.data(), "mhwanh", 6);
  PutBigEndian16(file, 6, 4);
  PutBigEndian16(file, 8, uint16_t(width));
  PutBigEndian16(file, 10, uint16_t(height));
  PutBigEndian16(file, 12, 256);
  // Negative values are stored in two's complement: -6 becomes the bytes 0xFF 0xFA.
  PutBigEndian16(file, 14, uint16_t(-6));
  PutBigEndian16(file, 16, uint16_t(-5));
  PutBigEndian16(file, 18, 0);
  memcpy(&file[kPictureHeaderBytes], palette.data(), kPicturePaletteBytes);
  // The caller must pass at most width * height pixels, as the buffer has room for no more.
  memcpy(&file[kPicturePixelsAt], pixels.data(), pixels.size());
  return file;
}

std::vector<uint8_t> MakeBackgroundBlock(const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> palette(kPicturePaletteBytes, 0);
  // Fills only the first byte of each triple: entry 2, brightness 63, goes to byte 6.
  for (int n = kGradientFirstEntry; n <= kGradientLastEntry; ++n) palette[3 * n] = DacTo8Bits(GradientBrightness(uint8_t(n)));
  return MakePictureFile(kBackgroundWidth, kBackgroundHeight, palette, pixels);
}
