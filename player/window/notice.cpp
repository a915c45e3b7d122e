#include "player/window/notice.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "player/text/legend_font.h"

namespace {

// The letters are about a 48th of the window's height (twice the font's size at
// 640x480, four times at 1920x1080), never smaller than the font itself.
constexpr int kWindowHeightInNoticeLines = 48;
// Font pixels of band around the letters.
constexpr int kBandMargin = 2;
// What stands for the part of a path that is left out.
constexpr char kEllipsis[] = "...";
constexpr Rgb kBandColour{24, 24, 24}, kLetterColour{240, 240, 240};

// The line, the path in it shortened from its left as far as it must be to fit,
// down to its last part (the file name); failing that, only as much of its
// beginning as fits.
std::string Shortened(const Notice& notice, const std::function<bool(std::string_view)>& fits, int most_letters) {
  if (fits(notice.line)) return notice.line;
  const size_t at = notice.path.empty() ? std::string::npos : notice.line.find(notice.path);
  std::string text = notice.line;
  if (at != std::string::npos) {
    const std::string before = notice.line.substr(0, at) + kEllipsis;
    const std::string after = notice.line.substr(at + notice.path.size());
    const size_t name = notice.path.rfind('/');
    const size_t last_cut = name == std::string::npos ? 0 : name;
    for (size_t cut = 1; cut <= last_cut; ++cut) {
      text = before + notice.path.substr(cut) + after;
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
  while (l.scale > 1 && !fits(l.scale)(notice.line)) --l.scale;
  l.text = Shortened(notice, fits(l.scale), room(l.scale) / TextWidth(" ", l.scale));  // one letter's width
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
