// The window: the keys it passes to the intro, its message without a display, and
// the real window under Xvfb.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "player/window.h"
#include "tests/player_support.h"

TEST(Window, KeysTheIntroSeesAndTheOnesItDoesNot) {
  EXPECT_EQ(BiosKeyFor("Escape", 41), kEscKey);
  EXPECT_EQ(BiosKeyFor("A", 4), 0x1E61);
  EXPECT_EQ(BiosKeyFor("Return", 40), 0x1C0D);
  EXPECT_EQ(BiosKeyFor("Left", 80), 0x4B00);
  EXPECT_EQ(BiosKeyFor("F1", 58), 0x3B00);
  EXPECT_NE(BiosKeyFor("Menu", 118), 0) << "an unknown key still ends the intro";
}

TEST(Window, WithNoDisplayItSaysHowToRecord) {
  CommandResult r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + DotwaveCommand(""));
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

TEST(Window, ShowsTheIntroAt4By3) {
  if (RunCommand("command -v Xvfb && command -v xwd && command -v xdotool").code != 0)
    GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window";
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  // Xvfb picks a free display and writes its number once it accepts clients.
  std::string env = "DISPLAY=:$D SDL_RENDER_DRIVER=software ";
  std::string script = "Xvfb -displayfd 3 -screen 0 800x600x24 3>" + dir + "/display >/dev/null 2>&1 & X=$!; " +
                       "for i in $(seq 1 120); do [ -s " + dir + "/display ] && break; sleep 0.25; done; " +
                       "D=$(tr -dc 0-9 < " + dir + "/display); " + env + DotwaveCommand("--scale 1 --key-at 5") + " > " +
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
