// The straightforward form of the dot plot, four wrap tests a dot: what the
// benchmark measures the intro's own form against. Same pixels.
#include "effects/effects.h"
#include "machine/primitives.h"

namespace {
constexpr uint8_t kDotColourBit = 0x80;
}  // namespace

void PlotDots() {
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  int16_t a = int16_t(DotStart[0]), b = int16_t(DotStart[1]);
  int16_t c = int16_t(DotStart[2]), d = int16_t(DotStart[3]);
  for (uint16_t n = kDotCount; n >= 1; --n) {
    if (--a < 0) a = kWaveX1Length - 1;
    if (++b == kWaveX2Length) b = 0;
    if (--c < 0) c = kWaveY1Length - 1;
    if (++d == kWaveY2Length) d = 0;
    uint16_t offset = uint16_t(WaveX1[a] + WaveX2[b] + WaveY1[c] + WaveY2[d]);
    FarWrite8(kDestinationSlot, offset, uint8_t(uint8_t(DotColourBase + n) | kDotColourBit));
  }
}
