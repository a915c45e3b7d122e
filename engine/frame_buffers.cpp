// The off-screen frame and the page flip: every pass composes a whole picture in
// VirtualScreen; the next pass copies it to video memory at the retrace and lays
// the background into VirtualScreen again, which is its only clearing.
#include "engine/hardware.h"
#include "engine/intro.h"
#include "engine/machine_services.h"

PROGRAM_DATA uint16_t VirtualScreen;
PROGRAM_DATA uint16_t ScrollBuffer;
PROGRAM_DATA uint16_t BackgroundPixels;
PROGRAM_DATA uint16_t FontStrip;
PROGRAM_DATA uint16_t ScrollText;

namespace {
constexpr uint16_t kScreenDwords = kScreenBytes / 4;
}  // namespace

void SetUpFrameBuffers() {
  VirtualScreen = AllocateBlock(kVirtualScreenBytes);
  ScrollBuffer = AllocateBlock(kScrollBufferBytes);
  FontStrip = EmbeddedBlockSegment(kFontBlock);
  ScrollText = EmbeddedBlockSegment(kScrollTextBlock);
  BackgroundPixels = uint16_t(EmbeddedBlockSegment(kBackgroundBlock) + kPictureHeaderParagraphs);
}

void FlipPage() {
  FarCopy32(kGraphicsSegment, VirtualScreen, kScreenDwords);
  FarCopy32(VirtualScreen, BackgroundPixels, kScreenDwords);
}
