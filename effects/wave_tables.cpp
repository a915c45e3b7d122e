// Four tables of sines, built once behind the set-up line. A dot's byte offset in
// the screen is one entry of each added up: the X tables give the column, the Y
// tables the row already times 320, so a dot costs no multiplication.
#include "effects/effects.h"
#include "machine/hardware.h"

PROGRAM_DATA uint16_t WaveX1[kWaveX1Length];
PROGRAM_DATA uint16_t WaveX2[kWaveX2Length];
PROGRAM_DATA uint16_t WaveY1[kWaveY1Length];
PROGRAM_DATA uint16_t WaveY2[kWaveY2Length];
PROGRAM_DATA uint16_t WaveX2Mirror[kWaveX2Length];
PROGRAM_DATA uint16_t WaveY2Mirror[kWaveY2Length];

namespace {

constexpr int kIntegerAmplitudeShift = 63;  // the sine's magnitude is in units of 2^-63

struct WaveShape {
  uint16_t* table;
  uint16_t length;
  uint32_t amplitude;
  int32_t centre;   // added after rounding
  int32_t factor;   // 320 for the row tables
};

void BuildWaveTable(const WaveShape& shape) {
  for (uint16_t i = 1; i <= shape.length; ++i) {
    Sine s = SineOf(FullTurnFraction(i, shape.length));
    int32_t r = RoundScaledSine(s, shape.amplitude, kIntegerAmplitudeShift);
    shape.table[i - 1] = uint16_t((r + shape.centre) * shape.factor);
  }
}

void Mirror(const uint16_t* table, uint16_t length, uint16_t* mirror) {
  for (uint16_t i = 0; i < length; ++i) mirror[i] = table[length - 1 - i];
}

}  // namespace

void BuildWaveTables() {
  BuildWaveTable({WaveX1, kWaveX1Length, 100, 0, 1});
  BuildWaveTable({WaveX2, kWaveX2Length, 59, 160, 1});
  BuildWaveTable({WaveY1, kWaveY1Length, 70, 0, int32_t(kScreenWidth)});
  BuildWaveTable({WaveY2, kWaveY2Length, 29, 100, int32_t(kScreenWidth)});
  Mirror(WaveX2, kWaveX2Length, WaveX2Mirror);
  Mirror(WaveY2, kWaveY2Length, WaveY2Mirror);
}
