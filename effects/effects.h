// The state of the effects, and the pieces of their steps, for whoever needs to look
// inside them. The steps themselves are declared in engine/intro.h.
#pragma once
#include <stdint.h>

#include "effects/real_arithmetic.h"
#include "engine/hardware.h"

// Wave tables: entry i (1..N) in element i - 1, values modulo 65536.
constexpr uint16_t kWaveX1Length = 1115;
constexpr uint16_t kWaveX2Length = 873;
constexpr uint16_t kWaveY1Length = 761;
constexpr uint16_t kWaveY2Length = 1100;
extern uint16_t WaveX1[kWaveX1Length];
extern uint16_t WaveX2[kWaveX2Length];
extern uint16_t WaveY1[kWaveY1Length];
extern uint16_t WaveY2[kWaveY2Length];
// The two tables that the dots walk up, back to front, so that all four walk down
// together in the dot loop.
extern uint16_t WaveX2Mirror[kWaveX2Length];
extern uint16_t WaveY2Mirror[kWaveY2Length];

// Dot curve
constexpr uint16_t kDotCount = 4000;
extern uint16_t DotStart[4];  // for WaveX1, WaveX2, WaveY1, WaveY2; always even
extern uint8_t DotColourBase;
// The 4000 dots of a pass from the current DotStart and DotColourBase.
void PlotDots();

// Scroller
constexpr uint16_t kScrollBufferWidth = 352;
constexpr uint16_t kScrollVisibleWidth = 320;
constexpr uint16_t kScrollRows = 22;
constexpr uint16_t kScrollHiddenColumns = kScrollBufferWidth - kScrollVisibleWidth;
constexpr uint16_t kScrollBufferBytes = kScrollBufferWidth * kScrollRows;
extern uint16_t GlyphCounter;
extern uint16_t TextIndex;
void DrawScrollBuffer();
void EnterGlyph();
uint8_t NextCharacter();
void ShiftScrollBuffer();

// Wave motion
extern Real48 WaveAngle;
// R(sin(angle) x 43.5), the wave value both results come from.
int32_t WaveValue(Fixed128 angle);
