// The simulated PC's frames as pictures.
#include <gtest/gtest.h>

#include "engine/hardware.h"
#include "player/frame_images.h"

namespace {

// A frame whose even and odd scanlines differ in both their pixels and their DAC,
// so that a picture taken from the wrong line or with the wrong DAC shows.
pc::Frame StripedFrame() {
  pc::Frame f;
  f.graphics = true;
  pc::Palette even{}, odd{};
  for (size_t i = 0; i < even.size(); ++i) {
    even[i] = uint8_t(i % 64);
    odd[i] = uint8_t(63 - i % 64);
  }
  f.palettes = {even, odd};
  for (int line = 0; line < pc::Frame::kHeight; ++line) {
    f.line_palette[line] = uint16_t(line % 2);
    for (int x = 0; x < pc::Frame::kWidth; ++x)
      f.pixels[size_t(line) * pc::Frame::kWidth + x] = uint8_t(line % 2 ? 255 - x : x + line / 2);
  }
  return f;
}

}  // namespace

TEST(FrameImages, FrameRgbColoursEachScanlineWithItsOwnDac) {
  pc::Frame f = StripedFrame();
  std::vector<uint8_t> rgb = FrameRgb(f);
  ASSERT_EQ(rgb.size(), size_t(pc::Frame::kWidth) * pc::Frame::kHeight * 3);
  for (int line = 0; line < pc::Frame::kHeight; ++line)
    for (int x = 0; x < pc::Frame::kWidth; ++x) {
      auto c = f.Colour(x, line);
      const uint8_t* got = &rgb[(size_t(line) * pc::Frame::kWidth + x) * 3];
      for (int k = 0; k < 3; ++k) ASSERT_EQ(got[k], pc::DacTo8Bits(c[k])) << x << "," << line;
    }
}

TEST(FrameImages, ScaledToTheScanlinesTheFrameIsUnchanged) {
  pc::Frame f = StripedFrame();
  EXPECT_EQ(ScaleFrame(f, pc::Frame::kWidth, pc::Frame::kHeight), FrameRgb(f));
}

TEST(FrameImages, VideoMemoryIsTheFirstScanlineOfEachRow) {
  pc::Frame f = StripedFrame();
  std::vector<uint8_t> indices = VideoMemoryIndices(f);
  ASSERT_EQ(indices.size(), size_t(kScreenBytes));
  for (unsigned y = 0; y < kScreenHeight; ++y)
    for (unsigned x = 0; x < kScreenWidth; ++x)
      ASSERT_EQ(indices[y * kScreenWidth + x], f.Index(int(x), int(2 * y))) << x << "," << y;
}

TEST(FrameImages, PaletteRgbWidensEveryEntryInOrder) {
  pc::Frame f = StripedFrame();
  std::vector<uint8_t> rgb = PaletteRgb(f.palettes[1]);
  ASSERT_EQ(rgb.size(), f.palettes[1].size());
  EXPECT_EQ(rgb.front(), 255) << "63, full brightness";
  EXPECT_EQ(rgb[63], 0);
  for (size_t i = 0; i < rgb.size(); ++i) ASSERT_EQ(rgb[i], pc::DacTo8Bits(f.palettes[1][i])) << i;
}

TEST(FrameImages, DrawFrameGivesTheScaledPictureInTheScreensLayout) {
  pc::Frame f = StripedFrame();
  struct Case {
    int width, height;
    PixelLayout layout;
  };
  // Whole and broken scales, and both byte orders a screen may have.
  const Case cases[] = {{320, 240, {16, 8, 0}},   {640, 480, {16, 8, 0}}, {960, 720, {0, 8, 16}},
                        {1000, 750, {16, 8, 0}},  {333, 250, {0, 8, 16}}, {320, 400, {16, 8, 0}}};
  for (const Case& c : cases) {
    const int pitch = c.width + 7;  // rows of a surface may be longer than the picture
    std::vector<uint32_t> pixels(size_t(pitch) * c.height, 0xDEADBEEF);
    DrawFrame(f, c.layout, pixels.data(), pitch, c.width, c.height);
    std::vector<uint8_t> want = ScaleFrame(f, c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        uint32_t p = pixels[size_t(y) * pitch + x];
        const uint8_t* w = &want[(size_t(y) * c.width + x) * 3];
        uint8_t got[3] = {uint8_t(p >> c.layout.red_shift), uint8_t(p >> c.layout.green_shift),
                          uint8_t(p >> c.layout.blue_shift)};
        ASSERT_TRUE(got[0] == w[0] && got[1] == w[1] && got[2] == w[2])
            << c.width << "x" << c.height << " at " << x << "," << y;
      }
    for (int y = 0; y < c.height; ++y)
      for (int x = c.width; x < pitch; ++x)
        ASSERT_EQ(pixels[size_t(y) * pitch + x], 0xDEADBEEF) << "past the picture's row at " << x << "," << y;
  }
}
