// The intro with no window: as fast as the simulated PC runs, chosen frames saved
// as PNG files, the text screen printed at the end.
#pragma once
#include "player/options.h"

// Runs the intro to its end; returns its exit code, or kPlayerFailure when the simulated PC
// stopped or a file could not be written.
int RunHeadless(const Options& options);
