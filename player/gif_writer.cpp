#include "player/gif_writer.h"

#include <errno.h>
#include <fcntl.h>
#include <gif_lib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>

namespace {
constexpr int kColours = 256;
constexpr int kColourBits = 8;
}  // namespace

GifWriter::~GifWriter() { Close(); }

std::string GifWriter::Open(const std::string& path, int width, int height) {
  // giflib would create the file for its owner alone; a recording gets the
  // permissions the umask leaves, like any other file the user makes.
  constexpr mode_t kFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kFileMode);
  if (fd < 0) return path + ": " + strerror(errno);
  int error = 0;
  gif_ = EGifOpenFileHandle(fd, &error);
  if (!gif_) {
    close(fd);
    return path + ": " + GifErrorString(error);
  }
  path_ = path;
  width_ = width;
  height_ = height;
  EGifSetGifVersion(gif_, true);
  if (EGifPutScreenDesc(gif_, width, height, kColourBits, 0, nullptr) == GIF_ERROR)
    return path + ": " + GifErrorString(gif_->Error);
  // Loop for ever (the NETSCAPE2.0 application extension).
  unsigned char loop[3] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_ERROR || EGifPutExtensionBlock(gif_, 3, loop) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif_) == GIF_ERROR)
    return path + ": " + GifErrorString(gif_->Error);
  return "";
}

std::string GifWriter::AddFrame(const std::vector<uint8_t>& rgb, int delay_centiseconds) {
  std::unordered_map<uint32_t, uint8_t> index;
  std::vector<GifColorType> colours;
  std::vector<GifPixelType> pixels(size_t(width_) * height_);
  for (size_t i = 0; i < pixels.size(); ++i) {
    uint32_t key = uint32_t(rgb[3 * i]) << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    auto it = index.find(key);
    if (it == index.end()) {
      if (colours.size() == kColours) return path_ + ": a frame has more than 256 colours";
      it = index.emplace(key, uint8_t(colours.size())).first;
      colours.push_back(GifColorType{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    }
    pixels[i] = it->second;
  }
  colours.resize(kColours, GifColorType{0, 0, 0});
  ColorMapObject* map = GifMakeMapObject(kColours, colours.data());
  GraphicsControlBlock control{};
  control.DelayTime = delay_centiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  size_t length = EGifGCBToExtension(&control, extension);
  bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_ERROR &&
            EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) != GIF_ERROR;
  for (int y = 0; ok && y < height_; ++y) ok = EGifPutLine(gif_, &pixels[size_t(y) * width_], width_) != GIF_ERROR;
  GifFreeMapObject(map);
  return ok ? "" : path_ + ": " + GifErrorString(gif_->Error);
}

std::string GifWriter::Close() {
  if (!gif_) return "";
  int error = 0;
  int result = EGifCloseFile(gif_, &error);
  gif_ = nullptr;
  return result == GIF_ERROR ? path_ + ": " + GifErrorString(error) : "";
}
