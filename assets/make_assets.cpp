// Makes the four embedded blocks from their sources and checks them:
//   the font strip from font.txt (block glyphs described by the cuts made in them),
//   the background picture from the procedural scene below,
//   the scroll text from scroll_text.txt, by the rules every scroll text
//   source follows (assets/scroll_text_block.h),
//   the credits from the settings in credits.h.
// Writes embedded_assets.cpp for the host build, SCROLL.BIN, BACKGRND.BIN,
// FONT.BIN and CREDITS.BIN for the DOS build, and a preview PNG of each picture. Any
// rule a source breaks stops the build with the file, the line and the glyph or
// pixel named.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <ctype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/asset_format.h"
#include "assets/credits.h"
#include "assets/credits_block.h"
#include "assets/icon.h"
#include "assets/picture_file.h"
#include "assets/scroll_text_block.h"
#include "machine/hardware.h"
#include "png/png_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

[[noreturn]] void Fail(const std::string& message) {
  fprintf(stderr, "make_assets: %s\n", message.c_str());
  exit(1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path + ": cannot be read");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) Fail(path + ": cannot be written");
}

// --- Font -------------------------------------------------------------------------

struct Glyph {
  std::string name;
  int line = 0;
  unsigned width = kGlyphWidth - 1;
  std::array<std::array<bool, kGlyphWidth>, kGlyphHeight> on{};
};

// The name a glyph has in font.txt, for cell k (1-based).
std::string CellName(int cell) {
  uint8_t ch = CharOrder[cell - 1];
  switch (ch) {
    case ' ': return "space";
    case 0x92: return "AE";
    case 0x9D: return "OE";
    case 0x8F: return "AA";
    case '#': return "hash";  // '#' starts a comment in font.txt
    default: return std::string(1, char(ch));
  }
}

void SetRect(Glyph& g, int x, int y, int w, int h, bool value) {
  for (int r = std::max(0, y); r < std::min<int>(kGlyphHeight, y + h); ++r)
    for (int c = std::max(0, x); c < std::min<int>(kGlyphWidth, x + w); ++c) g.on[r][c] = value;
}

// Clears or sets every pixel whose centre lies within thickness/2 of the segment.
void SetLine(Glyph& g, double x0, double y0, double x1, double y1, double thickness, bool value) {
  double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  for (unsigned r = 0; r < kGlyphHeight; ++r)
    for (unsigned c = 0; c < kGlyphWidth; ++c) {
      double px = c + 0.5, py = r + 0.5;
      double t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0;
      double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
      if (ex * ex + ey * ey <= thickness * thickness / 4) g.on[r][c] = value;
    }
}

void CutCorner(Glyph& g, const std::string& which, int size) {
  for (int r = 0; r < int(kGlyphHeight); ++r)
    for (int c = 0; c < int(g.width); ++c) {
      int dx = which[1] == 'l' ? c : int(g.width) - 1 - c;
      int dy = which[0] == 't' ? r : int(kGlyphHeight) - 1 - r;
      if (dx + dy < size) g.on[r][c] = false;
    }
}

std::vector<Glyph> ParseFont(const std::string& path) {
  std::vector<Glyph> glyphs;
  std::istringstream in(ReadFile(path));
  std::string text;
  int line_number = 0;
  auto where = [&](const Glyph* g) {
    return path + ":" + std::to_string(line_number) + (g ? ": glyph '" + g->name + "'" : "");
  };
  while (std::getline(in, text)) {
    ++line_number;
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    std::string command;
    if (!(words >> command)) continue;
    Glyph* g = glyphs.empty() ? nullptr : &glyphs.back();
    if (command == "glyph") {
      Glyph fresh;
      if (!(words >> fresh.name)) Fail(where(nullptr) + ": glyph without a name");
      fresh.line = line_number;
      SetRect(fresh, 0, 0, int(fresh.width), kGlyphHeight, true);
      glyphs.push_back(fresh);
      continue;
    }
    if (!g) Fail(where(nullptr) + ": '" + command + "' before the first glyph");
    std::vector<double> n;
    std::string word;
    std::string corner;
    while (words >> word) {
      char* end = nullptr;
      double v = strtod(word.c_str(), &end);
      if (*end != '\0') {
        corner = word;
        continue;
      }
      n.push_back(v);
    }
    auto need = [&](size_t count) {
      if (n.size() != count)
        Fail(where(g) + ": '" + command + "' takes " + std::to_string(count) + " numbers");
    };
    if (command == "width") {
      need(1);
      g->width = unsigned(n[0]);
      SetRect(*g, 0, 0, kGlyphWidth, kGlyphHeight, false);
      SetRect(*g, 0, 0, int(g->width), kGlyphHeight, true);
    } else if (command == "blank") {
      need(0);
      SetRect(*g, 0, 0, kGlyphWidth, kGlyphHeight, false);
    } else if (command == "cut" || command == "fill") {
      need(4);
      SetRect(*g, int(n[0]), int(n[1]), int(n[2]), int(n[3]), command == "fill");
    } else if (command == "slit" || command == "stroke") {
      if (n.size() == 4) n.push_back(3);
      need(5);
      SetLine(*g, n[0], n[1], n[2], n[3], n[4], command == "stroke");
    } else if (command == "corner") {
      need(1);
      if (corner != "tl" && corner != "tr" && corner != "bl" && corner != "br")
        Fail(where(g) + ": corner takes tl, tr, bl or br");
      CutCorner(*g, corner, int(n[0]));
    } else {
      Fail(where(g) + ": unknown command '" + command + "'");
    }
  }
  return glyphs;
}

Bytes MakeFontStrip(const std::string& path, std::vector<Glyph>& by_cell) {
  std::vector<Glyph> glyphs = ParseFont(path);
  std::map<std::string, const Glyph*> named;
  for (const Glyph& g : glyphs) {
    if (named.count(g.name)) Fail(path + ":" + std::to_string(g.line) + ": glyph '" + g.name + "' drawn twice");
    named[g.name] = &g;
  }
  Bytes pixels(size_t(kFontStripWidth) * kGlyphHeight, 0);
  by_cell.assign(kFontCells + 1, Glyph{});
  for (int cell = 1; cell < kBlankCell; ++cell) {
    std::string name = CellName(cell);
    auto it = named.find(name);
    if (it == named.end()) Fail(path + ": glyph '" + name + "' (cell " + std::to_string(cell) + ") is missing");
    const Glyph& g = *it->second;
    named.erase(it);
    std::string at = path + ":" + std::to_string(g.line) + ": glyph '" + name + "'";
    bool any = false;
    for (unsigned r = 0; r < kGlyphHeight; ++r) {
      if (g.on[r][kGlyphWidth - 1]) Fail(at + ": pixel in column 31 of row " + std::to_string(r));
      for (unsigned c = 0; c < kGlyphWidth; ++c) {
        any |= g.on[r][c];
        if (g.on[r][c]) pixels[r * kFontStripWidth + (cell - 1) * kGlyphWidth + c] = kFontGlyphBit;
      }
    }
    if (name == "space" && any) Fail(at + ": the space cell must stay blank");
    if (name != "space" && !any) Fail(at + ": glyph has no pixel");
    by_cell[cell] = g;
  }
  if (!named.empty()) Fail(path + ":" + std::to_string(named.begin()->second->line) + ": glyph '" +
                           named.begin()->first + "' is no character the font shows");
  Bytes palette(kPicturePaletteBytes, 0);
  palette[3 * kFontGlyphBit] = palette[3 * kFontGlyphBit + 1] = palette[3 * kFontGlyphBit + 2] = 255;
  return MakePictureFile(kFontStripWidth, kGlyphHeight, palette, pixels);
}

// --- Background ----------------------------------------------------------------------

// The pixel values the background may use; each shows as entry n of the green-grey
// gradient, whose brightness is (65 - n) / 63, and 0 as black.
constexpr uint8_t kBackgroundValues[] = {0,  2,  5,  6,  8,  9,  12, 13, 15, 17, 21, 24, 25, 27,
                                         29, 33, 34, 37, 39, 41, 42, 45, 49, 50, 53, 57, 61, 62};

constexpr double kFullBrightness = 63.0;
double Brightness(uint8_t value) { return value == 0 ? 0.0 : GradientBrightness(value) / kFullBrightness; }

// A small deterministic generator, so the picture is the same on every build.
struct Random {
  uint32_t state;
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }
};

double SmoothNoise(double x, uint32_t seed) {
  auto hash = [seed](int i) {
    uint32_t h = uint32_t(i) * 2654435761u ^ seed;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xFFFF) / 65535.0;
  };
  int i = int(floor(x));
  double f = x - i, s = f * f * (3 - 2 * f);
  return hash(i) * (1 - s) + hash(i + 1) * s;
}

// A night over a sea of sine waves: a faint sky with stars, a ringed planet, far
// hills, and a wave grid running to the horizon. Dark and quiet, so that the white
// dots and the coloured letters stand out in front of it.
std::vector<double> PaintBackground(const std::vector<Glyph>& by_cell) {
  const int w = kBackgroundWidth, h = kBackgroundHeight;
  const double horizon = 128;
  std::vector<double> b(size_t(w) * h, 0);
  auto at = [&](int x, int y) -> double& { return b[size_t(y) * w + x]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (y < horizon) {
        double t = y / horizon;
        at(x, y) = 0.04 + 0.22 * t * t;
      } else {
        double depth = (y - horizon + 1) / (h - horizon);
        double z = 12.0 / depth;  // distance of this row on the sea
        double u = (x - 160) * z / 160.0;
        double wave = sin(z * 0.9 + sin(u * 0.35) * 1.5);
        double line = pow(fabs(sin((z + wave * 0.3) * 1.7)), 24.0);
        double grid = pow(fabs(sin(u * 1.3)), 40.0);
        double haze = 0.30 * (1 - depth);
        at(x, y) = 0.03 + haze * 0.5 + (line + grid * 0.6) * (0.10 + 0.35 * depth);
      }
    }
  // Far hills against the glow of the horizon.
  for (int x = 0; x < w; ++x) {
    double ridge = horizon - 6 - 18 * SmoothNoise(x / 37.0, 7) - 7 * SmoothNoise(x / 11.0, 3);
    for (int y = int(ridge); y < horizon; ++y) at(x, y) = 0.02 + 0.04 * SmoothNoise(x / 3.0 + y, 5);
  }
  // A ringed planet, lit from the left.
  const double px = 246, py = 46, radius = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = x - px, dy = y - py, d = sqrt(dx * dx + dy * dy);
      double ring = fabs(sqrt((dx * 0.45) * (dx * 0.45) + (dy * 1.9 + dx * 0.35) * (dy * 1.9 + dx * 0.35)) - 17);
      bool in_front = dy * 1.9 + dx * 0.35 > 0;
      if (d < radius) {
        double nz = sqrt(1 - (d / radius) * (d / radius));
        double light = std::max(0.0, (-dx / radius) * 0.6 + (-dy / radius) * 0.3 + nz * 0.5);
        double bands = 0.06 * sin(dy * 0.55 + SmoothNoise(x / 6.0, 11) * 2);
        at(x, y) = 0.08 + 0.55 * light + bands;
      }
      if (ring < 1.6 && (in_front || d >= radius)) at(x, y) = 0.30 + 0.25 * (1.6 - ring) / 1.6;
    }
  // Stars, fewer towards the horizon.
  Random random{0x5EED1E55u};
  for (int i = 0; i < 170; ++i) {
    int x = int(random.Unit() * w), y = int(random.Unit() * random.Unit() * (horizon - 20));
    double glow = 0.35 + 0.6 * random.Unit() * random.Unit();
    if (at(x, y) < 0.2) at(x, y) = glow;
    if (glow > 0.8) {
      for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (x + ox >= 0 && x + ox < w && y + oy >= 0) at(x + ox, y + oy) = std::max(at(x + ox, y + oy), glow * 0.45);
    }
  }
  // The group's name, faintly embossed in the font across the sky.
  std::string name = GROUP_NAME;
  const int logo_x = (w - int(name.size()) * int(kGlyphWidth)) / 2, logo_y = 64;
  for (size_t i = 0; i < name.size(); ++i) {
    char upper = char(toupper(name[i]));
    int cell = FindGlyphCell(uint8_t(upper));
    if (cell == kBlankCell) continue;
    const Glyph& g = by_cell[cell];
    for (int r = 0; r < int(kGlyphHeight); ++r)
      for (int c = 0; c < int(kGlyphWidth); ++c) {
        if (!g.on[r][c]) continue;
        bool lit_edge = r == 0 || c == 0 || !g.on[r - 1][c] || !g.on[r][c - 1];
        bool shade_edge = r == int(kGlyphHeight) - 1 || c == int(kGlyphWidth) - 1 || !g.on[r + 1][c] || !g.on[r][c + 1];
        at(logo_x + int(i) * int(kGlyphWidth) + c, logo_y + r) = lit_edge ? 0.30 : shade_edge ? 0.06 : 0.15;
      }
  }
  return b;
}

// Quantises the painting to the allowed values, with an ordered dither between the
// two nearest levels so that the gradients stay smooth.
Bytes QuantiseBackground(const std::vector<double>& painting) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  std::vector<uint8_t> by_brightness(std::begin(kBackgroundValues), std::end(kBackgroundValues));
  std::sort(by_brightness.begin(), by_brightness.end(),
            [](uint8_t a, uint8_t b) { return Brightness(a) < Brightness(b); });
  Bytes pixels(painting.size());
  for (size_t i = 0; i < painting.size(); ++i) {
    double v = std::clamp(painting[i], 0.0, 1.0);
    size_t upper = 1;
    while (upper + 1 < by_brightness.size() && Brightness(by_brightness[upper]) < v) ++upper;
    double lo = Brightness(by_brightness[upper - 1]), hi = Brightness(by_brightness[upper]);
    double t = hi > lo ? std::clamp((v - lo) / (hi - lo), 0.0, 1.0) : 0;
    int x = int(i % kBackgroundWidth), y = int(i / kBackgroundWidth);
    pixels[i] = t * 16 > kBayer[y % 4][x % 4] + 0.5 ? by_brightness[upper] : by_brightness[upper - 1];
  }
  return pixels;
}

void CheckBackground(const Bytes& pixels) {
  for (size_t i = 0; i < pixels.size(); ++i)
    if (std::find(std::begin(kBackgroundValues), std::end(kBackgroundValues), pixels[i]) ==
        std::end(kBackgroundValues))
      Fail("background: pixel (" + std::to_string(i % kBackgroundWidth) + ", " +
           std::to_string(i / kBackgroundWidth) + ") has value " + std::to_string(pixels[i]) +
           ", outside the allowed set");
}

Bytes MakeBackground(const std::vector<Glyph>& by_cell, Bytes& pixels) {
  pixels = QuantiseBackground(PaintBackground(by_cell));
  CheckBackground(pixels);
  return MakeBackgroundBlock(pixels);
}

// --- Scroll text ------------------------------------------------------------------------

Bytes MakeScrollText(const std::string& path) {
  Bytes block;
  if (std::string error = MakeScrollTextBlock(ReadFile(path), path, block); !error.empty()) Fail(error);
  return block;
}

// --- Outputs ------------------------------------------------------------------------------

// The sources every block is made from.
constexpr const char* kMadeFrom =
    "// Made by make_assets from assets/font.txt, assets/scroll_text.txt, the\n"
    "// background scene in assets/make_assets.cpp and the credits' settings in\n"
    "// assets/credits.h. Do not edit.\n";

void WriteEmbeddedSource(const std::string& path, const std::string& header,
                         const std::vector<std::pair<std::string, const Bytes*>>& blocks) {
  std::ofstream out(path);
  out << kMadeFrom << "#include \"" << header << "\"\n";
  for (auto& [name, bytes] : blocks) {
    out << "\nalignas(16) const uint8_t " << name << "[" << bytes->size() << "] = {";
    for (size_t i = 0; i < bytes->size(); ++i) out << (i % 24 ? "" : "\n") << int((*bytes)[i]) << ',';
    out << "\n};\n";
  }
  if (!out) Fail(path + ": cannot be written");
}

// The background as the intro shows it, 8-bit RGB.
std::vector<uint8_t> BackgroundRgb(const Bytes& pixels) {
  std::vector<uint8_t> rgb(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    uint8_t n = pixels[i];
    uint8_t c[3] = {GradientRed(n), GradientGreen(n), GradientBlue(n)};
    for (int k = 0; k < 3; ++k) rgb[3 * i + k] = n == 0 ? 0 : DacTo8Bits(c[k]);
  }
  return rgb;
}

void WriteBackgroundPreview(const std::string& path, const Bytes& pixels) {
  std::string error = WritePng(path, kBackgroundWidth, kBackgroundHeight, BackgroundRgb(pixels));
  if (!error.empty()) Fail(error);
}

// The icon, size x size: the middle square of the background scene with the
// font's D over it, coloured from pink at the top to violet at the bottom as the
// raster bars colour the letters. Each pixel averages a few samples, so that the
// small icon stays smooth.
Bytes MakeIcon(const Bytes& background_pixels, const std::vector<Glyph>& by_cell, int size) {
  constexpr int kSamples = 4;           // per side of each pixel
  constexpr double kLetterWidth = 0.8;  // of the icon's side
  constexpr uint8_t kTop[3] = {255, 96, 200}, kBottom[3] = {120, 64, 255};
  const std::vector<uint8_t> scene = BackgroundRgb(background_pixels);
  const Glyph& letter = by_cell[FindGlyphCell('D')];
  const double square = kBackgroundHeight, left = (kBackgroundWidth - square) / 2;
  const double letter_height = kLetterWidth * kGlyphHeight / letter.width;
  Bytes icon(size_t(size) * size * 3);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double sum[3] = {0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          double u = (x + (sx + 0.5) / kSamples) / size, v = (y + (sy + 0.5) / kSamples) / size;
          double gx = (u - (1 - kLetterWidth) / 2) / kLetterWidth * letter.width;
          double gy = (v - (1 - letter_height) / 2) / letter_height * kGlyphHeight;
          uint8_t c[3];
          if (gx >= 0 && gy >= 0 && gx < letter.width && gy < kGlyphHeight && letter.on[size_t(gy)][size_t(gx)]) {
            double t = gy / kGlyphHeight;
            for (int k = 0; k < 3; ++k) c[k] = uint8_t(kTop[k] + (kBottom[k] - kTop[k]) * t);
          } else {
            size_t at = (size_t(v * square) * kBackgroundWidth + size_t(left + u * square)) * 3;
            for (int k = 0; k < 3; ++k) c[k] = scene[at + k];
          }
          for (int k = 0; k < 3; ++k) sum[k] += c[k];
        }
      for (int k = 0; k < 3; ++k) icon[(size_t(y) * size + x) * 3 + k] = uint8_t(sum[k] / (kSamples * kSamples) + 0.5);
    }
  return icon;
}

// The 64 cells in an 8 x 8 sheet, three times their size, each on a grey tile so
// that blank cells and the unused last column show.
void WriteFontPreview(const std::string& path, const std::vector<Glyph>& by_cell) {
  const int scale = 3, pad = 2, tile_w = kGlyphWidth + 2 * pad, tile_h = kGlyphHeight + 2 * pad, per_row = 8;
  const int w = tile_w * per_row, h = tile_h * (kFontCells / per_row);
  std::vector<uint8_t> rgb(size_t(w) * h * 3, 24);
  for (unsigned cell = 1; cell <= kFontCells; ++cell) {
    int ox = ((cell - 1) % per_row) * tile_w + pad, oy = ((cell - 1) / per_row) * tile_h + pad;
    for (unsigned r = 0; r < kGlyphHeight; ++r)
      for (unsigned c = 0; c < kGlyphWidth; ++c) {
        bool on = cell < by_cell.size() && by_cell[cell].on[r][c];
        uint8_t v = on ? 235 : (c == kGlyphWidth - 1 ? 70 : 56);
        size_t i = (size_t(oy + r) * w + ox + c) * 3;
        rgb[i] = v;
        rgb[i + 1] = on ? 200 : v;
        rgb[i + 2] = on ? 255 : v;
      }
  }
  std::vector<uint8_t> big(rgb.size() * scale * scale);
  for (int y = 0; y < h * scale; ++y)
    for (int x = 0; x < w * scale; ++x)
      memcpy(&big[(size_t(y) * w * scale + x) * 3], &rgb[(size_t(y / scale) * w + x / scale) * 3], 3);
  std::string error = WritePng(path, w * scale, h * scale, big);
  if (!error.empty()) Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  std::string font_path, text_path, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--font") font_path = argv[i + 1];
    else if (flag == "--text") text_path = argv[i + 1];
    else if (flag == "--out") out = argv[i + 1];
    else Fail("unknown option " + flag);
  }
  if (font_path.empty() || text_path.empty() || out.empty())
    Fail("usage: make_assets --font FONT.txt --text TEXT.txt --out FOLDER");
  std::vector<Glyph> by_cell;
  Bytes font = MakeFontStrip(font_path, by_cell);
  Bytes background_pixels;
  Bytes background = MakeBackground(by_cell, background_pixels);
  Bytes text = MakeScrollText(text_path);
  WriteFile(out + "/SCROLL.BIN", text);
  WriteFile(out + "/BACKGRND.BIN", background);
  WriteFile(out + "/FONT.BIN", font);
  Bytes credits;
  try {
    credits = MakeCreditsBlock(ShippedCreditsLines());
  } catch (const std::invalid_argument& e) {
    Fail(std::string("assets/credits.h: ") + e.what());
  }
  WriteFile(out + "/CREDITS.BIN", credits);
  WriteEmbeddedSource(out + "/embedded_assets.cpp", "assets/embedded_assets.h", {{"kEmbeddedScrollText", &text},
                                                      {"kEmbeddedBackground", &background},
                                                      {"kEmbeddedFont", &font},
                                                      {"kEmbeddedCredits", &credits}});
  WriteBackgroundPreview(out + "/background_preview.png", background_pixels);
  Bytes icon = MakeIcon(background_pixels, by_cell, kIconSize);
  WriteEmbeddedSource(out + "/icon.cpp", "assets/icon.h", {{"kIconPixels", &icon}});
  for (int size : {kIconSize, kLargeIconSize}) {
    std::string error = WritePng(out + "/icon-" + std::to_string(size) + ".png", size, size,
                                 size == kIconSize ? icon : MakeIcon(background_pixels, by_cell, size));
    if (!error.empty()) Fail(error);
  }
  WriteFontPreview(out + "/font_preview.png", by_cell);
  return 0;
}
