// The intro's shared state and its procedures, by the part of the program that
// owns them. The frame loop and the timer interrupt meet only through the values
// under "Shared with the timer interrupt".
#pragma once
#include <stdint.h>

#include "engine/primitives.h"

// Entry -------------------------------------------------------------------------
// Start-up, frame loop and shutdown; ends the program.
[[noreturn]] void IntroMain();
// Start-up up to the timer phases: buffers, raster colours, scroller, the set-up
// line, tables, graphics mode and palettes. The entry, the benchmarks and the
// tests' own programs.
void SetUpIntro();
// One pass of the frame loop once the retrace has come: flip, scroller, dots,
// wave motion. PassCount counts the passes that have ended.
void RunPass();
extern uint32_t PassCount;

// Shared with the timer interrupt ---------------------------------------------------
extern volatile uint8_t FrameFlag;          // frame phase sets 1, the loop clears it
extern volatile uint8_t QuitFlag;           // either phase sets 1 when a key waits
extern volatile uint16_t RasterStartCount;  // ticks from the retrace to the raster phase
extern FarAddress PreviousTimerHandler;     // saved before the first phase runs
constexpr uint16_t FrameCycleTicks = 16500;
constexpr uint8_t kRasterEntries = 45;
extern uint8_t RasterColours[kRasterEntries][3];

// The two timer phases, entered by the processor on IRQ 0.
void FramePhaseHandler();
void RasterPhaseHandler();
// Saves the vector in PreviousTimerHandler, then puts the frame phase on it. Start-up.
void InstallTimerPhases();
// PreviousTimerHandler back on the vector, then the timer's standard rate, so that
// no phase runs at that rate. Shutdown.
void RemoveTimerPhases();
// Calls PreviousTimerHandler as an interrupt is called; it sends the
// end-of-interrupt. Both phases, at their end.
void ChainToPreviousTimer();

// Frame buffers ---------------------------------------------------------------------
extern uint16_t VirtualScreen;      // segment of the 64000-byte off-screen frame
extern uint16_t ScrollBuffer;       // segment of the scroller's 352x22 pixels
extern uint16_t BackgroundPixels;   // segment of BackgroundPicture's pixel block
extern uint16_t FontStrip;          // segment of the stored font picture
extern uint16_t ScrollText;         // segment of the stored scroll text
void SetUpFrameBuffers();
void FlipPage();

// Effects ----------------------------------------------------------------------------
extern uint16_t ScrollerRowOffset;  // paragraphs from the start of VirtualScreen
void BuildWaveTables();
void ResetDotCurve();
void StepDotCurve();
void ResetScroller();
void StepScroller();
void StepWaveMotion();

// Colour ------------------------------------------------------------------------------
void FillRasterColours();
void EnterGraphicsMode();
void LoadDotPalette();
void LoadBackgroundGradient();
