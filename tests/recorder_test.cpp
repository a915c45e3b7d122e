// The recorder: its PNG and GIF files against the simulated PC's frames.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <math.h>

#include "png/png_file.h"
#include "tests/player_support.h"

TEST(Recorder, APngFrameEqualsTheSimulatedFrame) {
  std::string path = testing::TempDir() + "/five.png";
  CommandResult r = RunDotwave("--record " + path + " --from 5 --scale 2");
  ASSERT_EQ(r.code, 0) << r.output;
  int w, h;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(path, w, h, rgb), "");
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  int frame = int(lround(5 * kFramesPerSecond)) + 1;
  EXPECT_EQ(rgb, SimulatedFrames({frame}, 640, 480, frame + 1)[frame]);
}

TEST(Recorder, AGifShowsEverySecondFrameAtTheIntrosSpeed) {
  std::string path = testing::TempDir() + "/two.gif";
  CommandResult r = RunDotwave("--record " + path + " --from 1 --seconds 2 --scale 1");
  ASSERT_EQ(r.code, 0) << r.output;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  ASSERT_NE(gif, nullptr);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  int frames = int(2 * kFramesPerSecond + 0.5);
  EXPECT_EQ(gif->ImageCount, (frames + 1) / 2);
  int total_delay = 0;
  for (int i = 0; i < gif->ImageCount; ++i) {
    GraphicsControlBlock control;
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
    EXPECT_TRUE(control.DelayTime == 2 || control.DelayTime == 3) << i;
    total_delay += control.DelayTime;
  }
  EXPECT_NEAR(total_delay, 200, 3) << "two seconds";
  // The third picture of the GIF is the fifth recorded frame.
  int first = int(lround(1 * kFramesPerSecond)) + 1;
  std::vector<uint8_t> expected = SimulatedFrames({first + 4}, 320, 240, first + frames)[first + 4];
  const SavedImage& image = gif->SavedImages[2];
  const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
  int differing = 0;
  for (int i = 0; i < 320 * 240; ++i) {
    const GifColorType& c = map->Colors[image.RasterBits[i]];
    differing += c.Red != expected[3 * i] || c.Green != expected[3 * i + 1] || c.Blue != expected[3 * i + 2];
  }
  EXPECT_EQ(differing, 0);
  DGifCloseFile(gif, &error);
}
