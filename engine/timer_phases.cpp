// The two phases of the timer interrupt. The frame phase catches the vertical
// retrace and times the raster phase; the raster phase recolours colour 1 on the 44
// scanlines of the letters and times the next frame phase. The cycle of the two
// counts, 16500 ticks, is a little shorter than a frame, so each frame phase comes
// just before the retrace and its wait puts the cycle back in step.
#include "engine/hardware.h"
#include "engine/intro.h"
#include "engine/machine_services.h"

PROGRAM_DATA volatile uint8_t FrameFlag;
PROGRAM_DATA volatile uint8_t QuitFlag;
PROGRAM_DATA FarAddress PreviousTimerHandler;

namespace {
constexpr uint8_t kLetterColour = 1;
constexpr uint8_t kBarCount = 44;
}  // namespace

void FramePhaseHandler() {
  while (!(ReadInputStatus() & kStatusVerticalRetrace)) {
  }
  ProgramTimer0(RasterStartCount);
  SelectDacEntry(kLetterColour);
  WriteDacColour(RasterColours[0]);
  SetTimerVector(InterruptEntry(RasterPhaseHandler));
  FrameFlag = 1;
  if (IsKeyWaiting()) QuitFlag = 1;
  ChainToPreviousTimer();
}

void RasterPhaseHandler() {
  // The timer first: the next frame phase is counted from this write.
  ProgramTimer0(uint16_t(FrameCycleTicks - RasterStartCount));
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
