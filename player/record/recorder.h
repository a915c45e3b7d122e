// Recording: the intro rendered faster than real time from the simulated PC's
// frames, into any kind of recording (recording.h).
#pragma once
#include "player/session/options.h"

// Runs the intro and records it; returns the intro's exit code, or kPlayerFailure when a file
// could not be written.
int Record(const Options& options);

// The intro frames a recording of these options holds (a GIF stores every second).
int RecordedFrameCount(const Options& options);
