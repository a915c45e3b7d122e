#include "player/record/recorder.h"

#include <math.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/record/recording.h"
#include "player/session/beam_view.h"
#include "player/session/frame_timing.h"
#include "player/session/session.h"
#include "player/text/text_screen.h"

namespace {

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
}  // namespace

int RecordedFrameCount(const Options& o) {
  if (RecordingKindFor(o.record)->one_frame) return 1;
  if (o.to) return FrameAt(*o.to) - FrameAt(o.from.value_or(0));
  return int(lround(o.seconds * kFramesPerSecond));
}

namespace {
int RecordWatched(const Options& o) {
  const int width = o.beam_view ? kBeamViewWidth : kPictureWidth * o.scale;
  const int height = o.beam_view ? kBeamViewHeight : kPictureHeight * o.scale;
  std::unique_ptr<Recording> recording = RecordingKindFor(o.record)->make(o, width, height);
  // With no --from, the recording starts at the first frame that shows the
  // picture, and --to still says where it ends.
  const bool from_picture = !o.from;
  int first = FrameAt(o.from.value_or(0));
  int wanted = RecordedFrameCount(o);
  int last = first + wanted - 1;

  SessionConfig config = SessionFor(o);
  const bool recording_ends_intro = !o.frames && !o.key_at;
  Session session(config);
  std::string error = recording->Open();
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  // The picture a recorded frame becomes, the same for every kind of recording:
  // the frame as the beam drew it, or the beam view, which reads every frame's
  // activity, recorded or not.
  std::optional<BeamWatch> beam;
  BeamFrame activity;
  if (o.beam_view) {
    beam.emplace(session.machine());
    session.on_display = [&](const pc::Frame& frame) { activity = beam->Take(frame); };
  }
  auto picture = [&](const pc::Frame& frame) {
    return beam ? Picture{nullptr, BeamViewRgb(frame, activity)} : Picture{&frame, {}};
  };
  int recorded = 0, held = 0, last_shown = 0;
  bool key_pressed = false;
  Progress progress;
  // A processor too slow for the intro skips frame numbers: for each, the
  // recording holds the frame before it, as the screen did, so that it keeps its
  // time and ends where it was asked to.
  std::optional<pc::Frame> before;
  BeamFrame activity_before;
  auto add = [&](int number, const Picture& p) {
    error = recording->Add(recorded, number, p);
    if (!error.empty()) throw WriteFailed{};
    ++recorded;
    progress.Update(recorded, wanted);
  };
  session.on_frame = [&](int number, const pc::Frame& frame) {
    StopIfInterrupted();
    last_shown = number;
    if (from_picture && recorded == 0 && !ShowsPicture(frame)) return;
    if (from_picture && recorded == 0) {
      first = number;
      if (o.to) wanted = std::max(0, FrameAt(*o.to) - first);
      if (wanted == 0) throw PictureAfterTheEnd{first};
      last = first + wanted - 1;
    }
    for (; before && first + recorded < std::min(number, last + 1); ++held)
      add(first + recorded, beam ? Picture{nullptr, BeamViewRgb(*before, activity_before)} : Picture{&*before, {}});
    if (number >= first && number <= last) add(number, picture(frame));
    before = frame;
    if (beam) activity_before = activity;
    if (recorded < wanted || key_pressed) return;
    // The recording is whole: the intro ends here, or, with a key of its own
    // still to come, the run does.
    if (!recording_ends_intro) throw RecordingWhole{};
    session.machine().keyboard.Press(session.machine().now(), config.key_code, config.hold);
    key_pressed = true;
  };
  int code = 0;
  try {
    try {
      code = session.Run();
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
    PrintTextScreen(session.TextScreen());
    return code;
  }
  if (recorded < wanted) {
    fprintf(stderr, "dotwave: the intro ended at frame %d, before frame %d; %d of %s recorded\n", last_shown, last,
            recorded, Frames(wanted).c_str());
    return kPlayerFailure;
  }
  const std::string holds =
      held ? "; " + std::to_string(held) + " of them hold the frame before for frames that the processor skipped" : "";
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
