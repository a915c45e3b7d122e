// WAITKEY: waits for a key pressed after the key held now has been let go, and
// takes it. DOTWAVE.CONF runs it after the intro and CP865 in place of PAUSE:
// DOSBox-X repeats a key held for half a second, and PAUSE took the repeat of the
// key that ended the intro, so that the emulator closed with the credits unseen.
#include "dos/tools/tool_support.h"

namespace {
bool KeyHeld() {
  uint8_t code = PortIn(kKeyboardDataPort);
  return code != kNoScanCodeYet && !(code & kScanCodeLetGo);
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
