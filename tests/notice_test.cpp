// The window's notice over its picture: a dark band across the bottom with the
// line in light letters that can be read back, as large as the window's size
// asks and its width allows, a long path shortened from its left to keep the file
// name, and nothing drawn outside the window, however small.
#include <gtest/gtest.h>
#include <ctype.h>

#include <map>
#include <string>
#include <vector>

#include "player/text/legend_font.h"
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

// Each letter of the font by its lit pixels, read as the reader below reads them.
std::map<std::string, char> Glyphs() {
  std::map<std::string, char> glyphs;
  for (char c : std::string(" ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:%()-/*+=_")) {
    std::vector<uint32_t> cell(size_t(kGlyphWidth * kGlyphHeight), 0);
    DrawText(PixelCanvas{cell.data(), kGlyphWidth, kGlyphWidth, kGlyphHeight, kLayout}, 0, 0, std::string(1, c),
             Rgb{255, 255, 255}, 1);
    std::string lit;
    for (uint32_t p : cell) lit += p ? '#' : '.';
    glyphs[lit] = c;
  }
  return glyphs;
}

// The letters that a notice laid out so shows in the window, read back from its
// pixels, a letter at a time where a whole one fits ('?' for none of the font's),
// with no spaces at the end.
std::string ReadBack(const Window& w, const NoticeLayout& l) {
  static const std::map<std::string, char> glyphs = Glyphs();
  std::string text;
  const int top = l.band_y + l.text_y, s = l.scale;
  for (int x = l.text_x; x + kGlyphWidth * s <= w.width; x += (kGlyphWidth + 1) * s) {
    std::string lit;
    for (int i = 0; i < kGlyphWidth * kGlyphHeight; ++i)
      lit += Light(w.At(x + i % kGlyphWidth * s + s / 2, top + i / kGlyphWidth * s + s / 2)) ? '#' : '.';
    auto found = glyphs.find(lit);
    text += found == glyphs.end() ? '?' : found->second;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = char(toupper(static_cast<unsigned char>(c)));
  return text;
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

// The line reads back whole at every size that fits it, over a dark band at the
// bottom, the picture above it untouched; the letters a whole number of the
// font's pixels, never smaller than the font, larger in larger windows.
TEST(Notice, ABandAtTheBottomWithTheLineInLettersThatReadBack) {
  struct Case {
    int width, height;
  };
  int letters_before = 0;
  for (const Case& c : {Case{320, 240}, Case{640, 480}, Case{1920, 1080}, Case{3840, 2160}}) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    Window w(c.width, c.height);
    DrawNotice(w.Canvas(), kSaved);
    const NoticeLayout l = LayOutNotice(kSaved, c.width, c.height);
    EXPECT_EQ(ReadBack(w, l), Upper(kSaved.line)) << what;
    const Letters letters = LettersIn(w);
    EXPECT_EQ(letters.rows, kGlyphHeight * l.scale) << what << ": letters of the scale laid out";
    EXPECT_GE(letters.rows, kGlyphHeight) << what;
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
  EXPECT_GT(letters_before, 2 * kGlyphHeight) << "large letters on a large window";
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
      {320, 240, {"screenshot " + path + " (640x480)", path}, "screenshot ", " (640x480)", true},
      {320, 200, {"screenshot not saved: " + path + ": Permission denied", path}, "screenshot not saved: ",
       ": Permission denied", true},
      {640, 480, {"screenshot " + path + " (640x480)", path}, "screenshot ", " (640x480)", false},
      {1920, 1080, {"screenshot " + path + " (1920x1440)", path}, "screenshot ", " (1920x1440)", false},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + ": " + c.notice.line;
    Window w(c.width, c.height);
    DrawNotice(w.Canvas(), c.notice);
    const std::string read = ReadBack(w, LayOutNotice(c.notice, c.width, c.height));
    const std::string before = Upper(c.before), after = Upper(c.after);
    ASSERT_GT(read.size(), before.size() + after.size()) << what << ": read " << read;
    EXPECT_EQ(read.substr(0, before.size()), before) << what << ": read " << read;
    EXPECT_EQ(read.substr(read.size() - after.size()), after) << what << ": read " << read;
    std::string shown = read.substr(before.size(), read.size() - before.size() - after.size());
    if (!c.shortened) {
      EXPECT_EQ(shown, Upper(path)) << what;
      continue;
    }
    ASSERT_EQ(shown.substr(0, 3), "...") << what << ": read " << read;
    shown = shown.substr(3);
    EXPECT_EQ(Upper(path).substr(path.size() - shown.size()), shown) << what << ": the path's end";
    EXPECT_EQ(shown.find("DOTWAVE-0001.PNG"), shown.size() - 16) << what << ": the file name whole";
    EXPECT_GT(shown.size(), std::string("/dotwave-0001.png").size()) << what << ": no more left out than must be";
  }
}

// At the narrowest window where the line's end still shows, the path is down to
// its file name; the letters are a 48th of the window's height in whole font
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
  for (auto [height, scale] : {std::pair{240, 1}, {479, 1}, {480, 2}, {1080, 4}, {1439, 5}, {1440, 6}, {2160, 9}})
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
  Window w(320, 200);
  DrawNotice(w.Canvas(), notice);
  const std::string read = ReadBack(w, LayOutNotice(notice, 320, 200));
  const std::string end = "/DOTWAVE-0001.PNG: PERMISSION DENIED";
  ASSERT_GT(read.size(), end.size()) << read;
  EXPECT_EQ(read.substr(read.size() - end.size()), end) << read;
}
