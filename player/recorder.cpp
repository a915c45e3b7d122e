#include "player/recorder.h"

#include <math.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "player/beam_view.h"
#include "player/frame_images.h"
#include "player/gif_writer.h"
#include "player/output_file.h"
#include "player/png_folder_writer.h"
#include "player/session.h"
#include "player/video_writer.h"

namespace {
constexpr int kGifFrameStep = 2;  // browsers slow down delays below 2/100 s
// The exit status of a program ended by a signal, as shells report it.
constexpr int kSignalStatusBase = 128;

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

// Thrown from a frame to leave the run when a signal asks the recording to stop.
struct Interrupted {};

// The recording's progress on a terminal: frames done, of how many, and the speed,
// on one line redrawn in place. Silent when standard error is not a terminal.
class Progress {
 public:
  explicit Progress(int total) : total_(total), shown_(isatty(STDERR_FILENO)) {}
  void Update(int done) {
    auto now = std::chrono::steady_clock::now();
    if (!shown_ || now - drawn_at_ < kRedrawEvery) return;
    double seconds = std::chrono::duration<double>(now - started_).count();
    fprintf(stderr, "\rdotwave: frame %d of %d, %.0f a second ", done, total_, done / std::max(seconds, 1e-9));
    drawn_at_ = now;
    drawn_ = true;
  }
  // Takes the line away before any other message.
  void Clear() {
    if (drawn_) fputs("\r\033[K", stderr);
    drawn_ = false;
  }

 private:
  static constexpr std::chrono::milliseconds kRedrawEvery{100};
  const int total_;
  const bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now(), drawn_at_;
};
}  // namespace

int GifDelay(int j) {
  auto start = [](int k) { return lround(k * kGifFrameStep * 100.0 / kFramesPerSecond); };
  return int(start(j + 1) - start(j));
}

int Record(const Options& o) {
  const bool gif = HasExtension(o.record, ".gif");
  const bool one_png = HasExtension(o.record, ".png");
  const bool video = IsVideoFile(o.record);
  const bool folder = !gif && !one_png && !video;
  const int width = o.beam_view ? kBeamViewWidth : kPictureWidth * o.scale;
  const int height = o.beam_view ? kBeamViewHeight : kPictureHeight * o.scale;
  // One PNG with no --from is the first frame that shows the picture.
  const bool first_picture = one_png && !o.from;
  int first = FrameAt(o.from.value_or(0));
  int last = one_png ? first : o.to ? FrameAt(*o.to) - 1 : first + int(lround(o.seconds * kFramesPerSecond)) - 1;
  const int wanted = gif ? (last - first) / kGifFrameStep + 1 : last - first + 1;

  std::string error = folder ? MakeFolder(o.record) : "";
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  SessionConfig config = SessionFor(o);
  const bool recording_ends_intro = !o.key_frame && !o.key_at;
  if (recording_ends_intro && !first_picture) config.key_frame = last + 1;
  Session session(config);
  // Watched before any file is made: a signal between the two would end the
  // program with its temporary file left behind.
  InterruptWatch watch;
  std::unique_ptr<PendingFile> file = gif || video ? std::make_unique<PendingFile>(o.record) : nullptr;
  GifWriter writer;
  VideoWriter video_writer;
  std::unique_ptr<PngFolderWriter> frames = folder ? std::make_unique<PngFolderWriter>(o.record, width, height, !o.beam_view) : nullptr;
  if (gif) error = file->Named(writer.Open(file->temporary(), width, height));
  if (video)
    error = file->Named(video_writer.Open(file->temporary(), o.record, width, height, pc::kFrameTime,
                                          pc::kUnitsPerSecond, o.lossless));
  int recorded = 0, last_shown = 0;
  Progress progress(wanted);
  // The beam view reads every frame's activity, recorded or not.
  std::optional<BeamWatch> beam;
  BeamFrame activity;
  if (o.beam_view) {
    beam.emplace(session.machine());
    session.on_display = [&](const pc::Frame& frame) { activity = beam->Take(frame); };
  }
  auto picture = [&](const pc::Frame& frame) {
    return beam ? BeamViewRgb(frame, activity) : ScaleFrame(frame, width, height);
  };
  session.on_frame = [&](int number, const pc::Frame& frame) {
    if (InterruptWatch::Signal()) throw Interrupted{};
    last_shown = number;
    if (first_picture && recorded == 0 && !ShowsPicture(frame)) first = last = number + 1;
    if (!error.empty() || number < first || number > last) return;
    if (gif) {
      if ((number - first) % kGifFrameStep) return;
      error = file->Named(
          beam ? writer.AddPicture(picture(frame), GifDelay((number - first) / kGifFrameStep))
               : writer.AddFrame(frame, GifDelay((number - first) / kGifFrameStep)));
    } else if (video) {
      error = file->Named(beam ? video_writer.AddPicture(picture(frame)) : video_writer.AddFrame(frame));
    } else if (folder) {
      error = frames->Add(number, beam ? picture(frame) : FrameRgb(frame));
    } else {
      error = WritePngFile(o.record, width, height, picture(frame));
    }
    ++recorded;
    progress.Update(recorded);
    if (first_picture && recording_ends_intro)
      session.machine().keyboard.Press(session.machine().now(), config.key_code, config.hold);
  };
  auto started = std::chrono::steady_clock::now();
  int code = 0;
  try {
    code = session.Run();
  } catch (const Interrupted&) {
    file.reset();
    if (frames) frames->Abandon();
    progress.Clear();
    fprintf(stderr, "dotwave: interrupted; %s\n",
            folder ? ("the frames so far are in " + o.record).c_str() : (o.record + " not written").c_str());
    InterruptWatch::Reraise();
    return kSignalStatusBase + InterruptWatch::Signal();
  } catch (const pc::MachineFault& fault) {
    progress.Clear();
    fprintf(stderr, "dotwave: the simulated PC stopped: %s\n", fault.what());
    return kPlayerFailure;
  }
  if (gif && error.empty()) error = file->Named(writer.Close());
  if (video && error.empty()) error = file->Named(video_writer.Close());
  if (folder && error.empty()) error = frames->Finish();
  if (file && error.empty() && recorded >= wanted) error = file->Finish();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  progress.Clear();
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
