// A folder of PNG frames, written on worker threads so that a recording keeps
// ahead of real time: each frame is scaled and compressed on its own, and each
// file takes its name only when it is complete.
#pragma once
#include <stdint.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PngFolderWriter {
 public:
  // Frames are width x height pictures named frame_NNNNN.png inside folder (a
  // path ending in /); with scale false, Add takes them at that size already.
  PngFolderWriter(std::string folder, int width, int height, bool scale = true);
  ~PngFolderWriter();
  PngFolderWriter(const PngFolderWriter&) = delete;
  PngFolderWriter& operator=(const PngFolderWriter&) = delete;
  // Queues a frame's 320x400 RGB scanlines; waits while the workers are behind.
  // Returns the first error any frame met, or an empty string.
  std::string Add(int number, std::vector<uint8_t> scanlines);
  // Waits for every frame queued; returns the first error, or an empty string.
  std::string Finish();
  // Drops the frames not yet begun and waits for those under way.
  void Abandon();

 private:
  struct Job {
    int number;
    std::vector<uint8_t> scanlines;
  };
  void Work();

  const std::string folder_;
  const int width_, height_;
  const bool scale_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  size_t busy_ = 0;
  bool closing_ = false;
  std::string error_;
  std::vector<std::thread> workers_;
};
