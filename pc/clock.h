// The one clock of the simulated PC. Its unit is chosen so that both crystals of the
// machine divide it exactly: a timer tick (1,193,182 Hz) is 12,587,500 units and a
// VGA dot (25.175 MHz) is 596,591 units. A signed 64-bit count lasts 170 hours.
#pragma once
#include <stdint.h>

namespace pc {

using Time = int64_t;

constexpr Time kUnitsPerSecond = 25175000LL * 596591;
constexpr Time kPitTick = kUnitsPerSecond / 1193182;
constexpr Time kVgaDot = kUnitsPerSecond / 25175000;
static_assert(kPitTick * 1193182 == kUnitsPerSecond && kVgaDot * 25175000 == kUnitsPerSecond);

constexpr Time Nanoseconds(int64_t ns) { return ns * (kUnitsPerSecond / 1000) / 1000000; }
constexpr Time Milliseconds(int64_t ms) { return ms * (kUnitsPerSecond / 1000); }
constexpr Time Seconds(int64_t s) { return s * kUnitsPerSecond; }
constexpr double ToSeconds(Time t) { return double(t) / double(kUnitsPerSecond); }

constexpr Time kNever = INT64_MAX;

}  // namespace pc
