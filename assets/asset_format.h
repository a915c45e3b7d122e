// The formats of the embedded blocks, shared by the intro that reads them and the
// build tool that makes them.
#pragma once
#include <stdint.h>

// PictureFile: 32-byte header, 768-byte palette, then the pixels row by row.
constexpr unsigned kPictureHeaderBytes = 32;
constexpr unsigned kPicturePaletteBytes = 768;
constexpr unsigned kPicturePixelsAt = kPictureHeaderBytes + kPicturePaletteBytes;

constexpr unsigned kBackgroundWidth = 320;
constexpr unsigned kBackgroundHeight = 200;
constexpr unsigned kFontStripWidth = 2048;
constexpr unsigned kGlyphWidth = 32;
constexpr unsigned kGlyphHeight = 22;
constexpr unsigned kFontCells = kFontStripWidth / kGlyphWidth;  // 64
constexpr uint8_t kFontGlyphBit = 0x80;
constexpr unsigned kBackgroundBytes = kPicturePixelsAt + kBackgroundWidth * kBackgroundHeight;
constexpr unsigned kFontBytes = kPicturePixelsAt + kFontStripWidth * kGlyphHeight;

// The scroll text block: every character stored plus ScrambleOffset, modulo 256; a
// stored ScrambleOffset (character 0) ends the text.
constexpr unsigned kScrollTextBytes = 31984;
constexpr unsigned kScrollTextMaxLength = kScrollTextBytes - 1;  // the end marker takes one
constexpr uint8_t ScrambleOffset = 0x3D;

// The credits, printed on the 80x25 text screen after the intro: at most as many
// lines as leave the last two rows free (the blank line and the prompt that DOS
// writes after the program), each one column less than a row, so that none wraps.
constexpr unsigned kCreditsMaxLines = 23;
constexpr unsigned kCreditsMaxColumns = 79;
// The credits block: each line's characters, then kCreditsLineEnd; kCreditsEnd
// after the last line, and in every byte after it. Neither code is a character
// that a line may hold.
constexpr uint8_t kCreditsLineEnd = '\n';
constexpr uint8_t kCreditsEnd = 0x00;
constexpr unsigned kCreditsBytes = kCreditsMaxLines * (kCreditsMaxColumns + 1) + 1;

// The character each font cell shows, cell 1 first; a code found in none of the
// first 55 shows as cell 56, which is blank.
constexpr uint8_t kCharOrderLength = 56;
constexpr uint8_t CharOrder[kCharOrderLength] = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N',
    'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', ' ', ',',
    '.', '?', '!', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '_',
    0x92, 0x9D, 0x8F,  // AE, O with stroke, A with ring (code page 865)
    '-', '+', ':', ';', '/', '$', '#', '(', ')', '@', 0x00};
constexpr uint8_t kBlankCell = 56;
// The underscore's cell holds the apostrophe's shape: an apostrophe is stored as it.
constexpr uint8_t kApostropheStoredAs = '_';

// The cell that shows ch: the first of entries 1..55 of CharOrder equal to it, or
// the blank kBlankCell for any other code, 0 included.
constexpr uint8_t FindGlyphCell(uint8_t ch) {
  for (uint8_t k = 0; k < kBlankCell - 1; ++k)
    if (CharOrder[k] == ch) return uint8_t(k + 1);
  return kBlankCell;
}
constexpr bool FontShows(uint8_t ch) { return FindGlyphCell(ch) != kBlankCell; }

// The background's pixel values are entries of the intro's gradient: entry n
// (2..63) has brightness v = 65 - n, 63 at entry 2 down to 2 at entry 63, and is
// shown as (v div 4, v div 2, v div 4).
constexpr uint8_t kGradientFirstEntry = 2;
constexpr uint8_t kGradientLastEntry = 63;
constexpr uint8_t GradientBrightness(uint8_t entry) { return uint8_t(kGradientLastEntry + kGradientFirstEntry - entry); }
constexpr uint8_t GradientRed(uint8_t entry) { return uint8_t(GradientBrightness(entry) >> 2); }
constexpr uint8_t GradientGreen(uint8_t entry) { return uint8_t(GradientBrightness(entry) >> 1); }
constexpr uint8_t GradientBlue(uint8_t entry) { return uint8_t(GradientBrightness(entry) >> 2); }
// The entry of a brightness from 2 to 63 (the same rule read the other way).
constexpr uint8_t GradientEntry(uint8_t brightness) { return uint8_t(kGradientLastEntry + kGradientFirstEntry - brightness); }
// A background pixel of 0 shows black, and 1 is the letters' colour: never in a picture.
constexpr uint8_t kBackgroundBlack = 0;
