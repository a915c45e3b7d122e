#include "player/record/video_writer.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "pc/clock.h"
#include "player/session/options.h"

namespace {

// Where the module is: beside the program in the build folder, and where
// cmake --install puts it, relative to the installed program.
std::vector<std::string> ModulePaths() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string dir(self, size_t(n));
  dir.erase(dir.rfind('/') + 1);
  return {dir + DOTWAVE_VIDEO_MODULE, dir + DOTWAVE_VIDEO_MODULE_FROM_PROGRAM "/" DOTWAVE_VIDEO_MODULE};
}

const char* ContainerOf(const std::string& path) {
  for (const char* extension : kVideoExtensions)
    if (HasExtension(path, extension)) return extension;
  return nullptr;
}

}  // namespace

bool IsVideoFile(const std::string& path) { return ContainerOf(path) != nullptr; }

std::unique_ptr<Recording> MakeVideoRecording(const Options& options, int width, int height) {
  // A frame lasts as long as the intro's, or 1/fps s.
  const int64_t frame_time = options.fps ? 1 : pc::kFrameTime;
  const int64_t time_unit = options.fps ? *options.fps : pc::kUnitsPerSecond;
  return std::make_unique<VideoWriter>(options.record, width, height, frame_time, time_unit, options.lossless);
}

VideoWriter::VideoWriter(const std::string& path, int width, int height, int64_t frame_time, int64_t time_unit,
                         bool lossless)
    : file_(path), width_(width), height_(height), frame_time_(frame_time), time_unit_(time_unit),
      lossless_(lossless), path_(path) {}

VideoWriter::~VideoWriter() { Unload(); }

void VideoWriter::Unload() {
  encoder_.reset();
  if (module_) dlclose(module_);
  module_ = nullptr;
}

std::string VideoWriter::Open() {
  const char* container = ContainerOf(path_);
  if (!container) return path_ + ": not a video file name (.mp4, .mkv or .webm)";
  std::string tried;
  for (const std::string& module : ModulePaths()) {
    module_ = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module_) break;
    tried += std::string("; ") + dlerror();
  }
  if (!module_) return path_ + ": the video module cannot be loaded" + tried;
  auto make = reinterpret_cast<VideoEncoder* (*)()>(dlsym(module_, kMakeVideoEncoderName));
  if (!make) return path_ + ": the video module has no " + kMakeVideoEncoderName;
  encoder_.reset(make());
  std::string error = file_.Open();
  if (!error.empty()) return error;
  return file_.Named(encoder_->Open(file_.fd(), file_.temporary(), container, width_, height_, frame_time_,
                                    time_unit_, lossless_));
}

std::string VideoWriter::Add(int, int, const Picture& picture) {
  return file_.Named(picture.frame ? encoder_->AddFrame(*picture.frame) : encoder_->AddPicture(picture.rgb));
}

std::string VideoWriter::Finish() {
  std::string error = file_.Named(encoder_->Close());
  return error.empty() ? file_.Finish() : error;
}

std::string VideoWriter::Abandon() {
  Unload();
  return path_ + " not written";
}
