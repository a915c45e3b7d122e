#include "player/record/video_writer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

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

// The ELF class of this program, and so of the modules it can load.
constexpr unsigned char kNativeElfClass = sizeof(void*) == sizeof(uint64_t) ? ELFCLASS64 : ELFCLASS32;

// The end of the furthest of count entries of a table in the file, each ending at
// end(entry); 0 when the table cannot be read.
template <typename Entry, typename End>
uint64_t FurthestEnd(int fd, uint64_t offset, size_t count, size_t entry_size, End end) {
  std::vector<Entry> entries(count);
  const size_t bytes = count * sizeof(Entry);
  if (entry_size != sizeof(Entry) || pread(fd, entries.data(), bytes, off_t(offset)) != ssize_t(bytes)) return 0;
  uint64_t furthest = 0;
  for (const Entry& e : entries) furthest = std::max(furthest, end(e));
  return furthest;
}

// What is wrong with a module file that dlopen would map beyond its end (a bus
// error as the mapping is touched, not an error it could report): it must be an
// ELF file of this program's class whose headers, and the segments and sections
// they describe, all lie within the file. An error text, or an empty string.
std::string DamagedModule(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";  // dlopen says why
  struct stat st;
  ElfW(Ehdr) header{};
  const bool read = fstat(fd, &st) == 0 && pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header);
  const uint64_t size = read ? uint64_t(st.st_size) : 0;
  std::string damage;
  uint64_t needed = sizeof header;
  if (!read || memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kNativeElfClass) {
    damage = "not a shared library of this program's kind";
  } else {
    needed = std::max<uint64_t>(uint64_t(header.e_phoff) + uint64_t(header.e_phnum) * header.e_phentsize,
                                uint64_t(header.e_shoff) + uint64_t(header.e_shnum) * header.e_shentsize);
    auto segment_end = [](const ElfW(Phdr)& p) { return uint64_t(p.p_offset) + p.p_filesz; };
    auto section_end = [](const ElfW(Shdr)& s) {
      return s.sh_type == SHT_NOBITS ? 0 : uint64_t(s.sh_offset) + s.sh_size;  // NOBITS: none in the file
    };
    if (needed <= size) {
      needed = std::max(needed,
                        FurthestEnd<ElfW(Phdr)>(fd, header.e_phoff, header.e_phnum, header.e_phentsize, segment_end));
      needed = std::max(needed,
                        FurthestEnd<ElfW(Shdr)>(fd, header.e_shoff, header.e_shnum, header.e_shentsize, section_end));
    }
  }
  close(fd);
  if (damage.empty() && needed > size)
    damage = "cut short, " + std::to_string(size) + " bytes of the " + std::to_string(needed) + " its headers need";
  return damage.empty() ? "" : path + " is damaged: " + damage;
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
    const std::string damage = DamagedModule(module);
    if (!damage.empty()) {
      tried += "; " + damage;
      continue;
    }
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
