// A video of RGB frames through libavcodec and libavformat: H.264 in MP4 or
// Matroska, VP9 in WebM, each tagged as sRGB. The high-quality default is 4:2:0
// YUV with BT.709 coefficients; the lossless form keeps the RGB pixels exactly
// (H.264 lossless RGB in MP4, FFV1 in Matroska, lossless VP9 in WebM).
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "player/output_file.h"
#include "player/recording.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

// Whether the file's name ends in an extension that VideoWriter writes.
bool IsVideoFile(const std::string& path);
std::unique_ptr<Recording> MakeVideoRecording(const Options& options, int width, int height);

class VideoWriter : public Recording {
 public:
  // A video at path in the container that its extension picks; each frame lasts
  // frame_time / time_unit seconds exactly.
  VideoWriter(const std::string& path, int width, int height, int64_t frame_time, int64_t time_unit, bool lossless);
  ~VideoWriter() override;
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;
  std::string Open() override;
  std::string Add(int index, int number, const Picture& picture) override;
  std::string Finish() override;
  std::string Abandon() override;
  std::string AddFrame(const std::vector<uint8_t>& rgb);

 private:
  std::string Error(int code) const;
  std::string Send(AVFrame* frame);
  std::string Close();
  void Free();
  // The container's output, written through the temporary file's descriptor.
  static int WriteBytes(void* self, uint8_t* bytes, int length);
  static int64_t Seek(void* self, int64_t offset, int whence);

  PendingFile file_;
  const int64_t frame_time_, time_unit_;
  const bool lossless_;
  AVIOContext* output_ = nullptr;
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
