// The viewer: one running intro as every front end shows it (the window, the web
// page, the recorder). It owns the session, the beam watch, pause, frame step and
// scanline step, and the frame and line figures; a front end gives it only what
// is its own: it waits as its clock and its display want, hands on what its
// viewer did as the viewer's own input, shows the pictures it is given and says
// where the run stands.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "pc/vga.h"
#include "player/session/beam_view.h"
#include "player/session/session.h"

class Viewer;

// A picture to show: the frame as the beam drew it (so far), and, while the beam
// view is on, the frame's activity, from which the front end draws the view as its
// display wants it (BeamViewRgb, DrawBeamView).
struct ViewerPicture {
  const pc::Frame* frame = nullptr;     // none yet: black
  const BeamFrame* beam = nullptr;      // with the view on, and a frame; none with it off
  const uint8_t* text_cells = nullptr;  // a frame in text mode: the text screen's cells (Session::TextCells)
};

// The viewer's own keys: pause (and go on), and once paused, one frame or one
// scanline more.
enum class ViewerCommand { kPause, kStepFrame, kStepLine };

// What a front end does for the viewer.
class ViewerFrontEnd {
 public:
  // Whether its viewer wants the beam view; it may change as the run goes.
  virtual bool BeamViewWanted() const = 0;
  // Waits until the frame that the beam ends at end is due, handing the viewer
  // what its viewer does meanwhile; false when the frame is not to be shown (it
  // came too late, say).
  virtual bool WaitForFrame(Viewer& viewer, pc::Time end) = 0;
  // Paused: waits a moment, handing the viewer what its viewer does.
  virtual void WaitWhilePaused(Viewer& viewer) = 0;
  // Shows a picture: at a frame's end, or at a pause.
  virtual void Show(ViewerPicture picture) = 0;
  // Says where the run is paused ("at frame 146", "in frame 147 at line 10, dot 0"),
  // or with an empty text that it goes on.
  virtual void ShowPause(const std::string& where) = 0;
  // A numbered frame has ended (and was shown, if it was due).
  virtual void FrameEnded(Viewer&, int /*number*/, const pc::Frame&) {}

 protected:
  ~ViewerFrontEnd() = default;
};

class Viewer {
 public:
  // The beam view is watched from the start when the front end wants it then.
  Viewer(SessionConfig config, ViewerFrontEnd& front_end);
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;
  // Runs the intro to its end; returns its exit code.
  int Run();
  Session& session() { return session_; }

  // What the front end's viewer did. A key for the intro goes down (and with
  // hold stays down until ReleaseKey): the intro has a key to see, so a pause ends.
  void PressKey(uint16_t code, bool hold);
  void ReleaseKey();
  // One of the viewer's own keys; repeated: one that is held down, repeating.
  void Take(ViewerCommand command, bool repeated);
  // The front end closed (a window's close): the intro ends as by Esc.
  void Close();
  bool closed() const { return closed_; }

  // The frame just ended as it is shown: itself, and its beam view when that is on.
  ViewerPicture PictureOf(const pc::Frame& frame);
  // The intro's last picture (the last frame in graphics mode), if any.
  const pc::Frame* last_picture() const { return picture_ ? &*picture_ : nullptr; }
  // The intro frame that the front end was last shown at a frame's end, by its
  // number; 0 for a frame before or after the intro's own.
  int shown_frame() const { return shown_frame_; }

 private:
  enum class Stop { kAtFrame, kAtLine };
  void WatchIfWanted();
  bool BeamViewShown() const { return beam_ && front_.BeamViewWanted(); }
  void FrameEnds(const pc::Frame& frame);
  void NumberedFrameEnds(int number, const pc::Frame& frame);
  void LineStarts();
  void StayPaused(const std::string& where, Stop stop);
  std::optional<ViewerPicture> PausedPicture(Stop stop);
  pc::Time NextLineStart();
  pc::Time StopTime() const;
  std::string BeamPlace();
  // The pause ends, and the steps not yet taken with it.
  void GoOn();

  Session session_;
  ViewerFrontEnd& front_;
  std::optional<BeamWatch> beam_;
  BeamFrame activity_;  // of the frame just ended
  // The intro's last picture and its activity, and a frame drawn so far from it.
  std::optional<pc::Frame> picture_;
  BeamFrame picture_activity_;
  BeamFrame peeked_;  // the frame under way's activity, shown paused at a line
  pc::Frame drawn_so_far_;
  int numbered_ = 0;  // the last numbered frame
  bool shown_ = false;
  int shown_frame_ = 0;
  bool paused_ = false;
  bool closed_ = false;
  std::vector<ViewerCommand> steps_;  // pressed while paused, not yet taken, oldest first
  // Where the last scanline step meant to stop in the frame under way.
  std::optional<pc::Time> line_stop_;
};
