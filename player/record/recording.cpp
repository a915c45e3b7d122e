#include "player/record/recording.h"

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
}  // namespace

const RecordingKind* RecordingKindFor(const std::string& name) {
  for (const RecordingKind& kind : kKinds)
    if (kind.takes(name)) return &kind;
  return nullptr;
}

std::vector<uint8_t> Picture::Rgb(int width, int height) const { return frame ? ScaleFrame(*frame, width, height) : rgb; }
