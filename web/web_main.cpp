// dotwave in a web page: the simulated PC and the intro, compiled to WebAssembly.
//
// The intro's frame loop blocks, as it does on a PC, so the run cannot simply
// return to the browser after each frame. The page runs it under ASYNCIFY: at the
// end of each beam frame that is not yet due, the whole run pauses until the
// browser's next animation frame and then goes on where it stood. The simulated
// PC and the intro stay exactly the code of the native player, and the run is
// still driven by the simulated clock; only the pauses are the browser's.
#include <emscripten.h>
#include <string.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/hardware.h"
#include "pc/keyboard.h"
#include "player/frame_images.h"
#include "player/session.h"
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
constexpr size_t kRgbaBytes = size_t(pc::Frame::kWidth) * pc::Frame::kHeight * 4;
constexpr uint8_t kOpaque = 255;
constexpr int kKeyNameSize = 32;

// The browser's names for keys, as the simulated keyboard names them.
struct BrowserKey {
  std::string_view browser, pc;
};
constexpr BrowserKey kBrowserKeys[] = {
    {"Escape", "esc"},  {" ", "space"},     {"Enter", "enter"},  {"Tab", "tab"},   {"Backspace", "backspace"},
    {"ArrowUp", "up"},  {"ArrowDown", "down"}, {"ArrowLeft", "left"}, {"ArrowRight", "right"},
    {"Home", "home"},   {"End", "end"},     {"PageUp", "pgup"},  {"PageDown", "pgdn"},
    {"Insert", "insert"}, {"Delete", "delete"},
};

// The BIOS key code for a browser key. Keys the PC keyboard has no code for
// still end the intro: a printable character comes in as itself, anything else
// as Esc.
uint16_t BiosKeyForBrowserKey(std::string_view key) {
  for (const BrowserKey& k : kBrowserKeys)
    if (k.browser == key) return *pc::KeyCodeByName(k.pc);
  std::string name(key);
  for (char& c : name) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (auto code = pc::KeyCodeByName(name)) return *code;
  if (key.size() == 1 && key[0] > ' ' && key[0] < 0x7F) return uint16_t(uint8_t(key[0]));
  return kEscKey;
}

void PressKeys(pc::Machine& machine) {
  char name[kKeyNameSize];
  while (TakePressedKey(name, sizeof name)) machine.keyboard.Press(machine.now(), BiosKeyForBrowserKey(name), false);
}

void ToRgba(const pc::Frame& frame, std::vector<uint8_t>& rgba) {
  if (!frame.graphics) {
    // The text screens before and after the picture: the page shows their text
    // itself.
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 0, rgba[i + 3] = kOpaque;
    return;
  }
  std::vector<uint8_t> rgb = FrameRgb(frame);
  for (size_t p = 0, q = 0; p < rgb.size(); p += 3, q += 4) {
    memcpy(&rgba[q], &rgb[p], 3);
    rgba[q + 3] = kOpaque;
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
    ShowFault(fault.what());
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
