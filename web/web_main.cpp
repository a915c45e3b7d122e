// dotwave in a web page: the simulated PC and the intro, compiled to WebAssembly.
//
// The intro's frame loop blocks, as it does on a PC, so the run cannot simply
// return to the browser after each frame. The page runs it under ASYNCIFY: at the
// end of each beam frame that is not yet due, the whole run pauses until the
// browser's next animation frame and then goes on where it stood. The simulated
// PC and the intro stay exactly the code of the native player, and the run is
// still driven by the simulated clock; only the pauses are the browser's.
#include <string.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/codepage865.h"
#include "player/session/beam_view.h"
#include "player/picture/frame_images.h"
#include "player/session/session.h"
#include "web/browser_keys.h"
#include "web/frame_pacer.h"
#include "web/page_maker.h"

// The page's side, in page_library.js.
extern "C" {
// Paints rgba (a frame of width x height pixels, or nothing new when null) as
// intro frame frame_number (0: a frame before or after the intro's own), then
// waits for the browser's next animation frame.
void PaintAndWaitForAnimationFrame(const uint8_t* rgba, int width, int height, int frame_number);
// The browser's clock at the latest animation frame, in milliseconds.
double AnimationFrameTime();
// Copies the name of the next key the viewer pressed (KeyboardEvent.key) into
// name; returns 0 when there is none.
int TakePressedKey(char* name, int size);
void ShowCredits(const char* utf8_lines);
void ShowFault(const char* text);
// Waits until the viewer asks to see the intro again.
void WaitForRunAgain();
// Whether the viewer asked for the beam view (the button, or #beam in the address).
int BeamViewWanted();
// The viewer's pause: 0 running, 1 paused, 2 or 3 a step of one frame or one
// scanline asked for (and taken with this call).
int PausedStep();
// Says where the run is paused ("at frame N", "in frame N at line L, dot D"), or
// with an empty text that it goes on.
void ShowPause(const char* where);
}

namespace {

// A page may stay open for days; the machine's own limit is for tests.
constexpr pc::Time kRunLimit = pc::Seconds(7 * 24 * 3600);
// A canvas's image data: red, green and blue, then alpha, a byte each.
constexpr size_t kColourBytes = 3;
constexpr size_t kRgbaPixelBytes = kColourBytes + 1;
constexpr size_t kRgbaBytes = size_t(pc::Frame::kWidth) * pc::Frame::kHeight * kRgbaPixelBytes;
constexpr uint8_t kOpaque = 255;
constexpr int kKeyNameSize = 32;
// A key pressed before the intro starts ends it after its first frame.
constexpr int kKeyBeforeStart = 0;

void PressKeys(pc::Machine& machine) {
  char name[kKeyNameSize];
  while (TakePressedKey(name, sizeof name)) machine.keyboard.Press(machine.now(), BiosKeyForBrowserKey(name), false);
}

enum PauseState { kRunning, kPaused, kStepFrame, kStepLine };

// Thrown out of a run when "Make your own" changed the intro: the run starts
// again with the new one.
struct StartAgain {};

void StartAgainOnChange() {
  if (MadeChangeWaiting()) throw StartAgain{};
}

void RgbToRgba(const std::vector<uint8_t>& rgb, std::vector<uint8_t>& rgba) {
  rgba.resize(rgb.size() / kColourBytes * kRgbaPixelBytes);
  for (size_t p = 0, q = 0; p < rgb.size(); p += kColourBytes, q += kRgbaPixelBytes) {
    memcpy(&rgba[q], &rgb[p], kColourBytes);
    rgba[q + kColourBytes] = kOpaque;
  }
}

void ToRgba(const pc::Frame& frame, std::vector<uint8_t>& rgba) {
  rgba.resize(kRgbaBytes);
  if (!frame.graphics) {
    // The text screens before and after the picture stay black here: the set-up
    // line lasts a moment, and the page shows the credits as text of its own.
    for (size_t i = 0; i < rgba.size(); i += kRgbaPixelBytes) {
      memset(&rgba[i], 0, kColourBytes);
      rgba[i + kColourBytes] = kOpaque;
    }
    return;
  }
  RgbToRgba(FrameRgb(frame), rgba);
}

// Runs the intro once, to its credits, or until a change in "Make your own";
// returns whether it ran to its end.
bool RunIntroOnce(MadeChange change) {
  SessionConfig config;
  config.frames.reset();  // the viewer ends it
  if (change == MadeChange::kShowCredits) config.frames = kKeyBeforeStart;
  config.machine.time_limit = kRunLimit;
  config.image = ProgramImageForRun();
  Session session(config);
  pc::Machine& machine = session.machine();
  FramePacer pacer;
  std::vector<uint8_t> rgba(kRgbaBytes);
  int width = pc::Frame::kWidth, height = pc::Frame::kHeight;
  bool fresh = false;
  int number = 0;
  // The beam view watches from the moment it is first asked for.
  std::optional<BeamWatch> beam;
  BeamFrame activity;
  std::optional<pc::Frame> picture;
  auto paint = [&] {
    PaintAndWaitForAnimationFrame(fresh ? rgba.data() : nullptr, width, height, number);
    fresh = false;
  };
  // Fills rgba with the frame, or with its beam view when that is on.
  auto compose = [&](const pc::Frame& frame, const BeamFrame& a) {
    bool view = beam && BeamViewWanted();
    if (view) RgbToRgba(BeamViewRgb(frame, a), rgba);
    else ToRgba(frame, rgba);
    width = view ? kBeamViewWidth : pc::Frame::kWidth;
    height = view ? kBeamViewHeight : pc::Frame::kHeight;
    fresh = true;
  };
  session.on_display = [&](const pc::Frame& frame) {
    StartAgainOnChange();
    if (!beam && BeamViewWanted()) beam.emplace(machine);
    BeamFrame taken = beam ? beam->Take(frame) : BeamFrame{};
    // The set-up before the picture takes a moment: it is neither shown nor waited
    // for, so that a run started again shows its picture at the next animation
    // frame, and the canvas keeps what it showed until then.
    bool setting_up = !picture && !frame.graphics;
    pacer.SetBrowserTime(AnimationFrameTime());
    while (!setting_up && !pacer.Due(frame.start + pc::kFrameTime)) {
      paint();
      StartAgainOnChange();
      pacer.SetBrowserTime(AnimationFrameTime());
      PressKeys(machine);
    }
    activity = std::move(taken);
    if (frame.graphics) picture = frame;
    if (!setting_up) compose(frame, activity);
    number = 0;
  };
  // Paused, the page shows what compose_paused makes until the viewer goes on or
  // steps; a scanline step lets the run go on to the next line's start and pauses
  // there again.
  std::function<void()> at_scanline;
  std::optional<pc::Time> line_stop;
  auto hold = [&](const std::string& where, const std::function<void()>& compose_paused) {
    if (PausedStep() == kRunning) return;
    ShowPause(where.c_str());
    int composed_view = -1;  // the beam view may be turned on or off while paused
    for (int state = kPaused; state != kRunning && state != kStepFrame; state = PausedStep()) {
      if (state == kStepLine) {
        line_stop = NextLineStart(machine, line_stop);
        machine.SetAlarm(*line_stop, at_scanline);
        break;
      }
      if (composed_view != BeamViewWanted()) {
        if (!beam && BeamViewWanted()) beam.emplace(machine);
        compose_paused();
        composed_view = BeamViewWanted();
      }
      paint();
      StartAgainOnChange();
      PressKeys(machine);
    }
    ShowPause("");
  };
  // Told just after on_display, for the same frame.
  session.on_frame = [&](int frame_number, const pc::Frame& frame) {
    number = frame_number;
    line_stop.reset();
    hold("at frame " + std::to_string(frame_number), [&] { compose(frame, activity); });
  };
  at_scanline = [&] {
    machine.vga.CatchUp(machine.now());
    const pc::Frame& so_far = machine.vga.frame_so_far();
    hold(BeamPlace(machine, number + 1), [&] {
      if (beam && BeamViewWanted()) compose(so_far, beam->Peek(so_far, machine.now()));
      else if (picture) compose(DrawnSoFar(*picture, so_far, machine.vga.lines_drawn()), activity);
    });
  };
  try {
    session.Run();
  } catch (const StartAgain&) {
    ShowPause("");
    return false;
  }
  std::string credits;
  for (const std::string& row : session.TextScreen()) credits += Cp865ToUtf8(row) + "\n";
  ShowCredits(credits.c_str());
  return true;
}

}  // namespace

int main() {
  try {
    LoadPageMadeIntro();
    for (MadeChange change = MadeChange::kPlay;; change = TakeMadeChange()) {
      if (RunIntroOnce(change)) WaitForRunAgain();
    }
  } catch (const pc::MachineFault& fault) {
    ShowFault(("The simulated PC stopped: " + std::string(fault.what())).c_str());
  } catch (const std::invalid_argument& damaged) {
    ShowFault(("This page's intro is damaged: " + std::string(damaged.what())).c_str());
  }
}
