// Host benchmarks: frames a second of the simulated PC running the whole intro with
// its rendering, the cost of one pass of the intro's own code on it, the
// start-up's wave tables, and drawing a frame into a window with no graphics card.
#include <benchmark/benchmark.h>

#include "effects/effects.h"
#include "engine/intro.h"
#include "machine/machine_services.h"
#include "pc/machine.h"
#include "player/picture/frame_images.h"
#include "player/session/session.h"

namespace {

constexpr int kFramesPerRun = 700;  // ten seconds of intro

void SimulatedPcFrames(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    SessionConfig config;
    config.frames = kFramesPerRun;
    Session session(config);
    session.on_frame = [](int, const pc::Frame& f) { benchmark::DoNotOptimize(f.pixels[0]); };
    session.Run();
    frames += session.frame_phases();
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(SimulatedPcFrames)->Unit(benchmark::kMillisecond);

benchmark::State* g_state;

// The passes of the frame loop without the timer interrupt: the intro's own work.
void PassesProgram() {
  SetUpIntro();
  for (auto _ : *g_state) RunPass();
  ExitProgram(0);
}

void IntroPass(benchmark::State& state) {
  g_state = &state;
  pc::Machine machine;
  machine.Run(&PassesProgram, EmbeddedProgramImage());
  state.counters["passes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(IntroPass)->Unit(benchmark::kMicrosecond);

void WaveTables(benchmark::State& state) {
  for (auto _ : state) {
    BuildWaveTables();
    benchmark::DoNotOptimize(WaveY2[0]);
  }
}
BENCHMARK(WaveTables)->Unit(benchmark::kMicrosecond);

}  // namespace

// The window's software path: one frame of the intro drawn at a window size
// (width; the height is 3/4 of it), as the player writes it into the window.
void DrawWindowPicture(benchmark::State& state) {
  const int width = int(state.range(0)), height = width * kPictureHeight / kPictureWidth;
  pc::Frame frame;
  SessionConfig config;
  config.frames = kFramesPerRun;
  Session session(config);
  session.on_frame = [&](int n, const pc::Frame& f) {
    if (n == kFramesPerRun / 2) frame = f;
  };
  session.Run();
  std::vector<uint32_t> pixels(size_t(width) * height);
  for (auto _ : state) {
    DrawFrame(frame, PixelLayout{}, pixels.data(), width, width, height);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(DrawWindowPicture)->Arg(640)->Arg(1280)->Arg(1920)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
