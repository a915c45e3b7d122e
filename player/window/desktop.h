// What the desktop around the window can do, beyond what SDL says.
#pragma once
#include <SDL.h>

// Whether a window manager runs that makes a window fullscreen when asked. On X11
// with no window manager nobody answers the request: the window keeps its size
// while SDL believes it covers the screen, so the player places it itself.
bool WindowManagerDoesFullscreen(SDL_Window* window);

// Keeps SDL's start on X from two costs that buy the window nothing, tens of
// milliseconds before the first picture: libX11's input method reads the locale's
// whole compose table (for text typed into a window; this one takes keys only),
// and with no session bus to be found libdbus runs dbus-launch to start one (for
// SDL's screensaver and input-method calls, which a bus of their own cannot
// answer). A compose table or a bus that the environment names is kept. Called
// before SDL starts its video.
void SpareUnusedDesktopServices();
