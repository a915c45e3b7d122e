// The checks of a command line as a whole, before the run: which options go
// together, whether each value is within what the run can reach, and whether every
// output can be written. A run that starts is one that can do what was asked.
#pragma once
#include <string>

#include "pc/clock.h"
#include "player/cli/command_line.h"

// How far a run can go: the simulated PC stops a run at its time limit, and a key
// must leave room for the set-up before frame 1 and the shutdown after it.
struct RunReach {
  int64_t latest_seconds;  // the latest moment, after power-on, for a key or the end of a recording
  int latest_frame;        // the frame shown then
};
RunReach ReachWithin(pc::Time time_limit);
// The simulated PC's time limit for a run in this mode.
pc::Time TimeLimitOf(RunMode mode);

// Whether the options go together and each value is within reach: one line that
// says what is wrong, or an empty string.
std::string CheckOptions(const Options& options);
// Whether every output can be written, and no two go to the same file: the same.
std::string CheckOutputs(const Options& options);

// Whether a file can be written at path (an existing file is opened for writing, a
// new one made and removed again), and whether a folder for frame files is new or
// empty and can be written; an error text, or an empty string.
std::string CheckOutputFile(const std::string& path);
std::string CheckOutputFolder(const std::string& path);
