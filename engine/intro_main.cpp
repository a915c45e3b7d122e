// The program's entry: start-up, the frame loop paced by the vertical retrace, and
// shutdown. Every effect lives elsewhere; this file only fixes their order.
#include "assets/asset_format.h"
#include "engine/intro.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

PROGRAM_DATA uint32_t PassCount;

namespace {

const char kSetUpLine[] = "Please wait, setting up...";

// First of all, before anything is changed: a machine that cannot run the intro
// is told so. Without a VGA's retrace the first frame phase would wait for ever
// with interrupts off.
void CheckMachine() {
  if (HasProcessor386() && HasVga()) return;
  WriteStandardOutputLine(MachineNeededLine);
  ExitProgram(MachineUnfitExitCode);
}

// CreditsLines, from their block (asset_format.h), a line at a time through a
// buffer here: the console writes text from the program's own segment.
void WriteCredits() {
  LoadFarSlot(kSourceSlot, EmbeddedBlockSegment(kCreditsBlock));
  char line[kCreditsMaxColumns + 1];
  unsigned length = 0;
  for (uint16_t at = 0;; ++at) {
    uint8_t ch = FarRead8(kSourceSlot, at);
    if (ch == kCreditsEnd) return;
    if (ch != kCreditsLineEnd) {
      line[length++] = char(ch);
      continue;
    }
    line[length] = 0;
    WriteConsoleLine(line);
    length = 0;
  }
}

void RunFrameLoop() {
  do {
    MarkStep(kStepWaitForFrame);
    FrameFlag = 0;
    while (FrameFlag == 0) IdleHint();
    RunPass();
  } while (QuitFlag != 1);
}

[[noreturn]] void ShutDown() {
  MarkStep(kStepShutDown);
  RemoveTimerPhases();
  ResyncTimeOfDay();
  TakeKey();
  SetVideoMode(kModeText80x25);
  ClearTextScreen();
  WriteCredits();
  ExitProgram(0);
}

}  // namespace

void SetUpIntro() {
  SetUpFrameBuffers();
  FillRasterColours();
  ResetScroller();
  WriteConsoleLine(kSetUpLine);
  BuildWaveTables();
  ResetDotCurve();
  EnterGraphicsMode();
  LoadDotPalette();
  LoadBackgroundGradient();
}

void RunPass() {
  FlipPage();
  MarkStep(kStepScroller);
  StepScroller();
  MarkStep(kStepDotCurve);
  StepDotCurve();
  MarkStep(kStepWaveMotion);
  StepWaveMotion();
  ++PassCount;
}

void IntroMain() {
  CheckMachine();
  SetUpIntro();
  InstallTimerPhases();
  RunFrameLoop();
  ShutDown();
}
