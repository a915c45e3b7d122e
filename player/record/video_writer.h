// A video of the simulated PC's frames: H.264 in MP4 or Matroska, VP9 in WebM,
// each tagged as sRGB. The high-quality default is 4:2:0 YUV with BT.709
// coefficients; the lossless form keeps the RGB pixels exactly (H.264 lossless RGB
// in MP4, FFV1 in Matroska, lossless VP9 in WebM). The encoding is done by the
// video module (video_module.h), loaded when a video is opened.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "player/files/output_file.h"
#include "player/record/recording.h"
#include "player/record/video_module.h"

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

 private:
  void Unload();

  PendingFile file_;
  const int width_, height_;
  const int64_t frame_time_, time_unit_;
  const bool lossless_;
  std::string path_;
  void* module_ = nullptr;
  std::unique_ptr<VideoEncoder> encoder_;
};
