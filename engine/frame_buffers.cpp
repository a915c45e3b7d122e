// The off-screen frame and the page flip: every pass composes a whole picture in
// VirtualScreen; the next pass copies it to video memory at the retrace and lays
// the background into VirtualScreen again, which is its only clearing.
#include "assets/asset_format.h"
#include "effects/effects.h"
#include "engine/intro.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

PROGRAM_DATA uint16_t VirtualScreen;
PROGRAM_DATA uint16_t ScrollBuffer;
PROGRAM_DATA uint16_t BackgroundPixels;
PROGRAM_DATA uint16_t FontStrip;
PROGRAM_DATA uint16_t ScrollText;

namespace {
constexpr uint16_t kScreenDwords = kScreenBytes / 4;
// The background's pixels follow its header and palette, which fill whole paragraphs.
static_assert(kPicturePixelsAt % kParagraphBytes == 0);
constexpr uint16_t kPictureHeaderParagraphs = kPicturePixelsAt / kParagraphBytes;
}  // namespace

void SetUpFrameBuffers() {
  VirtualScreen = AllocateBlock(kScreenBytes);
  ScrollBuffer = AllocateBlock(kScrollBufferBytes);
  FontStrip = EmbeddedBlockSegment(kFontBlock);
  ScrollText = EmbeddedBlockSegment(kScrollTextBlock);
  BackgroundPixels = uint16_t(EmbeddedBlockSegment(kBackgroundBlock) + kPictureHeaderParagraphs);
}

void FlipPage() {
  MarkStep(kStepCopyToScreen);
  FarCopy32(kGraphicsSegment, VirtualScreen, kScreenDwords);
  MarkStep(kStepCopyBackground);
  FarCopy32(VirtualScreen, BackgroundPixels, kScreenDwords);
}
