// The dot curve, the scroller and the palettes, run on the simulated PC.
#include <gtest/gtest.h>

#include "assets/asset_format.h"
#include "effects/effects.h"
#include "machine/hardware.h"
#include "tests/test_support.h"

namespace {

uint8_t ScreenByte(pc::Machine& m, unsigned offset) { return m.memory.Read8(VirtualScreen, offset); }

void ClearVirtualScreen() {
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  for (uint32_t i = 0; i < kScreenBytes; i += 4) FarWrite32(kDestinationSlot, i, 0);
}

}  // namespace

TEST(DotCurve, MatchesTheClosedFormAndNeverTouchesRowOrColumnZero) {
  pc::Machine m;
  int mismatches = -1;
  bool low_colour = false, edge = false, reached[4] = {};
  ASSERT_EQ(RunAsProgram(m, [&] {
    SetUpFrameBuffers();
    BuildWaveTables();
    ResetDotCurve();
    mismatches = 0;
    for (int pass = 1; pass <= 1200; ++pass) {
      uint16_t s[4] = {DotStart[0], DotStart[1], DotStart[2], DotStart[3]};
      uint8_t base = DotColourBase;
      ClearVirtualScreen();
      StepDotCurve();
      // The closed form: dot j of a pass reads indices s -/+ j modulo each length;
      // later dots cover earlier ones.
      std::vector<int> expected(kScreenBytes, 0);
      for (int j = 1; j <= 4000; ++j) {
        int a = ((s[0] - j) % 1115 + 1115) % 1115, b = (s[1] + j) % 873;
        int c = ((s[2] - j) % 761 + 761) % 761, d = (s[3] + j) % 1100;
        int offset = int16_t(WaveX1[a]) + WaveX2[b] + int16_t(WaveY1[c]) + WaveY2[d];
        expected[offset] = uint8_t(base + (4001 - j)) | 0x80;
      }
      for (unsigned i = 0; i < kScreenBytes; ++i) {
        uint8_t v = ScreenByte(m, i);
        mismatches += v != expected[i];
        low_colour |= v != 0 && v < 128;
        if (v && (i % 320 == 0 || i / 320 == 0)) edge = true;
        if (v && i % 320 == 1) reached[0] = true;
        if (v && i % 320 == 319) reached[1] = true;
        if (v && i / 320 == 1) reached[2] = true;
        if (v && i / 320 == 199) reached[3] = true;
      }
    }
  }), 0);
  EXPECT_EQ(mismatches, 0);
  EXPECT_FALSE(low_colour);
  EXPECT_FALSE(edge);
  for (bool r : reached) EXPECT_TRUE(r) << "dots reach columns 1 and 319 and rows 1 and 199";
}

TEST(DotCurve, StartIndicesResetToZeroNotModuloAndColourBaseWraps) {
  pc::Machine m;
  ASSERT_EQ(RunAsProgram(m, [&] {
    SetUpFrameBuffers();
    BuildWaveTables();
    DotStart[0] = 1114;
    DotStart[1] = 872;
    DotStart[2] = 760;
    DotStart[3] = 1098;
    DotColourBase = 252;
    ClearVirtualScreen();
    StepDotCurve();
  }), 0);
  EXPECT_EQ(DotStart[0], 0);
  EXPECT_EQ(DotStart[1], 0);
  EXPECT_EQ(DotStart[2], 0);
  EXPECT_EQ(DotStart[3], 0);
  EXPECT_EQ(DotColourBase, 2);
  // The first dot of that pass: a = 1113, b wrapped to 0, c = 759, d = 1099.
  unsigned offset = uint16_t(WaveX1[1113] + WaveX2[0] + WaveY1[759] + WaveY2[1099]);
  EXPECT_NE(ScreenByte(m, offset), 0);
}

namespace {

// A font whose every glyph cell k is a bar at column k % 30 of every row, drawn
// with value 200 (any value from 128 up is a glyph pixel), with 127 beside it.
std::vector<uint8_t> BarFont() {
  std::vector<uint8_t> font(kPicturePixelsAt + kFontStripWidth * kGlyphHeight, 0);
  for (unsigned cell = 1; cell <= 55; ++cell)
    for (unsigned r = 0; r < kGlyphHeight; ++r) {
      unsigned at = kPicturePixelsAt + r * kFontStripWidth + (cell - 1) * kGlyphWidth;
      font[at + cell % 30] = 200;
      font[at + cell % 30 + 1] = 127;
    }
  for (unsigned r = 0; r < kGlyphHeight; ++r)  // cell 27 is the space: blank
    font[kPicturePixelsAt + r * kFontStripWidth + 26 * kGlyphWidth + 27 % 30] = 0;
  return font;
}

std::vector<uint8_t> Text(const std::vector<uint8_t>& chars) {
  std::vector<uint8_t> block(kScrollTextBytes, ScrambleOffset);
  for (size_t i = 0; i < chars.size(); ++i) block[i] = uint8_t(chars[i] + ScrambleOffset);
  return block;
}

struct ScrollRun {
  std::vector<std::vector<uint8_t>> draws;  // VirtualScreen after each pass's draw
};

// What lies under the letters before each draw: nothing, or a pattern of every
// byte value but 0 and 1, so that a draw which touches a background pixel shows.
enum class Under { kCleared, kPattern };
uint8_t PatternByte(unsigned offset) { return uint8_t(2 + (offset * 7 + offset / 320) % 254); }

ScrollRun RunScroller(const std::vector<uint8_t>& text, int passes, uint16_t row_offset = 0,
                      const std::vector<uint8_t>& glyphs = BarFont(), Under under = Under::kCleared) {
  static std::vector<uint8_t> font, block, background;
  font = glyphs;
  block = text;
  background.assign(kPicturePixelsAt + kScreenBytes, 0);
  ScrollRun run;
  pc::Machine m;
  EXPECT_EQ(RunAsProgram(m, [&] {
    SetUpFrameBuffers();
    ResetScroller();
    ScrollerRowOffset = row_offset;
    for (int pass = 1; pass <= passes; ++pass) {
      ClearVirtualScreen();
      if (under == Under::kPattern)
        for (uint32_t i = 0; i < kScreenBytes; ++i) FarWrite8(kDestinationSlot, i, PatternByte(i));
      StepScroller();
      run.draws.emplace_back(m.memory.At(VirtualScreen), m.memory.At(VirtualScreen) + kScreenBytes);
    }
  }, pc::ProgramImage{block, background, font, {}}), 0);
  return run;
}

// The columns of a row of a draw that hold letter pixels.
std::vector<int> LitColumns(const std::vector<uint8_t>& screen, int row) {
  std::vector<int> columns;
  for (int x = 0; x < 320; ++x)
    if (screen[row * 320 + x]) columns.push_back(x);
  return columns;
}

}  // namespace

TEST(Scroller, FirstGlyphEntersInPass16AndCrossesTheScreen) {
  // 'C' is cell 3: its bar is column 3 of the glyph.
  ScrollRun run = RunScroller(Text({'C', ' '}), 200);
  for (int pass = 1; pass <= 16; ++pass) EXPECT_TRUE(LitColumns(run.draws[pass - 1], 0).empty()) << pass;
  // The draw of pass 16 + k shows the glyph's 2k leftmost columns at 320 - 2k.
  EXPECT_TRUE(LitColumns(run.draws[16], 0).empty()) << "columns 0 and 1 of 'C' are blank";
  EXPECT_EQ(LitColumns(run.draws[17], 0), std::vector<int>{320 - 4 + 3});
  EXPECT_EQ(LitColumns(run.draws[31], 0), std::vector<int>{288 + 3}) << "whole at 288..319 in pass 32";
  for (int r = 0; r < 22; ++r) EXPECT_EQ(LitColumns(run.draws[31], r), std::vector<int>{291});
  EXPECT_EQ(LitColumns(run.draws[31 + 144], 0).front(), 3) << "160 passes to cross";
  EXPECT_EQ(run.draws[31][291], 1) << "letters are drawn in colour 1";
}

TEST(Scroller, CellsForCodesAndTheEndMarker) {
  struct Case {
    uint8_t ch, cell;
  } cases[] = {{'A', 1},  {'Z', 26}, {' ', 27},  {',', 28},  {'!', 31},  {'1', 32}, {'0', 41},
               {'_', 42}, {0x92, 43}, {0x9D, 44}, {0x8F, 45}, {'-', 46}, {'@', 55},
               {'a', 56}, {0x00, 56}, {0x91, 56}, {0xFF, 56}, {'\n', 56}};
  for (const Case& c : cases) EXPECT_EQ(FindGlyphCell(c.ch), c.cell) << int(c.ch);
}

TEST(Scroller, EndMarkerRestartsTheText) {
  pc::Machine m;
  static std::vector<uint8_t> text;
  std::vector<uint8_t> got;
  for (auto& [chars, expected] :
       std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>>{
           {{'A', 'B'}, {'A', 'B', 'A', 'B', 'A'}},
           {{'A', 'B', 0, 'X'}, {'A', 'B', 'A', 'B', 'A'}},  // nothing after a marker shows
           {{0, 'X', 'Y'}, {0, 'X', 'Y', 0, 'X', 'Y'}}}) {
    text = Text(chars);
    got.clear();
    ASSERT_EQ(RunAsProgram(m, [&] {
      SetUpFrameBuffers();
      ResetScroller();
      for (size_t i = 0; i < expected.size(); ++i) got.push_back(NextCharacter());
    }, pc::ProgramImage{text, EmbeddedProgramImage().background, EmbeddedProgramImage().font, {}}), 0);
    EXPECT_EQ(got, expected);
  }
}

TEST(Scroller, ShowsWhatRowsShiftedOnTheirOwnWouldShow) {
  // The bar font: '?', '!' and 'A' have their bar in glyph column 0 or 1, which the
  // one-run shift carries into the hidden strip of the row above as it leaves the
  // screen. The real font over a pattern: solid and partly lit groups of four
  // pixels, and every background pixel beside a letter left as it was.
  struct Case {
    std::vector<uint8_t> chars;
    std::vector<uint8_t> font;
    Under under;
  } cases[] = {{{'?', '!', 'A', ' '}, BarFont(), Under::kCleared},
               {{'W', 'A', 'V', 'E', ' ', '3', '8', '6', '!', 0x92},
                std::vector<uint8_t>(EmbeddedProgramImage().font.begin(), EmbeddedProgramImage().font.end()),
                Under::kPattern}};
  const int passes = 500;
  for (const Case& c : cases) {
    ScrollRun run = RunScroller(Text(c.chars), passes, 0, c.font, c.under);
    uint8_t rows[22][352] = {};
    size_t next = 0;
    for (int pass = 1; pass <= passes; ++pass) {
      for (int r = 0; r < 22; ++r)
        for (int x = 0; x < 320; ++x) {
          unsigned at = r * 320 + x;
          uint8_t under = c.under == Under::kPattern ? PatternByte(at) : 0;
          ASSERT_EQ(run.draws[pass - 1][at], rows[r][x] ? rows[r][x] : under)
              << "case " << &c - cases << " pass " << pass << " row " << r << " x " << x;
        }
      if (pass % 16 == 0) {
        int cell = FindGlyphCell(c.chars[next++ % c.chars.size()]);
        for (int r = 0; r < 22; ++r)
          for (int x = 0; x < 32; ++x)
            rows[r][320 + x] = c.font[kPicturePixelsAt + r * kFontStripWidth + (cell - 1) * 32 + x] >> 7;
      }
      for (auto& row : rows) {
        memmove(row, row + 2, 350);
        row[350] = row[351] = 0;
      }
    }
  }
}

TEST(Scroller, LettersFitAtTheHighestAndTheLowestRow) {
  for (uint16_t offset : {uint16_t(0), uint16_t(3520)}) {
    ScrollRun run = RunScroller(Text({'C'}), 40, offset);
    int top = offset / 20;
    for (int row = 0; row < 200; ++row)
      EXPECT_EQ(LitColumns(run.draws[39], row).empty(), row < top || row >= top + 22) << offset << " " << row;
  }
}

TEST(Palettes, DacAndRasterColoursAfterStartUp) {
  pc::Machine m;
  ASSERT_EQ(RunAsProgram(m, [] {
    FillRasterColours();
    EnterGraphicsMode();
    LoadDotPalette();
    LoadBackgroundGradient();
  }), 0);
  const pc::Palette& dac = m.vga.dac();
  auto colour = [&](int e) { return std::vector<uint8_t>{dac[3 * e], dac[3 * e + 1], dac[3 * e + 2]}; };
  using C = std::vector<uint8_t>;
  struct Row {
    int entry;
    C colour;
  } dac_rows[] = {{128, {0, 0, 0}},     {129, {1, 1, 1}},     {160, {32, 32, 32}}, {191, {63, 63, 63}},
                  {192, {63, 63, 63}},  {223, {32, 32, 32}},  {254, {1, 1, 1}},    {255, {0, 0, 0}},
                  {2, {15, 31, 15}},    {3, {15, 31, 15}},    {4, {15, 30, 15}},   {6, {14, 29, 14}},
                  {33, {8, 16, 8}},     {34, {7, 15, 7}},     {62, {0, 1, 0}},     {63, {0, 1, 0}},
                  {0, {0, 0, 0}},       {1, {0, 0, 42}}};  // 0 and 1 keep the adapter's defaults
  for (const Row& r : dac_rows) EXPECT_EQ(colour(r.entry), r.colour) << "DAC entry " << r.entry;
  for (int e = 64; e < 128; ++e) EXPECT_EQ(colour(e), C(&pc::DefaultVgaPalette()[3 * e], &pc::DefaultVgaPalette()[3 * e + 3]));
  for (int e = 128; e < 255; ++e) {
    int step = abs(int(dac[3 * e]) - int(dac[3 * e + 3]));
    EXPECT_LE(step, 1) << "dot colours change by one step at most";
  }
  struct RasterRow {
    int entry;
    C colour;
  } raster_rows[] = {{0, {44, 5, 22}},   {1, {44, 6, 23}},   {11, {44, 16, 33}}, {21, {44, 26, 43}},
                     {22, {44, 27, 44}}, {23, {43, 26, 44}}, {33, {33, 16, 44}}, {43, {23, 6, 44}},
                     {44, {22, 5, 44}}};
  for (const RasterRow& r : raster_rows) EXPECT_EQ(Raster(r.entry), r.colour) << "raster entry " << r.entry;
}

TEST(Intro, BarsFollowTheLettersFromTheThirdFrameOn) {
  SessionConfig c;
  c.frames = 400;
  Session s(c);
  int compared = 0, exact = 0, worst = 0;
  s.on_frame = [&](int number, const pc::Frame& f) {
    if (number < 40) return;  // letters are on the screen from pass 32
    int letters = -1;
    for (int line = 0; line < pc::Frame::kHeight && letters < 0; ++line)
      for (int x = 0; x < pc::Frame::kWidth; ++x)
        if (f.Index(x, line) == 1) {
          letters = line;
          break;
        }
    int bars = FirstBarLine(f);
    ASSERT_GE(letters, 0) << number;
    ++compared;
    exact += bars == letters;
    worst = std::max(worst, abs(bars - letters));
  };
  ASSERT_EQ(s.Run(), 0);
  EXPECT_GT(compared, 300);
  EXPECT_LE(worst, 1) << "the bars stay on the letters' scanlines";
  EXPECT_GT(exact, compared / 2);
  RecordProperty("exact", exact);
  RecordProperty("compared", compared);
}
