// dotwave in a web page: the simulated PC and the intro, compiled to WebAssembly.
//
// The intro's frame loop blocks, as it does on a PC, so the run cannot simply
// return to the browser after each frame. The page runs it under ASYNCIFY: at the
// end of each beam frame that is not yet due, the whole run pauses until the
// browser's next animation frame and then goes on where it stood. The simulated
// PC and the intro stay exactly the code of the native player, and the run is
// still driven by the simulated clock; only the pauses are the browser's.
#include <string.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/codepage865.h"
#include "player/picture/frame_images.h"
#include "player/session/viewer.h"
#include "web/browser_keys.h"
#include "web/frame_pacer.h"
#include "web/page_maker.h"

// The page's side, in page_library.js.
extern "C" {
// Paints rgba (a frame of width x height pixels, or nothing new when null) as
// intro frame frame_number (0: a frame before or after the intro's own), then
// waits for the browser's next animation frame. A beam view has a legend, its
// letters legend_letter pixels high (0: none), which the page keeps legible.
void PaintAndWaitForAnimationFrame(const uint8_t* rgba, int width, int height, int frame_number, int legend_letter);
// The browser's clock at the latest animation frame, in milliseconds.
double AnimationFrameTime();
// The next thing the viewer did, in the order done: a PageEvent, with
// kRepeatedKey added for a key held down and repeating; for kIntroKey the key's
// name (KeyboardEvent.key) is copied into name.
int TakePageEvent(char* name, int size);
void ShowCredits(const char* utf8_lines);
void ShowFault(const char* text);
// Waits until the viewer asks to see the intro again.
void WaitForRunAgain();
// Whether the viewer asked for the beam view (the button, or #beam in the address).
int BeamViewWanted();
// Says where the run is paused ("at frame N", "in frame N at line L, dot D"), or
// with an empty text that it goes on.
void ShowPause(const char* where);
}

namespace {

// What TakePageEvent hands over, numbered as the page script's kPageEvents.
enum PageEvent { kNoPageEvent, kIntroKey, kPauseKey, kStepFrameKey, kStepLineKey };
constexpr int kRepeatedKey = 8;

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

void ToRgba(const pc::Frame* frame, std::vector<uint8_t>& rgba) {
  rgba.resize(kRgbaBytes);
  if (!frame || !frame->graphics) {
    // The text screens before and after the picture stay black here: the set-up
    // line lasts a moment, and the page shows the credits as text of its own.
    for (size_t i = 0; i < rgba.size(); i += kRgbaPixelBytes) {
      memset(&rgba[i], 0, kColourBytes);
      rgba[i + kColourBytes] = kOpaque;
    }
    return;
  }
  RgbToRgba(FrameRgb(*frame), rgba);
}

// The page as the viewer's front end: the browser's animation frames pace the
// run, the page's keys come as events, the canvas shows the pictures; a change in
// "Make your own" ends the run at the next look.
class PageFrontEnd final : public ViewerFrontEnd {
 public:
  bool BeamViewWanted() const override { return ::BeamViewWanted(); }
  bool WaitForFrame(Viewer& viewer, pc::Time end) override {
    StartAgainOnChange();
    // The set-up before the picture takes a moment: it is neither shown nor waited
    // for, so that a run started again shows its picture at the next animation
    // frame, and the canvas keeps what it showed until then.
    if (!viewer.last_picture()) return false;
    pacer_.SetBrowserTime(AnimationFrameTime());
    while (!pacer_.Due(end)) {
      Paint(viewer);
      pacer_.SetBrowserTime(AnimationFrameTime());
      TakeEvents(viewer);
    }
    return true;
  }
  void WaitWhilePaused(Viewer& viewer) override {
    Paint(viewer);
    TakeEvents(viewer);
  }
  // Fills rgba with the frame, or with its beam view when that is on.
  void Show(ViewerPicture picture) override {
    const bool view = picture.beam != nullptr;
    if (view) RgbToRgba(BeamViewRgb(*picture.frame, *picture.beam), rgba_);
    else ToRgba(picture.frame, rgba_);
    width_ = view ? kBeamViewWidth : pc::Frame::kWidth;
    height_ = view ? kBeamViewHeight : pc::Frame::kHeight;
    fresh_ = true;
  }
  void ShowPause(const std::string& where) override { ::ShowPause(where.c_str()); }

 private:
  void Paint(const Viewer& viewer) {
    PaintAndWaitForAnimationFrame(fresh_ ? rgba_.data() : nullptr, width_, height_, viewer.shown_frame(),
                                  width_ == kBeamViewWidth ? BeamLegendLetterHeight() : 0);
    fresh_ = false;
    StartAgainOnChange();
  }
  static void TakeEvents(Viewer& viewer) {
    char name[kKeyNameSize];
    for (int event; (event = TakePageEvent(name, sizeof name)) != kNoPageEvent;) {
      const bool repeated = event & kRepeatedKey;
      switch (event & ~kRepeatedKey) {
        case kIntroKey: viewer.PressKey(BiosKeyForBrowserKey(name), false); break;
        case kPauseKey: viewer.Take(ViewerCommand::kPause, repeated); break;
        case kStepFrameKey: viewer.Take(ViewerCommand::kStepFrame, repeated); break;
        case kStepLineKey: viewer.Take(ViewerCommand::kStepLine, repeated); break;
      }
    }
  }

  FramePacer pacer_;
  std::vector<uint8_t> rgba_ = std::vector<uint8_t>(kRgbaBytes);
  int width_ = pc::Frame::kWidth, height_ = pc::Frame::kHeight;
  bool fresh_ = false;
};

// Runs the intro once, to its credits, or until a change in "Make your own";
// returns whether it ran to its end.
bool RunIntroOnce(MadeChange change) {
  SessionConfig config;
  config.frames.reset();  // the viewer ends it
  if (change == MadeChange::kShowCredits) config.frames = kKeyBeforeStart;
  config.machine.time_limit = kRunLimit;
  config.image = ProgramImageForRun();
  PageFrontEnd front_end;
  Viewer viewer(config, front_end);
  try {
    viewer.Run();
  } catch (const StartAgain&) {
    ShowPause("");
    return false;
  }
  std::string credits;
  for (const std::string& row : viewer.session().TextScreen()) credits += Cp865ToUtf8(row) + "\n";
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
