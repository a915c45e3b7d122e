// The dot curve's plot: 4000 dots into VirtualScreen, each at the sum of one entry
// of every wave table, two running indices walking down and two up from DotStart.
#include "effects/effects.h"
#include "machine/primitives.h"

namespace {
constexpr unsigned kDotColourBit = 0x80;  // the dots use DAC entries 128..255
constexpr unsigned kColourWrap = 0x80;    // the colours 128..255 come round again
constexpr unsigned kDotsPerStep = 4;

int Min(int a, int b) { return a < b ? a : b; }

// A table as the colours see it: base[k] is `first` for k = colour, the element
// before it for colour - 1, and so on down. The base may lie outside the table, so
// it is formed as an address, not by pointer arithmetic.
const uint16_t* IndexedByColour(const uint16_t* first, unsigned colour) {
  return reinterpret_cast<const uint16_t*>(reinterpret_cast<uintptr_t>(first) - colour * sizeof(uint16_t));
}

struct DotTables {
  const uint16_t *x1, *x2, *y1, *y2;
};

// The dots with colours colour down to end + 1, four a step after the one to three
// that make the count a multiple of four.
void PlotPiece(const DotTables& t, unsigned colour, unsigned end) {
  unsigned k = colour;
  // Pins k, the colour, as the loop's one index; left alone, the compiler counts a
  // second one and spills two of the table pointers.
  auto dot = [&] {
    asm("" : "+r"(k));
    FarWrite8(kDestinationSlot, uint16_t(t.x1[k] + t.x2[k] + t.y1[k] + t.y2[k]), uint8_t(k));
    --k;
  };
  switch ((colour - end) % kDotsPerStep) {
    case 3: dot(); [[fallthrough]];
    case 2: dot(); [[fallthrough]];
    case 1: dot(); [[fallthrough]];
    default: break;
  }
  while (k != end) {
    dot();
    dot();
    dot();
    dot();
  }
}
}  // namespace

// The 4000 dots run in stretches in which no running index wraps, each cut where
// the colour comes round from 128 to 255. Inside a piece the colour itself is the
// index of all four tables (the two that walk up are read in their mirrors), so
// that a dot costs four table reads, three additions, a store and its share of
// the loop step.
void PlotDots() {
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  int a = DotStart[0], b = DotStart[1], c = DotStart[2], d = DotStart[3];
  unsigned colour = uint8_t(DotColourBase + kDotCount) | kDotColourBit;
  for (int left = kDotCount; left != 0;) {
    // Where the next step would wrap, take the wrap now.
    if (a == 0) a = kWaveX1Length;
    if (b == kWaveX2Length - 1) b = -1;
    if (c == 0) c = kWaveY1Length;
    if (d == kWaveY2Length - 1) d = -1;
    int run = Min(Min(left, a), Min(Min(kWaveX2Length - 1 - b, c), kWaveY2Length - 1 - d));
    DotTables t{IndexedByColour(&WaveX1[a - 1], colour), IndexedByColour(&WaveX2Mirror[kWaveX2Length - 2 - b], colour),
                IndexedByColour(&WaveY1[c - 1], colour), IndexedByColour(&WaveY2Mirror[kWaveY2Length - 2 - d], colour)};
    a -= run;
    b += run;
    c -= run;
    d += run;
    left -= run;
    for (;;) {
      unsigned piece = unsigned(Min(run, int(colour - kDotColourBit + 1)));
      PlotPiece(t, colour, colour - piece);
      colour -= piece;
      run -= int(piece);
      if (colour < kDotColourBit) {
        // The next dot is colour 255 and reads on where colour 127 would have.
        colour += kColourWrap;
        t = {IndexedByColour(t.x1, kColourWrap), IndexedByColour(t.x2, kColourWrap),
             IndexedByColour(t.y1, kColourWrap), IndexedByColour(t.y2, kColourWrap)};
      }
      if (run == 0) break;
    }
  }
}
