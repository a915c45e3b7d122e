#include "player/window/notice.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "assets/codepage865.h"
#include "player/text/console_font.h"
#include "player/text/text_screen.h"

namespace {

// The letters are the console font's, a whole number of times its size: about a
// 45th of the window's height (once below 1440 rows, twice from there, three times
// at 3840x2160), never smaller than the font itself.
constexpr int kWindowHeightInNoticeLines = 45;
// Font pixels of band around the letters.
constexpr int kBandMargin = 2;
// What stands for the part of a path that is left out, and for a character that
// the font lacks (code page 865's small square).
constexpr char kEllipsis[] = "...";
constexpr uint8_t kStandIn = 0xFE;
constexpr Rgb kBandColour{24, 24, 24}, kLetterColour{240, 240, 240};

constexpr int TextWidth(std::string_view text, int scale) { return int(text.size()) * kCellWidth * scale; }

// Writes text in code page 865 with its top left at (x, y), each font pixel
// scale x scale.
void DrawText(PixelCanvas canvas, int x, int y, std::string_view text, Rgb colour, int scale) {
  for (char c : text) {
    const Glyph& glyph = kConsoleFont[uint8_t(c)];
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int dot = 0; dot < kCellWidth; ++dot)
        if (glyph[size_t(row)] & (kLeftmostDot >> dot))
          canvas.Fill(x + dot * scale, y + row * scale, scale, scale, colour);
    x += kCellWidth * scale;
  }
}

// The line, the path in it shortened from its left as far as it must be to fit,
// down to its last part (the file name); failing that, only as much of its
// beginning as fits.
// Line and path are in code page 865, one letter a byte.
std::string Shortened(const std::string& line, const std::string& path,
                      const std::function<bool(std::string_view)>& fits, int most_letters) {
  if (fits(line)) return line;
  const size_t at = path.empty() ? std::string::npos : line.find(path);
  std::string text = line;
  if (at != std::string::npos) {
    const std::string before = line.substr(0, at) + kEllipsis;
    const std::string after = line.substr(at + path.size());
    const size_t name = path.rfind('/');
    const size_t last_cut = name == std::string::npos ? 0 : name;
    for (size_t cut = 1; cut <= last_cut; ++cut) {
      text = before + path.substr(cut) + after;
      if (fits(text)) return text;
    }
  }
  text.resize(size_t(std::clamp(most_letters, 0, int(text.size()))));
  return text;
}

}  // namespace

NoticeLayout LayOutNotice(const Notice& notice, int width, int height) {
  NoticeLayout l;
  auto room = [&](int scale) { return width - 2 * kBandMargin * scale; };
  auto fits = [&](int scale) { return [&, scale](std::string_view text) { return TextWidth(text, scale) <= room(scale); }; };
  l.scale = std::max(1, height / (kGlyphHeight * kWindowHeightInNoticeLines));
  const std::string line = Utf8ToCp865(notice.line, kStandIn), path = Utf8ToCp865(notice.path, kStandIn);
  while (l.scale > 1 && !fits(l.scale)(line)) --l.scale;
  l.text = Shortened(line, path, fits(l.scale), room(l.scale) / TextWidth(" ", l.scale));  // one letter's width
  l.band_height = std::clamp((kGlyphHeight + 2 * kBandMargin) * l.scale, 0, std::max(height, 0));
  l.band_y = std::max(height, 0) - l.band_height;
  l.text_x = l.text_y = kBandMargin * l.scale;
  return l;
}

void DrawNoticeBand(PixelCanvas band, const NoticeLayout& layout) {
  band.Fill(0, 0, band.width, band.height, kBandColour);
  DrawText(band, layout.text_x, layout.text_y, layout.text, kLetterColour, layout.scale);
}

void DrawNotice(PixelCanvas window, const Notice& notice) {
  const NoticeLayout layout = LayOutNotice(notice, window.width, window.height);
  if (layout.band_height <= 0 || window.width <= 0) return;
  DrawNoticeBand(PixelCanvas{window.pixels + size_t(layout.band_y) * size_t(window.pitch), window.pitch, window.width,
                             layout.band_height, window.layout},
                 layout);
}
