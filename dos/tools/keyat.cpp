// KEYAT TICKS [CODE]: stays resident and, TICKS timer ticks later (INT 1Ch, which
// the BIOS timer handler calls at whatever rate the timer runs), puts the key CODE
// (hexadecimal scan code and character, default 011B: Esc) into the BIOS keyboard
// buffer. TICKS 0 puts it there at once. Deterministic keys for tests, with or
// without a display.
#include "dos/tools/tool_support.h"

extern "C" char __segment_end[];

namespace {
FarAddress PreviousUserTick;
uint32_t TicksLeft;
uint16_t KeyCode;

void StuffKey() { CallService(kKeyboardServices, ServiceAx(kKeyboardWrite), 0, KeyCode); }

void UserTick() {
  if (TicksLeft != 0 && --TicksLeft == 0) StuffKey();
  ChainInterrupt(PreviousUserTick);
}
}  // namespace

extern "C" void DosMain() {
  TicksLeft = CommandLineNumber(0, 10, 0);
  KeyCode = uint16_t(CommandLineNumber(1, 16, kEscKey));
  if (TicksLeft == 0) {
    StuffKey();
    Dos(ServiceAx(kDosExit));
  }
  PreviousUserTick = ReadVector(kUserTimerTick);
  WriteVector(kUserTimerTick, InterruptEntry(UserTick));
  uint16_t keep = uint16_t(CodeSegment() - ProgramPsp + ParagraphsFor(uint32_t(reinterpret_cast<uintptr_t>(__segment_end))));
  Dos(ServiceAx(kDosStayResident), 0, 0, keep);
}
