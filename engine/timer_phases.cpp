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
constexpr uint8_t kBarCount = 44;
constexpr uint16_t kStandardTimerCount = 0;  // 65536: about 18.2 interrupts a second
// Scanlines that a frame phase in step can see begin while it waits for the
// retrace (it comes 14 lines before it, 7 of them with the display on), twice over:
// one that sees more came out of step. Counted from the status it polls anyway, so
// that a frame phase in step does nothing more.
constexpr uint8_t kOutOfStepLines = 16;
// The count that timed the raster phase under way. The frame loop may change
// RasterStartCount between the two phases; the cycle must still be FrameCycleTicks,
// or the next frame phase comes long before the retrace, and its wait lets the
// timer's square wave fall low, so that its control byte raises an interrupt at
// once: the raster phase would then follow it straight away, frame after frame,
// and leave the frame loop almost no time.
PROGRAM_DATA uint16_t TimedRasterStart;
// Set by a raster phase whose bars ran on into the vertical retrace, on a
// processor too slow for them: the frame phase after it is out of step.
PROGRAM_DATA uint8_t BarsReachedRetrace;
// Set by a frame phase out of step that found IRQ 0 raised already when it had
// programmed the timer: the interrupt that follows at once is an old one, and the
// frame phase that it enters passes it to the BIOS. That happens only on a
// processor too slow for the bars: they run past the end of the display (or take
// longer than a frame), the frame phase comes after the retrace and waits for the
// next one with interrupts off, and meanwhile the timer's short count runs out. A
// raster phase straight after that frame phase would then leave the frame loop no
// time at all, frame after frame; instead that frame has no raster phase, and the
// next frame phase comes a whole cycle later, in step again, the frame loop having
// run.
PROGRAM_DATA uint8_t StaleTimerInterrupt;

// Waits for the vertical retrace; returns how many scanlines it saw begin, up to
// kOutOfStepLines.
uint8_t WaitForRetrace() {
  uint8_t lines = 0;
  bool blanking = true;
  for (uint8_t status; !((status = ReadInputStatus()) & kStatusVerticalRetrace);) {
    bool was_blanking = blanking;
    blanking = status & kStatusDisplayDisabled;
    if (was_blanking && !blanking && lines < kOutOfStepLines) ++lines;
  }
  return lines;
}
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
  bool out_of_step = WaitForRetrace() == kOutOfStepLines;
  TimedRasterStart = RasterStartCount;
  ProgramTimer0(TimedRasterStart);
  StaleTimerInterrupt = (out_of_step || BarsReachedRetrace) && IsTimerInterruptRequested();
  BarsReachedRetrace = 0;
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
    for (uint8_t status; (status = ReadInputStatus()) & kStatusDisplayDisabled;)
      if (status & kStatusVerticalRetrace) BarsReachedRetrace = 1;
    while (!(ReadInputStatus() & kStatusDisplayDisabled)) {
    }
    WriteDacColour(RasterColours[m]);
  }
  SetTimerVector(InterruptEntry(FramePhaseHandler));
  if (IsKeyWaiting()) QuitFlag = 1;
  ChainToPreviousTimer();
}
