// The scroller's two pixel loops: the transparent draw of the visible 320 columns
// of ScrollBuffer's 22 rows over VirtualScreen at ScrollerRowOffset (colour 1 where
// a letter is, nothing where the buffer holds 0), and the entry of a glyph into the
// buffer's hidden strip.
#include "assets/asset_format.h"
#include "effects/effects.h"
#include "machine/hardware.h"
#include "machine/primitives.h"

namespace {
constexpr uint32_t kFourLetterPixels = 0x01010101;
constexpr uint32_t kByteMask = 0xFF;
constexpr uint16_t kGroupBytes = 4;
constexpr uint8_t kGlyphPixelShift = 7;  // a font pixel's top bit says letter
}  // namespace

// Four pixels at a time: most groups are all background or all letter. A group
// with both is merged into what lies below, each letter byte (1) widened to a
// byte mask.
void DrawScrollBuffer() {
  LoadFarSlot(kSourceSlot, ScrollBuffer);
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  uint32_t to = uint32_t(ScrollerRowOffset) * kParagraphBytes;
  for (uint32_t from = 0; from < kScrollBufferBytes; from += kScrollBufferWidth, to += kScreenWidth) {
    // One running position a row: the destination is a fixed distance from it
    // (modulo 2^32, as the processor adds addresses).
    uint32_t distance = to - from;
#pragma GCC unroll 8
    for (uint32_t column = 0; column != kScrollVisibleWidth; column += kGroupBytes) {
      uint32_t at = from + column;
      // The test for an empty group compares it where it lies; a group with
      // letters is read again.
      if (FarRead32(kSourceSlot, at) == 0) continue;
      uint32_t four = FarRead32(kSourceSlot, at);
      if (four == kFourLetterPixels) [[likely]] {
        FarWrite32(kDestinationSlot, at + distance, four);
        continue;
      }
      uint32_t letters = four * kByteMask;
      FarWrite32(kDestinationSlot, at + distance, four | (FarRead32(kDestinationSlot, at + distance) & ~letters));
    }
  }
}

void EnterGlyph() {
  uint8_t cell = FindGlyphCell(NextCharacter());
  LoadFarSlot(kSourceSlot, FontStrip);
  LoadFarSlot(kDestinationSlot, ScrollBuffer);
  uint32_t from = kPicturePixelsAt + (cell - 1u) * kGlyphWidth;
  uint32_t to = kScrollVisibleWidth;
  for (uint16_t row = 0; row < kGlyphHeight; ++row) {
    // Four font pixels at a time: each byte's top bit down to the bottom of the
    // same byte, everything else cleared.
    for (uint16_t x = 0; x < kGlyphWidth; x += kGroupBytes)
      FarWrite32(kDestinationSlot, to + x, (FarRead32(kSourceSlot, from + x) >> kGlyphPixelShift) & kFourLetterPixels);
    from += kFontStripWidth;
    to += kScrollBufferWidth;
  }
}
