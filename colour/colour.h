// The intro's own colours: the dot ramp and the background gradient loaded into the
// DAC at start-up, and the raster colours that the timer interrupt writes into
// colour 1.
#pragma once
#include <stdint.h>

// The DAC entry of the scroller's letters, which the raster bars recolour.
constexpr uint8_t kLetterColour = 1;
constexpr uint8_t kRasterEntries = 45;
extern uint8_t RasterColours[kRasterEntries][3];

void FillRasterColours();
void EnterGraphicsMode();
void LoadDotPalette();
void LoadBackgroundGradient();
