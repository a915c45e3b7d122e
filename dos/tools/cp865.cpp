// CP865: puts code page 865's own letters into the VGA's text font, in place of
// the three of code page 437 that differ, so that Nordic text on the screen shows
// right, what is already there included. DOSBox has no code page 865 font to
// switch to; run-dos.sh runs this after the intro.
#include "dos/tools/cp865_glyphs.h"
#include "dos/tools/tool_support.h"

namespace {
constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kGraphicsIndex = 0x3CE;
// Sequencer: reset, plane write mask, memory mode.
constexpr uint8_t kSeqReset = 0, kSeqMapMask = 2, kSeqMemoryMode = 4;
constexpr uint8_t kSeqSyncReset = 0x01, kSeqRunning = 0x03;
// Graphics controller: plane read, mode, memory map.
constexpr uint8_t kGcReadMap = 4, kGcMode = 5, kGcMisc = 6;
// The font lives in plane 2, a character every 32 bytes, seen at A000h while the
// planes are addressed one by one; mode 03h's values are put back afterwards.
constexpr uint8_t kFontPlaneMask = 0x04, kFontPlane = 2;
constexpr uint8_t kPlanarMemory = 0x06, kPlanarWrite = 0x00, kPlanarAtA000 = 0x04;
constexpr uint8_t kTextPlaneMask = 0x03, kTextMemory = 0x02, kTextReadMap = 0, kTextMode = 0x10, kTextAtB800 = 0x0E;
constexpr uint16_t kFontBytesPerCharacter = 32;

void Sequencer(uint8_t index, uint8_t value) {
  PortOut(kSequencerIndex, index);
  PortOut(kSequencerIndex + 1, value);
}
void Graphics(uint8_t index, uint8_t value) {
  PortOut(kGraphicsIndex, index);
  PortOut(kGraphicsIndex + 1, value);
}
}  // namespace

extern "C" void DosMain() {
  uint16_t flags = DisableInterrupts();
  Sequencer(kSeqReset, kSeqSyncReset);
  Sequencer(kSeqMapMask, kFontPlaneMask);
  Sequencer(kSeqMemoryMode, kPlanarMemory);
  Sequencer(kSeqReset, kSeqRunning);
  Graphics(kGcReadMap, kFontPlane);
  Graphics(kGcMode, kPlanarWrite);
  Graphics(kGcMisc, kPlanarAtA000);
  LoadFarSlot(kDestinationSlot, kGraphicsSegment);
  for (const Cp865Glyph& g : kCp865Glyphs)
    for (int row = 0; row < kGlyphRows; ++row)
      FarWrite8(kDestinationSlot, uint32_t(g.code) * kFontBytesPerCharacter + row, g.rows[row]);
  Sequencer(kSeqReset, kSeqSyncReset);
  Sequencer(kSeqMapMask, kTextPlaneMask);
  Sequencer(kSeqMemoryMode, kTextMemory);
  Sequencer(kSeqReset, kSeqRunning);
  Graphics(kGcReadMap, kTextReadMap);
  Graphics(kGcMode, kTextMode);
  Graphics(kGcMisc, kTextAtB800);
  RestoreInterrupts(flags);
  Dos(0x4C00);
}
