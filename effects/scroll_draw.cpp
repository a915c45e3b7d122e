// The scroller's transparent draw: the visible 320 columns of ScrollBuffer's 22 rows
// over VirtualScreen at ScrollerRowOffset, colour 1 where a letter is, nothing
// where the buffer holds 0.
#include "effects/effects.h"
#include "engine/intro.h"
#include "engine/primitives.h"

namespace {
constexpr uint32_t kFourLetterPixels = 0x01010101;
}  // namespace

// Four pixels at a time: most groups are all background or all letter.
void DrawScrollBuffer() {
  LoadFarSlot(kSourceSlot, ScrollBuffer);
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  uint16_t from = 0;
  uint16_t to = uint16_t(ScrollerRowOffset * kParagraphBytes);
  for (uint16_t row = 0; row < kScrollRows; ++row) {
    for (uint16_t column = 0; column < kScrollVisibleWidth; column += 4, from += 4, to += 4) {
      uint32_t four = FarRead32(kSourceSlot, from);
      if (four == 0) continue;
      if (four == kFourLetterPixels) {
        FarWrite32(kDestinationSlot, to, four);
        continue;
      }
      for (uint16_t i = 0; i < 4; ++i, four >>= 8)
        if (uint8_t(four) != 0) FarWrite8(kDestinationSlot, to + i, uint8_t(four));
    }
    from = uint16_t(from + kScrollHiddenColumns);
  }
}
