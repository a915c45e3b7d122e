// The console font the window draws the simulated PC's text screen with: 8x16
// glyphs for code page 865's 256 codes, made at build time from a Debian console
// font (see make_console_font).
#pragma once
#include "player/text/psf_font.h"

extern const Glyph kConsoleFont[kCodePageSize];
