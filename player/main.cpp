// dotwave: the intro on a simulated PC.
#include <stdio.h>

#include <map>

#include "effects/effects.h"
#include "engine/intro.h"
#include "player/options.h"
#include "player/png_writer.h"
#include "player/recorder.h"
#include "player/session.h"
#include "player/window.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

double AngleValue(Real48 angle) {
  Fixed128 f = Real48ToFixed(angle);
  return double(f.hi) * 0x1p-60 + double(f.lo) * 0x1p-124;
}

void TracePasses(uint64_t passes) {
  // The wave motion on its own: it touches nothing but its own values.
  char line[96];
  for (uint64_t pass = 1; pass <= passes; ++pass) {
    StepWaveMotion();
    int n = snprintf(line, sizeof line, "%llu %u %u %.7f\n", (unsigned long long)pass,
                     unsigned(RasterStartCount), unsigned(ScrollerRowOffset), AngleValue(WaveAngle));
    fwrite(line, 1, size_t(n), stdout);
  }
}

std::vector<uint8_t> RawIndices(const pc::Frame& frame) {
  std::vector<uint8_t> indices(size_t(pc::Frame::kWidth) * pc::Frame::kHeight / 2);
  for (int y = 0; y < pc::Frame::kHeight / 2; ++y)
    for (int x = 0; x < pc::Frame::kWidth; ++x) indices[size_t(y) * pc::Frame::kWidth + x] = frame.Index(x, 2 * y);
  return indices;
}

std::vector<uint8_t> PaletteRgb(const pc::Palette& p) {
  std::vector<uint8_t> rgb(p.size());
  for (size_t i = 0; i < p.size(); ++i) rgb[i] = pc::DacTo8Bits(p[i]);
  return rgb;
}

constexpr int kHeadlessKeyFrame = 350;  // five seconds

int RunHeadless(const Options& o) {
  SessionConfig config = SessionFor(o);
  if (!o.key_frame && !o.key_at) config.key_frame = kHeadlessKeyFrame;
  Session session(config);
  std::string error;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    for (const FrameFile& f : o.shots)
      if (f.frame == number && error.empty())
        error = WritePng(f.path, pc::Frame::kWidth, pc::Frame::kHeight, FrameRgb(frame));
    for (const FrameFile& f : o.raws)
      if (f.frame == number && error.empty())
        error = WriteIndexedPng(f.path, pc::Frame::kWidth, pc::Frame::kHeight / 2, RawIndices(frame),
                                PaletteRgb(frame.PaletteOf(0)));
  };
  int code;
  try {
    code = session.Run();
  } catch (const pc::MachineFault& fault) {
    fprintf(stderr, "dotwave: the simulated PC stopped: %s\n", fault.what());
    return kFailure;
  }
  // What the program wrote to the standard output is on the text screen, as on a PC.
  for (const std::string& row : session.TextScreen()) printf("%s\n", Cp865ToUtf8(row).c_str());
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kFailure;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s (see --help)\n", error.c_str());
    return kUsageError;
  }
  if (options.help) {
    fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    puts("dotwave " DOTWAVE_VERSION);
    return 0;
  }
  if (options.trace_passes) {
    TracePasses(*options.trace_passes);
    return 0;
  }
  if (!options.record.empty()) return Record(options);
  if (options.headless) return RunHeadless(options);
  return RunWindow(options);
}
