// The window's notice over its picture: a dark band across the bottom with the
// line in light letters that can be read back, as large as the window's size
// asks and its width allows, a long path shortened from its left to keep the file
// name, and nothing drawn outside the window, however small.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/codepage865.h"
#include "player/text/console_font.h"
#include "player/text/text_screen.h"
#include "player/window/notice.h"

namespace {

constexpr PixelLayout kLayout{};
// The picture under the notice is of a colour neither light nor dark; the pixels
// around the window of yet another.
const Rgb kPicture{200, 40, 200};
constexpr uint32_t kGuardPixel = 0x0000FF00;
constexpr int kGuard = 8;

bool Light(uint32_t p) { return (p >> 16 & 0xFF) >= 160 && (p >> 8 & 0xFF) >= 160 && (p & 0xFF) >= 160; }
bool Dark(uint32_t p) { return (p >> 16 & 0xFF) <= 64 && (p >> 8 & 0xFF) <= 64 && (p & 0xFF) <= 64; }

// A window's pixels, showing the picture, inside a guard of other pixels.
struct Window {
  int width, height, pitch;
  std::vector<uint32_t> pixels;
  Window(int w, int h)
      : width(w), height(h), pitch(w + 2 * kGuard), pixels(size_t(pitch) * size_t(h + 2 * kGuard), kGuardPixel) {
    Canvas().Fill(0, 0, w, h, kPicture);
  }
  PixelCanvas Canvas() { return PixelCanvas{&pixels[size_t(kGuard) * pitch + kGuard], pitch, width, height, kLayout}; }
  // A pixel of the window, or of the guard around it.
  uint32_t At(int x, int y) const { return pixels[size_t(y + kGuard) * pitch + size_t(x + kGuard)]; }
  bool InWindow(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Each code of the console font by its glyph's lit dots: the printable ASCII
// codes first, so that a glyph that two codes share (the blank one) reads as ASCII.
std::map<Glyph, uint8_t> Glyphs() {
  std::map<Glyph, uint8_t> glyphs;
  constexpr int kFirstPrintable = 0x20, kDelete = 0x7F;
  for (int code = kFirstPrintable; code < kDelete; ++code) glyphs.emplace(kConsoleFont[code], uint8_t(code));
  for (int code = 0; code < kCodePageSize; ++code) glyphs.emplace(kConsoleFont[code], uint8_t(code));
  return glyphs;
}

// The letters that a notice laid out so shows in the window, read back from its
// pixels a cell at a time where a whole one fits ('?' for none of the font's), in
// UTF-8, with no spaces at the end.
std::string ReadBack(const Window& w, const NoticeLayout& l) {
  static const std::map<Glyph, uint8_t> glyphs = Glyphs();
  std::string text;
  const int top = l.band_y + l.text_y, s = l.scale;
  for (int x = l.text_x; x + kCellWidth * s <= w.width; x += kCellWidth * s) {
    Glyph lit{};
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int dot = 0; dot < kCellWidth; ++dot)
        if (Light(w.At(x + dot * s + s / 2, top + row * s + s / 2))) lit[size_t(row)] |= uint8_t(kLeftmostDot >> dot);
    auto found = glyphs.find(lit);
    text += found == glyphs.end() ? '?' : char(found->second);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return Cp865ToUtf8(text);
}

// How many rows the font's glyphs for a text (ASCII) span, from the top of the
// highest to the bottom of the lowest.
int InkRows(const std::string& text) {
  int first = kGlyphHeight, last = -1;
  for (char c : text)
    for (int row = 0; row < kGlyphHeight; ++row)
      if (kConsoleFont[uint8_t(c)][size_t(row)]) {
        first = std::min(first, row);
        last = std::max(last, row);
      }
  return last < first ? 0 : last - first + 1;
}

// The rows that hold light pixels: how many from the first to the last, and the
// rightmost light pixel's column (-1: none).
struct Letters {
  int rows = 0, right = -1;
};
Letters LettersIn(const Window& w) {
  int first = -1, last = -1;
  Letters l;
  for (int y = 0; y < w.height; ++y)
    for (int x = 0; x < w.width; ++x)
      if (Light(w.At(x, y))) {
        if (first < 0) first = y;
        last = y;
        l.right = std::max(l.right, x);
      }
  l.rows = first < 0 ? 0 : last - first + 1;
  return l;
}

// The rows at the window's bottom that are all band (dark) or letters (light),
// nothing of the picture.
int BandRows(const Window& w) {
  int rows = 0;
  for (int y = w.height - 1; y >= 0; --y, ++rows)
    for (int x = 0; x < w.width; ++x)
      if (!Dark(w.At(x, y)) && !Light(w.At(x, y))) return rows;
  return rows;
}

const std::string kFile = "/home/ana/Bilder/dotwave-0001.png";
const Notice kSaved{"screenshot " + kFile + " (640x480)", kFile};

}  // namespace

// The line reads back whole, in its own case, at every size that fits it, over a
// dark band at the bottom, the picture above it untouched; the letters a whole
// number of the font's pixels, never smaller than the font, larger in larger
// windows.
TEST(Notice, ABandAtTheBottomWithTheLineInLettersThatReadBack) {
  struct Case {
    int width, height;
  };
  int letters_before = 0;
  const int ink = InkRows(kSaved.line);
  for (const Case& c : {Case{480, 360}, Case{640, 480}, Case{1920, 1080}, Case{2560, 1440}, Case{3840, 2160}}) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    Window w(c.width, c.height);
    DrawNotice(w.Canvas(), kSaved);
    const NoticeLayout l = LayOutNotice(kSaved, c.width, c.height);
    EXPECT_EQ(ReadBack(w, l), kSaved.line) << what;
    const Letters letters = LettersIn(w);
    EXPECT_EQ(letters.rows, ink * l.scale) << what << ": letters of the scale laid out";
    EXPECT_GE(letters.rows, ink) << what;
    EXPECT_GE(letters.rows, letters_before) << what << ": no smaller than in a smaller window";
    EXPECT_LT(letters.right, c.width - l.scale) << what << ": inside the window, with a margin";
    const int band = BandRows(w);
    EXPECT_GT(band, letters.rows) << what << ": the band is around the letters";
    EXPECT_LT(band, c.height / 8) << what << ": over the bottom of the picture only";
    EXPECT_EQ(l.band_y, c.height - band) << what;
    for (int y = 0; y < c.height - band; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(w.At(x, y), PackPixel(kLayout, kPicture[0], kPicture[1], kPicture[2])) << what << " at " << x << "," << y;
    letters_before = letters.rows;
  }
  EXPECT_GT(letters_before, 2 * ink) << "large letters on a large window";
}

// A line too long for the window at the font's size keeps its words and its end:
// the path loses its beginning for "...", as little as it must, and keeps the
// file name; a window wide enough shows it whole.
TEST(Notice, ALongPathIsShortenedFromItsLeftAndKeepsTheFileName) {
  const std::string folder = "/home/someone/with/a/rather/long/folder/name/for/its/pictures";
  const std::string path = folder + "/dotwave-0001.png";
  struct Case {
    int width, height;
    Notice notice;
    std::string before, after;  // around the path
    bool shortened;
  };
  const Case cases[] = {
      {400, 300, {"screenshot " + path + " (640x480)", path}, "screenshot ", " (640x480)", true},
      {560, 350, {"screenshot not saved: " + path + ": Permission denied", path}, "screenshot not saved: ",
       ": Permission denied", true},
      {640, 480, {"screenshot " + path + " (640x480)", path}, "screenshot ", " (640x480)", true},
      {1280, 720, {"screenshot " + path + " (640x480)", path}, "screenshot ", " (640x480)", false},
      {1920, 1080, {"screenshot " + path + " (1920x1440)", path}, "screenshot ", " (1920x1440)", false},
      {3840, 2160, {"screenshot " + path + " (3840x2880)", path}, "screenshot ", " (3840x2880)", false},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + ": " + c.notice.line;
    Window w(c.width, c.height);
    DrawNotice(w.Canvas(), c.notice);
    const std::string read = ReadBack(w, LayOutNotice(c.notice, c.width, c.height));
    const std::string& before = c.before;
    const std::string& after = c.after;
    ASSERT_GT(read.size(), before.size() + after.size()) << what << ": read " << read;
    EXPECT_EQ(read.substr(0, before.size()), before) << what << ": read " << read;
    EXPECT_EQ(read.substr(read.size() - after.size()), after) << what << ": read " << read;
    std::string shown = read.substr(before.size(), read.size() - before.size() - after.size());
    if (!c.shortened) {
      EXPECT_EQ(shown, path) << what;
      continue;
    }
    ASSERT_EQ(shown.substr(0, 3), "...") << what << ": read " << read;
    shown = shown.substr(3);
    EXPECT_EQ(path.substr(path.size() - shown.size()), shown) << what << ": the path's end";
    EXPECT_EQ(shown.find("dotwave-0001.png"), shown.size() - 16) << what << ": the file name whole";
    EXPECT_GT(shown.size(), std::string("/dotwave-0001.png").size()) << what << ": no more left out than must be";
  }
}

// At the narrowest window where the line's end still shows, the path is down to
// its file name; the letters are a 45th of the window's height in whole font
// pixels.
TEST(Notice, ThePathGoesDownToItsFileNameAndTheLettersGrowByTheWindowsHeight) {
  const Notice notice{"screenshot /a/rather/long/path/to/dotwave-0001.png (640x480)",
                      "/a/rather/long/path/to/dotwave-0001.png"};
  std::string narrowest;
  for (int width = 1; width <= 640 && narrowest.empty(); ++width) {
    const std::string text = LayOutNotice(notice, width, 200).text;
    if (text.size() > 10 && text.substr(text.size() - 10) == " (640x480)") narrowest = text;
  }
  EXPECT_EQ(narrowest, "screenshot .../dotwave-0001.png (640x480)");
  for (auto [height, scale] : {std::pair{240, 1}, {720, 1}, {1080, 1}, {1439, 1}, {1440, 2}, {2159, 2}, {2160, 3}})
    EXPECT_EQ(LayOutNotice(Notice{"a", ""}, 4000, height).scale, scale) << "height " << height;
}

// However small the window (a window manager may allow less than its minimum),
// nothing is drawn around it, and what shows of the notice is at its bottom.
TEST(Notice, NothingIsDrawnOutsideATinyWindow) {
  const Notice notice{"screenshot not saved: " + kFile + ": Permission denied", kFile};
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{320, 200}, Case{319, 199}, Case{200, 100}, Case{100, 12}, Case{64, 8}, Case{40, 300},
                        Case{3, 2}, Case{1, 1}, Case{0, 0}}) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    Window w(c.width, c.height);
    DrawNotice(w.Canvas(), notice);
    for (int y = -kGuard; y < c.height + kGuard; ++y)
      for (int x = -kGuard; x < c.width + kGuard; ++x)
        if (!w.InWindow(x, y)) {
          ASSERT_EQ(w.At(x, y), kGuardPixel) << what << ": drawn outside, at " << x << "," << y;
        }
    if (c.width > 0 && c.height > 0) {
      EXPECT_GT(BandRows(w), 0) << what << ": the band at the bottom";
    }
  }
  // The narrowest window shows as much as fits of the line's beginning with the
  // path down to its file name (a 2-pixel margin each side); one a little wider,
  // the line's end too.
  Window narrow(320, 200);
  DrawNotice(narrow.Canvas(), notice);
  const std::string begins = ReadBack(narrow, LayOutNotice(notice, 320, 200));
  EXPECT_EQ(begins, std::string("screenshot not saved: .../dotwave-0001.png: Permission denied")
                        .substr(0, (320 - 2 * 2) / kCellWidth))
      << begins;
  Window w(640, 400);
  DrawNotice(w.Canvas(), notice);
  const std::string read = ReadBack(w, LayOutNotice(notice, 640, 400));
  const std::string end = "/dotwave-0001.png: Permission denied";
  ASSERT_GT(read.size(), end.size()) << read;
  EXPECT_EQ(read.substr(read.size() - end.size()), end) << read;
}

// A path in UTF-8 shows in its own case, with the letters of code page 865 as
// they are, and a small square for each character the font lacks (a letter
// outside the code page, a control character) and for each byte that is not
// UTF-8; cut short, it loses whole characters only.
TEST(Notice, APathShowsInItsOwnCaseAndWhatTheFontLacksAsASquare) {
  const std::string path = "/home/Åse/Bilder/Ærø Łódź\t\xff" "🙂/Dotwave-0001.png";
  const std::string shows = "/home/Åse/Bilder/Ærø ■ód■■■■/Dotwave-0001.png";
  const Notice notice{"screenshot " + path + " (640x480)", path};
  Window wide(1280, 720);
  DrawNotice(wide.Canvas(), notice);
  EXPECT_EQ(ReadBack(wide, LayOutNotice(notice, 1280, 720)), "screenshot " + shows + " (640x480)");
  // Narrower windows cut into the path a character at a time: what shows of it
  // is always the end of what it shows whole.
  for (int width = 336; width <= 528; width += kCellWidth) {
    Window w(width, 300);
    DrawNotice(w.Canvas(), notice);
    const std::string read = ReadBack(w, LayOutNotice(notice, width, 300));
    const std::string before = "screenshot ...", after = " (640x480)";
    ASSERT_GT(read.size(), before.size() + after.size()) << width << ": " << read;
    ASSERT_EQ(read.substr(0, before.size()), before) << width << ": " << read;
    ASSERT_EQ(read.substr(read.size() - after.size()), after) << width << ": " << read;
    const std::string shown = read.substr(before.size(), read.size() - before.size() - after.size());
    ASSERT_LE(shown.size(), shows.size()) << width;
    EXPECT_EQ(shows.substr(shows.size() - shown.size()), shown) << width << ": " << read;
  }
}
