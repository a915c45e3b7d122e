#include "player/recorder.h"

#include <math.h>
#include <stdio.h>

#include <chrono>
#include <memory>

#include "player/frame_images.h"
#include "player/gif_writer.h"
#include "player/output_file.h"
#include "player/session.h"

namespace {
constexpr int kGifFrameStep = 2;  // browsers slow down delays below 2/100 s
// The exit status of a program ended by a signal, as shells report it.
constexpr int kSignalStatusBase = 128;

int FrameAt(double seconds) { return std::max(1, int(lround(seconds * kFramesPerSecond)) + 1); }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Thrown from a frame to leave the run when a signal asks the recording to stop.
struct Interrupted {};
}  // namespace

int GifDelay(int j) {
  auto start = [](int k) { return lround(k * kGifFrameStep * 100.0 / kFramesPerSecond); };
  return int(start(j + 1) - start(j));
}

int Record(const Options& o) {
  const bool gif = EndsWith(o.record, ".gif");
  const bool one_png = EndsWith(o.record, ".png");
  const bool folder = !gif && !one_png;
  const int width = kPictureWidth * o.scale, height = kPictureHeight * o.scale;
  const int first = FrameAt(o.from);
  const int last = one_png ? first : o.to ? FrameAt(*o.to) - 1 : first + int(lround(o.seconds * kFramesPerSecond)) - 1;

  std::string error = folder ? MakeFolder(o.record) : "";
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  SessionConfig config = SessionFor(o);
  if (!o.key_frame && !o.key_at) config.key_frame = last + 1;  // the recording ends the intro
  Session session(config);
  std::unique_ptr<PendingFile> gif_file = gif ? std::make_unique<PendingFile>(o.record) : nullptr;
  GifWriter writer;
  if (gif) error = gif_file->Named(writer.Open(gif_file->temporary(), width, height));
  int recorded = 0;
  InterruptWatch watch;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    if (InterruptWatch::Signal()) throw Interrupted{};
    if (!error.empty() || number < first || number > last) return;
    if (gif) {
      if ((number - first) % kGifFrameStep) return;
      error = gif_file->Named(
          writer.AddFrame(ScaleFrame(frame, width, height), GifDelay((number - first) / kGifFrameStep)));
    } else {
      std::string path = o.record;
      if (folder) {
        char name[32];
        snprintf(name, sizeof name, "frame_%05d.png", number);
        path += name;
      }
      error = WritePngFile(path, width, height, ScaleFrame(frame, width, height));
    }
    ++recorded;
  };
  auto started = std::chrono::steady_clock::now();
  int code = 0;
  try {
    code = session.Run();
  } catch (const Interrupted&) {
    gif_file.reset();
    fprintf(stderr, "\ndotwave: interrupted; %s\n",
            folder ? ("the frames so far are in " + o.record).c_str() : (o.record + " not written").c_str());
    InterruptWatch::Reraise();
    return kSignalStatusBase + InterruptWatch::Signal();
  } catch (const pc::MachineFault& fault) {
    fprintf(stderr, "dotwave: the simulated PC stopped: %s\n", fault.what());
    return kPlayerFailure;
  }
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (gif && error.empty()) error = gif_file->Named(writer.Close());
  if (gif && error.empty() && recorded) error = gif_file->Finish();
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
