// dotwave in a web page: the simulated PC and the intro, compiled to WebAssembly.
//
// The intro's frame loop blocks, as it does on a PC, so the run cannot simply
// return to the browser after each frame. The page runs it under ASYNCIFY: at the
// end of each beam frame that is not yet due, the whole run pauses until the
// browser's next animation frame and then goes on where it stood. The simulated
// PC and the intro stay exactly the code of the native player, and the run is
// still driven by the simulated clock; only the pauses are the browser's.
#include <string.h>

#include <string>
#include <vector>

#include "player/frame_images.h"
#include "player/session.h"
#include "web/browser_keys.h"
#include "web/frame_pacer.h"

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

void PressKeys(pc::Machine& machine) {
  char name[kKeyNameSize];
  while (TakePressedKey(name, sizeof name)) machine.keyboard.Press(machine.now(), BiosKeyForBrowserKey(name), false);
}

void ToRgba(const pc::Frame& frame, std::vector<uint8_t>& rgba) {
  if (!frame.graphics) {
    // The text screens before and after the picture stay black here: the set-up
    // line lasts a moment, and the page shows the credits as text of its own.
    for (size_t i = 0; i < rgba.size(); i += kRgbaPixelBytes) {
      memset(&rgba[i], 0, kColourBytes);
      rgba[i + kColourBytes] = kOpaque;
    }
    return;
  }
  std::vector<uint8_t> rgb = FrameRgb(frame);
  for (size_t p = 0, q = 0; p < rgb.size(); p += kColourBytes, q += kRgbaPixelBytes) {
    memcpy(&rgba[q], &rgb[p], kColourBytes);
    rgba[q + kColourBytes] = kOpaque;
  }
}

void RunIntroOnce() {
  SessionConfig config;
  config.key_frame.reset();  // the viewer ends it
  config.machine.time_limit = kRunLimit;
  Session session(config);
  pc::Machine& machine = session.machine();
  FramePacer pacer;
  std::vector<uint8_t> rgba(kRgbaBytes);
  bool fresh = false;
  int number = 0;
  session.on_display = [&](const pc::Frame& frame) {
    pacer.SetBrowserTime(AnimationFrameTime());
    while (!pacer.Due(frame.start + pc::kFrameTime)) {
      PaintAndWaitForAnimationFrame(fresh ? rgba.data() : nullptr, pc::Frame::kWidth, pc::Frame::kHeight, number);
      fresh = false;
      pacer.SetBrowserTime(AnimationFrameTime());
      PressKeys(machine);
    }
    ToRgba(frame, rgba);
    fresh = true;
    number = 0;
  };
  // Told just after on_display, for the same frame.
  session.on_frame = [&](int frame_number, const pc::Frame&) { number = frame_number; };
  try {
    session.Run();
  } catch (const pc::MachineFault& fault) {
    ShowFault(("The simulated PC stopped: " + std::string(fault.what())).c_str());
    return;
  }
  std::string credits;
  for (const std::string& row : session.TextScreen()) credits += Cp865ToUtf8(row) + "\n";
  ShowCredits(credits.c_str());
}

}  // namespace

int main() {
  for (;;) {
    RunIntroOnce();
    WaitForRunAgain();
  }
}
