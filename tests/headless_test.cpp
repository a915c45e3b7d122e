// The headless run: its saved frames and the text screen it prints.
#include <gtest/gtest.h>

#include "assets/asset_format.h"
#include "assets/embedded_assets.h"
#include "png/png_file.h"
#include "tests/player_support.h"

TEST(Headless, ShowsTheBackgroundThenPrintsTheCredits) {
  std::string raw = testing::TempDir() + "/raw2.png", shot = testing::TempDir() + "/shot2.png";
  CommandResult r = RunDotwave("--headless --frames 5 --raw 2:" + raw + " --shot 2:" + shot);
  ASSERT_EQ(r.code, 0) << r.output;
  std::vector<std::string> lines = Lines(r.output);
  ASSERT_EQ(lines.size(), 7u) << r.output;
  EXPECT_EQ(lines[0], "Parallax are: Tinman, Vortex and Halcyon");
  EXPECT_EQ(lines[5], "Vortex of Parallax, Ingrid Skaugum, Bj\u00F8rkeveien 14, 9135 Kaldvik, Norway");
  // Frame 2 shows the first composition: the background with the dots over it.
  int w, h;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(raw, w, h, rgb), "");
  ASSERT_EQ(w, 320);
  ASSERT_EQ(h, 200);
  int background = 0, dots = 0;
  for (int i = 0; i < 320 * 200; ++i) {
    uint8_t v = kEmbeddedBackground[800 + i];
    uint8_t green = v == 0 ? 0 : GradientGreen(v);
    bool grey = rgb[3 * i] == rgb[3 * i + 1] && rgb[3 * i + 1] == rgb[3 * i + 2];
    if (rgb[3 * i + 1] == DacTo8Bits(green)) ++background;
    else if (grey) ++dots;
  }
  EXPECT_GT(background, 320 * 200 - 4000);
  EXPECT_EQ(background + dots, 320 * 200);
  ASSERT_EQ(ReadPng(shot, w, h, rgb), "");
  EXPECT_EQ(h, 400);
}

TEST(Headless, LackingMemoryGivesTheErrorLineAndCode203) {
  // The text screen as a PC shows it: the command, then the line DOS wrote; host
  // line ends only.
  CommandResult r = RunDotwave("--headless --free-memory 60000");
  EXPECT_EQ(r.code, 203);
  EXPECT_EQ(r.output, "C:\\>DOTWAVE\nRuntime error 203 at 0810:0000.\n");
}
