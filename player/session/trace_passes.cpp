#include "player/session/trace_passes.h"

#include <stdio.h>

#include "effects/effects.h"
#include "engine/intro.h"

namespace {

double AngleValue(Real48 angle) {
  Fixed128 f = Real48ToFixed(angle);
  return double(f.hi) * 0x1p-60 + double(f.lo) * 0x1p-124;
}

}  // namespace

void TracePasses(uint64_t passes) {
  // The wave motion on its own: it touches nothing but its own values.
  char line[96];
  for (uint64_t pass = 1; pass <= passes; ++pass) {
    StepWaveMotion();
    int n = snprintf(line, sizeof line, "%llu %u %u %.7f\n", (unsigned long long)pass,
                     unsigned(RasterStartCount), unsigned(ScrollerRowOffset), AngleValue(WaveAngle));
    // A full disk or a closed pipe stops the trace at the first write that failed.
    if (fwrite(line, 1, size_t(n), stdout) != size_t(n)) return;
  }
}
