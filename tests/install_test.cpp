// cmake --install: the program, its desktop entry and its icons.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "assets/icon.h"
#include "png/png_file.h"
#include "tests/player_support.h"

TEST(Install, PutsTheProgramItsDesktopEntryAndTheIconAtTwoSizes) {
  std::string prefix = testing::TempDir() + "/install";
  RunCommand("rm -rf " + prefix);
  CommandResult r = RunCommand(OneInstallAtATime("cmake --install " + std::string(BUILD_DIR) + " --prefix " + prefix));
  ASSERT_EQ(r.code, 0) << r.output;
  struct stat st;
  ASSERT_EQ(stat((prefix + "/bin/dotwave").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_EQ(RunCommand(prefix + "/bin/dotwave --version").code, 0);
  // The video module, loaded only to record a video, is found where it was put.
  CommandResult video = RunCommand(prefix + "/bin/dotwave --record " + prefix + "/a.mkv --seconds 0.1 2>&1");
  EXPECT_EQ(video.code, 0) << video.output;
  EXPECT_EQ(stat((prefix + "/a.mkv").c_str(), &st), 0);
  std::vector<std::string> entry = Lines(RunCommand("cat " + prefix + "/share/applications/dotwave.desktop").output);
  ASSERT_FALSE(entry.empty());
  EXPECT_EQ(entry.front(), "[Desktop Entry]");
  for (const char* line : {"Type=Application", "Exec=dotwave", "Icon=dotwave"})
    EXPECT_NE(std::find(entry.begin(), entry.end(), line), entry.end()) << line;
  for (int size : {kIconSize, kLargeIconSize}) {
    std::string path = prefix + "/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/dotwave.png";
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(ReadPng(path, w, h, rgb), "") << path;
    EXPECT_EQ(w, size);
    EXPECT_EQ(h, size);
    if (size == kIconSize) {
      EXPECT_EQ(rgb, std::vector<uint8_t>(kIconPixels, kIconPixels + sizeof kIconPixels)) << "the window's icon";
    }
  }
}
