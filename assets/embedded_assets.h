// The four blocks that make_assets builds into the program.
#pragma once
#include <stdint.h>

#include "assets/asset_format.h"

extern const uint8_t kEmbeddedScrollText[kScrollTextBytes];
extern const uint8_t kEmbeddedBackground[kPicturePixelsAt + kBackgroundWidth * kBackgroundHeight];
extern const uint8_t kEmbeddedFont[kPicturePixelsAt + kFontStripWidth * kGlyphHeight];
extern const uint8_t kEmbeddedCredits[kCreditsBytes];
