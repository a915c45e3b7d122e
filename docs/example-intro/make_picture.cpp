// Draws the example intro's picture, INVITE/picture.png: a sunset over a grid
// that runs to the horizon, with mountains and stars, 640 x 480 in colour. The
// build draws it again and a test holds the committed file to it. Only exact
// arithmetic (no sine, no power), so that every machine draws the same pixels.
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "png/png_file.h"

namespace {

constexpr int kWidth = 640, kHeight = 480, kHorizon = 300;

struct Colour {
  double r, g, b;
};
Colour Mix(Colour a, Colour b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

constexpr Colour kSkyTop{20, 10, 60}, kSkyLow{250, 120, 60}, kSunTop{255, 230, 90}, kSunLow{255, 80, 120};
constexpr Colour kMountain{40, 20, 70}, kFloor{15, 5, 35}, kGrid{255, 60, 200}, kStar{255, 255, 240};

// The mountains' ridge: straight runs between these points.
constexpr int kRidge[][2] = {{0, 262}, {70, 240}, {130, 272}, {210, 230}, {285, 282},
                             {360, 268}, {440, 226}, {520, 270}, {590, 246}, {640, 258}};

int RidgeAt(int x) {
  for (size_t k = 1; k < std::size(kRidge); ++k)
    if (x <= kRidge[k][0])
      return kRidge[k - 1][1] + (kRidge[k][1] - kRidge[k - 1][1]) * (x - kRidge[k - 1][0]) / (kRidge[k][0] - kRidge[k - 1][0]);
  return kHorizon;
}

Colour Sky(int x, int y) {
  Colour c = Mix(kSkyTop, kSkyLow, double(y) / kHorizon);
  const double cx = 320, cy = 250, radius = 110, dx = x - cx, dy = y - cy;
  if (dx * dx + dy * dy < radius * radius) {
    // The sun, cut by bands that widen towards its foot.
    const int below = y - int(cy) + 30;
    const bool band = below > 0 && below % 18 < below / 10;
    if (!band) c = Mix(kSunTop, kSunLow, (dy + radius) / (2 * radius));
  }
  if (y >= RidgeAt(x)) c = kMountain;
  return c;
}

Colour Floor(int x, int y) {
  const double depth = y - kHorizon + 1;
  const double u = (x - kWidth / 2) * 40.0 / depth;  // across the floor
  const double v = 4000.0 / depth;                   // into it
  const double across = fabs(u - 80 * floor(u / 80 + 0.5)), into = fabs(v - 40 * floor(v / 40 + 0.5));
  const double width = 1.2 * 40.0 / depth;  // a line about a pixel and a bit wide
  const bool line = across * depth / 40.0 < 1.2 || into < width * 100.0 / depth;
  const double glow = std::min(1.0, depth / (kHeight - kHorizon) * 1.5);
  return line ? Mix(kFloor, kGrid, 0.35 + 0.65 * glow) : kFloor;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_picture OUT.png\n");
    return 2;
  }
  std::vector<uint8_t> rgb(size_t(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Colour c = y < kHorizon ? Sky(x, y) : Floor(x, y);
      uint8_t* p = &rgb[(size_t(y) * kWidth + x) * 3];
      p[0] = uint8_t(std::clamp(c.r, 0.0, 255.0));
      p[1] = uint8_t(std::clamp(c.g, 0.0, 255.0));
      p[2] = uint8_t(std::clamp(c.b, 0.0, 255.0));
    }
  // Stars in the upper sky, from a small fixed generator.
  uint32_t state = 0x1DEA5EED;
  for (int i = 0; i < 140; ++i) {
    auto next = [&] {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      return state;
    };
    const int x = int(next() % kWidth), y = int(next() % 170), size = next() % 5 == 0 ? 2 : 1;
    for (int dy = 0; dy < size; ++dy)
      for (int dx = 0; dx < size && x + dx < kWidth; ++dx) {
        uint8_t* p = &rgb[(size_t(y + dy) * kWidth + x + dx) * 3];
        p[0] = uint8_t(kStar.r), p[1] = uint8_t(kStar.g), p[2] = uint8_t(kStar.b);
      }
  }
  const std::string error = WritePng(argv[1], kWidth, kHeight, rgb);
  if (!error.empty()) {
    fprintf(stderr, "make_picture: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
