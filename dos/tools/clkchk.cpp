// CLKCHK: how the clock stands after a program has run. Waits for the real-time
// clock's second to change, then writes to CLOCK.TXT the BIOS tick count, the
// real-time clock in seconds after midnight, and the highest count that timer
// channel 0 shows over many reads (about 65535 at the standard rate):
// "ticks seconds highest_count".
#include "dos/tools/tool_support.h"

namespace {
char Text[40];
const char kName[] = "CLOCK.TXT";
constexpr int kCountReads = 20000;
constexpr uint8_t kLatchChannel0 = 0x00;

// Read until two readings agree: one that straddles a change of the minute would
// be a minute off.
uint32_t RtcSeconds() {
  ClockReading reading;
  return ReadRealTimeClock(reading) ? reading.seconds : 0;
}

uint32_t Ticks() {
  Registers r = CallService(kClockServices, ServiceAx(kClockReadTicks));
  return uint32_t(r.cx) << 16 | r.dx;
}

uint32_t NextSecond() {
  uint32_t start = RtcSeconds(), now;
  while ((now = RtcSeconds()) == start) {
  }
  return now;
}

uint16_t HighestTimerCount() {
  uint16_t highest = 0;
  for (int i = 0; i < kCountReads; ++i) {
    PortOut(kPitControl, kLatchChannel0);
    uint16_t count = PortIn(kPitChannel0);
    count = uint16_t(count | PortIn(kPitChannel0) << 8);
    if (count > highest) highest = count;
  }
  return highest;
}
}  // namespace

extern "C" void DosMain() {
  uint32_t seconds = NextSecond();
  uint32_t ticks = Ticks();
  uint16_t at = AppendDecimal(Text, 0, ticks);
  at = AppendDecimal(Text, at, seconds);
  at = AppendDecimal(Text, at, HighestTimerCount());
  WriteWholeFile(kName, Text, at);
  Dos(ServiceAx(kDosExit));
}
