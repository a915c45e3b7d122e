// The intro's frames in seconds, as the command line counts them: frame 1 shows
// at power-on, and each lasts one beam frame of the simulated VGA.
#pragma once
#include <math.h>

#include <algorithm>

#include "pc/clock.h"
#include "pc/vga.h"

constexpr double kFramesPerSecond = double(pc::kUnitsPerSecond) / double(pc::kFrameTime);
// The frame shown at a moment, in seconds after power-on (frame 1 at the start).
inline int FrameAt(double seconds) { return std::max(1, int(lround(seconds * kFramesPerSecond)) + 1); }
// The moment, in seconds after power-on, at which frame number frame starts.
inline double SecondsAt(int frame) { return (frame - 1) / kFramesPerSecond; }
