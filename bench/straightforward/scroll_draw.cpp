// The straightforward form of the scroller's draw, one pixel test at a time: what
// the benchmark measures the intro's own form against. Same pixels.
// The scroller's transparent draw: the visible 320 columns of ScrollBuffer's 22 rows
// over VirtualScreen at ScrollerRowOffset, colour 1 where a letter is, nothing
// where the buffer holds 0.
#include "effects/effects.h"
#include "engine/intro.h"
#include "engine/primitives.h"

void DrawScrollBuffer() {
  LoadFarSlot(kSourceSlot, ScrollBuffer);
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  uint16_t from = 0;
  uint16_t to = uint16_t(ScrollerRowOffset * kParagraphBytes);
  for (uint16_t row = 0; row < kScrollRows; ++row) {
    for (uint16_t column = 0; column < kScrollVisibleWidth; ++column, ++from, ++to) {
      uint8_t pixel = FarRead8(kSourceSlot, from);
      if (pixel != 0) FarWrite8(kDestinationSlot, to, pixel);
    }
    from = uint16_t(from + kScrollHiddenColumns);
  }
}

