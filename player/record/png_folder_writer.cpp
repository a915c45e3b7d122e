#include "player/record/png_folder_writer.h"

#include <stdio.h>

#include <iterator>

#include "player/picture/colour_table.h"
#include "player/picture/frame_images.h"
#include "player/files/output_file.h"
#include "player/record/memory_budget.h"

namespace {
// Frames waiting per worker: enough to keep each busy, few enough to bound memory.
constexpr size_t kQueuedPerWorker = 2;
// A pixel's index, and what writing the PNG holds a pixel besides.
constexpr size_t kIndexBytes = 1, kWritingBytes = 1;
constexpr int kByteBits = 8;

// A picture of at most 256 colours (as the intro's frames are) as an indexed PNG,
// a third of the bytes to compress; any other in RGB. Both hold it exactly.
std::string WriteFramePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  ColourTable table;
  std::vector<uint8_t> indices(size_t(width) * height);
  for (size_t i = 0; i < indices.size(); ++i) {
    const uint8_t* p = &rgb[i * kRgbBytes];
    int index = table.IndexOf(uint32_t(p[0]) << 2 * kByteBits | uint32_t(p[1]) << kByteBits | p[2]);
    if (index < 0) return WritePngFile(path, width, height, rgb);
    indices[i] = uint8_t(index);
  }
  std::vector<uint8_t> palette(ColourTable::kLargest * kRgbBytes);
  for (size_t i = 0; i < table.size(); ++i)
    for (int c = 0; c < kRgbBytes; ++c) palette[i * kRgbBytes + c] = uint8_t(table.colours()[i] >> (2 - c) * kByteBits);
  return WriteIndexedPngFile(path, width, height, indices, palette);
}
}  // namespace

std::unique_ptr<Recording> MakePngFolderRecording(const Options& options, int width, int height) {
  return std::make_unique<PngFolderWriter>(options.record, width, height, bool(options.fps), options.beam_view);
}

PngFolderWriter::PngFolderWriter(std::string folder, int width, int height, bool by_output_frame, bool pictures)
    : claim_(folder), folder_(std::move(folder)), width_(width), height_(height), by_output_frame_(by_output_frame) {
  // Each worker holds a frame scaled to RGB and its indices, what writing the PNG
  // holds besides (about a byte a pixel more: 15 workers at scale 8 peaked at 328
  // MB), and the frames queued for it: the intro's scanlines, or pictures at the
  // recording's size.
  const size_t pixels = size_t(width) * size_t(height);
  const size_t queued = pictures ? pixels * kRgbBytes : size_t(pc::Frame::kWidth) * pc::Frame::kHeight * kRgbBytes;
  const unsigned workers = WorkersWithin(RecordingAllowance(width, height),
                                         pixels * (kRgbBytes + kIndexBytes + kWritingBytes) + kQueuedPerWorker * queued);
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

PngFolderWriter::~PngFolderWriter() { Stop(); }

std::string PngFolderWriter::Open() { return claim_.Claim(); }

void PngFolderWriter::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    changed_.notify_all();
    lock.unlock();
    char name[32];
    snprintf(name, sizeof name, "frame_%05d.png", job.number);
    std::string error;
    bool interrupted = false;
    try {
      error = WriteFramePng(folder_ + name, width_, height_,
                            job.scale ? ScaleScanlines(job.rgb, width_, height_) : job.rgb);
    } catch (const Interrupted&) {
      // A signal came: this frame and those queued are dropped, and the
      // recorder stops at its next frame.
      interrupted = true;
    }
    lock.lock();
    if (interrupted) queue_.clear();
    --busy_;
    if (error.empty() && !interrupted) written_.insert(job.number);
    if (error_.empty()) error_ = error;
    if (!error_.empty()) queue_.clear();
    changed_.notify_all();
  }
}

std::string PngFolderWriter::Add(int index, int number, const Picture& picture) {
  if (by_output_frame_) number = index + 1;
  // A frame is scaled on the worker, from its scanlines.
  Job job = picture.frame ? Job{number, FrameRgb(*picture.frame), true} : Job{number, picture.rgb, false};
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !error_.empty() || queue_.size() < kQueuedPerWorker * workers_.size(); });
  if (error_.empty()) queue_.push_back(std::move(job));
  changed_.notify_all();
  return error_;
}

std::string PngFolderWriter::Finish() {
  std::string error;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    error = error_;
  }
  StopIfInterrupted();
  if (error.empty()) claim_.Release();
  return error;
}

std::string PngFolderWriter::Abandon() {
  Stop();
  claim_.Release();
  if (written_.empty()) return folder_ + " not written";
  // The frames are written side by side: those after one that failed may be
  // there, with a gap before them.
  std::string runs;
  for (auto run = written_.begin(); run != written_.end();) {
    auto end = run;
    while (std::next(end) != written_.end() && *std::next(end) == *end + 1) ++end;
    std::string part = *run == *end ? std::to_string(*run) : std::to_string(*run) + " to " + std::to_string(*end);
    run = std::next(end);
    runs += runs.empty() ? part : (run == written_.end() ? " and " : ", ") + part;
  }
  return "the frames so far are in " + folder_ + " (" + (written_.size() == 1 ? "frame " : "frames ") + runs + ")";
}

void PngFolderWriter::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    closing_ = true;
    changed_.notify_all();
  }
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}
