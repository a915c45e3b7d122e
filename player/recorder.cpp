#include "player/recorder.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <chrono>

#include "player/frame_images.h"
#include "player/gif_writer.h"
#include "player/session.h"
#include "png/png_file.h"

namespace {
constexpr int kGifFrameStep = 2;  // browsers slow down delays below 2/100 s

// Whether the intro's whole picture is on the screen: before its first composition
// is flipped, video memory is black, and on a slow processor the beam can overtake
// the flip, leaving rows black. Every row of the background has a coloured pixel.
bool ShowsPicture(const pc::Frame& frame) {
  if (!frame.graphics) return false;
  std::vector<uint8_t> indices = VideoMemoryIndices(frame);
  for (size_t row = 0; row < indices.size(); row += kScreenWidth)
    if (std::all_of(&indices[row], &indices[row] + kScreenWidth, [](uint8_t index) { return index == 0; }))
      return false;
  return true;
}
}  // namespace

int GifDelay(int j) {
  auto start = [](int k) { return lround(k * kGifFrameStep * 100.0 / kFramesPerSecond); };
  return int(start(j + 1) - start(j));
}

int Record(const Options& o) {
  const bool gif = HasExtension(o.record, ".gif");
  const bool one_png = HasExtension(o.record, ".png");
  const int width = kPictureWidth * o.scale, height = kPictureHeight * o.scale;
  // One PNG with no --from is the first frame that shows the picture.
  const bool first_picture = one_png && !o.from;
  int first = FrameAt(o.from.value_or(0));
  int last = one_png ? first : o.to ? FrameAt(*o.to) - 1 : first + int(lround(o.seconds * kFramesPerSecond)) - 1;
  const int wanted = gif ? (last - first) / kGifFrameStep + 1 : last - first + 1;

  SessionConfig config = SessionFor(o);
  const bool recording_ends_intro = !o.key_frame && !o.key_at;
  if (recording_ends_intro && !first_picture) config.key_frame = last + 1;
  Session session(config);
  GifWriter writer;
  std::string error = gif ? writer.Open(o.record, width, height) : "";
  int recorded = 0, last_shown = 0;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    last_shown = number;
    if (first_picture && recorded == 0 && !ShowsPicture(frame)) first = last = number + 1;
    if (!error.empty() || number < first || number > last) return;
    if (gif) {
      if ((number - first) % kGifFrameStep) return;
      error = writer.AddFrame(ScaleFrame(frame, width, height), GifDelay((number - first) / kGifFrameStep));
    } else {
      std::string path = o.record;
      if (!one_png) {
        char name[32];
        snprintf(name, sizeof name, "frame_%05d.png", number);
        path += name;
      }
      error = WritePng(path, width, height, ScaleFrame(frame, width, height));
    }
    ++recorded;
    if (first_picture && recording_ends_intro)
      session.machine().keyboard.Press(session.machine().now(), config.key_code, config.hold);
  };
  auto started = std::chrono::steady_clock::now();
  int code = session.Run();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (gif && error.empty()) error = writer.Close();
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  if (recorded < wanted) {
    fprintf(stderr, "dotwave: the intro ended at frame %d, before frame %d; %d of %d frames recorded\n", last_shown,
            last, recorded, wanted);
    return kPlayerFailure;
  }
  fprintf(stderr, "dotwave: recorded %d frames of %s (%d intro frames in %.2f s, %.0f a second)\n", recorded,
          o.record.c_str(), session.frame_phases(), took, session.frame_phases() / std::max(took, 1e-9));
  return code;
}
