// A line of 32x22 letters scrolling right to left, 2 pixels a pass. The letters
// live in ScrollBuffer, one glyph wider than the screen: each new glyph goes into
// the hidden strip at its right end and the whole buffer moves left every pass.
#include "assets/asset_format.h"
#include "effects/effects.h"
#include "machine/primitives.h"

PROGRAM_DATA uint16_t GlyphCounter;
PROGRAM_DATA uint16_t TextIndex;

namespace {
constexpr uint16_t kPassesPerGlyph = 16;
constexpr uint16_t kShiftBytes = 2;
constexpr uint16_t kShiftWords = (kScrollBufferBytes - kShiftBytes) / 2;
constexpr uint8_t kEndMarker = 0;
}  // namespace

void ResetScroller() {
  LoadFarSlot(kDestinationSlot, ScrollBuffer);
  for (uint16_t i = 0; i < kScrollBufferBytes; i += 2) FarWrite16(kDestinationSlot, i, 0);
  GlyphCounter = 0;
  TextIndex = 0;
}

uint8_t NextCharacter() {
  LoadFarSlot(kSourceSlot, ScrollText);
  uint8_t ch = uint8_t(FarRead8(kSourceSlot, TextIndex) - ScrambleOffset);
  if (ch == kEndMarker) {
    TextIndex = 0;
    ch = uint8_t(FarRead8(kSourceSlot, 0) - ScrambleOffset);
  }
  ++TextIndex;
  return ch;
}

void ShiftScrollBuffer() {
  // One run over the whole buffer: what leaves a row's left end lands in the hidden
  // strip of the row above, which the next glyph overwrites before it can show.
  FarCopy16(ScrollBuffer, 0, kShiftBytes, kShiftWords);
  LoadFarSlot(kDestinationSlot, ScrollBuffer);
  FarWrite16(kDestinationSlot, kScrollBufferBytes - kShiftBytes, 0);
}

void StepScroller() {
  DrawScrollBuffer();
  if (++GlyphCounter == kPassesPerGlyph) {
    GlyphCounter = 0;
    EnterGlyph();
  }
  ShiftScrollBuffer();
}
