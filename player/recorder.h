// Recording: the intro rendered faster than real time from the simulated PC's
// frames, into a GIF, a PNG of one frame, or a folder of PNG frames.
#pragma once
#include "player/options.h"

// Runs the intro and records it; returns the intro's exit code, or kPlayerFailure when a file
// could not be written.
int Record(const Options& options);

// GIF delays, in hundredths of a second, that keep a GIF showing every second
// frame at the intro's speed: frame j starts at j x 2 / 70.09 s, rounded.
int GifDelay(int j);
