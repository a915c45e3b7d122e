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

// The scroll text block: every character stored plus ScrambleOffset, modulo 256; a
// stored ScrambleOffset (character 0) ends the text.
constexpr unsigned kScrollTextBytes = 31984;
constexpr uint8_t ScrambleOffset = 0x3D;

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
