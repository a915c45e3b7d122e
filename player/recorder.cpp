#include "player/recorder.h"

#include <math.h>
#include <stdio.h>

#include <chrono>

#include "player/frame_images.h"
#include "player/gif_writer.h"
#include "player/session.h"
#include "png/png_file.h"

namespace {
constexpr int kGifFrameStep = 2;  // browsers slow down delays below 2/100 s

int FrameAt(double seconds) { return std::max(1, int(lround(seconds * kFramesPerSecond)) + 1); }
}  // namespace

int GifDelay(int j) {
  auto start = [](int k) { return lround(k * kGifFrameStep * 100.0 / kFramesPerSecond); };
  return int(start(j + 1) - start(j));
}

int Record(const Options& o) {
  const bool gif = o.record.size() > 4 && o.record.substr(o.record.size() - 4) == ".gif";
  const bool one_png = o.record.size() > 4 && o.record.substr(o.record.size() - 4) == ".png";
  const int width = kPictureWidth * o.scale, height = kPictureHeight * o.scale;
  const int first = FrameAt(o.from);
  const int last = one_png ? first : o.to ? FrameAt(*o.to) - 1 : first + int(lround(o.seconds * kFramesPerSecond)) - 1;

  SessionConfig config = SessionFor(o);
  if (!o.key_frame && !o.key_at) config.key_frame = last + 1;  // the recording ends the intro
  Session session(config);
  GifWriter writer;
  std::string error = gif ? writer.Open(o.record, width, height) : "";
  int recorded = 0;
  session.on_frame = [&](int number, const pc::Frame& frame) {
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
  };
  auto started = std::chrono::steady_clock::now();
  int code = session.Run();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (gif && error.empty()) error = writer.Close();
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  if (recorded == 0) {
    fprintf(stderr, "dotwave: the intro ended before frame %d; nothing recorded\n", first);
    return kPlayerFailure;
  }
  fprintf(stderr, "dotwave: recorded %d frames of %s (%d intro frames in %.2f s, %.0f a second)\n", recorded,
          o.record.c_str(), session.frame_phases(), took, session.frame_phases() / std::max(took, 1e-9));
  return code;
}
