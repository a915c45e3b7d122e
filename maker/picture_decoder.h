// The small interface between a picture file's decoder and what is made of its
// pixels: the size first, then the pixels a piece of a row at a time, in any
// order of rows (an interlaced file comes in passes). The made intro's own PNG
// decoder (maker/png_decoder.h) stands behind it, in the program and in the web
// page alike, so that both make the same background of the same file.
#pragma once
#include <stdint.h>

#include <span>
#include <string>

class PictureSink {
 public:
  virtual ~PictureSink() = default;
  // The picture's size, from its header, before any pixel is decoded: an error
  // phrase refuses the picture. This is where a size is bounded: a decoder
  // holds a few rows of the width.
  virtual std::string Begin(uint32_t width, uint32_t height) = 0;
  // count pixels of row y, at columns first, first + step, ...: red, green, blue
  // and alpha, each 0..65535.
  virtual void Pixels(uint32_t y, uint32_t first, uint32_t step, uint32_t count, const uint16_t* rgba) = 0;
};

// Decodes file into sink; an error phrase ("not a PNG picture", "cut short", ...)
// when it cannot, or empty.
using PictureDecoder = std::string (*)(std::span<const uint8_t> file, PictureSink& sink);
