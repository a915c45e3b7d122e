// 4000 dots, each at the sum of one entry of every wave table. Two running indices
// walk down their tables and two walk up; every pass starts them two entries further
// on and shifts the grey shades six colours along.
#include "effects/effects.h"

PROGRAM_DATA uint16_t DotStart[4];
PROGRAM_DATA uint8_t DotColourBase;

namespace {
constexpr uint8_t kColourStep = 6;
constexpr uint16_t kStartStep = 2;
constexpr uint16_t kLengths[4] = {kWaveX1Length, kWaveX2Length, kWaveY1Length, kWaveY2Length};
}  // namespace

void ResetDotCurve() {
  for (uint16_t& start : DotStart) start = 0;
}

void StepDotCurve() {
  PlotDots();
  DotColourBase = uint8_t(DotColourBase + kColourStep);
  for (int t = 0; t < 4; ++t) {
    DotStart[t] = uint16_t(DotStart[t] + kStartStep);
    if (DotStart[t] >= kLengths[t]) DotStart[t] = 0;
  }
}
