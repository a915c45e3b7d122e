// F12's screenshots: where they go (the folder given, else the pictures folder
// that the desktop's user-dirs.dirs names when it is there, else the home folder),
// the names they take and the line that says where they went.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "player/picture/frame_images.h"
#include "player/window/screenshot.h"
#include "png/png_file.h"
#include "tests/test_support.h"

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* was = getenv(name)) was_ = was;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~EnvironmentVariable() {
    if (was_) setenv(name_, was_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

}  // namespace

TEST(Screenshots, GoWhereTheDesktopKeepsPictures) {
  const std::string dir = testing::TempDir() + "/screenshot_folders";
  struct Case {
    const char* what;
    std::string dirs;         // user-dirs.dirs in ~/.config, or none when empty
    std::string other_dirs;   // user-dirs.dirs in XDG_CONFIG_HOME, which is set when this is not empty
    std::string made;         // a folder made under the home first, or none
    std::string given;        // --screenshot-dir
    std::string expected;     // under the home folder, $HOME standing for it
  } cases[] = {
      {"the pictures folder", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "",
       "Pictures", "", "$HOME/Pictures"},
      {"a pictures folder that is not there", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "", "", "", "$HOME"},
      {"no user-dirs.dirs", "", "", "Pictures", "", "$HOME"},
      {"a comment and a path of its own", "# XDG_PICTURES_DIR=\"$HOME/Nope\"\nXDG_PICTURES_DIR=\"$HOME/elsewhere/pics\"\n",
       "", "elsewhere/pics", "", "$HOME/elsewhere/pics"},
      {"XDG_CONFIG_HOME's own", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "Bilder", "", "$HOME/Bilder"},
      {"a folder given", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "", "Pictures", "/somewhere/given", "/somewhere/given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string home = dir + "/home";
    RunCommand("rm -rf " + dir + " && mkdir -p " + home + "/.config " + dir + "/config");
    if (!c.made.empty()) RunCommand("mkdir -p " + home + "/" + c.made);
    if (!c.dirs.empty()) std::ofstream(home + "/.config/user-dirs.dirs") << c.dirs;
    if (!c.other_dirs.empty()) std::ofstream(dir + "/config/user-dirs.dirs") << c.other_dirs;
    EnvironmentVariable home_variable("HOME", home);
    EnvironmentVariable config("XDG_CONFIG_HOME",
                               c.other_dirs.empty() ? std::nullopt : std::optional<std::string>(dir + "/config"));
    std::string expected = c.expected;
    if (expected.rfind("$HOME", 0) == 0) expected = home + expected.substr(5);
    EXPECT_EQ(ScreenshotFolder(c.given), expected);
  }
}

// The desktop's less usual settings: a pictures folder outside the home, a
// XDG_CONFIG_HOME that is set but empty (the home's .config still counts), and
// an empty HOME (the user's home from the password database).
TEST(Screenshots, TakeTheDesktopsOtherWaysOfNamingFolders) {
  const std::string dir = testing::TempDir() + "/screenshot_other_folders", home = dir + "/home";
  RunCommand("rm -rf " + dir + " && mkdir -p " + home + "/.config " + dir + "/pictures");
  {
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << dir << "/pictures\"\n";
    EnvironmentVariable home_variable("HOME", home);
    EnvironmentVariable config("XDG_CONFIG_HOME", "");
    EXPECT_EQ(ScreenshotFolder(""), dir + "/pictures");
  }
  EnvironmentVariable no_home("HOME", "");
  EnvironmentVariable config("XDG_CONFIG_HOME", dir + "/none");
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(ScreenshotFolder(""), user->pw_dir);
}

// Each screenshot takes the next free number (a name taken by a link that leads
// nowhere counts), is the picture at 4:3 no smaller than 640x480, and its line
// says where it went and how large it is, or why it was not saved.
TEST(Screenshots, TakeTheNextFreeNameAndSayWhereTheyWent) {
  const std::string dir = testing::TempDir() + "/screenshot_names";
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir + " && ln -s nowhere " + dir + "/dotwave-0002.png");
  std::vector<uint8_t> scanlines(size_t(pc::Frame::kWidth) * pc::Frame::kHeight * kRgbBytes);
  for (size_t i = 0; i < scanlines.size(); ++i) scanlines[i] = uint8_t(i * 13 + i / 960);
  const struct {
    std::string folder;
    int picture_width;
    std::string name;
    int width, height;
  } cases[] = {
      {dir, 320, "dotwave-0001.png", 640, 480},
      {dir + "/", 1000, "dotwave-0003.png", 1000, 750},
      {dir + "//", 639, "dotwave-0004.png", 640, 480},
      {dir, 641, "dotwave-0005.png", 641, 480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Notice said = SaveScreenshot(c.folder, scanlines, c.picture_width);
    EXPECT_EQ(said.line, "screenshot " + dir + "/" + c.name + " (" + std::to_string(c.width) + "x" +
                             std::to_string(c.height) + ")");
    EXPECT_EQ(said.path, dir + "/" + c.name);
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(ReadPng(dir + "/" + c.name, w, h, rgb), "");
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_TRUE(rgb == ScaleScanlines(scanlines, w, h));
  }
  const Notice refused = SaveScreenshot(dir + "/missing", scanlines, 320);
  EXPECT_EQ(refused.line.rfind("screenshot not saved: " + dir + "/missing/dotwave-0001.png: ", 0), 0u) << refused.line;
}
