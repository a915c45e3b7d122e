// The intro with no window: as fast as the simulated PC runs, chosen frames saved
// as PNG files, the text screen printed at the end.
#pragma once
#include "player/session/options.h"

// Runs the intro to its end; returns its exit code, or kPlayerFailure when a file
// could not be written or a frame to save was not shown.
int RunHeadless(const Options& options);
