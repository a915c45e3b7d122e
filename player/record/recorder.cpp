#include "player/record/recorder.h"

#include <math.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "colour/colour.h"
#include "effects/effects.h"
#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/record/preview_frame.h"
#include "player/record/recording.h"
#include "player/session/frame_timing.h"
#include "player/session/viewer.h"
#include "player/text/text_screen.h"

namespace {

// Thrown from a frame that could not be written, to leave the run.
struct WriteFailed {};

// Thrown when the recording holds all its frames and the intro's key is still to
// come: nothing the run does after that is recorded.
struct RecordingWhole {};

// Thrown when the picture first shows after the --to asked for: the recording
// holds no frame, which only the run could tell.
struct PictureAfterTheEnd {
  int frame;
};

double PerSecond(int count, double seconds) { return count / std::max(seconds, 1e-9); }

// "1 frame", "2 frames".
std::string Frames(int count) { return std::to_string(count) + (count == 1 ? " frame" : " frames"); }

// The recording's progress on a terminal: intro frames done, of how many, and the
// speed, on one line redrawn in place. Silent when standard error is not a terminal.
class Progress {
 public:
  Progress() : shown_(isatty(STDERR_FILENO)) {}
  void Update(int done, int total) {
    auto now = std::chrono::steady_clock::now();
    if (!shown_ || now - drawn_at_ < kRedrawEvery) return;
    fprintf(stderr, "\rdotwave: frame %d of %d, %.0f a second ", done, total, PerSecond(done, Seconds()));
    drawn_at_ = now;
    drawn_ = true;
  }
  // Takes the line away before any other message.
  void Clear() {
    if (drawn_) fputs("\r\033[K", stderr);
    drawn_ = false;
  }
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(); }

 private:
  static constexpr std::chrono::milliseconds kRedrawEvery{100};
  const bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now(), drawn_at_;
};

// The recorder as the viewer's front end: faster than real time, it shows nothing
// as the run goes and never pauses; each numbered frame goes to on_frame.
class RecorderFrontEnd final : public ViewerFrontEnd {
 public:
  explicit RecorderFrontEnd(bool beam_view) : beam_view_(beam_view) {}
  std::function<void(int number, const pc::Frame& frame)> on_frame;

  bool BeamViewWanted() const override { return beam_view_; }
  bool WaitForFrame(Viewer&, pc::Time) override { return false; }
  void WaitWhilePaused(Viewer&) override {}
  void Show(ViewerPicture) override {}
  void ShowPause(const std::string&) override {}
  void FrameEnded(Viewer&, int number, const pc::Frame& frame) override { on_frame(number, frame); }

 private:
  const bool beam_view_;
};

// The picture a recorded frame becomes, the same for every kind of recording: the
// frame as the beam drew it, its beam view, or the frame in a named size.
Picture RecordedPicture(ViewerPicture shown, const NamedSize* size) {
  if (shown.beam) return Picture{nullptr, BeamViewRgb(*shown.frame, *shown.beam)};
  if (size) return Picture{nullptr, PictureInSize(*shown.frame, *size)};
  return Picture{shown.frame, {}};
}
}  // namespace

int RecordedFrameCount(const Options& o) {
  if (RecordingKindFor(o.record)->one_frame) return 1;
  if (o.fps) return int(lround((o.to ? *o.to - o.from.value_or(0) : o.seconds) * *o.fps));
  if (o.to) return FrameAt(*o.to) - FrameAt(o.from.value_or(0));
  return int(lround(o.seconds * kFramesPerSecond));
}

int64_t OutputFramesBefore(pc::Time since_start, int fps) {
  // k/fps s < since_start, in the clock's whole units: k * units < since_start * fps.
  const __int128 scaled = __int128(since_start) * fps;
  return int64_t((scaled + pc::kUnitsPerSecond - 1) / pc::kUnitsPerSecond);
}

int IntroFrameOf(int64_t output_frame, int fps) {
  return int(__int128(output_frame) * pc::kUnitsPerSecond / (__int128(fps) * pc::kFrameTime));
}

namespace {
int RecordWatched(const Options& o) {
  int width = kPictureWidth * o.scale, height = kPictureHeight * o.scale;
  if (o.beam_view) width = kBeamViewWidth, height = kBeamViewHeight;
  if (o.size) width = o.size->width, height = o.size->height;
  std::unique_ptr<Recording> recording = RecordingKindFor(o.record)->make(o, width, height);
  SessionConfig config = SessionFor(o);
  // With no --from, the recording starts at the first frame that shows the
  // picture, and --to still says where it ends; one picture, which stands for the
  // intro wherever it is shared, is the preview's frame, the one with the most
  // letters in its first seconds.
  bool from_picture = !o.from;
  int first = FrameAt(o.from.value_or(0));
  if (from_picture && RecordingKindFor(o.record)->one_frame) {
    const int chosen = ChoosePreviewFrame(config).number;
    if (chosen > 0) from_picture = false, first = chosen;
  }
  int wanted = RecordedFrameCount(o);
  // The intro frame that the last output frame shows.
  auto last_of = [&] { return first + (o.fps ? IntroFrameOf(wanted - 1, *o.fps) : wanted - 1); };
  int last = last_of();

  const bool recording_ends_intro = !o.frames && !o.key_at;
  // The beam view reads every frame's activity, recorded or not.
  RecorderFrontEnd front_end(o.beam_view);
  Viewer viewer(config, front_end);
  std::string error = recording->Open();
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  int recorded = 0, held = 0, last_shown = 0;
  pc::Time first_start = 0;
  Progress progress;
  front_end.on_frame = [&](int number, const pc::Frame& frame) {
    StopIfInterrupted();
    last_shown = number;
    if (from_picture && recorded == 0) {
      if (!ShowsPicture(frame)) return;
      first = number;
      if (o.to) wanted = std::max(0, o.fps ? int(lround((*o.to - SecondsAt(first)) * *o.fps))
                                           : FrameAt(*o.to) - first);
      if (wanted == 0) throw PictureAfterTheEnd{first};
      last = last_of();
    }
    if (!error.empty() || number < first || recorded == wanted) return;
    if (recorded == 0) first_start = frame.start;
    // The output frames that fall while this frame is on the screen: one each at
    // the intro's own rate, none, one or more at another. A processor too slow
    // for the intro skips frame numbers: at the intro's rate the frame after
    // each gap stands in for the frames skipped, so that the recording keeps its
    // time and ends where asked.
    const pc::Time until_end = frame.start + pc::kFrameTime - first_start;
    const int64_t until = o.fps ? OutputFramesBefore(until_end, *o.fps) : until_end / pc::kFrameTime;
    if (until <= recorded) return;
    if (!o.fps) held += int(std::min<int64_t>(until, wanted) - recorded - 1);
    const Picture shown = RecordedPicture(viewer.PictureOf(frame), o.size);
    for (; recorded < std::min<int64_t>(until, wanted); ++recorded) {
      // A folder's files are named after the frames' times at the intro's rate.
      error = recording->Add(recorded, o.fps ? number : first + recorded, shown);
      if (!error.empty()) throw WriteFailed{};
      progress.Update(recorded + 1, wanted);
    }
    if (recorded < wanted) return;
    // The recording is whole: the intro ends here, or, with a key of its own
    // still to come, the run does.
    if (!recording_ends_intro) throw RecordingWhole{};
    viewer.session().PressKey(config.key_code, config.hold);
  };
  int code = 0;
  try {
    try {
      code = viewer.Run();
    } catch (const RecordingWhole&) {
    }
    if (error.empty() && recorded == wanted) error = recording->Finish();
  } catch (const WriteFailed&) {
    // The error is told below.
  } catch (const PictureAfterTheEnd& late) {
    recording->Abandon();
    progress.Clear();
    fprintf(stderr, "dotwave: the recording to %g s holds no frame: the intro's picture first shows at %g s (frame %d)\n",
            *o.to, SecondsAt(late.frame), late.frame);
    return kUsageError;
  } catch (const Interrupted&) {
    std::string left = recording->Abandon();
    recording.reset();
    progress.Clear();
    fprintf(stderr, "dotwave: interrupted; %s\n", left.c_str());
    InterruptWatch::Reraise();
  } catch (const pc::MachineFault& fault) {
    recording->Abandon();
    progress.Clear();
    fprintf(stderr, "dotwave: the simulated PC stopped: %s\n", fault.what());
    return kPlayerFailure;
  }
  const double took = progress.Seconds();
  progress.Clear();
  const std::string left = !error.empty() || recorded < wanted ? recording->Abandon() : "";
  recording.reset();
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s; %s\n", error.c_str(), left.c_str());
    return kPlayerFailure;
  }
  if (recorded < wanted && code != 0 && recorded == 0) {
    // The intro did not start (an unfit machine, too little memory): its own
    // words and exit code, as on a PC.
    PrintTextScreen(viewer.session().TextScreen());
    return code;
  }
  if (recorded < wanted) {
    fprintf(stderr, "dotwave: the intro ended at frame %d, before frame %d; %d of %s recorded\n", last_shown, last,
            recorded, Frames(wanted).c_str());
    return kPlayerFailure;
  }
  const std::string holds =
      held ? "; " + std::to_string(held) + " of them stand in for frames that the processor skipped" : "";
  fprintf(stderr, "dotwave: recorded %s of %s in %.2f s, %.0f a second%s\n", Frames(recorded).c_str(),
          o.record.c_str(), took, PerSecond(recorded, took), holds.c_str());
  return code;
}
}  // namespace

int Record(const Options& o) {
  // Watched before any file is made: a signal between the two would end the
  // program with its temporary file left behind.
  InterruptWatch watch;
  const int code = RecordWatched(o);
  // Every file is whole or cleared away by now: a signal that came (one that the
  // writing itself raised, too: a full pipe, a file size limit) ends the program
  // as it would have.
  if (InterruptWatch::Signal()) InterruptWatch::Reraise();
  return code;
}
