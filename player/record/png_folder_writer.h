// A folder of PNG frames, written on worker threads so that a recording keeps
// ahead of real time: each frame is scaled and compressed on its own, and each
// file takes its name only when it is complete.
#pragma once
#include <stdint.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "player/files/output_file.h"
#include "player/record/recording.h"

std::unique_ptr<Recording> MakePngFolderRecording(const Options& options, int width, int height);

class PngFolderWriter : public Recording {
 public:
  // Frames are width x height pictures named frame_NNNNN.png inside folder (a
  // path ending in /), NNNNN the intro's frame number or, by_output_frame, the
  // recording's own from 1 (at --fps, where an intro frame may be shown twice);
  // pictures: they come as pictures at that size, not the intro's frames.
  PngFolderWriter(std::string folder, int width, int height, bool by_output_frame, bool pictures = false);
  ~PngFolderWriter() override;
  PngFolderWriter(const PngFolderWriter&) = delete;
  PngFolderWriter& operator=(const PngFolderWriter&) = delete;
  // Claims the folder.
  std::string Open() override;
  // Queues the picture, to be scaled (a frame) and written by a worker; waits
  // while the workers are behind. Returns the first error any frame met, or an
  // empty string.
  std::string Add(int index, int number, const Picture& picture) override;
  // Waits for every frame queued; returns the first error, or an empty string.
  std::string Finish() override;
  // Drops the frames not yet begun and waits for those under way; the frames
  // written stay.
  std::string Abandon() override;

 private:
  struct Job {
    int number;
    std::vector<uint8_t> rgb;  // 320x400 scanlines to scale, or the picture at its size
    bool scale;
  };
  void Work();
  void Stop();

  ClaimedFolder claim_;
  const std::string folder_;
  const int width_, height_;
  const bool by_output_frame_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  size_t busy_ = 0;
  std::set<int> written_;  // the frames' numbers
  bool closing_ = false;
  std::string error_;
  std::vector<std::thread> workers_;
};
