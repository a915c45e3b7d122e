// The straightforward form of the scroller's two pixel loops, one pixel at a time:
// what the benchmark measures the intro's own form against. Same pixels.
#include "assets/asset_format.h"
#include "effects/effects.h"
#include "machine/primitives.h"

namespace {
constexpr uint8_t kGlyphPixelShift = 7;
}  // namespace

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

void EnterGlyph() {
  uint8_t cell = FindGlyphCell(NextCharacter());
  LoadFarSlot(kSourceSlot, FontStrip);
  LoadFarSlot(kDestinationSlot, ScrollBuffer);
  uint16_t from = uint16_t(kPicturePixelsAt + (cell - 1) * kGlyphWidth);
  uint16_t to = kScrollVisibleWidth;
  for (uint16_t row = 0; row < kGlyphHeight; ++row) {
    for (uint16_t x = 0; x < kGlyphWidth; ++x)
      FarWrite8(kDestinationSlot, to + x, uint8_t(FarRead8(kSourceSlot, from + x) >> kGlyphPixelShift));
    from = uint16_t(from + kFontStripWidth);
    to = uint16_t(to + kScrollBufferWidth);
  }
}
