// The intro's top: entry, frame loop, timer phases and frame buffers, over the
// effects and the colours below it. The frame loop and the timer interrupt meet
// only through the values under "Shared with the timer interrupt" (and
// RasterStartCount, which the wave motion sets).
#pragma once
#include <stdint.h>

#include "colour/colour.h"
#include "effects/effects.h"
#include "machine/primitives.h"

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
// Where the frame loop's work begins, as the intro marks it (MarkStep) for a
// machine that watches: the wait for the frame phase, then a pass's steps in this
// order (the flip's two copies first); after the last pass, the shutdown.
enum LoopStep : uint8_t {
  kStepWaitForFrame,
  kStepCopyToScreen,
  kStepCopyBackground,
  kStepScroller,
  kStepDotCurve,
  kStepWaveMotion,
  kStepShutDown,
};

// Shared with the timer interrupt ---------------------------------------------------
extern volatile uint8_t FrameFlag;          // frame phase sets 1, the loop clears it
extern volatile uint8_t QuitFlag;           // either phase sets 1 when a key waits
extern FarAddress PreviousTimerHandler;     // saved before the first phase runs
constexpr uint16_t FrameCycleTicks = 16500;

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
// Sets up VirtualScreen, ScrollBuffer and the embedded blocks' segments (declared
// with the effects, which draw with them).
void SetUpFrameBuffers();
void FlipPage();

