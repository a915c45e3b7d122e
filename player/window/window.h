// The intro in a desktop window, in real time.
#pragma once
#include <string>

#include "pc/clock.h"
#include "player/session/options.h"

// A window runs as long as its viewer likes, up to a week.
constexpr pc::Time kWindowRunLimit = pc::Seconds(7 * 24 * 3600);

// Runs the intro in a window until it ends; returns its exit code, or kPlayerFailure with a
// message when there is no display to open a window on.
int RunWindow(const Options& options);

// Keys pressed up to now were meant for the intro, not for the text screen that
// stays after it: they are dropped, those still waiting at the display too, which
// SDL's queue only holds once SDL has been asked for events.
void DropKeysPressedSoFar();

// The window's size for a picture of width x height (the intro's at its scale,
// or the beam view): that size, or the largest of its shape that fits the
// display's usable area when that is too small.
struct WindowSize {
  int width, height;
  bool clamped;
};
WindowSize FitWindow(int width, int height, int usable_width, int usable_height);

// Why smooth pacing cannot be had (one line), or an empty string when it can: a
// display refresh near the intro's rate, and a screen that waits for it.
std::string SmoothPacingRefusal(int refresh_rate, bool waits_for_refresh);
