// The program's entry: start-up, the frame loop paced by the vertical retrace, and
// shutdown. Every effect lives elsewhere; this file only fixes their order.
#include "assets/credits.h"
#include "engine/intro.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

PROGRAM_DATA uint32_t PassCount;

namespace {

const char kSetUpLine[] = "Please wait, setting up...";

const char* const CreditsLines[] = {
    GROUP_NAME " are: " FIRST_HANDLE ", " SECOND_HANDLE " and " THIRD_HANDLE,
    nullptr,
    "E-MAIL address(" THIRD_HANDLE "): " CONTACT_EMAIL,
    nullptr,
    "For joining or giving us free disks:",
    SECOND_HANDLE " of " GROUP_NAME ", " SECOND_MEMBER_NAME ", " SECOND_MEMBER_STREET ", " SECOND_MEMBER_TOWN
                  ", " SECOND_MEMBER_COUNTRY,
    FIRST_HANDLE " of " GROUP_NAME ", " FIRST_MEMBER_NAME ", " FIRST_MEMBER_STREET ", " FIRST_MEMBER_TOWN
                 ", " FIRST_MEMBER_COUNTRY,
    nullptr,
};

// First of all, before anything is changed: a machine that cannot run the intro
// is told so. Without a VGA's retrace the first frame phase would wait for ever
// with interrupts off.
void CheckMachine() {
  if (HasProcessor386() && HasVga()) return;
  WriteStandardOutputLine(MachineNeededLine);
  ExitProgram(MachineUnfitExitCode);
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
  for (const char* line : CreditsLines) WriteConsoleLine(line);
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
