// The intro in a desktop window, in real time.
#pragma once
#include "pc/clock.h"
#include "player/options.h"

// A window runs as long as its viewer likes, up to a week.
constexpr pc::Time kWindowRunLimit = pc::Seconds(7 * 24 * 3600);

// Runs the intro in a window until it ends; returns its exit code, or kPlayerFailure with a
// message when there is no display to open a window on.
int RunWindow(const Options& options);

// The BIOS key code for an SDL key name ("A", "Escape", "F1", "Left"...), for keys
// that the intro should see.
uint16_t BiosKeyFor(const char* sdl_key_name, int sdl_scancode);
