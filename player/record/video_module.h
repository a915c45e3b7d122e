// The video encoder through libavcodec and libavformat, built as a module of its
// own (player/video/) that the program loads only to record a video: watching the
// intro loads none of libav's libraries. This is the module's face, as the
// recorder sees it.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "pc/vga.h"

// The containers, by the file name's extension.
inline constexpr char kMp4[] = ".mp4", kMatroska[] = ".mkv", kWebm[] = ".webm";
inline constexpr const char* kVideoExtensions[] = {kMp4, kMatroska, kWebm};

class VideoEncoder {
 public:
  virtual ~VideoEncoder() = default;
  // Writes through fd, the open file at path, in the container given by its
  // extension (one of the above); each frame lasts frame_time / time_unit seconds
  // exactly. Errors name path. Returns an error text, or an empty string.
  virtual std::string Open(int fd, const std::string& path, const std::string& container, int width, int height,
                           int64_t frame_time, int64_t time_unit, bool lossless) = 0;
  // The frame as ScaleFrame shows it at the video's size.
  virtual std::string AddFrame(const pc::Frame& frame) = 0;
  // A picture of the video's size, 8-bit RGB.
  virtual std::string AddPicture(const std::vector<uint8_t>& rgb) = 0;
  // Writes what is left; the file stays open.
  virtual std::string Close() = 0;
};

// The module's entry, looked up by this name.
inline constexpr char kMakeVideoEncoderName[] = "MakeVideoEncoder";
extern "C" VideoEncoder* MakeVideoEncoder();
