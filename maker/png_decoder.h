// A PNG decoder of its own, with its own inflate: no library, so that the web
// page builds it as the native program does. It takes every PNG colour type and
// bit depth, interlaced or not, with tRNS transparency. It reads every chunk and
// checks its CRC before it decodes a pixel, so that a file cut short or damaged
// in its chunks is refused before that; damaged pixel data (its Adler-32 too) is
// refused when met. Gamma and colour profiles are left aside: the samples are
// taken as they stand.
#pragma once
#include "maker/picture_decoder.h"

std::string DecodePng(std::span<const uint8_t> file, PictureSink& sink);
