/*
 * A pool of threads takes frames from a bounded queue and writes them in parallel, so files may be
 * completed out of order. One mutex guards the queue, the busy count, the closing flag and the
 * first error, and one condition variable announces their changes to workers and callers alike.
 * Call Finish after the last Add: the destructor goes through Abandon, which drops frames still
 * queued.
 */
#include "player/png_folder_writer.h"

#include <stdio.h>

#include "player/frame_images.h"
#include "player/output_file.h"

namespace {
// Frames waiting per worker: enough to keep each busy, few enough to bound memory.
constexpr size_t kQueuedPerWorker = 2;
}  // namespace

PngFolderWriter::PngFolderWriter(std::string folder, int width, int height, bool scale)
    : folder_(std::move(folder)), width_(width), height_(height), scale_(scale) {
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

PngFolderWriter::~PngFolderWriter() { Abandon(); }

void PngFolderWriter::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Counted before the lock is released, or Finish could see an empty queue and no busy worker
    // while this frame is still being written.
    ++busy_;
    changed_.notify_all();
    lock.unlock();
    char name[32];
    snprintf(name, sizeof name, "frame_%05d.png", job.number);
    std::string error = WritePngFile(folder_ + name, width_, height_,
                                     scale_ ? ScaleScanlines(job.scanlines, width_, height_) : job.scanlines);
    lock.lock();
    --busy_;
    if (error_.empty()) error_ = error;
    // After an error the waiting frames are dropped, so Finish waits only for those under way.
    if (!error_.empty()) queue_.clear();
    changed_.notify_all();
  }
}

std::string PngFolderWriter::Add(int number, std::vector<uint8_t> scanlines) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !error_.empty() || queue_.size() < kQueuedPerWorker * workers_.size(); });
  if (error_.empty()) queue_.push_back(Job{number, std::move(scanlines)});
  changed_.notify_all();
  return error_;
}

std::string PngFolderWriter::Finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
  return error_;
}

void PngFolderWriter::Abandon() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    closing_ = true;
    changed_.notify_all();
  }
  // Joined outside the lock, since a worker needs the mutex to end. The joinable test lets the
  // destructor follow an earlier Abandon.
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}
