#include "player/session/viewer.h"

#include <stdio.h>

#include <utility>

#include "machine/hardware.h"
#include "player/picture/frame_images.h"

Viewer::Viewer(SessionConfig config, ViewerFrontEnd& front_end) : session_(std::move(config)), front_(front_end) {
  WatchIfWanted();
  session_.on_display = [this](const pc::Frame& frame) { FrameEnds(frame); };
  session_.on_frame = [this](int number, const pc::Frame& frame) { NumberedFrameEnds(number, frame); };
}

int Viewer::Run() { return session_.Run(); }

void Viewer::PressKey(uint16_t code, bool hold) {
  session_.PressKey(code, hold);
  GoOn();
}

void Viewer::GoOn() {
  paused_ = false;
  steps_.clear();
}

void Viewer::ReleaseKey() { session_.ReleaseKey(); }

void Viewer::Take(ViewerCommand command, bool repeated) {
  if (command == ViewerCommand::kPause) {
    if (!repeated && paused_) GoOn();
    else if (!repeated) paused_ = true;
    return;
  }
  // While the intro runs, a step key only pauses it; held down, it goes on
  // stepping once paused. Paused, every press and every repeat steps once, in
  // turn, however many come between two looks.
  if (repeated && !paused_) return;
  if (paused_) steps_.push_back(command);
  paused_ = true;
}

void Viewer::Close() {
  if (closed_) return;
  session_.PressKey(kEscKey, false);
  closed_ = true;
  GoOn();
}

// The beam view watches from the moment it is first wanted.
void Viewer::WatchIfWanted() {
  if (!beam_ && front_.BeamViewWanted()) beam_.emplace(session_.machine());
}

ViewerPicture Viewer::PictureOf(const pc::Frame& frame) {
  return ViewerPicture{&frame, BeamViewShown() ? &activity_ : nullptr, frame.graphics ? nullptr : session_.TextCells()};
}

void Viewer::FrameEnds(const pc::Frame& frame) {
  WatchIfWanted();
  activity_ = beam_ ? beam_->Take(frame) : BeamFrame{};
  if (frame.graphics) {
    picture_ = frame;
    picture_activity_ = activity_;
  }
  shown_ = front_.WaitForFrame(*this, frame.start + pc::kFrameTime);
  if (!shown_) return;
  front_.Show(PictureOf(frame));
  shown_frame_ = 0;
}

void Viewer::NumberedFrameEnds(int number, const pc::Frame& frame) {
  numbered_ = number;
  if (shown_) shown_frame_ = number;
  line_stop_.reset();
  front_.FrameEnded(*this, number, frame);
  StayPaused("at frame " + std::to_string(number), Stop::kAtFrame);
}

void Viewer::LineStarts() { StayPaused(BeamPlace(), Stop::kAtLine); }

// Paused, the front end shows the picture where the run stands (again when the
// beam view is turned on or off) and waits for its viewer; a frame step lets the
// run go on to the next frame's end, a scanline step to the next line's start,
// and each pauses again there.
void Viewer::StayPaused(const std::string& where, Stop stop) {
  if (!paused_) return;
  front_.ShowPause(where);
  std::optional<bool> shown_view;
  while (paused_) {
    WatchIfWanted();
    if (shown_view != front_.BeamViewWanted()) {
      if (std::optional<ViewerPicture> picture = PausedPicture(stop)) front_.Show(*picture);
      shown_view = front_.BeamViewWanted();
    }
    if (steps_.empty()) front_.WaitWhilePaused(*this);
    if (!paused_ || steps_.empty()) continue;
    const ViewerCommand step = steps_.front();
    steps_.erase(steps_.begin());
    if (step == ViewerCommand::kStepLine) {
      line_stop_ = NextLineStart();
      session_.StopAt(*line_stop_, [this] { LineStarts(); });
    }
    break;
  }
  front_.ShowPause("");
}

// At a frame's end, the intro's last picture; at a line's start, the frame under
// way as the beam has drawn it, over the picture before it (or its beam view).
std::optional<ViewerPicture> Viewer::PausedPicture(Stop stop) {
  if (stop == Stop::kAtFrame) {
    if (!picture_) return ViewerPicture{};
    return ViewerPicture{&*picture_, BeamViewShown() ? &picture_activity_ : nullptr};
  }
  const pc::Frame& so_far = session_.FrameSoFar();
  if (BeamViewShown()) {
    peeked_ = beam_->Peek(so_far, StopTime());
    return ViewerPicture{&so_far, &peeked_};
  }
  if (!picture_) return std::nullopt;
  drawn_so_far_ = DrawnSoFar(*picture_, so_far, session_.LinesDrawn());
  return ViewerPicture{&drawn_so_far_, {}};
}

// From where the last step meant to stop, so that steps keep to the lines'
// starts however the primitives cut the time.
pc::Time Viewer::NextLineStart() {
  const pc::Time start = session_.FrameSoFar().start;
  return start + ((StopTime() - start) / pc::kLineTime + 1) * pc::kLineTime;
}

// A scanline step stops at the first moment the simulated processor comes to at
// or after the line's start, a few dots on at most: it stands at the line's start.
pc::Time Viewer::StopTime() const { return line_stop_ ? *line_stop_ : session_.now(); }

// Where the beam stands in the frame under way, which gets the next number.
std::string Viewer::BeamPlace() {
  const BeamPosition beam = BeamPositionAt(StopTime() - session_.FrameSoFar().start);
  char where[80];
  snprintf(where, sizeof where, "in frame %d at line %d, dot %d", numbered_ + 1, beam.line, beam.dot);
  return where;
}
