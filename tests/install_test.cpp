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

// A video module cut short (a full disk during an install, a broken copy) is told
// of and not loaded: loaded, it would end the program with a bus error the moment
// a part of it past its end is touched.
TEST(Install, AVideoModuleCutShortIsToldOfAndNotLoaded) {
  const std::string dir = testing::TempDir() + "/damaged-module";
  const std::string module = std::string(BUILD_DIR) + "/dotwave-video.so";
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir + " && cp " + std::string(DOTWAVE_BINARY) + " " + dir + "/");
  // As the program finds its folder: the path with no links and no doubled slash.
  const std::string found = Lines(RunCommand("cd " + dir + " && pwd -P").output).front();
  struct stat st;
  ASSERT_EQ(stat(module.c_str(), &st), 0);
  const long long size = st.st_size;
  for (long long cut : {0LL, 10LL, 64LL, 1000LL, 20000LL, size / 2, size - 1, size}) {
    const std::string what = std::to_string(cut) + " of " + std::to_string(size) + " bytes";
    RunCommand("head -c " + std::to_string(cut) + " " + module + " > " + dir + "/dotwave-video.so");
    CommandResult r = RunCommand("cd " + dir + " && ./dotwave --record x.mp4 --seconds 0.1 2>&1");
    if (cut == size) {
      EXPECT_EQ(r.code, 0) << what << ": " << r.output;
      continue;
    }
    EXPECT_EQ(r.code, kPlayerFailure) << what << ": " << r.output;
    EXPECT_EQ(Lines(r.output).size(), 1u) << what << ": " << r.output;
    EXPECT_NE(r.output.find(found + "/dotwave-video.so is damaged"), std::string::npos) << what << ": " << r.output;
    EXPECT_EQ(RunCommand("ls " + dir).output, "dotwave\ndotwave-video.so\n") << what << ": nothing left of x.mp4";
  }
}
