// The text screen in the window: code page 865 through a console font's Unicode
// table, and cells drawn in their attribute's colours.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "pc/vga.h"
#include "player/text/console_font.h"
#include "player/text/psf_font.h"
#include "player/text/text_screen.h"

namespace {

// A PSF version 1 font of 512 glyphs whose rows hold their glyph's number, and a
// Unicode table: each glyph's characters, then a sequence that must be skipped.
std::vector<uint8_t> Fixture(const std::vector<std::pair<int, std::vector<uint16_t>>>& table, uint8_t height = 16) {
  constexpr int kGlyphs = 512;
  std::vector<uint8_t> psf = {0x36, 0x04, 0x03, height};
  for (int g = 0; g < kGlyphs; ++g)
    for (int row = 0; row < height; ++row) psf.push_back(uint8_t(row % 2 ? g >> 8 : g));
  for (int g = 0; g < kGlyphs; ++g) {
    std::vector<uint16_t> entries;
    for (const auto& [glyph, characters] : table)
      if (glyph == g) entries = characters;
    for (uint16_t e : entries) psf.insert(psf.end(), {uint8_t(e), uint8_t(e >> 8)});
    psf.insert(psf.end(), {0xFF, 0xFF});
  }
  return psf;
}

int GlyphNumber(const Glyph& glyph) { return glyph[0] | glyph[1] << 8; }

TEST(ConsoleFont, CodePage865ComesThroughTheUnicodeTable) {
  // o with a stroke is 9Bh in code page 865 (a cent sign in 437); a sequence of
  // U+00F8 with a combining mark on glyph 300 must not take it.
  CodePageFont font;
  ASSERT_EQ(Cp865Font(Fixture({{300, {0xFFFE, 0x00F8, 0x0301}}, {301, {0x00F8}}, {306, {0x00A2}}, {302, {'A'}},
                               {303, {0x263A}}, {304, {0xFFFD}}, {305, {' '}}}),
                      font),
            "");
  struct Case {
    int code, glyph;
  } cases[] = {{0x9B, 301}, {'A', 302}, {0x01, 303}, {0x00, 305}, {' ', 305}, {0x9D, 304}, {'B', 304}};
  for (const Case& c : cases) EXPECT_EQ(GlyphNumber(font.glyphs[c.code]), c.glyph) << std::hex << c.code;
  EXPECT_EQ(font.stand_ins.size(), size_t(kCodePageSize - 5));
  EXPECT_EQ(std::count(font.stand_ins.begin(), font.stand_ins.end(), 0x9B), 0);
}

TEST(ConsoleFont, RefusesFontsItCannotUse) {
  CodePageFont font;
  EXPECT_NE(Cp865Font({'%', '!', 'P', 'S'}, font).find("PSF"), std::string::npos);
  EXPECT_NE(Cp865Font(Fixture({{1, {0xFFFD}}}, 14), font).find("8x16"), std::string::npos);
  EXPECT_NE(Cp865Font(Fixture({{1, {'A'}}}), font).find("replacement"), std::string::npos);
  std::vector<uint8_t> no_table = Fixture({{1, {0xFFFD}}});
  no_table[2] = 0x01;
  EXPECT_NE(Cp865Font(no_table, font).find("Unicode table"), std::string::npos);
}

TEST(ConsoleFont, TheEmbeddedFontDrawsTheNordicLettersAsTheirOwn) {
  // Code page 865's letters, each its own glyph and none the letter it is made from.
  const int letters[] = {0x9B, 0x9D, 0x91, 0x92, 0x86, 0x8F, 'o', 'O', 'a', 'A'};
  for (int a : letters)
    for (int b : letters) {
      if (a != b) {
        EXPECT_NE(kConsoleFont[a], kConsoleFont[b]) << std::hex << a << " and " << b;
      }
    }
}

TEST(TextScreen, CellsInTheirAttributesColours) {
  std::vector<uint8_t> cells(kTextScreenBytes);
  for (int i = 0; i < kTextScreenBytes; i += kCellBytes) cells[i] = ' ', cells[i + 1] = 0x07;
  struct Case {
    int row, column;
    uint8_t character, attribute;
  } cases[] = {{0, 0, 0x9B, 0x07}, {12, 40, 'A', 0x1E}, {24, 79, 0xDB, 0xCF}, {3, 5, ' ', 0x40}};
  for (const Case& c : cases) {
    cells[(c.row * kTextColumns + c.column) * kCellBytes] = c.character;
    cells[(c.row * kTextColumns + c.column) * kCellBytes + 1] = c.attribute;
  }
  std::vector<uint8_t> image = TextScreenImage(cells.data());
  for (const Case& c : cases)
    for (int y = 0; y < kGlyphHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        bool dot = kConsoleFont[c.character][y] & (0x80 >> x);
        // The top bit of the attribute, blinking, is not part of the background.
        uint8_t expected = dot ? c.attribute & 0x0F : c.attribute >> 4 & 0x07;
        EXPECT_EQ(image[size_t(c.row * kGlyphHeight + y) * kTextImageWidth + c.column * kCellWidth + x], expected)
            << c.row << "," << c.column << " dot " << x << "," << y;
      }
  // The colours are the VGA's first 16 after a mode set: 7 is light grey.
  std::vector<uint8_t> rgb = ScaleTextScreen(image, kTextImageWidth, kTextImageHeight);
  int dot_x = 0, dot_y = 0;
  while (!(kConsoleFont[0x9B][dot_y] & (0x80 >> dot_x)))
    if (++dot_x == kCellWidth) dot_x = 0, ++dot_y;
  const uint8_t* grey = &rgb[(size_t(dot_y) * kTextImageWidth + dot_x) * kRgbBytes];
  for (int c = 0; c < kRgbBytes; ++c) EXPECT_EQ(grey[c], pc::DacTo8Bits(pc::DefaultVgaPalette()[kRgbBytes * 7 + c]));
  EXPECT_EQ(grey[0], 0xAA);
}


// A text screen with these characters from column 0 of row 0, in light grey on black.
std::vector<uint8_t> TextWith(const std::string& text) {
  std::vector<uint8_t> cells(kTextScreenBytes);
  for (int i = 0; i < kTextScreenBytes; i += kCellBytes) cells[i] = ' ', cells[i + 1] = 0x07;
  for (size_t i = 0; i < text.size(); ++i) cells[i * kCellBytes] = uint8_t(text[i]);
  return TextScreenImage(cells.data());
}

// At whole-number sizes each text pixel is a block of its own colour, sharp.
TEST(TextScreen, AtWholeNumberSizesEachPixelIsASharpBlock) {
  const std::vector<uint8_t> image = TextWith("Parallax are: E-MAIL Alsaker");
  const std::vector<uint8_t> one = ScaleTextScreen(image, kTextImageWidth, kTextImageHeight);
  for (int k : {2, 3}) {
    const std::vector<uint8_t> big = ScaleTextScreen(image, k * kTextImageWidth, k * kTextImageHeight);
    bool blocks = true;
    for (int y = 0; y < k * kTextImageHeight && blocks; ++y)
      for (int x = 0; x < k * kTextImageWidth && blocks; ++x)
        blocks = memcmp(&big[(size_t(y) * k * kTextImageWidth + x) * kRgbBytes],
                        &one[(size_t(y / k) * kTextImageWidth + x / k) * kRgbBytes], kRgbBytes) == 0;
    EXPECT_TRUE(blocks) << k;
  }
}

// Smaller than the text screen, letters stay whole: each output pixel is the mean
// of the text pixels it covers, so that every lit text pixel lights the output
// pixel under its centre (by at least a quarter of its share of it), and letters
// that differ by a stroke still differ. The pixel under each output pixel's centre
// dropped rows and columns instead: "are" read "arc" and "E-MAIL" "E NAIL" in a
// 500x375 picture.
TEST(TextScreen, SmallerLettersKeepEveryStroke) {
  const std::pair<const char*, const char*> pairs[] = {{"are", "arc"}, {"E-MAIL", "E NAIL"}, {"Alsaker", "^lsakcr"},
                                                       {"i", "l"}, {"=", "-"}};
  for (auto [width, height] : {std::pair{500, 375}, {400, 300}, {kPictureWidth, kPictureHeight}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::vector<uint8_t> image = TextWith("Parallax are: Tinman, Vortex. E-MAIL: halcyon@parallax.example");
    const std::vector<uint8_t> small = ScaleTextScreen(image, width, height);
    const double share = double(width) * height / (double(kTextImageWidth) * kTextImageHeight);
    const int grey = 0xAA, least = int(grey * share / 4);
    int unlit = 0;
    for (int y = 0; y < kTextImageHeight; ++y)
      for (int x = 0; x < kTextImageWidth; ++x) {
        if (!image[size_t(y) * kTextImageWidth + x]) continue;
        const int ox = (2 * x + 1) * width / (2 * kTextImageWidth), oy = (2 * y + 1) * height / (2 * kTextImageHeight);
        unlit += small[(size_t(oy) * width + ox) * kRgbBytes] < least;
      }
    EXPECT_EQ(unlit, 0) << "lit text pixels whose light is lost";
    for (auto [a, b] : pairs)
      EXPECT_TRUE(ScaleTextScreen(TextWith(a), width, height) != ScaleTextScreen(TextWith(b), width, height))
          << a << " and " << b << " look the same";
  }
}

}  // namespace
