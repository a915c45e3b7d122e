// The two phases of the timer interrupt. The frame phase catches the vertical
// retrace and times the raster phase; the raster phase recolours colour 1 on the 44
// scanlines of the letters and times the next frame phase. The cycle of the two
// counts, 16500 ticks, is a little shorter than a frame, so each frame phase comes
// just before the retrace and its wait puts the cycle back in step.
#include "engine/intro.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

PROGRAM_DATA volatile uint8_t FrameFlag;
PROGRAM_DATA volatile uint8_t QuitFlag;
PROGRAM_DATA FarAddress PreviousTimerHandler;

namespace {
constexpr uint8_t kLetterColour = 1;
constexpr uint8_t kBarCount = 44;
constexpr uint16_t kStandardTimerCount = 0;  // 65536: about 18.2 interrupts a second
// The count that timed the raster phase under way. The frame loop may change
// RasterStartCount between the two phases; the cycle must still be FrameCycleTicks,
// or the next frame phase comes long before the retrace, and its wait lets the
// timer's square wave fall low, so that its control byte raises an interrupt at
// once: the raster phase would then follow it straight away, frame after frame,
// and leave the frame loop almost no time.
PROGRAM_DATA uint16_t TimedRasterStart;
// Set by a frame phase that found IRQ 0 raised already when it had programmed the
// timer: the interrupt that follows at once is an old one, and the frame phase that
// it enters passes it to the BIOS. That happens only on a processor too slow for
// the bars: they run past the end of the display (or take longer than a frame),
// the frame phase comes after the retrace and waits for the next one with
// interrupts off, and meanwhile the timer's short count runs out. A raster phase
// straight after that frame phase would then leave the frame loop no time at all,
// frame after frame; instead that frame has no raster phase, and the next frame
// phase comes a whole cycle later, in step again, the frame loop having run.
PROGRAM_DATA uint8_t StaleTimerInterrupt;
}  // namespace

void InstallTimerPhases() {
  // The first frame phase already chains to the saved handler.
  PreviousTimerHandler = ReadTimerVector();
  SetTimerVector(InterruptEntry(FramePhaseHandler));
}

void RemoveTimerPhases() {
  SetTimerVector(PreviousTimerHandler);
  ProgramTimer0(kStandardTimerCount);
}

void ChainToPreviousTimer() { ChainInterrupt(PreviousTimerHandler); }

void FramePhaseHandler() {
  if (StaleTimerInterrupt) {
    StaleTimerInterrupt = 0;
    ChainToPreviousTimer();
    return;
  }
  while (!(ReadInputStatus() & kStatusVerticalRetrace)) {
  }
  TimedRasterStart = RasterStartCount;
  ProgramTimer0(TimedRasterStart);
  StaleTimerInterrupt = IsTimerInterruptRequested();
  if (StaleTimerInterrupt) ProgramTimer0(FrameCycleTicks);
  SelectDacEntry(kLetterColour);
  WriteDacColour(RasterColours[0]);
  if (!StaleTimerInterrupt) SetTimerVector(InterruptEntry(RasterPhaseHandler));
  FrameFlag = 1;
  if (IsKeyWaiting()) QuitFlag = 1;
  ChainToPreviousTimer();
}

void RasterPhaseHandler() {
  // The timer first: the next frame phase is counted from this write.
  ProgramTimer0(uint16_t(FrameCycleTicks - TimedRasterStart));
  for (uint8_t m = 1; m <= kBarCount; ++m) {
    // Only the three component writes may follow the start of the blanking.
    SelectDacEntry(kLetterColour);
    while (ReadInputStatus() & kStatusDisplayDisabled) {
    }
    while (!(ReadInputStatus() & kStatusDisplayDisabled)) {
    }
    WriteDacColour(RasterColours[m]);
  }
  SetTimerVector(InterruptEntry(FramePhaseHandler));
  if (IsKeyWaiting()) QuitFlag = 1;
  ChainToPreviousTimer();
}
