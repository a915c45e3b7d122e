/*
 * Gives the rest of the program its video, timer, clock, keyboard, console, memory and exit
 * operations, built on the port, interrupt and far-memory primitives. Service requests pass
 * through CallService, which returns registers and flags for the caller to decode; DAC, timer and
 * interrupt controller work goes straight to the ports. Clock reading is layered: single readings
 * are repeated until two agree, and only then are the BIOS ticks and the DOS date set from them.
 * The screen attribute is the one value remembered between calls, so its first reading must come
 * before anything changes the screen's colours.
 */
#include "machine/machine_services.h"

#include "machine/hardware.h"

namespace {

constexpr uint8_t kTimerLowByteMask = 0xFF;
constexpr uint16_t kTextWindowBottomRight = (kTextRows - 1) << 8 | (kTextColumns - 1);
constexpr uint8_t kNoAttributeYet = 0;
const char kLineBreak[] = "\r\n";

// The attribute of the text screen when the program started, read at the first
// line written (the screen is still the one the program found then).
PROGRAM_DATA uint8_t TextAttribute;

uint8_t ConsoleAttribute() {
  if (TextAttribute == kNoAttributeYet) TextAttribute = uint8_t(CallService(kVideoServices, ServiceAx(kVideoReadCell)).ax >> 8);
  return TextAttribute;
}

// The cast to uint8_t keeps a negative char from spreading its sign into DH; DOS takes the
// character from DL.
void WriteStandardOutput(char c) { CallService(kDosServices, ServiceAx(kDosWriteCharacter), 0, 0, uint8_t(c)); }

void WriteHexWord(uint16_t value) {
  // Goes from the top nibble down and keeps leading zeros, so the output has four digits: 0x02AF
  // is written as 02AF.
  for (int shift = 12; shift >= 0; shift -= 4) WriteStandardOutput("0123456789ABCDEF"[(value >> shift) & 0xF]);
}

// Needs a valid string, unlike WriteConsoleLine, which accepts nullptr.
void WriteStandardOutputText(const char* text) {
  while (*text) WriteStandardOutput(*text++);
}

constexpr uint16_t kYearsPerCentury = 100;

// One reading of time and date; false when the clock does not run.
bool ReadClockOnce(ClockReading& reading) {
  Registers time = CallService(kClockServices, ServiceAx(kClockReadRtcTime));
  Registers date = CallService(kClockServices, ServiceAx(kClockReadRtcDate));
  // Either service can fail, so both flags are checked before a field is stored; a failed attempt
  // leaves the caller's reading as it was.
  if ((time.flags | date.flags) & kFlagCarry) return false;
  // CH, CL and DH hold BCD: 13h, 45h and 30h decode to 13 * 3600 + 45 * 60 + 30 = 49530 seconds.
  reading.seconds = FromBcd(uint8_t(time.cx >> 8)) * 3600u + FromBcd(uint8_t(time.cx)) * 60u +
                    FromBcd(uint8_t(time.dx >> 8));
  reading.year = uint16_t(FromBcd(uint8_t(date.cx >> 8)) * kYearsPerCentury + FromBcd(uint8_t(date.cx)));
  reading.month = FromBcd(uint8_t(date.dx >> 8));
  reading.day = FromBcd(uint8_t(date.dx));
  return true;
}

bool SameReading(const ClockReading& a, const ClockReading& b) {
  return a.seconds == b.seconds && a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

extern "C" {
// C linkage keeps the two names unmangled, so that code outside C++ can refer to them.
const char MachineNeededLine[] = "This program needs an 80386 or later and a VGA.";
const uint8_t MachineUnfitExitCode = 3;
}

Registers CallService(uint8_t vector, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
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
  // Relies on the DAC's own step to the next entry, so the three writes of each colour must stay
  // together and in order. A timer phase breaking in would select its own entry, so the load
  // belongs before those handlers are installed.
  for (uint16_t i = 0; i < count; ++i) WriteDacColour(components + 3 * i);
}

uint8_t ReadInputStatus() { return PortIn(kInputStatus1); }

void ProgramTimer0(uint16_t count) {
  // The control byte stops the channel, and one written in the low half of a
  // square wave raises IRQ 0 at once: no handler may run before the count is in.
  uint16_t flags = DisableInterrupts();
  PortOut(kPitControl, kPitChannel0Mode3);
  // The low byte must go first, as the control byte announced: 16500, which is 4074h, is sent as
  // 74h and then 40h.
  PortOut(kPitChannel0, uint8_t(count & kTimerLowByteMask));
  PortOut(kPitChannel0, uint8_t(count >> 8));
  // Puts back the caller's interrupt state instead of enabling interrupts outright, so a call from
  // inside a timer handler leaves them off.
  RestoreInterrupts(flags);
}

bool IsTimerInterruptRequested() {
  // Port 20h returns whichever register was last selected, so the request register is chosen
  // before each read. The choice stays in force afterwards for other readers of the port.
  PortOut(kPicCommand, kPicReadRequests);
  return (PortIn(kPicCommand) & kTimerIrqBit) != 0;
}

FarAddress ReadVector(uint8_t vector) {
  Registers r = CallService(kDosServices, ServiceAx(kDosGetVector, vector));
  return FarAddress{r.bx, r.es};
}

void WriteVector(uint8_t vector, FarAddress handler) {
  uint16_t flags = DisableInterrupts();
  // The destination slot is left aimed at segment 0, so main-flow code that uses it must aim it
  // again after this call.
  LoadFarSlot(kDestinationSlot, 0);
  FarWrite32(kDestinationSlot, vector * 4u, uint32_t(handler.segment) << 16 | handler.offset);
  RestoreInterrupts(flags);
}

FarAddress ReadTimerVector() { return ReadVector(kTimerVector); }

void SetTimerVector(FarAddress handler) { WriteVector(kTimerVector, handler); }

bool ReadRealTimeClock(ClockReading& reading) {
  ClockReading previous;
  if (!ReadClockOnce(previous)) return false;
  // Each reading is compared with the one just before it, not with the first. If 10:59:59 turns
  // over and comes back torn as 10:00:00, the following 11:00:00 differs, and a second 11:00:00 is
  // needed to finish. On false, reading may hold a value that was never confirmed.
  for (;;) {
    if (!ReadClockOnce(reading)) return false;
    if (SameReading(reading, previous)) return true;
    previous = reading;
  }
}

void ResyncTimeOfDay() {
  ClockReading clock;
  if (!ReadRealTimeClock(clock)) return;
  uint32_t ticks = TimerTicksForSeconds(clock.seconds);
  CallService(kClockServices, ServiceAx(kClockSetTicks), 0, uint16_t(ticks >> 16), uint16_t(ticks));
  // The date travels as year in CX and month and day in DH and DL: month 12, day 31 makes DX
  // 0C1Fh.
  CallService(kDosServices, ServiceAx(kDosSetDate), 0, clock.year, uint16_t(clock.month << 8 | clock.day));
}

bool HasProcessor386() { return ProcessorIs386(); }

bool HasVga() {
  Registers r = CallService(kVideoServices, ServiceAx(kVideoDisplayCombination, kDisplayCombinationRead));
  uint8_t active = uint8_t(r.bx);
  // AL must be checked as well as BL, because a BIOS without this function gives BL no meaning as
  // a display code.
  return uint8_t(r.ax) == kDisplayCombinationSupported &&
         (active == kDisplayVgaMonochrome || active == kDisplayVgaColour);
}

bool IsKeyWaiting() { return (CallService(kKeyboardServices, ServiceAx(kKeyboardStatus)).flags & kFlagZero) == 0; }

// Only AL is kept, so a key without a character, such as a function key, returns 0.
uint8_t TakeKey() { return uint8_t(CallService(kKeyboardServices, ServiceAx(kKeyboardRead)).ax); }

void WriteConsoleLine(const char* text) {
  uint8_t attribute = ConsoleAttribute();
  for (; text && *text; ++text) {
    // The cell service is used because teletype output in text mode takes no attribute; it leaves
    // the cursor still, so the two calls below advance it.
    CallService(kVideoServices, ServiceAx(kVideoWriteCell, uint8_t(*text)), attribute, 1);
    Registers cursor = CallService(kVideoServices, ServiceAx(kVideoReadCursor));
    CallService(kVideoServices, ServiceAx(kVideoSetCursor), 0, 0, uint16_t(cursor.dx + 1));
  }
  CallService(kVideoServices, ServiceAx(kVideoTeletype, '\r'));
  CallService(kVideoServices, ServiceAx(kVideoTeletype, '\n'));
}

void ClearTextScreen() {
  // The window runs from row 0, column 0 in CX to row 24, column 79 in DX (184Fh). Scrolling does
  // not move the cursor, which needs its own call.
  CallService(kVideoServices, ServiceAx(kVideoScrollUp), uint16_t(ConsoleAttribute() << 8), 0, kTextWindowBottomRight);
  CallService(kVideoServices, ServiceAx(kVideoSetCursor), 0, 0, 0);
}

void WriteStandardOutputLine(const char* text) {
  WriteStandardOutputText(text);
  WriteStandardOutputText(kLineBreak);
}

uint16_t AllocateBlock(uint16_t bytes) {
  // The rounding is done in 32 bits, so even 65535 bytes come out right, as 4096 paragraphs.
  Registers r = CallService(kDosServices, ServiceAx(kDosAllocate), uint16_t(ParagraphsFor(bytes)));
  if (!(r.flags & kFlagCarry)) return r.ax;
  // The address reported lies in this function, not in the code that asked for the memory.
  FarAddress where = CodeLocation();
  WriteStandardOutputText("Runtime error ");
  WriteStandardOutput(char('0' + kRuntimeErrorOutOfMemory / 100));
  WriteStandardOutput(char('0' + kRuntimeErrorOutOfMemory / 10 % 10));
  WriteStandardOutput(char('0' + kRuntimeErrorOutOfMemory % 10));
  WriteStandardOutputText(" at ");
  WriteHexWord(where.segment);
  WriteStandardOutput(':');
  WriteHexWord(where.offset);
  WriteStandardOutputLine(".");
  ExitProgram(kRuntimeErrorOutOfMemory);
}

void ExitProgram(uint8_t code) {
  CallService(kDosServices, ServiceAx(kDosExit, code));
  for (;;) {
  }
}
