// WAITKEY: waits for a key pressed after the key held now has been let go, and
// takes it. DOTWAVE.CONF runs it after the intro and CP865 in place of PAUSE:
// DOSBox-X repeats a key held for half a second, and PAUSE took the repeat of the
// key that ended the intro, so that the emulator closed with the credits unseen.
#include "dos/tools/tool_support.h"

namespace {
// The keyboard controller's data port keeps the last scan code it sent; the top
// bit marks a key let go. Zero: no key since the PC started.
constexpr uint16_t kKeyboardData = 0x60;
constexpr uint8_t kKeyLetGo = 0x80;
constexpr uint8_t kNoScanCodeYet = 0;

bool KeyHeld() {
  uint8_t code = PortIn(kKeyboardData);
  return code != kNoScanCodeYet && !(code & kKeyLetGo);
}
}  // namespace

extern "C" void DosMain() {
  while (KeyHeld())
    if (IsKeyWaiting()) TakeKey();
  // What the held key repeated before it was let go.
  while (IsKeyWaiting()) TakeKey();
  TakeKey();
  Dos(ServiceAx(kDosExit));
}
