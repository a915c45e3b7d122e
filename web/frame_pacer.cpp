#include "web/frame_pacer.h"

#include <math.h>

namespace {
constexpr double kUnitsPerMs = double(pc::kUnitsPerSecond) / 1000;
}

bool FramePacer::Due(pc::Time end) {
  // The simulated time is computed from one origin, not summed frame by frame, so
  // that rounding cannot drift over minutes.
  pc::Time now = origin_ + pc::Time(llround((browser_ms_ - origin_ms_) * kUnitsPerMs));
  if (!anchored_ || double(now - end) > kMostBehindMs * kUnitsPerMs) {
    anchored_ = true;
    origin_ms_ = browser_ms_;
    origin_ = end;
    return true;
  }
  return end <= now;
}
