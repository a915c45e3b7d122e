// The player: its recordings against the simulated PC's frames, and the real window
// under Xvfb.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <math.h>

#include <fstream>
#include <map>
#include <sstream>

#include "player/options.h"
#include "player/png_writer.h"
#include "player/recorder.h"
#include "player/window.h"
#include "tests/test_support.h"

namespace {

// The frames of one run of the intro that the test asks for, scaled as the
// player scales them.
std::map<int, std::vector<uint8_t>> SimulatedFrames(std::vector<int> numbers, int width, int height, int key_frame) {
  std::map<int, std::vector<uint8_t>> frames;
  SessionConfig c;
  c.key_frame = key_frame;
  Session s(c);
  s.on_frame = [&](int n, const pc::Frame& f) {
    for (int wanted : numbers)
      if (n == wanted) frames[n] = ScaleFrame(f, width, height);
  };
  s.Run();
  return frames;
}

std::string Dotwave(const std::string& args) { return std::string(DOTWAVE_BINARY) + " " + args; }

}  // namespace

TEST(Recorder, APngFrameEqualsTheSimulatedFrame) {
  std::string path = testing::TempDir() + "/five.png";
  CommandResult r = RunCommand(Dotwave("--record " + path + " --from 5 --scale 2"));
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
  CommandResult r = RunCommand(Dotwave("--record " + path + " --from 1 --seconds 2 --scale 1"));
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

TEST(Player, OptionsOfTheWindowAndTheRecorder) {
  Options o;
  ASSERT_EQ(ParseOptions({"--scale", "3", "--fullscreen", "--pacing", "smooth", "--record", "a/", "--from", "1.5",
                          "--to", "4", "--key-at", "7"},
                         o),
            "");
  EXPECT_EQ(o.scale, 3);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.pacing, Pacing::kSmooth);
  EXPECT_EQ(o.record, "a/");
  EXPECT_EQ(o.from, 1.5);
  EXPECT_EQ(o.to, 4.0);
  EXPECT_EQ(o.key_at, 7.0);
  for (auto args : std::vector<std::vector<std::string>>{{"--scale", "0"},
                                                         {"--pacing", "fast"},
                                                         {"--record", "x.bmp"},
                                                         {"--from", "-1"},
                                                         {"--from", "3", "--to", "2"},
                                                         {"--key-at", "soon"}}) {
    Options bad;
    EXPECT_NE(ParseOptions(args, bad), "") << args[0];
  }
  CommandResult version = RunCommand(Dotwave("--version"));
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.output.rfind("dotwave ", 0), 0u);
  EXPECT_NE(RunCommand(Dotwave("--help")).output.find("--record"), std::string::npos);
}

TEST(Player, KeysTheIntroSeesAndTheOnesItDoesNot) {
  EXPECT_EQ(BiosKeyFor("Escape", 41), 0x011B);
  EXPECT_EQ(BiosKeyFor("A", 4), 0x1E61);
  EXPECT_EQ(BiosKeyFor("Return", 40), 0x1C0D);
  EXPECT_EQ(BiosKeyFor("Left", 80), 0x4B00);
  EXPECT_EQ(BiosKeyFor("F1", 58), 0x3B00);
  EXPECT_NE(BiosKeyFor("Menu", 118), 0) << "an unknown key still ends the intro";
}

TEST(Player, WithNoDisplayItSaysHowToRecord) {
  CommandResult r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Dotwave(""));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("--record"), std::string::npos) << r.output;
}

namespace {

// An X window dump of the root window, as 8-bit RGB.
bool ReadXwd(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb) {
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), {});
  if (data.size() < 100) return false;
  auto field = [&](int i) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
    return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
  };
  uint32_t header = field(0), pixel_bytes = field(11) / 8, bytes_per_line = field(12), colours = field(19);
  width = int(field(4));
  height = int(field(5));
  if (pixel_bytes < 3) return false;
  size_t pixels = header + colours * 12;
  rgb.resize(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p =
          reinterpret_cast<const unsigned char*>(data.data()) + pixels + y * bytes_per_line + pixel_bytes * x;
      uint8_t* o = &rgb[(size_t(y) * width + x) * 3];
      o[0] = p[2];  // blue first: the server's pixels are least significant byte first
      o[1] = p[1];
      o[2] = p[0];
    }
  return true;
}

}  // namespace

TEST(Player, TheWindowShowsTheIntroAt4By3) {
  if (RunCommand("command -v Xvfb && command -v xwd && command -v xdotool").code != 0)
    GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window";
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  // Xvfb picks a free display and writes its number once it accepts clients.
  std::string env = "DISPLAY=:$D SDL_RENDER_DRIVER=software ";
  std::string script = "Xvfb -displayfd 3 -screen 0 800x600x24 3>" + dir + "/display >/dev/null 2>&1 & X=$!; " +
                       "for i in $(seq 1 120); do [ -s " + dir + "/display ] && break; sleep 0.25; done; " +
                       "D=$(tr -dc 0-9 < " + dir + "/display); " + env + Dotwave("--scale 1 --key-at 5") + " > " +
                       dir + "/out.txt 2>&1 & P=$!; sleep 3.5; " + env + "xwd -root -silent > " + dir +
                       "/shot.xwd; " + env + "xdotool search --name dotwave getwindowgeometry --shell > " + dir +
                       "/geometry.txt; wait $P; echo $? > " + dir + "/code.txt; kill $X";
  RunCommand("bash -c '" + script + "'");
  EXPECT_EQ(RunCommand("cat " + dir + "/code.txt").output, "0\n");
  EXPECT_NE(RunCommand("cat " + dir + "/out.txt").output.find("Parallax are:"), std::string::npos);
  std::map<std::string, int> geometry;
  std::istringstream lines(RunCommand("cat " + dir + "/geometry.txt").output);
  for (std::string line; std::getline(lines, line);)
    if (line.find('=') != std::string::npos) geometry[line.substr(0, line.find('='))] = atoi(line.c_str() + line.find('=') + 1);
  ASSERT_EQ(geometry["WIDTH"], 320);
  ASSERT_EQ(geometry["HEIGHT"], 240);
  int w = 0, h = 0;
  std::vector<uint8_t> screen;
  ASSERT_TRUE(ReadXwd(dir + "/shot.xwd", w, h, screen));
  // The window's picture against every simulated frame around the moment of the
  // shot: the best must agree in nearly every pixel (the renderer may pick a
  // neighbouring scanline where 400 lines become 240).
  std::vector<int> numbers;
  for (int n = 100; n <= 330; ++n) numbers.push_back(n);
  auto frames = SimulatedFrames(numbers, 320, 240, 340);
  double best = 0;
  for (auto& [n, rgb] : frames) {
    int same = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint8_t* a = &screen[(size_t(y + geometry["Y"]) * w + x + geometry["X"]) * 3];
        const uint8_t* b = &rgb[(size_t(y) * 320 + x) * 3];
        same += a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
      }
    best = std::max(best, same / (320.0 * 240));
  }
  EXPECT_GT(best, 0.9) << "the window shows a frame of the intro";
}
