// PNG files: what is written is read back, and a failure comes back as a text.
#include <gtest/gtest.h>

#include "png/png_file.h"

// Writes small pictures to the test folder and reads them back as RGB, whether they were stored as
// RGB or with a palette. The writers and the reader return an empty string on success and
// otherwise a text that starts with the path.
TEST(PngFile, AnRgbPictureReadsBackAsWritten) {
  const int width = 3, height = 2;
  std::vector<uint8_t> rgb(width * height * 3);
  // The 18 values all differ, so swapped channels, pixels or rows show up.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 37 + 5);
  std::string path = testing::TempDir() + "/png_rgb.png";
  ASSERT_EQ(WritePng(path, width, height, rgb), "");
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  ASSERT_EQ(ReadPng(path, w, h, back), "");
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  EXPECT_EQ(back, rgb);
}

TEST(PngFile, AnIndexedPictureShowsItsPaletteColours) {
  constexpr int kEntries = 256;
  std::vector<uint8_t> palette(kEntries * 3);
  for (int i = 0; i < kEntries; ++i) {
    palette[3 * i] = uint8_t(i);
    palette[3 * i + 1] = uint8_t(255 - i);
    palette[3 * i + 2] = uint8_t(i / 2);
  }
  // Index 128, for example, must come back as 128, 127, 64.
  const std::vector<uint8_t> indices = {0, 1, 128, 255, 7, 7};
  std::string path = testing::TempDir() + "/png_indexed.png";
  ASSERT_EQ(WriteIndexedPng(path, 3, 2, indices, palette), "");
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(path, w, h, rgb), "");
  ASSERT_EQ(rgb.size(), indices.size() * 3);
  for (size_t i = 0; i < indices.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rgb[3 * i + k], palette[3 * indices[i] + k]) << "pixel " << i;
}

TEST(PngFile, AFailureNamesTheFile) {
  std::string missing = testing::TempDir() + "/no_such_folder/picture.png";
  std::vector<uint8_t> rgb(3);
  // rfind with position 0 looks only at the start, so 0 means that the message begins with the
  // path.
  EXPECT_EQ(WritePng(missing, 1, 1, rgb).rfind(missing, 0), 0u);
  EXPECT_EQ(WriteIndexedPng(missing, 1, 1, {0}, std::vector<uint8_t>(768)).rfind(missing, 0), 0u);
  int w, h;
  EXPECT_EQ(ReadPng(missing, w, h, rgb).rfind(missing, 0), 0u);
}
