// A video of the simulated PC's frames: H.264 in MP4 or Matroska, VP9 in WebM,
// each tagged as sRGB. The high-quality default is 4:2:0 YUV with BT.709
// coefficients; the lossless form keeps the RGB pixels exactly (H.264 lossless RGB
// in MP4, FFV1 in Matroska, lossless VP9 in WebM). The encoding is done by the
// video module (video_encoder.h), loaded when a video is opened.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>

#include "player/video_encoder.h"

// Whether the file's name ends in an extension that VideoWriter writes.
bool IsVideoFile(const std::string& path);

class VideoWriter {
 public:
  VideoWriter() = default;
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;
  // Writes to path in the container that name's extension picks (path may be a
  // temporary name); each frame lasts frame_time / time_unit seconds exactly.
  // Returns an error text, or an empty string.
  std::string Open(const std::string& path, const std::string& name, int width, int height, int64_t frame_time,
                   int64_t time_unit, bool lossless);
  // The frame as ScaleFrame shows it at the video's size.
  std::string AddFrame(const pc::Frame& frame);
  // A picture of the video's size, 8-bit RGB.
  std::string AddPicture(const std::vector<uint8_t>& rgb);
  std::string Close();

 private:
  void* module_ = nullptr;
  std::unique_ptr<VideoEncoder> encoder_;
};
