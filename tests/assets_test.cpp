// The embedded blocks: their formats and the rules the rest of the intro relies on,
// and the build tool that makes them from their sources.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

#include "assets/embedded_assets.h"
#include "machine/hardware.h"
#include "tests/test_support.h"

namespace {

// High byte first, whatever the order of the host: the bytes 01 40 read as 320.
uint16_t BigEndian(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

// Checks the first 32 bytes only: a six-letter signature, seven big-endian words at 6 to 19, then
// twelve zero bytes. The 768 palette bytes that follow, three for each of 256 colours, are left to
// the caller, so pixels begin at byte 800.
void ExpectPictureHeader(const uint8_t* file, unsigned width, unsigned height) {
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file), 6), "mhwanh");
  EXPECT_EQ(BigEndian(file + 6), 4);
  EXPECT_EQ(BigEndian(file + 8), width);
  EXPECT_EQ(BigEndian(file + 10), height);
  EXPECT_EQ(BigEndian(file + 12), 256);
  EXPECT_EQ(BigEndian(file + 14), 0xFFFA);
  EXPECT_EQ(BigEndian(file + 16), 0xFFFB);
  EXPECT_EQ(BigEndian(file + 18), 0);
  for (int i = 20; i < 32; ++i) EXPECT_EQ(file[i], 0);
}

// Callers read two things from the result: code, 0 when the blocks were made, and output, where
// the tool's complaint is looked for.
CommandResult MakeAssets(const std::string& font, const std::string& text, const std::string& out) {
  return RunCommand(std::string(MAKE_ASSETS_BINARY) + " --font " + font + " --text " + text + " --out " + out);
}

// Binary mode keeps the content byte for byte. The stream is a temporary, closed at the end of its
// statement, so the file is complete before a command reads it; a name used again is overwritten.
std::string WriteTemp(const std::string& name, const std::string& content) {
  std::string path = testing::TempDir() + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

const std::string kFont = std::string(SOURCE_DIR) + "/assets/font.txt";
const std::string kText = std::string(SOURCE_DIR) + "/assets/scroll_text.txt";

}  // namespace

TEST(Assets, BackgroundIsAPictureFileOfTheAllowedValues) {
  ExpectPictureHeader(kEmbeddedBackground, 320, 200);
  // 32 bytes of header, 768 of palette and 320 * 200 = 64000 pixels.
  EXPECT_EQ(sizeof kEmbeddedBackground, 64800u);
  const std::set<int> allowed = {0,  2,  5,  6,  8,  9,  12, 13, 15, 17, 21, 24, 25, 27,
                                 29, 33, 34, 37, 39, 41, 42, 45, 49, 50, 53, 57, 61, 62};
  std::set<int> used;
  // Starts past header and palette, whose bytes are not bound to the allowed values.
  for (unsigned i = 800; i < sizeof kEmbeddedBackground; ++i) used.insert(kEmbeddedBackground[i]);
  for (int v : used) EXPECT_TRUE(allowed.count(v)) << "value " << v;
  EXPECT_FALSE(used.count(1)) << "colour 1 belongs to the letters";
  EXPECT_GE(used.size(), 20u) << "the picture uses most of its shades";
  // The stored palette: a red ramp, brightest at 2.
  for (int n = 2; n < 63; ++n) EXPECT_GT(kEmbeddedBackground[32 + 3 * n], kEmbeddedBackground[32 + 3 * (n + 1)]);
}

TEST(Assets, FontStripHasItsCellsAndKeepsColumn31Free) {
  ExpectPictureHeader(kEmbeddedFont, 2048, 22);
  // 800 bytes before the pixels, then 22 rows of 2048: 64 cells of 32 columns side by side.
  EXPECT_EQ(sizeof kEmbeddedFont, 45856u);
  for (unsigned cell = 1; cell <= 64; ++cell) {
    int pixels = 0, widest = -1;
    for (unsigned r = 0; r < 22; ++r)
      for (unsigned x = 0; x < 32; ++x) {
        // Cells count from 1 and share each row of the strip, so the next row of the same cell
        // lies 2048 bytes on. Cell 2, row 1, column 0 is at 800 + 2048 + 32 = 2880.
        uint8_t v = kEmbeddedFont[800 + r * 2048 + (cell - 1) * 32 + x];
        ASSERT_TRUE(v == 0 || v == 128) << "cell " << cell;
        if (v) {
          ++pixels;
          widest = std::max(widest, int(x));
        }
      }
    // Holds both ways: these cells must have no pixel, and each other cell at least one.
    bool blank = cell == 27 || cell >= 56;
    EXPECT_EQ(pixels == 0, blank) << "cell " << cell;
    // Columns count from 0, so 30 is the last but one. A blank cell passes with widest still -1.
    EXPECT_LE(widest, 30) << "cell " << cell;
  }
  // Letters are 22 rows high and 31 columns wide, but for I and 1.
  for (unsigned cell : {1u, 5u, 8u, 13u, 20u, 26u, 33u, 40u}) {
    // Together these show that a glyph reaches its first row, its last row and column 30, so one
    // drawn too small or shifted inwards fails.
    bool top = false, bottom = false, column30 = false;
    for (unsigned x = 0; x < 31; ++x) {
      top |= kEmbeddedFont[800 + (cell - 1) * 32 + x] != 0;
      bottom |= kEmbeddedFont[800 + 21 * 2048 + (cell - 1) * 32 + x] != 0;
    }
    for (unsigned r = 0; r < 22; ++r) column30 |= kEmbeddedFont[800 + r * 2048 + (cell - 1) * 32 + 30] != 0;
    EXPECT_TRUE(top && bottom && column30) << "cell " << cell;
  }
}

TEST(Assets, ScrollTextIsScrambledAndEndsWithMarkers) {
  EXPECT_EQ(sizeof kEmbeddedScrollText, 31984u);
  // The first byte that unscrambles to 0 ends the text; it equals ScrambleOffset itself.
  unsigned end = 0;
  while (kEmbeddedScrollText[end] != ScrambleOffset) ++end;
  ASSERT_GT(end, 500u) << "a text worth reading";
  for (unsigned i = 0; i < end; ++i) {
    // The cast keeps the difference within a byte, so a sum that wrapped past 255 when scrambled
    // comes back right.
    uint8_t ch = uint8_t(kEmbeddedScrollText[i] - ScrambleOffset);
    ASSERT_TRUE(FontShows(ch)) << "character " << int(ch) << " at " << i;
  }
  // The rest of the block, to its last byte, must repeat the end marker.
  for (unsigned i = end; i < sizeof kEmbeddedScrollText; ++i) ASSERT_EQ(kEmbeddedScrollText[i], ScrambleOffset);
  // 16 bytes is a real-mode paragraph, the step between segment addresses.
  for (const void* block : {static_cast<const void*>(kEmbeddedScrollText), static_cast<const void*>(kEmbeddedBackground),
                            static_cast<const void*>(kEmbeddedFont), static_cast<const void*>(kEmbeddedCredits)})
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
}

TEST(Assets, OtherHeaderAndPaletteBytesShowTheSame) {
  static std::vector<uint8_t> scrambled(kEmbeddedBackground, kEmbeddedBackground + sizeof kEmbeddedBackground);
  // Fills the header and palette with other bytes: the signature's first becomes 11 instead of 'm'
  // (109). The pixels from 800 on stay as they were.
  for (unsigned i = 0; i < 800; ++i) scrambled[i] = uint8_t(i * 37 + 11);
  pc::ProgramImage image = EmbeddedProgramImage();
  image.background = scrambled;
  pc::Machine m;
  ASSERT_EQ(RunAsProgram(m, [] {
    SetUpFrameBuffers();
    FlipPage();
    FlipPage();
  }, image), 0);
  // Compared with the embedded original, not the altered copy, so the screen must hold the true
  // pixels.
  EXPECT_EQ(memcmp(m.memory.At(kGraphicsSegment), kEmbeddedBackground + 800, kScreenBytes), 0);
}

TEST(AssetTool, RegeneratesTheSameBytes) {
  std::string a = testing::TempDir() + "/assets_a", b = testing::TempDir() + "/assets_b";
  // The result is not checked, since the folder may be there from an earlier run.
  mkdir(a.c_str(), 0755);
  mkdir(b.c_str(), 0755);
  ASSERT_EQ(MakeAssets(kFont, kText, a).code, 0);
  ASSERT_EQ(MakeAssets(kFont, kText, b).code, 0);
  for (const char* file : {"SCROLL.BIN", "BACKGRND.BIN", "FONT.BIN", "CREDITS.BIN", "embedded_assets.cpp"})
    EXPECT_EQ(Slurp(a + "/" + file), Slurp(b + "/" + file)) << file;
  // Ties the tool to the blocks linked into this test: made now from the sources, these two must
  // equal the embedded bytes.
  EXPECT_EQ(Slurp(a + "/BACKGRND.BIN"), std::string(reinterpret_cast<const char*>(kEmbeddedBackground), 64800));
  EXPECT_EQ(Slurp(a + "/CREDITS.BIN"), std::string(reinterpret_cast<const char*>(kEmbeddedCredits), kCreditsBytes));
}

TEST(AssetTool, NamesTheFileTheGlyphAndTheRuleABrokenSourceBreaks) {
  std::string font = Slurp(kFont);
  std::string out = testing::TempDir();
  struct Case {
    std::string font, text, expected;
  } cases[] = {
      {font + "glyph A\n", "HELLO", "glyph 'A' drawn twice"},
      {font.substr(0, font.find("glyph B")) + font.substr(font.find("glyph C")), "HELLO", "glyph 'B' (cell 2) is missing"},
      {font + "glyph w\n", "HELLO", "glyph 'w' is no character the font shows"},
  };
  // A command belongs to the glyph heading above it, so a line put in just before "glyph M"
  // becomes the last of glyph L. The space and P cases work the same way. Were a heading not
  // found, insert would throw and the test fail.
  std::string wide = font;
  wide.insert(wide.find("glyph M"), "  fill 31 4 1 1\n");
  std::string space = font;
  space.insert(space.find("glyph ,"), "  fill 3 3 2 2\n");
  std::string typo = font;
  typo.insert(typo.find("glyph Q"), "  cutt 1 1 1 1\n");
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({wide, "HELLO", "glyph 'L': pixel in column 31 of row 4"});
  all.push_back({space, "HELLO", "glyph 'space': the space cell must stay blank"});
  all.push_back({typo, "HELLO", "glyph 'P': unknown command 'cutt'"});
  // Line and column count from 1: '~' is the fifth character of the second line.
  all.push_back({font, "HELLO\nWORL~", "bad_text.txt:2:5: character the font cannot show"});
  // Both files are rewritten for each case under fixed names, which is why the expected text can
  // name bad_text.txt.
  for (const Case& c : all) {
    CommandResult r = MakeAssets(WriteTemp("bad_font.txt", c.font), WriteTemp("bad_text.txt", c.text), out);
    // The exact code matters: a tool that crashed after printing its message would not pass.
    EXPECT_EQ(r.code, 1) << c.expected;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
  }
}
