// The simulated PC's frames as pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include "machine/hardware.h"
#include "player/picture/frame_images.h"
#include "player/window/screenshot.h"
#include "png/png_file.h"
#include "tests/test_support.h"

namespace {

// A frame whose even and odd scanlines differ in both their pixels and their DAC,
// so that a picture taken from the wrong line or with the wrong DAC shows.
pc::Frame StripedFrame() {
  pc::Frame f;
  f.graphics = true;
  pc::Palette even{}, odd{};
  // The two DACs hold 6-bit values, one rising and one falling. An entry and its partner add up to
  // 63, an odd number, so no entry is equal in both: entry 70 is 6 in even and 57 in odd.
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

// The frame at width x height taken pixel by pixel: each output pixel the colour
// of the scanline pixel under its centre.
std::vector<uint8_t> SampledAtCentres(const pc::Frame& f, int width, int height) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The centre of output pixel x lies x + 1/2 pixels in; numerator and denominator are doubled
      // to stay in whole numbers, and the division rounds down. At the frame's own width this
      // gives x back; at twice that width x = 3 gives 7 / 4 = 1. Width and height must not be 0.
      auto c = f.Colour((2 * x + 1) * pc::Frame::kWidth / (2 * width), (2 * y + 1) * pc::Frame::kHeight / (2 * height));
      for (int k = 0; k < 3; ++k) rgb.push_back(pc::DacTo8Bits(c[k]));
    }
  return rgb;
}

}  // namespace

TEST(FrameImages, FrameRgbColoursEachScanlineWithItsOwnDac) {
  pc::Frame f = StripedFrame();
  std::vector<uint8_t> rgb = FrameRgb(f);
  // The loop below points into rgb without a bounds check, so a wrong size has to end the test
  // here.
  ASSERT_EQ(rgb.size(), size_t(pc::Frame::kWidth) * pc::Frame::kHeight * 3);
  for (int line = 0; line < pc::Frame::kHeight; ++line)
    for (int x = 0; x < pc::Frame::kWidth; ++x) {
      auto c = f.Colour(x, line);
      const uint8_t* got = &rgb[(size_t(line) * pc::Frame::kWidth + x) * 3];
      // ASSERT ends the test at the first wrong component, so a broken picture gives one message
      // and not one for every pixel.
      for (int k = 0; k < 3; ++k) ASSERT_EQ(got[k], pc::DacTo8Bits(c[k])) << x << "," << line;
    }
}

TEST(FrameImages, ScaledToTheScanlinesTheFrameIsUnchanged) {
  pc::Frame f = StripedFrame();
  EXPECT_EQ(ScaleFrame(f, pc::Frame::kWidth, pc::Frame::kHeight), FrameRgb(f));
}

TEST(FrameImages, ScaledEachPixelIsTheScanlinePixelUnderItsCentre) {
  pc::Frame f = StripedFrame();
  // The sizes are all 4 by 3. Only the first needs std::pair spelled out, as the list takes its
  // element type from it.
  for (auto [w, h] : {std::pair{320, 240}, {640, 480}, {960, 720}, {1000, 750}, {2000, 1500}})
    EXPECT_EQ(ScaleFrame(f, w, h), SampledAtCentres(f, w, h)) << w << "x" << h;
}

TEST(FrameImages, AScreenshotIs4By3AtTheWindowsPictureWidthAndNamesItself) {
  std::string dir = testing::TempDir() + "/screenshots";
  // The number in a screenshot's name depends on its folder: three saves here count from 0001 to
  // 0003, and the missing folder below starts at 0001 again. Files left by an earlier run could
  // shift the names, so the folder starts empty.
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  pc::Frame f = StripedFrame();
  struct Case {
    int picture_width;
    const char* name;
    int width, height;
  };
  // The order matters, as each save takes the next number. A 320 pixel picture is saved at
  // 640x480; the wider ones keep their width and get three quarters of it as height, so 1000 gives
  // 750.
  for (const Case& c : {Case{320, "dotwave-0001.png", 640, 480}, Case{1280, "dotwave-0002.png", 1280, 960},
                        Case{1000, "dotwave-0003.png", 1000, 750}}) {
    testing::internal::CaptureStderr();
    // The folder is passed with a slash at its end here and without one further down; the path
    // must have a single slash before the name either way.
    const Notice shown = SaveScreenshot(dir + "/", FrameRgb(f), c.picture_width);
    std::string said = testing::internal::GetCapturedStderr();
    const std::string path = dir + "/" + c.name;
    EXPECT_EQ(said, "dotwave: screenshot " + path + " (" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                        ")\n");
    EXPECT_EQ("dotwave: " + shown.line + "\n", said) << "the window shows the line it prints";
    EXPECT_EQ(shown.path, path) << "the path that the window may shorten";
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    // ReadPng returns the error text, empty when the file was read.
    ASSERT_EQ(ReadPng(path, w, h, rgb), "");
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_EQ(rgb, SampledAtCentres(f, w, h)) << c.name;
  }
  // A folder it cannot write into: why, in the line and for the window.
  testing::internal::CaptureStderr();
  const Notice shown = SaveScreenshot(dir + "/missing", FrameRgb(f), 640);
  std::string said = testing::internal::GetCapturedStderr();
  // rfind with position 0 can match only at the start, so this asks whether the line begins with
  // that text.
  EXPECT_EQ(shown.line.rfind("screenshot not saved: ", 0), 0u) << shown.line;
  EXPECT_EQ(shown.path, dir + "/missing/dotwave-0001.png");
  EXPECT_NE(shown.line.find(shown.path), std::string::npos) << shown.line;
  EXPECT_EQ("dotwave: " + shown.line + "\n", said);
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
  // The falling palette starts at 63, so a reversed order or the wrong palette shows in the first
  // byte. Positions count components and not colours.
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
    // The pitch counts pixels, not bytes. The filler marks what DrawFrame has not written, so the
    // last loop can tell whether it went past a row's width.
    std::vector<uint32_t> pixels(size_t(pitch) * c.height, 0xDEADBEEF);
    DrawFrame(f, c.layout, pixels.data(), pitch, c.width, c.height);
    // ScaleFrame is compared with SampledAtCentres in a test of its own, so it can serve as the
    // reference here. Its rows follow each other without a gap, hence c.width as the step below
    // where the surface uses pitch.
    std::vector<uint8_t> want = ScaleFrame(f, c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        uint32_t p = pixels[size_t(y) * pitch + x];
        const uint8_t* w = &want[(size_t(y) * c.width + x) * 3];
        // The cast keeps the eight bits above each shift; bits of the pixel that no shift reaches
        // are not compared.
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
