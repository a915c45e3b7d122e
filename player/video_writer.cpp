#include "player/video_writer.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "player/options.h"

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

}  // namespace

bool IsVideoFile(const std::string& path) {
  for (const char* extension : kVideoExtensions)
    if (HasExtension(path, extension)) return true;
  return false;
}

VideoWriter::~VideoWriter() {
  encoder_.reset();
  if (module_) dlclose(module_);
}

std::string VideoWriter::Open(const std::string& path, const std::string& name, int width, int height,
                              int64_t frame_time, int64_t time_unit, bool lossless) {
  const char* container = nullptr;
  for (const char* extension : kVideoExtensions)
    if (HasExtension(name, extension)) container = extension;
  if (!container) return name + ": not a video file name (.mp4, .mkv or .webm)";
  std::string tried;
  for (const std::string& module : ModulePaths()) {
    module_ = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module_) break;
    tried += std::string("; ") + dlerror();
  }
  if (!module_) return name + ": the video module cannot be loaded" + tried;
  auto make = reinterpret_cast<VideoEncoder* (*)()>(dlsym(module_, kMakeVideoEncoderName));
  if (!make) return name + ": the video module has no " + kMakeVideoEncoderName;
  encoder_.reset(make());
  return encoder_->Open(path, container, width, height, frame_time, time_unit, lossless);
}

std::string VideoWriter::AddFrame(const pc::Frame& frame) { return encoder_->AddFrame(frame); }

std::string VideoWriter::AddPicture(const std::vector<uint8_t>& rgb) { return encoder_->AddPicture(rgb); }

std::string VideoWriter::Close() { return encoder_ ? encoder_->Close() : ""; }
