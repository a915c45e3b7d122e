// The intro's own colours: the grey ramp of the dots in DAC entries 128..255, the
// green-grey gradient of the background in 2..63, and the 45 raster colours that the
// timer interrupt writes into colour 1. The pictures' stored palettes are never used.
#include "assets/asset_format.h"
#include "colour/colour.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

PROGRAM_DATA uint8_t RasterColours[kRasterEntries][3];

namespace {

constexpr uint8_t kDotFirstEntry = 128;
constexpr uint16_t kDotEntries = 128;
constexpr uint8_t kBrightest = 63;
constexpr uint8_t kRasterMiddle = 22;
constexpr uint8_t kRasterPeak = 44;

struct DotRamp {
  uint8_t components[kDotEntries * 3];
};
// Entry 128 + k is grey k for k < 64 and grey 127 - k above: black, up to white,
// white again, down to black, so the cycling dot colours never jump.
constexpr DotRamp MakeDotPalette() {
  DotRamp ramp{};
  for (unsigned k = 0; k < kDotEntries; ++k) {
    uint8_t grey = uint8_t(k <= kBrightest ? k : kDotEntries - 1 - k);
    ramp.components[3 * k] = ramp.components[3 * k + 1] = ramp.components[3 * k + 2] = grey;
  }
  return ramp;
}

}  // namespace

const DotRamp DotPalette = MakeDotPalette();

void FillRasterColours() {
  for (uint8_t i = 0; i <= kRasterMiddle; ++i) {
    RasterColours[i][0] = kRasterPeak;
    RasterColours[i][1] = uint8_t(i + 5);
    RasterColours[i][2] = uint8_t(i + 22);
  }
  for (uint8_t i = kRasterMiddle; i <= kRasterPeak; ++i) {
    RasterColours[i][0] = uint8_t(66 - i);
    RasterColours[i][1] = uint8_t(49 - i);
    RasterColours[i][2] = kRasterPeak;
  }
}

void EnterGraphicsMode() { SetVideoMode(kModeGraphics320x200); }

void LoadDotPalette() { SetDacColours(kDotFirstEntry, DotPalette.components, kDotEntries); }

void LoadBackgroundGradient() {
  SelectDacEntry(kGradientFirstEntry);
  for (uint8_t n = kGradientFirstEntry; n <= kGradientLastEntry; ++n) {
    WriteDacComponent(GradientRed(n));
    WriteDacComponent(GradientGreen(n));
    WriteDacComponent(GradientBlue(n));
  }
}
