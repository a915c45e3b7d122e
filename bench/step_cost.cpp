// STEPCOST: what each step of a pass costs on the machine it runs on. Sets the
// intro up as its start-up does, minus the timer phases, then runs 1024 passes
// with interrupts off, timing every step on timer channel 2, and writes to
// STEPS.TXT, in channel 2 ticks (1/1193182 s), the average and the highest of the
// flip, the scroller, the dot curve, the wave motion and the whole pass:
// "flip_avg flip_max scroll_avg scroll_max dots_avg dots_max wave_avg wave_max
// pass_avg pass_max". Under DOSBox's cycles=fixed N a tick is N / 1193.182
// instructions.
#include "dos/tools/tool_support.h"
#include "engine/intro.h"

namespace {
constexpr int kPasses = 1024;  // 64 glyphs: the scroller's content varies
constexpr int kSteps = 4;
constexpr uint16_t kFullCount = 0;  // 65536 ticks, about 55 ms: longer than any step
const char kName[] = "STEPS.TXT";
char Text[120];

uint16_t Channel2() {
  PortOut(kPitControl, kPitLatchChannel2);
  uint8_t low = PortIn(kPitChannel2);
  return uint16_t(low | PortIn(kPitChannel2) << 8);
}

void StartChannel2() {
  PortOut(kSystemControlPort, uint8_t((PortIn(kSystemControlPort) & ~kSpeakerData) | kSpeakerGate));
  PortOut(kPitControl, kPitChannel2Mode2);
  PortOut(kPitChannel2, uint8_t(kFullCount));
  PortOut(kPitChannel2, uint8_t(kFullCount >> 8));
}

void (*const kStepOf[kSteps])() = {FlipPage, StepScroller, StepDotCurve, StepWaveMotion};
}  // namespace

extern "C" void DosMain() {
  SetUpIntro();
  StartChannel2();
  uint32_t sum[kSteps + 1] = {}, highest[kSteps + 1] = {};
  uint16_t flags = DisableInterrupts();
  // The cost of reading the channel itself, taken off every figure.
  uint16_t before = Channel2();
  uint16_t reading = uint16_t(before - Channel2());
  for (int pass = 0; pass < kPasses; ++pass) {
    uint16_t start = Channel2(), at = start;
    for (int step = 0; step < kSteps; ++step) {
      kStepOf[step]();
      uint16_t now = Channel2();
      uint16_t ticks = uint16_t(at - now - reading);  // the channel counts down
      sum[step] += ticks;
      if (ticks > highest[step]) highest[step] = ticks;
      at = now;
    }
    uint16_t whole = uint16_t(start - at - kSteps * reading);
    sum[kSteps] += whole;
    if (whole > highest[kSteps]) highest[kSteps] = whole;
  }
  RestoreInterrupts(flags);
  SetVideoMode(kModeText80x25);
  uint16_t length = 0;
  for (int step = 0; step <= kSteps; ++step) {
    length = AppendDecimal(Text, length, sum[step] / kPasses);
    length = AppendDecimal(Text, length, highest[step]);
  }
  WriteWholeFile(kName, Text, length);
  ExitProgram(0);
}
