// The dotwave program from the outside: its command line, the headless run and the
// wave motion trace.
#include <gtest/gtest.h>

#include <sstream>

#include "assets/embedded_assets.h"
#include "player/options.h"
#include "player/png_writer.h"
#include "tests/test_support.h"

namespace {

// Runs the dotwave binary as a user would and judges it by its exit code, its printed lines and
// the PNG files it leaves; only the option parser is also called directly. RunDotwave starts the
// program and Lines splits what it printed, so that tests can count lines as well as compare them.
// Headless runs are checked against the embedded background picture and fixed text.
CommandResult RunDotwave(const std::string& args) { return RunCommand(std::string(DOTWAVE_BINARY) + " " + args); }

// A final line end adds no empty entry, and empty text gives no lines, so a count of 1 means
// exactly one message.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(Options, BadArgumentsAreRejectedWithOneLine) {
  for (const char* args : {"--frobnicate", "--frames", "--frames x", "--key nope", "--shot 0:a.png",
                           "--shot 3:a.gif", "--cpu z80", "--free-memory 9999999", "--headless extra"}) {
    CommandResult r = RunDotwave(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(Lines(r.output).size(), 1u) << args << ": " << r.output;
  }
}

TEST(Options, ParsesWhatItIsGiven) {
  Options o;
  // An empty string means success. --frames sets key_frame, and 0 is accepted there although a
  // shot of frame 0 is refused.
  ASSERT_EQ(ParseOptions({"--headless", "--frames", "0", "--key", "f1", "--hold", "--shot", "7:x.png", "--raw",
                          "8:y.png", "--free-memory", "1000", "--cpu", "386sx-16"},
                         o),
            "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.key_frame, 0);
  EXPECT_EQ(o.key_code, 0x3B00);
  EXPECT_TRUE(o.hold);
  EXPECT_EQ(o.shots.at(0).frame, 7);
  EXPECT_EQ(o.raws.at(0).path, "y.png");
  EXPECT_EQ(o.free_memory, 1000u);
  EXPECT_EQ(o.cpu, &pc::kSlow386);
}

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
    // Turns a picture byte into the 6-bit green level expected on screen, with 0 staying black.
    // For v = 5 this is 60 >> 1 = 30, which the comparison below widens to 8 bits as 120 | 1 =
    // 121.
    int green = v == 0 ? 0 : (65 - v) >> 1;
    bool grey = rgb[3 * i] == rgb[3 * i + 1] && rgb[3 * i + 1] == rgb[3 * i + 2];
    if (rgb[3 * i + 1] == uint8_t(green << 2 | green >> 4)) ++background;
    else if (grey) ++dots;
  }
  EXPECT_GT(background, 320 * 200 - 4000);
  // Every pixel must be either background or grey, so one pixel of another colour fails the test.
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

TEST(Trace, PrintsTheWaveMotionPassByPass) {
  CommandResult r = RunDotwave("--trace-passes 108");
  ASSERT_EQ(r.code, 0);
  std::vector<std::string> lines = Lines(r.output);
  ASSERT_EQ(lines.size(), 108u);
  EXPECT_EQ(lines[0], "1 8024 1880 0.0590000");
  // The last column grows by 0.059 a pass and wraps at 2 pi: pass 5 has 0.295, while pass 107
  // would have 6.313 and shows 6.313 - 6.2831853 = 0.0298147.
  EXPECT_EQ(lines[4], "5 9534 2280 0.2950000");
  EXPECT_EQ(lines[106], "107 7873 1800 0.0298147");
  EXPECT_EQ(lines[107], "108 8175 1920 0.0888147");
}
