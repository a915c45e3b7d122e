// A video of RGB frames through libavcodec and libavformat: H.264 in MP4 or
// Matroska, VP9 in WebM, each tagged as sRGB. The high-quality default is 4:2:0
// YUV with BT.709 coefficients; the lossless form keeps the RGB pixels exactly
// (H.264 lossless RGB in MP4, FFV1 in Matroska, lossless VP9 in WebM).
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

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
  std::string AddFrame(const std::vector<uint8_t>& rgb);
  std::string Close();

 private:
  std::string Error(int code) const;
  std::string Send(AVFrame* frame);
  void Free();

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVStream* stream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* convert_ = nullptr;
  int width_ = 0, height_ = 0;
  int64_t next_pts_ = 0;
  bool header_written_ = false;
  std::string path_;
};
