// The measuring build counts the passes of the frame loop (each flip's copy into
// video memory) and the runs of each interrupt entry, and prints both after the
// credits; bench/dos-cycles reads them to tell skipped frames.
#pragma once
#include <stdint.h>

#include "engine/hardware.h"

constexpr bool kMeasuring = true;
extern "C" uint32_t MeasuredPasses;
inline void CountBlockCopy(uint16_t to) {
  if (to == kGraphicsSegment) ++MeasuredPasses;
}
