// What the desktop around the window can do, beyond what SDL says.
#pragma once
#include <SDL.h>

// Whether a window manager runs that makes a window fullscreen when asked. On X11
// with no window manager nobody answers the request: the window keeps its size
// while SDL believes it covers the screen, so the player places it itself.
bool WindowManagerDoesFullscreen(SDL_Window* window);
