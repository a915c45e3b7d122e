// Recording: the intro rendered faster than real time from the simulated PC's
// frames, into any kind of recording (recording.h).
#pragma once
#include <stdint.h>

#include "pc/clock.h"
#include "player/session/options.h"

// Runs the intro and records it; returns the intro's exit code, or kPlayerFailure when a file
// could not be written.
int Record(const Options& options);

// The frames a recording of these options holds: intro frames at the intro's own
// rate (a GIF stores every second), output frames at --fps.
int RecordedFrameCount(const Options& options);
// At fps output frames a second, output frame k shows the intro frame on the
// screen k/fps s after the recording's first frame began. The output frames
// before a moment since then (so many of them began before it), and the intro
// frame, counted from the first recorded as 0, that output frame k shows; exact
// in the simulated PC's clock units, over any length.
int64_t OutputFramesBefore(pc::Time since_start, int fps);
int IntroFrameOf(int64_t output_frame, int fps);
