// The dot curve's plot: 4000 dots into VirtualScreen, each at the sum of one entry
// of every wave table, two running indices walking down and two up from DotStart.
#include "effects/effects.h"
#include "engine/intro.h"
#include "engine/primitives.h"

namespace {
constexpr uint8_t kDotColourBit = 0x80;  // the dots use DAC entries 128..255
int Min(int a, int b) { return a < b ? a : b; }
}  // namespace

// The 4000 dots run in stretches in which no running index wraps, so that a dot
// costs four table reads through moving pointers, three additions and a store.
void PlotDots() {
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  int16_t a = int16_t(DotStart[0]), b = int16_t(DotStart[1]);
  int16_t c = int16_t(DotStart[2]), d = int16_t(DotStart[3]);
  uint8_t colour = uint8_t(DotColourBase + kDotCount);
  for (uint16_t left = kDotCount; left != 0;) {
    // Where the next step would wrap, take the wrap now.
    if (a == 0) a = kWaveX1Length;
    if (b == kWaveX2Length - 1) b = -1;
    if (c == 0) c = kWaveY1Length;
    if (d == kWaveY2Length - 1) d = -1;
    uint16_t run = uint16_t(Min(Min(left, a), Min(Min(kWaveX2Length - 1 - b, c), kWaveY2Length - 1 - d)));
    const uint16_t* x1 = &WaveX1[a];
    const uint16_t* x2 = &WaveX2[b];
    const uint16_t* y1 = &WaveY1[c];
    const uint16_t* y2 = &WaveY2[d];
    for (uint16_t i = run; i != 0; --i) {
      uint16_t offset = uint16_t(*--x1 + *++x2 + *--y1 + *++y2);
      FarWrite8(kDestinationSlot, offset, uint8_t(colour-- | kDotColourBit));
    }
    a = int16_t(a - run);
    b = int16_t(b + run);
    c = int16_t(c - run);
    d = int16_t(d + run);
    left = uint16_t(left - run);
  }
}
