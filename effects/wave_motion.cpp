// One phase, WaveAngle, moves both the scroller and the raster bars: each pass
// derives the raster phase's start count from the angle as the pass found it, and
// the scroller's row from the angle after the step, so that the letters and the
// bars of one displayed frame come from the same angle.
#include "effects/effects.h"

PROGRAM_DATA Real48 WaveAngle;
PROGRAM_DATA volatile uint16_t RasterStartCount = 1376;
PROGRAM_DATA uint16_t ScrollerRowOffset = 80;

namespace {
constexpr uint32_t kAmplitudeTimesTwo = 87;  // 43.5, as 87 / 2
constexpr int kAmplitudeShift = 64;          // 2^-63 sine units, halved
constexpr int32_t kCentre = 44;
constexpr int32_t kTicksPerUnit = 151;       // two picture rows of scanlines
constexpr int32_t kBaseCount = 1380;
constexpr int32_t kParagraphsPerUnit = 40;   // two picture rows
constexpr int kWorkingBits = 64;             // the x87's significand
}  // namespace

int32_t WaveValue(Fixed128 angle) {
  return RoundScaledSine(SineOf(angle), kAmplitudeTimesTwo, kAmplitudeShift);
}

void StepWaveMotion() {
  Fixed128 angle = Real48ToFixed(WaveAngle);
  RasterStartCount = uint16_t((WaveValue(angle) + kCentre) * kTicksPerUnit + kBaseCount);
  WaveAngle = FixedToReal48(
      RoundToSignificantBits(FixedAdd(angle, kAngleStep64), kWorkingBits, Tie::kToEven));
  angle = Real48ToFixed(WaveAngle);
  if (FixedLess(kTwoPi64, angle)) {
    WaveAngle = FixedToReal48(
        RoundToSignificantBits(FixedSub(angle, kTwoPi64), kWorkingBits, Tie::kToEven));
    angle = Real48ToFixed(WaveAngle);
  }
  ScrollerRowOffset = uint16_t((WaveValue(angle) + kCentre) * kParagraphsPerUnit);
}
