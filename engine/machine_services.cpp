/*
 * Drives the PC through two routes: BIOS and DOS services called as software interrupts, and
 * direct port writes for the DAC and timer channel 0. CallService is the common path for the
 * services; callers pack a function number into AX and pick results out of the returned registers,
 * with the carry flag marking failure and the zero flag an empty keyboard buffer. The console
 * functions share one remembered attribute, while a failed allocation reports through DOS standard
 * output and then ends the program.
 */
#include "engine/machine_services.h"

#include "engine/hardware.h"

namespace {

constexpr uint8_t kTimerLowByteMask = 0xFF;
constexpr uint8_t kRuntimeErrorOutOfMemory = 203;
constexpr uint16_t kTextWindowBottomRight = (kTextRows - 1) << 8 | (kTextColumns - 1);
constexpr uint8_t kNoAttributeYet = 0;

// The attribute of the text screen when the program started, read at the first
// line written (the screen is still the one the program found then).
PROGRAM_DATA uint8_t TextAttribute;

// Zero doubles as "not read yet", so a screen whose attribute really is 0 is asked again on each
// call. The service returns the attribute in AH, hence the shift by 8.
uint8_t ConsoleAttribute() {
  if (TextAttribute == kNoAttributeYet) TextAttribute = uint8_t(CallService(kVideoServices, ServiceAx(kVideoReadCell)).ax >> 8);
  return TextAttribute;
}

void WriteStandardOutput(char c) { CallService(kDosServices, ServiceAx(kDosWriteCharacter), 0, 0, uint8_t(c)); }

void WriteHexWord(uint16_t value) {
  for (int shift = 12; shift >= 0; shift -= 4) WriteStandardOutput("0123456789ABCDEF"[(value >> shift) & 0xF]);
}

void WriteStandardOutputText(const char* text) {
  while (*text) WriteStandardOutput(*text++);
}

}  // namespace

Registers CallService(uint8_t vector, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
  // Clearing the whole structure gives ES and the flags a known value, since the parameters cover
  // only AX to DX.
  Registers r{};
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  CallInterrupt(vector, r);
  return r;
}

void SetVideoMode(uint8_t mode) { CallService(kVideoServices, ServiceAx(kVideoSetMode, mode)); }

void SelectDacEntry(uint8_t entry) { PortOut(kDacWriteIndex, entry); }
void WriteDacComponent(uint8_t component) { PortOut(kDacData, component); }
void WriteDacColour(const uint8_t* rgb) {
  PortOut(kDacData, rgb[0]);
  PortOut(kDacData, rgb[1]);
  PortOut(kDacData, rgb[2]);
}

void SetDacColours(uint8_t first, const uint8_t* components, uint16_t count) {
  SelectDacEntry(first);
  // The entry is selected once and the DAC advances by itself after each third byte. With first 16
  // and count 2, bytes 0 to 2 load entry 16 and bytes 3 to 5 entry 17. Another DAC selection
  // during the loop would send the remaining colours elsewhere.
  for (uint16_t i = 0; i < count; ++i) WriteDacColour(components + 3 * i);
}

uint8_t ReadInputStatus() { return PortIn(kInputStatus1); }

void ProgramTimer0(uint16_t count) {
  // The control byte stops the channel, and one written in the low half of a
  // square wave raises IRQ 0 at once: no handler may run before the count is in.
  uint16_t flags = DisableInterrupts();
  PortOut(kPitControl, kPitChannel0Mode3);
  PortOut(kPitChannel0, uint8_t(count & kTimerLowByteMask));
  PortOut(kPitChannel0, uint8_t(count >> 8));
  RestoreInterrupts(flags);
}

FarAddress ReadTimerVector() {
  Registers r = CallService(kDosServices, ServiceAx(kDosGetVector, kTimerVector));
  return FarAddress{r.bx, r.es};
}

void SetTimerVector(FarAddress handler) {
  uint16_t flags = DisableInterrupts();
  LoadFarSlot(kDestinationSlot, 0);
  // A vector is four bytes, offset in the low word and segment in the high one, so vector 08h lies
  // at 0000:0020.
  FarWrite32(kDestinationSlot, kTimerVector * 4u, uint32_t(handler.segment) << 16 | handler.offset);
  RestoreInterrupts(flags);
}

void ResyncTimeOfDay() {
  Registers time = CallService(kClockServices, ServiceAx(kClockReadRtcTime));
  if (time.flags & kFlagCarry) return;  // the clock is being updated or absent
  uint32_t seconds = FromBcd(uint8_t(time.cx >> 8)) * 3600u + FromBcd(uint8_t(time.cx)) * 60u +
                     FromBcd(uint8_t(time.dx >> 8));
  // At 01:00:00, 3600 seconds give 3600 * 18 + 743 = 65543 ticks, passed as CX = 1 and DX = 7.
  uint32_t ticks = TimerTicksForSeconds(seconds);
  CallService(kClockServices, ServiceAx(kClockSetTicks), 0, uint16_t(ticks >> 16), uint16_t(ticks));
}

bool IsKeyWaiting() { return (CallService(kKeyboardServices, ServiceAx(kKeyboardStatus)).flags & kFlagZero) == 0; }

uint8_t TakeKey() { return uint8_t(CallService(kKeyboardServices, ServiceAx(kKeyboardRead)).ax); }

void WriteConsoleLine(const char* text) {
  uint8_t attribute = ConsoleAttribute();
  for (; text && *text; ++text) {
    CallService(kVideoServices, ServiceAx(kVideoWriteCell, uint8_t(*text)), attribute, 1);
    Registers cursor = CallService(kVideoServices, ServiceAx(kVideoReadCursor));
    // Adding 1 to DX raises the column in DL; nothing here wraps to the next row, so the text must
    // fit on the current one.
    CallService(kVideoServices, ServiceAx(kVideoSetCursor), 0, 0, uint16_t(cursor.dx + 1));
  }
  CallService(kVideoServices, ServiceAx(kVideoTeletype, '\r'));
  CallService(kVideoServices, ServiceAx(kVideoTeletype, '\n'));
}

void ClearTextScreen() {
  CallService(kVideoServices, ServiceAx(kVideoScrollUp), uint16_t(ConsoleAttribute() << 8), 0, kTextWindowBottomRight);
  CallService(kVideoServices, ServiceAx(kVideoSetCursor), 0, 0, 0);
}

uint16_t AllocateBlock(uint16_t bytes) {
  // DOS counts in paragraphs, rounded up: 1000 bytes become 63.
  Registers r = CallService(kDosServices, ServiceAx(kDosAllocate), uint16_t(ParagraphsFor(bytes)));
  if (!(r.flags & kFlagCarry)) return r.ax;
  FarAddress where = CodeLocation();
  WriteStandardOutputText("Runtime error ");
  WriteStandardOutput(char('0' + kRuntimeErrorOutOfMemory / 100));
  WriteStandardOutput(char('0' + kRuntimeErrorOutOfMemory / 10 % 10));
  WriteStandardOutput(char('0' + kRuntimeErrorOutOfMemory % 10));
  WriteStandardOutputText(" at ");
  WriteHexWord(where.segment);
  WriteStandardOutput(':');
  WriteHexWord(where.offset);
  WriteStandardOutputText(".\r\n");
  ExitProgram(kRuntimeErrorOutOfMemory);
}

void ExitProgram(uint8_t code) {
  CallService(kDosServices, ServiceAx(kDosExit, code));
  // Keeps control from running off the end of the function should the service ever come back.
  for (;;) {
  }
}
