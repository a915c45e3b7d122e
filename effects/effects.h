// The effects: their steps, what they read and write of the intro's shared state,
// and their own state and the pieces of their steps, for whoever needs to look
// inside them.
#pragma once
#include <stdint.h>

#include "effects/real_arithmetic.h"
#include "machine/hardware.h"
#include "machine/primitives.h"

// The steps: start-up, then one of each a pass.
void BuildWaveTables();
void ResetDotCurve();
void StepDotCurve();
void ResetScroller();
void StepScroller();
void StepWaveMotion();

// Where the effects draw and what they read: segments that the frame buffers set
// up at start-up.
extern uint16_t VirtualScreen;      // the 64000-byte off-screen frame
extern uint16_t ScrollBuffer;       // the scroller's 352x22 pixels
extern uint16_t BackgroundPixels;   // BackgroundPicture's pixel block
extern uint16_t FontStrip;          // the stored font picture
extern uint16_t ScrollText;         // the stored scroll text

// What the wave motion sets each pass: the scroller's row, and the count from the
// retrace to the raster phase, which the timer interrupt reads.
extern uint16_t ScrollerRowOffset;  // paragraphs from the start of VirtualScreen
extern volatile uint16_t RasterStartCount;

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
