/*
 * Picks the kind of recording from a file name through one table of predicates and factories, and
 * fits the intro's picture into named sizes: PictureInSize scales a frame to the rectangle that
 * PictureRectIn works out, then copies it onto a black canvas.
 */
#include "player/record/recording.h"

#include <string.h>

#include <algorithm>

#include "machine/hardware.h"
#include "player/picture/frame_images.h"
#include "player/record/gif_writer.h"
#include "player/record/png_file_writer.h"
#include "player/record/png_folder_writer.h"
#include "player/record/video_writer.h"

namespace {
// A folder is a name ending in '/'.
bool IsFolderName(const std::string& name) { return !name.empty() && name.back() == '/'; }

const RecordingKind kKinds[] = {
    {IsGifFile, MakeGifRecording, false},
    {IsVideoFile, MakeVideoRecording, false},
    {IsPngFile, MakePngFileRecording, true},
    {IsFolderName, MakePngFolderRecording, false},
};

constexpr NamedSize kNamedSizes[] = {
    {"720p", 1280, 720}, {"1080p", 1920, 1080}, {"1440p", 2560, 1440}, {"2160p", 3840, 2160},
    kPreviewSize};
}  // namespace

std::span<const NamedSize> NamedSizes() { return kNamedSizes; }

PictureRect PictureRectIn(const NamedSize& size) {
  // At 1280 x 720, 720 / 200 gives 3 lines a row, so the 4:3 picture is 600 high and 800 wide, and
  // starts at (240, 60).
  const int lines_per_row = std::max(1, size.height / int(kScreenHeight));
  PictureRect rect{0, 0, 0, lines_per_row * int(kScreenHeight)};
  rect.width = (rect.height * kPictureWidth + kPictureHeight / 2) / kPictureHeight;
  rect.x = (size.width - rect.width) / 2;
  rect.y = (size.height - rect.height) / 2;
  return rect;
}

std::vector<uint8_t> PictureInSize(const pc::Frame& frame, const NamedSize& size) {
  const PictureRect rect = PictureRectIn(size);
  const std::vector<uint8_t> picture = ScaleFrame(frame, rect.width, rect.height);
  // Zero-filled, which makes the bars black.
  std::vector<uint8_t> rgb(size_t(size.width) * size.height * kRgbBytes);
  const size_t row_bytes = size_t(rect.width) * kRgbBytes;
  for (int y = 0; y < rect.height; ++y)
    memcpy(&rgb[(size_t(rect.y + y) * size.width + rect.x) * kRgbBytes], &picture[y * row_bytes], row_bytes);
  return rgb;
}

// The first match wins. RecordedFrameCount dereferences the result unchecked, so it needs a name
// that some kind takes.
const RecordingKind* RecordingKindFor(const std::string& name) {
  for (const RecordingKind& kind : kKinds)
    if (kind.takes(name)) return &kind;
  return nullptr;
}

// Without a frame, width and height are ignored: rgb must already have that size.
std::vector<uint8_t> Picture::Rgb(int width, int height) const { return frame ? ScaleFrame(*frame, width, height) : rgb; }
